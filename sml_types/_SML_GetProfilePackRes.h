#pragma once
// The get-profile-pack response.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_ListOf_SML_ProfObjHeaderEntry.h"
#include "sml_types/_ListOf_SML_ProfObjPeriodEntry.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_Signature.h"
#include "sml_types/_SML_Time.h"
#include "sml_types/_SML_TreePath.h"
#include "sml_types/_Unsigned32.h"

class T_SML_GetProfilePackRes final : public TStructure<T_SML_GetProfilePackRes> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_GetProfilePackRes";

  std::unique_ptr<T_OctetString> ServerId;
  std::unique_ptr<T_SML_Time> ActTime;
  std::unique_ptr<T_Unsigned32> RegPeriod;
  std::unique_ptr<T_SML_TreePath> ParameterTreePath;
  std::unique_ptr<T_ListOf_SML_ProfObjHeaderEntry> HeaderList;
  // Rows carry values without units, so read them together with HeaderList.
  std::unique_ptr<T_ListOf_SML_ProfObjPeriodEntry> PeriodList;
  std::unique_ptr<T_OctetString> RawData;
  std::unique_ptr<T_SML_Signature> ProfileSignature;

  // Unlike T_SML_GetProfileListRes, this level has no ValTime or Status; each
  // T_SML_ProfObjPeriodEntry carries its own. RawData and ProfileSignature are the optional pair.
  static constexpr auto Fields =
      std::tuple{Field(&T_SML_GetProfilePackRes::ServerId, xmlServerId),
                 Field(&T_SML_GetProfilePackRes::ActTime, xmlActTime),
                 Field(&T_SML_GetProfilePackRes::RegPeriod, xmlRegPeriod),
                 Field(&T_SML_GetProfilePackRes::ParameterTreePath, xmlParameterTreePath),
                 Field(&T_SML_GetProfilePackRes::HeaderList, xmlHeaderList),
                 Field(&T_SML_GetProfilePackRes::PeriodList, xmlPeriodList),
                 OptionalField(&T_SML_GetProfilePackRes::RawData, xmlRawData),
                 OptionalField(&T_SML_GetProfilePackRes::ProfileSignature, xmlProfileSignature)};
};

extern template class TStructure<T_SML_GetProfilePackRes>;
