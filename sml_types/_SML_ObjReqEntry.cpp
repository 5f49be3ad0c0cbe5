/*
 * Explicitly instantiates TOctetStringType for T_SML_ObjReqEntry in this translation unit.
 */
#include "sml_types/_SML_ObjReqEntry.h"

template class TOctetStringType<T_SML_ObjReqEntry>;
