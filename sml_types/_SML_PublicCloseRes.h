#pragma once
// The close response.
#include "sml_types/CloseBody.h"

class T_SML_PublicCloseRes final : public TCloseBody<T_SML_PublicCloseRes> {
 public:
  using TCloseBody::TCloseBody;
  static constexpr const char* Name = "T_SML_PublicCloseRes";
};

extern template class TStructure<T_SML_PublicCloseRes>;
