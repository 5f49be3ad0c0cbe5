/*
 * Explicitly instantiates TStructure for T_SML_GetProfileListRes in this translation unit.
 */
#include "sml_types/_SML_GetProfileListRes.h"

template class TStructure<T_SML_GetProfileListRes>;
