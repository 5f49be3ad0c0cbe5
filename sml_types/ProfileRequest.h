/*
 * Declares once the nine members and the field table that two profile requests have in common, as
 * a base class that takes the concrete request as Self. Self goes on to TStructure, which makes
 * the request itself, not this template, the type that the structure code works with.
 */
#pragma once
// The fields that the get-profile-pack and get-profile-list requests share.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_Boolean.h"
#include "sml_types/_ListOf_SML_ObjReqEntry.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_Time.h"
#include "sml_types/_SML_Tree.h"
#include "sml_types/_SML_TreePath.h"

template <class Self>
class TProfileRequest : public TStructure<Self> {
 public:
  using TStructure<Self>::TStructure;

  // A null pointer stands for a field that has no element.
  std::unique_ptr<T_OctetString> ServerId;
  std::unique_ptr<T_OctetString> UserName;
  std::unique_ptr<T_OctetString> PassWord;
  std::unique_ptr<T_Boolean> WithRawData;
  std::unique_ptr<T_SML_Time> BeginTime;
  std::unique_ptr<T_SML_Time> EndTime;
  std::unique_ptr<T_SML_TreePath> ParameterTreePath;
  std::unique_ptr<T_ListOf_SML_ObjReqEntry> ObjectList;
  std::unique_ptr<T_SML_Tree> DasDetails;

  // The table has to stay below the members, because a static initializer inside a class can name
  // only what is declared above it. ParameterTreePath is the one entry made with Field; the others
  // may be absent.
  static constexpr auto Fields =
      std::tuple{OptionalField(&TProfileRequest::ServerId, xmlServerId),
                 OptionalField(&TProfileRequest::UserName, xmlUserName),
                 OptionalField(&TProfileRequest::PassWord, xmlPassWord),
                 OptionalField(&TProfileRequest::WithRawData, xmlWithRawData),
                 OptionalField(&TProfileRequest::BeginTime, xmlBeginTime),
                 OptionalField(&TProfileRequest::EndTime, xmlEndTime),
                 Field(&TProfileRequest::ParameterTreePath, xmlParameterTreePath),
                 OptionalField(&TProfileRequest::ObjectList, xmlObjectList),
                 OptionalField(&TProfileRequest::DasDetails, xmlDasDetails)};
};
