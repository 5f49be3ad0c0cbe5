/*
 * Explicitly instantiates TStructure for T_SML_SetProcParameterReq in this translation unit.
 */
#include "sml_types/_SML_SetProcParameterReq.h"

template class TStructure<T_SML_SetProcParameterReq>;
