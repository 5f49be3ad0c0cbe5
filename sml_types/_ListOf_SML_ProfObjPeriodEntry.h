#pragma once
// The list of the periods of a profile pack.
#include "CommonSrc/SML/INFRA/SMLSequenceOf.h"
#include "sml_types/_SML_ProfObjPeriodEntry.h"

class T_ListOf_SML_ProfObjPeriodEntry final
    : public TSMLListType<T_ListOf_SML_ProfObjPeriodEntry, T_SML_ProfObjPeriodEntry,
                          xml_SML_ProfObjPeriodEntry> {
 public:
  using TSMLListType::TSMLListType;
  static constexpr const char* Name = "T_ListOf_SML_ProfObjPeriodEntry";
};
