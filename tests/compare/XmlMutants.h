#pragma once
// Mutants of an XML text aimed at the corners of the dialect's reader: 8-bit
// bytes, comments of every form, odd blanks, names in other cases, numbers in
// every notation, malformed hex octet strings, wrong counts, CRC values,
// Optional wrappers and embedded NUL bytes, besides the plain byte mutants.
#include <functional>
#include <string_view>

#include "tests/compare/Mutant.h"
#include "tests/compare/Random.h"

namespace lortexdigest {

// Makes Count mutants of Seed one after the other and gives each to Use. One
// in eight has a second change on top of the first, named FIRST~SECOND.
void ForEachXmlMutant(std::string_view Seed, TRandom& Random, long Count,
                      const std::function<void(const TMutant&)>& Use);

}  // namespace lortexdigest
