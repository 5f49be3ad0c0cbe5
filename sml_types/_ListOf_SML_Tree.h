#pragma once
// The child nodes of a parameter tree node. Include _SML_Tree.h to use it:
// the node and its list contain each other.
#include "CommonSrc/SML/INFRA/SMLSequenceOf.h"

class T_SML_Tree;

class T_ListOf_SML_Tree final : public TSMLListType<T_ListOf_SML_Tree, T_SML_Tree, xml_SML_Tree> {
 public:
  using TSMLListType::TSMLListType;
  static constexpr const char* Name = "T_ListOf_SML_Tree";
};
