/*
 * Gives the profile-list request its own type and name; its fields come from TProfileRequest,
 * instantiated with this class.
 */
#pragma once
// The get-profile-list request.
#include "sml_types/ProfileRequest.h"

class T_SML_GetProfileListReq final : public TProfileRequest<T_SML_GetProfileListReq> {
 public:
  using TProfileRequest::TProfileRequest;
  static constexpr const char* Name = "T_SML_GetProfileListReq";
};

extern template class TStructure<T_SML_GetProfileListReq>;
