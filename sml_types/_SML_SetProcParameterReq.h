#pragma once
// The set-parameter request.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_Tree.h"
#include "sml_types/_SML_TreePath.h"

class T_SML_SetProcParameterReq final : public TStructure<T_SML_SetProcParameterReq> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_SetProcParameterReq";

  std::unique_ptr<T_OctetString> ServerId;
  std::unique_ptr<T_OctetString> UserName;
  std::unique_ptr<T_OctetString> PassWord;
  std::unique_ptr<T_SML_TreePath> ParameterTreePath;
  std::unique_ptr<T_SML_Tree> ParameterTree;

  // ServerId, UserName and PassWord are optional and independent entries: this table does not tie
  // a password to a user name. The path and the tree are listed with Field.
  static constexpr auto Fields =
      std::tuple{OptionalField(&T_SML_SetProcParameterReq::ServerId, xmlServerId),
                 OptionalField(&T_SML_SetProcParameterReq::UserName, xmlUserName),
                 OptionalField(&T_SML_SetProcParameterReq::PassWord, xmlPassWord),
                 Field(&T_SML_SetProcParameterReq::ParameterTreePath, xmlParameterTreePath),
                 Field(&T_SML_SetProcParameterReq::ParameterTree, xmlParameterTree)};
};

extern template class TStructure<T_SML_SetProcParameterReq>;
