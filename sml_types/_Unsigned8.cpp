/*
 * Instantiates TSMLNumericType with the same arguments as T_Unsigned8's base class.
 */
#include "sml_types/_Unsigned8.h"

template class TSMLNumericType<T_Unsigned8, false, 0, 255>;
