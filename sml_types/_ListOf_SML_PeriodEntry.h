#pragma once
// The list of the entries of a profile list.
#include "CommonSrc/SML/INFRA/SMLSequenceOf.h"
#include "sml_types/_SML_PeriodEntry.h"

class T_ListOf_SML_PeriodEntry final
    : public TSMLListType<T_ListOf_SML_PeriodEntry, T_SML_PeriodEntry, xml_SML_PeriodEntry> {
 public:
  using TSMLListType::TSMLListType;
  static constexpr const char* Name = "T_ListOf_SML_PeriodEntry";
};
