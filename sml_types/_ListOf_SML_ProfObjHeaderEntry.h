#pragma once
// The list of the column headers of a profile pack.
#include "CommonSrc/SML/INFRA/SMLSequenceOf.h"
#include "sml_types/_SML_ProfObjHeaderEntry.h"

class T_ListOf_SML_ProfObjHeaderEntry final
    : public TSMLListType<T_ListOf_SML_ProfObjHeaderEntry, T_SML_ProfObjHeaderEntry,
                          xml_SML_ProfObjHeaderEntry> {
 public:
  using TSMLListType::TSMLListType;
  static constexpr const char* Name = "T_ListOf_SML_ProfObjHeaderEntry";
};
