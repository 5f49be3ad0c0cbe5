/*
 * Instantiates TStructure, not TCloseBody, for the close response type.
 */
#include "sml_types/_SML_PublicCloseRes.h"

template class TStructure<T_SML_PublicCloseRes>;
