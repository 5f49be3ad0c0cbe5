/*
 * Instantiates TStructure, not TCloseBody, for the close request type.
 */
#include "sml_types/_SML_PublicCloseReq.h"

template class TStructure<T_SML_PublicCloseReq>;
