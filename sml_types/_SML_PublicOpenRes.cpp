#include "sml_types/_SML_PublicOpenRes.h"

#include "CommonSrc/SML/INFRA/StructureMembers.h"

template class TStructure<T_SML_PublicOpenRes>;
