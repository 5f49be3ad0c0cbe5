/*
 * Instantiates TSMLNumericType with the same arguments as T_Unsigned's base class.
 */
#include "sml_types/_Unsigned.h"

template class TSMLNumericType<T_Unsigned, false, 0, INT64_MAX>;
