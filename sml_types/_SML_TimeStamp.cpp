/*
 * Instantiates TSMLNumericType with the same arguments as T_SML_TimeStamp's base class.
 */
#include "sml_types/_SML_TimeStamp.h"

template class TSMLNumericType<T_SML_TimeStamp, false, 0, 4294967295>;
