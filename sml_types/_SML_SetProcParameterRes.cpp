/*
 * Explicitly instantiates TStructure for T_SML_SetProcParameterRes in this translation unit.
 */
#include "sml_types/_SML_SetProcParameterRes.h"

template class TStructure<T_SML_SetProcParameterRes>;
