#pragma once
// The get-profile-pack request.
#include "sml_types/ProfileRequest.h"

class T_SML_GetProfilePackReq final : public TProfileRequest<T_SML_GetProfilePackReq> {
 public:
  using TProfileRequest::TProfileRequest;
  static constexpr const char* Name = "T_SML_GetProfilePackReq";
};

extern template class TStructure<T_SML_GetProfilePackReq>;
