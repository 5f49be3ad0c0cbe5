#pragma once
// One value of a profile period.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_SML_Signature.h"
#include "sml_types/_SML_Value.h"

class T_SML_ValueEntry final : public TStructure<T_SML_ValueEntry> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_ValueEntry";

  std::unique_ptr<T_SML_Value> Value;
  std::unique_ptr<T_SML_Signature> ValueSignature;

  static constexpr auto Fields =
      std::tuple{Field(&T_SML_ValueEntry::Value, xmlValue),
                 OptionalField(&T_SML_ValueEntry::ValueSignature, xmlValueSignature)};
};

extern template class TStructure<T_SML_ValueEntry>;
