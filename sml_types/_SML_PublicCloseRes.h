#pragma once
// The close response.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_SML_Signature.h"

class T_SML_PublicCloseRes final : public TStructure<T_SML_PublicCloseRes> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_PublicCloseRes";

  std::unique_ptr<T_SML_Signature> GlobalSignature;

  static constexpr auto Fields =
      std::tuple{OptionalField(&T_SML_PublicCloseRes::GlobalSignature, xmlGlobalSignature)};
};
