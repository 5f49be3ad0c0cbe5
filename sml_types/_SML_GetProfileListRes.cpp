/*
 * Holds the TStructure instantiation that the header declares extern.
 */
#include "sml_types/_SML_GetProfileListRes.h"

#include "CommonSrc/SML/INFRA/StructureMembers.h"

template class TStructure<T_SML_GetProfileListRes>;
