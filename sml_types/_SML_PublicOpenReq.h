#pragma once
// The open request.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_Unsigned8.h"

class T_SML_PublicOpenReq final : public TStructure<T_SML_PublicOpenReq> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_PublicOpenReq";

  std::unique_ptr<T_OctetString> CodePage;
  std::unique_ptr<T_OctetString> ClientId;
  std::unique_ptr<T_OctetString> ReqFileId;
  std::unique_ptr<T_OctetString> ServerId;
  std::unique_ptr<T_OctetString> UserName;
  std::unique_ptr<T_OctetString> PassWord;
  std::unique_ptr<T_Unsigned8> SMLVersion;

  // Only ClientId and ReqFileId are listed with Field; the other five are optional. A unique_ptr
  // is null until something fills it, so test the optional members before use.
  static constexpr auto Fields =
      std::tuple{OptionalField(&T_SML_PublicOpenReq::CodePage, xmlCodePage),
                 Field(&T_SML_PublicOpenReq::ClientId, xmlClientId),
                 Field(&T_SML_PublicOpenReq::ReqFileId, xmlReqFileId),
                 OptionalField(&T_SML_PublicOpenReq::ServerId, xmlServerId),
                 OptionalField(&T_SML_PublicOpenReq::UserName, xmlUserName),
                 OptionalField(&T_SML_PublicOpenReq::PassWord, xmlPassWord),
                 OptionalField(&T_SML_PublicOpenReq::SMLVersion, xmlSMLVersion)};
};

extern template class TStructure<T_SML_PublicOpenReq>;
