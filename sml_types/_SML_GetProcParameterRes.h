/*
 * Describes the get-parameter response, which pairs a path with the tree found there, as a table
 * of members for TStructure.
 */
#pragma once
// The get-parameter response.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_Tree.h"
#include "sml_types/_SML_TreePath.h"

class T_SML_GetProcParameterRes final : public TStructure<T_SML_GetProcParameterRes> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_GetProcParameterRes";

  std::unique_ptr<T_OctetString> ServerId;
  std::unique_ptr<T_SML_TreePath> ParameterTreePath;
  std::unique_ptr<T_SML_Tree> ParameterTree;

  // No field is optional here, unlike in the request, where ServerId may be left out. The order is
  // that of the PDU.
  static constexpr auto Fields =
      std::tuple{Field(&T_SML_GetProcParameterRes::ServerId, xmlServerId),
                 Field(&T_SML_GetProcParameterRes::ParameterTreePath, xmlParameterTreePath),
                 Field(&T_SML_GetProcParameterRes::ParameterTree, xmlParameterTree)};
};

extern template class TStructure<T_SML_GetProcParameterRes>;
