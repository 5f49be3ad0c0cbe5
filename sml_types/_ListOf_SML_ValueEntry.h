#pragma once
// The list of the values of a profile period.
#include "CommonSrc/SML/INFRA/SMLSequenceOf.h"
#include "sml_types/_SML_ValueEntry.h"

class T_ListOf_SML_ValueEntry final
    : public TSMLListType<T_ListOf_SML_ValueEntry, T_SML_ValueEntry, xml_SML_ValueEntry> {
 public:
  using TSMLListType::TSMLListType;
  static constexpr const char* Name = "T_ListOf_SML_ValueEntry";
};
