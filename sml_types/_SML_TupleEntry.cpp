/*
 * Explicitly instantiates TStructure for T_SML_TupleEntry in this translation unit.
 */
#include "sml_types/_SML_TupleEntry.h"

template class TStructure<T_SML_TupleEntry>;
