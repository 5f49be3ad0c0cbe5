/*
 * Explicitly instantiates TStructure for T_SML_Tree in this translation unit.
 */
#include "sml_types/_SML_Tree.h"

template class TStructure<T_SML_Tree>;
