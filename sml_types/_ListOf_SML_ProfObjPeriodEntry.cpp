/*
 * Instantiates the list code for elements of type T_SML_ProfObjPeriodEntry.
 */
#include "sml_types/_ListOf_SML_ProfObjPeriodEntry.h"

template class TSMLListType<T_ListOf_SML_ProfObjPeriodEntry, T_SML_ProfObjPeriodEntry,
                            xml_SML_ProfObjPeriodEntry>;
