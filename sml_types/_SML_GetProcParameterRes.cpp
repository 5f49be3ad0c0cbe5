/*
 * Explicitly instantiates TStructure for T_SML_GetProcParameterRes, emitting its members here.
 */
#include "sml_types/_SML_GetProcParameterRes.h"

template class TStructure<T_SML_GetProcParameterRes>;
