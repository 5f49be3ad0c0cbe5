/*
 * Instantiates the list code for elements of type T_SML_ValueEntry.
 */
#include "sml_types/_ListOf_SML_ValueEntry.h"

template class TSMLListType<T_ListOf_SML_ValueEntry, T_SML_ValueEntry, xml_SML_ValueEntry>;
