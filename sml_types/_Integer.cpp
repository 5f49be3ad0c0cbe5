/*
 * Instantiates the numeric code of T_Integer in this one place.
 */
#include "sml_types/_Integer.h"

template class TSMLNumericType<T_Integer, true, -INT64_MAX, INT64_MAX>;
