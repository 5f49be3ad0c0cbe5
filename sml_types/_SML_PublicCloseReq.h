#pragma once
// The close request.
#include "sml_types/CloseBody.h"

class T_SML_PublicCloseReq final : public TCloseBody<T_SML_PublicCloseReq> {
 public:
  using TCloseBody::TCloseBody;
  static constexpr const char* Name = "T_SML_PublicCloseReq";
};

extern template class TStructure<T_SML_PublicCloseReq>;
