/*
 * Instantiates TSMLListType with T_OctetString elements for the tree path type.
 */
#include "sml_types/_SML_TreePath.h"

template class TSMLListType<T_SML_TreePath, T_OctetString, xml_OctetString>;
