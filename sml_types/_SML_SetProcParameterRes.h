#pragma once
// The set-parameter response, a structure without fields.
#include "CommonSrc/SML/INFRA/Structure.h"

class T_SML_SetProcParameterRes final : public TStructure<T_SML_SetProcParameterRes> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_SetProcParameterRes";

  static constexpr auto Fields = std::tuple{};
};

extern template class TStructure<T_SML_SetProcParameterRes>;
