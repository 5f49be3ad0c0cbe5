#pragma once
// The list of the path of a parameter tree.
#include "CommonSrc/SML/INFRA/SMLSequenceOf.h"
#include "sml_types/_OctetString.h"

class T_SML_TreePath final : public TSMLListType<T_SML_TreePath, T_OctetString, xml_OctetString> {
 public:
  using TSMLListType::TSMLListType;
  static constexpr const char* Name = "T_SML_TreePath";
};
