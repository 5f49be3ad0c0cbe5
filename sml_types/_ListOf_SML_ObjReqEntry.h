#pragma once
// The list of the objects a profile request asks for.
#include "CommonSrc/SML/INFRA/SMLSequenceOf.h"
#include "sml_types/_SML_ObjReqEntry.h"

class T_ListOf_SML_ObjReqEntry final
    : public TSMLListType<T_ListOf_SML_ObjReqEntry, T_SML_ObjReqEntry, xml_SML_ObjReqEntry> {
 public:
  using TSMLListType::TSMLListType;
  static constexpr const char* Name = "T_ListOf_SML_ObjReqEntry";
};
