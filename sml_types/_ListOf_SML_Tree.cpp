/*
 * Instantiates the child list here, where _SML_Tree.h has completed the node type.
 */
#include "sml_types/_SML_Tree.h"

template class TSMLListType<T_ListOf_SML_Tree, T_SML_Tree, xml_SML_Tree>;
