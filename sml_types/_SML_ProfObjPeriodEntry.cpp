/*
 * Explicitly instantiates TStructure for T_SML_ProfObjPeriodEntry in this translation unit.
 */
#include "sml_types/_SML_ProfObjPeriodEntry.h"

template class TStructure<T_SML_ProfObjPeriodEntry>;
