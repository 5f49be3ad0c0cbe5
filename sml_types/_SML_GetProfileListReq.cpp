/*
 * Instantiates TStructure, not TProfileRequest, for the get-profile-list request type.
 */
#include "sml_types/_SML_GetProfileListReq.h"

template class TStructure<T_SML_GetProfileListReq>;
