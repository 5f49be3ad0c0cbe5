/*
 * Instantiates the list code for elements of type T_SML_ObjReqEntry.
 */
#include "sml_types/_ListOf_SML_ObjReqEntry.h"

template class TSMLListType<T_ListOf_SML_ObjReqEntry, T_SML_ObjReqEntry, xml_SML_ObjReqEntry>;
