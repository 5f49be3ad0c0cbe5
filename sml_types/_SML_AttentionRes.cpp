/*
 * Instantiates the structure code for the field table of T_SML_AttentionRes.
 */
#include "sml_types/_SML_AttentionRes.h"

template class TStructure<T_SML_AttentionRes>;
