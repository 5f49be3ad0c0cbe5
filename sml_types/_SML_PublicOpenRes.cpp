/*
 * Explicitly instantiates TStructure for T_SML_PublicOpenRes in this translation unit.
 */
#include "sml_types/_SML_PublicOpenRes.h"

template class TStructure<T_SML_PublicOpenRes>;
