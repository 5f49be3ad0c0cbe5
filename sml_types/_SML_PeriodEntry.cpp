/*
 * Explicitly instantiates TStructure for T_SML_PeriodEntry in this translation unit.
 */
#include "sml_types/_SML_PeriodEntry.h"

template class TStructure<T_SML_PeriodEntry>;
