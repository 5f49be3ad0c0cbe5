/*
 * Explicitly instantiates TStructure for T_SML_PublicOpenReq in this translation unit.
 */
#include "sml_types/_SML_PublicOpenReq.h"

template class TStructure<T_SML_PublicOpenReq>;
