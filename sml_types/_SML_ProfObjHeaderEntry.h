#pragma once
// A column header of a profile pack.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_Integer8.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_Unit.h"

class T_SML_ProfObjHeaderEntry final : public TStructure<T_SML_ProfObjHeaderEntry> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_ProfObjHeaderEntry";

  std::unique_ptr<T_OctetString> ObjName;
  std::unique_ptr<T_SML_Unit> SMLUnit;
  std::unique_ptr<T_Integer8> Scaler;

  static constexpr auto Fields = std::tuple{Field(&T_SML_ProfObjHeaderEntry::ObjName, xmlObjName),
                                            Field(&T_SML_ProfObjHeaderEntry::SMLUnit, xmlSMLUnit),
                                            Field(&T_SML_ProfObjHeaderEntry::Scaler, xmlScaler)};
};

extern template class TStructure<T_SML_ProfObjHeaderEntry>;
