#pragma once
// An entry of a profile list, or a parameter value.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_Integer8.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_Signature.h"
#include "sml_types/_SML_Unit.h"
#include "sml_types/_SML_Value.h"

class T_SML_PeriodEntry final : public TStructure<T_SML_PeriodEntry> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_PeriodEntry";

  std::unique_ptr<T_OctetString> ObjName;
  std::unique_ptr<T_SML_Unit> SMLUnit;
  // Power of ten applied to Value: a scaler of -1 with value 2345 means 234.5.
  std::unique_ptr<T_Integer8> Scaler;
  // Itself a choice of octet string, boolean, integer or unsigned, so find out which one it holds
  // before treating it as a number.
  std::unique_ptr<T_SML_Value> Value;
  std::unique_ptr<T_SML_Signature> ValueSignature;

  static constexpr auto Fields = std::tuple{
      Field(&T_SML_PeriodEntry::ObjName, xmlObjName),
      Field(&T_SML_PeriodEntry::SMLUnit, xmlSMLUnit), Field(&T_SML_PeriodEntry::Scaler, xmlScaler),
      Field(&T_SML_PeriodEntry::Value, xmlValue),
      OptionalField(&T_SML_PeriodEntry::ValueSignature, xmlValueSignature)};
};

extern template class TStructure<T_SML_PeriodEntry>;
