/*
 * Explicitly instantiates TExplicitChoice for T_SML_ProcParValue in this translation unit.
 */
#include "sml_types/_SML_ProcParValue.h"

template class TExplicitChoice<T_SML_ProcParValue>;
