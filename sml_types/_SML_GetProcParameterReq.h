/*
 * Describes the get-parameter request through members and a Fields tuple that the shared
 * TStructure code works from, so the class has no conversion code of its own.
 */
#pragma once
// The get-parameter request.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_TreePath.h"

class T_SML_GetProcParameterReq final : public TStructure<T_SML_GetProcParameterReq> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_GetProcParameterReq";

  std::unique_ptr<T_OctetString> ServerId;
  std::unique_ptr<T_OctetString> UserName;
  std::unique_ptr<T_OctetString> PassWord;
  std::unique_ptr<T_SML_TreePath> ParameterTreePath;
  std::unique_ptr<T_OctetString> Constraints;

  // Only ParameterTreePath is mandatory. Three of the members around it are octet strings in a
  // row, so swapping two of them would still compile but mix up their values in the PDU.
  static constexpr auto Fields =
      std::tuple{OptionalField(&T_SML_GetProcParameterReq::ServerId, xmlServerId),
                 OptionalField(&T_SML_GetProcParameterReq::UserName, xmlUserName),
                 OptionalField(&T_SML_GetProcParameterReq::PassWord, xmlPassWord),
                 Field(&T_SML_GetProcParameterReq::ParameterTreePath, xmlParameterTreePath),
                 OptionalField(&T_SML_GetProcParameterReq::Constraints, xmlConstraints)};
};

extern template class TStructure<T_SML_GetProcParameterReq>;
