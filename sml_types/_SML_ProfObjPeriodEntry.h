#pragma once
// One period of a profile pack: capture time, status, values.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_ListOf_SML_ValueEntry.h"
#include "sml_types/_SML_Signature.h"
#include "sml_types/_SML_Time.h"
#include "sml_types/_Unsigned64.h"

class T_SML_ProfObjPeriodEntry final : public TStructure<T_SML_ProfObjPeriodEntry> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_ProfObjPeriodEntry";

  std::unique_ptr<T_SML_Time> ValTime;
  std::unique_ptr<T_Unsigned64> Status;
  // A T_SML_ValueEntry has no name, unit or scaler, so a value's place in this list is what links
  // it to a column header.
  std::unique_ptr<T_ListOf_SML_ValueEntry> ValueList;
  std::unique_ptr<T_SML_Signature> PeriodSignature;

  static constexpr auto Fields =
      std::tuple{Field(&T_SML_ProfObjPeriodEntry::ValTime, xmlValTime),
                 Field(&T_SML_ProfObjPeriodEntry::Status, xmlStatus),
                 Field(&T_SML_ProfObjPeriodEntry::ValueList, xmlValueList),
                 OptionalField(&T_SML_ProfObjPeriodEntry::PeriodSignature, xmlPeriodSignature)};
};

extern template class TStructure<T_SML_ProfObjPeriodEntry>;
