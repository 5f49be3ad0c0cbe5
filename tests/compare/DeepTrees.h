#pragma once
// A get-proc-parameter response whose parameter tree nests Levels deep, as
// XML text and as PDU bytes, made without the library: the depths around the
// nesting bound of the readers show where each stops.
#include <string>

namespace lortexdigest {

std::string DeepTreeXml(int Levels);
std::string DeepTreePdu(int Levels);

}  // namespace lortexdigest
