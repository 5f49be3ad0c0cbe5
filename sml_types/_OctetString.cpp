/*
 * Instantiates the octet string code of T_OctetString in this one place.
 */
#include "sml_types/_OctetString.h"

template class TOctetStringType<T_OctetString>;
