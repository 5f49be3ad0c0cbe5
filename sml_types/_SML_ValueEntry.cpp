/*
 * Explicitly instantiates TStructure for T_SML_ValueEntry in this translation unit.
 */
#include "sml_types/_SML_ValueEntry.h"

template class TStructure<T_SML_ValueEntry>;
