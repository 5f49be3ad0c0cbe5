#pragma once
// The close request.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_SML_Signature.h"

class T_SML_PublicCloseReq final : public TStructure<T_SML_PublicCloseReq> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_PublicCloseReq";

  std::unique_ptr<T_SML_Signature> GlobalSignature;

  static constexpr auto Fields =
      std::tuple{OptionalField(&T_SML_PublicCloseReq::GlobalSignature, xmlGlobalSignature)};
};
