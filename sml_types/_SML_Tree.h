#pragma once
// A node of a parameter tree: a name, an optional value and optional children.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_ListOf_SML_Tree.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_ProcParValue.h"

class T_SML_Tree final : public TStructure<T_SML_Tree> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_Tree";

  std::unique_ptr<T_OctetString> ParameterName;
  std::unique_ptr<T_SML_ProcParValue> ParameterValue;
  // Optional, which lets a leaf end the recursion; test it before descending.
  std::unique_ptr<T_ListOf_SML_Tree> ChildList;

  static constexpr auto Fields =
      std::tuple{Field(&T_SML_Tree::ParameterName, xmlParameterName),
                 OptionalField(&T_SML_Tree::ParameterValue, xmlParameterValue),
                 OptionalField(&T_SML_Tree::ChildList, xmlChildList)};
};

extern template class TStructure<T_SML_Tree>;
