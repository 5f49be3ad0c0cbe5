// Registers the environment that loads the library once for the whole test
// program.
#include "HostFixture.h"

namespace {

[[maybe_unused]] ::testing::Environment* const Library =
    ::testing::AddGlobalTestEnvironment(new hosttest::THostLibrary);

}  // namespace
