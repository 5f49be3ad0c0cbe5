/*
 * Explicitly instantiates TOctetStringType for T_SML_Signature in this translation unit.
 */
#include "sml_types/_SML_Signature.h"

template class TOctetStringType<T_SML_Signature>;
