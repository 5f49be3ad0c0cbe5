/*
 * Instantiates TSMLNumericType with the same arguments as T_Unsigned64's base class.
 */
#include "sml_types/_Unsigned64.h"

template class TSMLNumericType<T_Unsigned64, false, 0, INT64_MAX>;
