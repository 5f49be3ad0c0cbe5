/*
 * Builds changed copies of a seed, each named after its change. ByteMutant draws one of six
 * operations by weight, and ForEachPduMutant repeats that with bytes that favour type-length
 * fields, sometimes changing a result again. Positions, lengths and bytes come from the caller's
 * generator one draw after another, so an added, dropped or reordered draw changes the mutants
 * that follow.
 */
#include "tests/compare/Mutant.h"

#include <algorithm>

#include "tests/compare/Escape.h"

namespace lortexdigest {
namespace {

char AnyByte(TRandom& Random, std::string_view Favoured) {
  if (!Favoured.empty() && Random.OneIn(2)) return Favoured[Random.Below(Favoured.size())];
  return static_cast<char>(Random.Below(256));
}

std::string Bytes(TRandom& Random, std::string_view Favoured, std::size_t Count) {
  std::string out;
  for (std::size_t i = 0; i < Count; ++i) out += AnyByte(Random, Favoured);
  return out;
}

// A span length of 1 to Max, short ones more often.
std::size_t SpanLength(TRandom& Random, std::size_t Max) {
  // Max must be at least 1. With Max 10 the length is 1 to 4 three times in four and 1 to 10
  // otherwise.
  const std::size_t limit = Random.OneIn(4) ? 64 : 4;
  return 1 + Random.Below(std::min(Max, limit));
}

TMutant Duplicate(std::string_view Seed, TRandom& Random) {
  const std::size_t from = Random.Below(Seed.size());
  const std::size_t length = SpanLength(Random, Seed.size() - from);
  // The + 1 lets the copy land behind the last byte: ABCD with from 1, length 2 and to 4 becomes
  // ABCDBC.
  const std::size_t to = Random.Below(Seed.size() + 1);
  std::string bytes(Seed);
  bytes.insert(to, Seed.substr(from, length));
  return {"dup@" + std::to_string(from) + "+" + std::to_string(length) + ">" + std::to_string(to),
          std::move(bytes)};
}

// Two spans that do not overlap, A before B, change places.
TMutant Swap(std::string_view Seed, TRandom& Random) {
  // Needs two bytes, as A leaves at least one for B. With 10 bytes, a = 2 and aLength = 3, b falls
  // in 5 to 9.
  const std::size_t a = Random.Below(Seed.size() - 1);
  const std::size_t aLength = SpanLength(Random, Seed.size() - 1 - a);
  const std::size_t b = a + aLength + Random.Below(Seed.size() - a - aLength);
  const std::size_t bLength = SpanLength(Random, Seed.size() - b);
  std::string bytes(Seed.substr(0, a));
  bytes += Seed.substr(b, bLength);
  bytes += Seed.substr(a + aLength, b - a - aLength);
  bytes += Seed.substr(a, aLength);
  bytes += Seed.substr(b + bLength);
  return {"swap@" + std::to_string(a) + "+" + std::to_string(aLength) + "," + std::to_string(b) +
              "+" + std::to_string(bLength),
          std::move(bytes)};
}

}  // namespace

TMutant Splice(std::string_view Seed, std::string_view Op, std::size_t Start, std::size_t Length,
               std::string_view Insert, std::string_view Shown) {
  // Start must not pass the end of the seed, nor Start + Length, or substr throws.
  std::string bytes(Seed.substr(0, Start));
  bytes += Insert;
  bytes += Seed.substr(Start + Length);
  return {std::string(Op) + "@" + std::to_string(Start) + "+" + std::to_string(Length) + "=" +
              (Shown.empty() ? Quoted(Insert) : std::string(Shown)),
          std::move(bytes)};
}

TRun Repeated(std::string_view Unit, std::size_t Count) {
  TRun run;
  for (std::size_t i = 0; i < Count; ++i) run.Text += Unit;
  run.Shown = Quoted(Unit) + "x" + std::to_string(Count);
  return run;
}

TMutant Cut(std::string_view Seed, std::size_t Length) {
  return {"cut@" + std::to_string(Length), std::string(Seed.substr(0, Length))};
}

TMutant ByteMutant(std::string_view Seed, TRandom& Random, std::string_view Favoured) {
  const std::size_t size = Seed.size();
  // A swap needs two bytes, everything but an insertion one.
  const std::size_t kind = size == 0 ? 50 : Random.Below(size < 2 ? 88 : 100);
  // Bands of 100: 35 substitution, 15 deletion, 15 insertion, 10 truncation, 13 duplication, 12
  // swap. An empty seed gets 50, an insertion, and a single byte stays below 88, clear of the
  // swap.
  if (kind < 35) {
    const std::size_t at = Random.Below(size);
    return Splice(Seed, "sub", at, 1, std::string(1, AnyByte(Random, Favoured)));
  }
  if (kind < 50) {
    const std::size_t at = Random.Below(size);
    return Splice(Seed, "del", at, SpanLength(Random, size - at), "");
  }
  if (kind < 65) {
    const std::size_t at = Random.Below(size + 1);
    return Splice(Seed, "ins", at, 0, Bytes(Random, Favoured, 1 + Random.Below(3)));
  }
  if (kind < 75) return Cut(Seed, Random.Below(size));
  if (kind < 88) return Duplicate(Seed, Random);
  return Swap(Seed, Random);
}

void ForEachPduMutant(std::string_view Seed, TRandom& Random, long Count,
                      const std::function<void(const TMutant&)>& Use) {
  // The end of a message, an absent optional, short octet strings, booleans,
  // integers and unsigned integers of each width, lists, multi-byte fields.
  static constexpr char TypeLengths[] =
      "\x00\x01\x02\x05\x0F\x42\x52\x53\x55\x59\x62\x63\x65\x69\x70\x71\x72\x76\x7F"
      "\x80\x81\x83\x8F\xF0\xF1\xFF";
  // The length is given because the array starts with a NUL, which would end the view at once; the
  // - 1 drops the closing NUL.
  const std::string_view favoured(TypeLengths, sizeof TypeLengths - 1);
  for (long i = 0; i < Count; ++i) {
    TMutant mutant = ByteMutant(Seed, Random, favoured);
    // Now and then a second change on top, for what needs two (a CRC
    // failure before a decoding failure, say).
    if (Random.OneIn(8)) {
      // Its positions count in the first mutant, not in the seed.
      TMutant second = ByteMutant(mutant.Bytes, Random, favoured);
      mutant = {mutant.Name + "~" + second.Name, std::move(second.Bytes)};
    }
    Use(mutant);
  }
}

}  // namespace lortexdigest
