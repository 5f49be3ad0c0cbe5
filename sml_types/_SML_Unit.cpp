/*
 * Instantiates TSMLNumericType with the same arguments as T_SML_Unit's base class.
 */
#include "sml_types/_SML_Unit.h"

template class TSMLNumericType<T_SML_Unit, false, 0, 255>;
