/*
 * Instantiates TStructure, not TProfileRequest, for the get-profile-pack request type.
 */
#include "sml_types/_SML_GetProfilePackReq.h"

template class TStructure<T_SML_GetProfilePackReq>;
