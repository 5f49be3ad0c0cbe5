/*
 * Instantiates the numeric code of T_Integer8 in this one place.
 */
#include "sml_types/_Integer8.h"

template class TSMLNumericType<T_Integer8, true, -128, 127>;
