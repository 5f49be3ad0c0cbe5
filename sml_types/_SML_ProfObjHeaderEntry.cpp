/*
 * Explicitly instantiates TStructure for T_SML_ProfObjHeaderEntry in this translation unit.
 */
#include "sml_types/_SML_ProfObjHeaderEntry.h"

template class TStructure<T_SML_ProfObjHeaderEntry>;
