#pragma once
// A mutant is a seed changed by one operation; its name holds the operation
// and its parameters, so that the input can be made again from the seed. Names
// are printable ASCII without blanks (Escape.h).
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "tests/compare/Random.h"

namespace lortexdigest {

struct TMutant {
  std::string Name;
  std::string Bytes;
};

// Seed with Length bytes from Start replaced by Insert: Op@Start+Length="Insert",
// or Op@Start+Length=Shown when Shown is given (a long run as "A5"x4093).
TMutant Splice(std::string_view Seed, std::string_view Op, std::size_t Start, std::size_t Length,
               std::string_view Insert, std::string_view Shown = {});

// Count copies of Unit, and how a name shows them.
struct TRun {
  std::string Text;
  std::string Shown;
};
TRun Repeated(std::string_view Unit, std::size_t Count);

// The first Length bytes: cut@Length.
TMutant Cut(std::string_view Seed, std::size_t Length);

// A substitution, deletion, insertion, truncation, duplicated or swapped span
// at positions from Random. Half of the bytes put in come from Favoured (when
// it is not empty), the others are any byte value.
TMutant ByteMutant(std::string_view Seed, TRandom& Random, std::string_view Favoured);

// Makes Count byte mutants of a PDU one after the other and gives each to
// Use; the bytes put in favour type-length fields. One in eight has a second
// change on top of the first, named FIRST~SECOND.
void ForEachPduMutant(std::string_view Seed, TRandom& Random, long Count,
                      const std::function<void(const TMutant&)>& Use);

}  // namespace lortexdigest
