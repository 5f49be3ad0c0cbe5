#pragma once
// The open response.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_Time.h"
#include "sml_types/_Unsigned8.h"

class T_SML_PublicOpenRes final : public TStructure<T_SML_PublicOpenRes> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_PublicOpenRes";

  std::unique_ptr<T_OctetString> CodePage;
  std::unique_ptr<T_OctetString> ClientId;
  std::unique_ptr<T_OctetString> ReqFileId;
  std::unique_ptr<T_OctetString> ServerId;
  std::unique_ptr<T_SML_Time> RefTime;
  std::unique_ptr<T_Unsigned8> SMLVersion;

  // The required pair differs from the request's: here ReqFileId and ServerId use Field while
  // ClientId is optional, so code written for one message cannot assume the same members are set
  // in the other.
  static constexpr auto Fields =
      std::tuple{OptionalField(&T_SML_PublicOpenRes::CodePage, xmlCodePage),
                 OptionalField(&T_SML_PublicOpenRes::ClientId, xmlClientId),
                 Field(&T_SML_PublicOpenRes::ReqFileId, xmlReqFileId),
                 Field(&T_SML_PublicOpenRes::ServerId, xmlServerId),
                 OptionalField(&T_SML_PublicOpenRes::RefTime, xmlRefTime),
                 OptionalField(&T_SML_PublicOpenRes::SMLVersion, xmlSMLVersion)};
};

extern template class TStructure<T_SML_PublicOpenRes>;
