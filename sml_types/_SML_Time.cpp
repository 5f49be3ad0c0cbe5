/*
 * Explicitly instantiates TExplicitChoice for T_SML_Time in this translation unit.
 */
#include "sml_types/_SML_Time.h"

template class TExplicitChoice<T_SML_Time>;
