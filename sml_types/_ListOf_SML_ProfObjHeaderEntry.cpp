/*
 * Instantiates the list code for elements of type T_SML_ProfObjHeaderEntry.
 */
#include "sml_types/_ListOf_SML_ProfObjHeaderEntry.h"

template class TSMLListType<T_ListOf_SML_ProfObjHeaderEntry, T_SML_ProfObjHeaderEntry,
                            xml_SML_ProfObjHeaderEntry>;
