#pragma once
// The hex text routines under the name of this source; they are those of
// StringConversions.
#include "CommonSrc/SML/INFRA/StringConversions.h"

namespace Misc {
using StringConversions::ByteStrToHexStr;
using StringConversions::H1;
using StringConversions::H2;
using StringConversions::HexStrToByteStr;
}  // namespace Misc
