/*
 * Instantiates the structure code for the field table of T_SML_GetProcParameterReq.
 */
#include "sml_types/_SML_GetProcParameterReq.h"

template class TStructure<T_SML_GetProcParameterReq>;
