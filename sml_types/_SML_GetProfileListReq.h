#pragma once
// The get-profile-list request.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_Boolean.h"
#include "sml_types/_ListOf_SML_ObjReqEntry.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_Time.h"
#include "sml_types/_SML_Tree.h"
#include "sml_types/_SML_TreePath.h"

class T_SML_GetProfileListReq final : public TStructure<T_SML_GetProfileListReq> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_GetProfileListReq";

  std::unique_ptr<T_OctetString> ServerId;
  std::unique_ptr<T_OctetString> UserName;
  std::unique_ptr<T_OctetString> PassWord;
  std::unique_ptr<T_Boolean> WithRawData;
  std::unique_ptr<T_SML_Time> BeginTime;
  std::unique_ptr<T_SML_Time> EndTime;
  std::unique_ptr<T_SML_TreePath> ParameterTreePath;
  std::unique_ptr<T_ListOf_SML_ObjReqEntry> ObjectList;
  std::unique_ptr<T_SML_Tree> DasDetails;

  static constexpr auto Fields =
      std::tuple{OptionalField(&T_SML_GetProfileListReq::ServerId, xmlServerId),
                 OptionalField(&T_SML_GetProfileListReq::UserName, xmlUserName),
                 OptionalField(&T_SML_GetProfileListReq::PassWord, xmlPassWord),
                 OptionalField(&T_SML_GetProfileListReq::WithRawData, xmlWithRawData),
                 OptionalField(&T_SML_GetProfileListReq::BeginTime, xmlBeginTime),
                 OptionalField(&T_SML_GetProfileListReq::EndTime, xmlEndTime),
                 Field(&T_SML_GetProfileListReq::ParameterTreePath, xmlParameterTreePath),
                 OptionalField(&T_SML_GetProfileListReq::ObjectList, xmlObjectList),
                 OptionalField(&T_SML_GetProfileListReq::DasDetails, xmlDasDetails)};
};
