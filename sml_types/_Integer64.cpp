/*
 * Instantiates the numeric code of T_Integer64 in this one place.
 */
#include "sml_types/_Integer64.h"

template class TSMLNumericType<T_Integer64, true, -INT64_MAX, INT64_MAX>;
