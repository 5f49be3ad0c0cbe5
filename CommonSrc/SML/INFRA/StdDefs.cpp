/*
 * Defines the load hook, which has nothing to do.
 */
#include "CommonSrc/SML/INFRA/StdDefs.h"

void StdDefs::Initialize() {}
