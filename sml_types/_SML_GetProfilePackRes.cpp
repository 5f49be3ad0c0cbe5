/*
 * Explicitly instantiates TStructure for T_SML_GetProfilePackRes in this translation unit.
 */
#include "sml_types/_SML_GetProfilePackRes.h"

template class TStructure<T_SML_GetProfilePackRes>;
