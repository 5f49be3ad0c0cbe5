#pragma once
// The one field that the close request and the close response share.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_SML_Signature.h"

template <class Self>
class TCloseBody : public TStructure<Self> {
 public:
  using TStructure<Self>::TStructure;

  std::unique_ptr<T_SML_Signature> GlobalSignature;

  static constexpr auto Fields =
      std::tuple{OptionalField(&TCloseBody::GlobalSignature, xmlGlobalSignature)};
};
