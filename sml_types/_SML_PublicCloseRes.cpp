#include "sml_types/_SML_PublicCloseRes.h"

#include "CommonSrc/SML/INFRA/StructureMembers.h"

template class TStructure<T_SML_PublicCloseRes>;
