/*
 * Instantiates TSMLNumericType with the same arguments as T_Unsigned32's base class.
 */
#include "sml_types/_Unsigned32.h"

template class TSMLNumericType<T_Unsigned32, false, 0, 4294967295>;
