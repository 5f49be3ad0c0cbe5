/*
 * Instantiates the list code for elements of type T_SML_PeriodEntry.
 */
#include "sml_types/_ListOf_SML_PeriodEntry.h"

template class TSMLListType<T_ListOf_SML_PeriodEntry, T_SML_PeriodEntry, xml_SML_PeriodEntry>;
