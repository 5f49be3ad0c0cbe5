/*
 * Describes the profile-list response as a member table for TStructure. General data about the
 * profile comes first, then the list of period entries, then optional raw data and a signature.
 */
#pragma once
// The get-profile-list response.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_ListOf_SML_PeriodEntry.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_Signature.h"
#include "sml_types/_SML_Time.h"
#include "sml_types/_SML_TreePath.h"
#include "sml_types/_Unsigned32.h"
#include "sml_types/_Unsigned64.h"

class T_SML_GetProfileListRes final : public TStructure<T_SML_GetProfileListRes> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_GetProfileListRes";

  std::unique_ptr<T_OctetString> ServerId;
  std::unique_ptr<T_SML_Time> ActTime;
  std::unique_ptr<T_Unsigned32> RegPeriod;
  std::unique_ptr<T_SML_TreePath> ParameterTreePath;
  std::unique_ptr<T_SML_Time> ValTime;
  std::unique_ptr<T_Unsigned64> Status;
  std::unique_ptr<T_ListOf_SML_PeriodEntry> PeriodList;
  std::unique_ptr<T_OctetString> RawData;
  std::unique_ptr<T_SML_Signature> PeriodSignature;

  // The order is that of the PDU, where position alone identifies a value. ActTime and ValTime
  // share a type, so exchanging them here would compile and silently swap the two times. The first
  // seven fields are mandatory, the last two optional.
  static constexpr auto Fields =
      std::tuple{Field(&T_SML_GetProfileListRes::ServerId, xmlServerId),
                 Field(&T_SML_GetProfileListRes::ActTime, xmlActTime),
                 Field(&T_SML_GetProfileListRes::RegPeriod, xmlRegPeriod),
                 Field(&T_SML_GetProfileListRes::ParameterTreePath, xmlParameterTreePath),
                 Field(&T_SML_GetProfileListRes::ValTime, xmlValTime),
                 Field(&T_SML_GetProfileListRes::Status, xmlStatus),
                 Field(&T_SML_GetProfileListRes::PeriodList, xmlPeriodList),
                 OptionalField(&T_SML_GetProfileListRes::RawData, xmlRawData),
                 OptionalField(&T_SML_GetProfileListRes::PeriodSignature, xmlPeriodSignature)};
};

// Matched by the explicit instantiation in _SML_GetProfileListRes.cpp; without that one, users of
// the base's members would fail to link.
extern template class TStructure<T_SML_GetProfileListRes>;
