/*
 * Makes XML mutants by changing a seed at the places its syntax hangs on: tags, names, attribute
 * values, quotes and the gaps between. TXmlMutator scans the seed once with FindSites, and each
 * Next draws an operation, a site and a text and returns the changed copy with its name. Where the
 * seed lacks the sites an operation wants, it turns to another place or to a plain byte change, so
 * a draw still gives a mutant. The draws share one generator, so their order decides the mutants
 * that follow.
 */
#include "tests/compare/XmlMutants.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>

#include "tests/compare/XmlSites.h"

namespace lortexdigest {
namespace {

constexpr const char* Blanks[] = {" ",      "\t",     "\r",     "\n",         "\r\n",   "\r\n\r\n",
                                  "\n\r",   "\r\r\n", "\t \t",  "  \r\n  ",   "\n\n\n", "        ",
                                  "\r \r ", "\t\r\n", "\r\n\t", " \t\r\n\r\n"};

// Each form the reader skips between tokens, with near misses: a block
// comment closes at an asterisk, line feeds and a right parenthesis, not at
// an asterisk, CR LF and one; markup closes at its first '>'.
constexpr const char* Comments[] = {"<!-- c -->",
                                    "<!---->",
                                    "<!-- a > b -->",
                                    "<?xml version=\"1.0\"?>",
                                    "<?\?>",
                                    "<!DOCTYPE x>",
                                    "<!>",
                                    "<! a\r\nb >",
                                    "<?pi <a>?>",
                                    "(* c *)",
                                    "(**)",
                                    "(*)",
                                    "(***)",
                                    "(* a\r\nb *)",
                                    "(* *\r\n) x *)",
                                    "(* *\n\n)",
                                    "(* *\n)",
                                    "(* *\r\n)",
                                    "(* *\r)",
                                    "(* ( * ) *)",
                                    "(* (* *) *)",
                                    "(* <a> *)",
                                    "// c\r\n",
                                    "// c\n",
                                    "//\n",
                                    "// c *)\n",
                                    "// <a>\r\n",
                                    "/ c\r\n",
                                    "( * c *)"};

// Openings without their end, and block comments with a single CR LF or CR before the parenthesis,
// which does not close them. A line comment stays unclosed only where no line feed follows it.
constexpr const char* Unclosed[] = {"<!-- x", "<!",          "<?xml",     "(* x",
                                    "(*",     "(* x *\r\n)", "(* x *\r)", "// x",
                                    "//",     "<!-- x --",   "(* x *"};

// Windows-1252 leaves these five undefined.
constexpr unsigned char Undefined1252[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

// The limits of int64_t and the top of uint64_t, each followed by the value just past it, then a
// large overflow, two zeros and a 1 behind many zeros.
constexpr const char* DecimalEdges[] = {"9223372036854775807",
                                        "9223372036854775808",
                                        "-9223372036854775808",
                                        "-9223372036854775809",
                                        "18446744073709551615",
                                        "18446744073709551616",
                                        "99999999999999999999",
                                        "-0",
                                        "0",
                                        "00000000000000000000001"};
// Limits of the 8-, 16- and 32-bit types, signed and unsigned, with the first value outside each.
constexpr const char* TypeEdges[] = {
    "127",         "128",         "-128",       "-129",       "255",   "256",        "32767",
    "32768",       "-32768",      "-32769",     "65535",      "65536", "2147483647", "2147483648",
    "-2147483648", "-2147483649", "4294967295", "4294967296", "-1",    "1"};
constexpr const char* Sixteen[] = {
    "0xFFFFFFFFFFFFFFFF", "0x8000000000000000", "0x7FFFFFFFFFFFFFFF", "-0x8000000000000000",
    "$ffffffffffffffff",  "X8000000000000001",  "-0X7fffffffffffffff"};
// Some are junk only at times: ab does not belong behind the decimal 12 but lengthens 0x12 to
// 0x12ab.
constexpr const char* TrailingJunk[] = {" kWh", "ab", "AB", ".5", "+",   "G",  "x",
                                        "-",    " ",  "\t", "$",  "0x1", "e3", "h"};

// Prefix, then the hex digits of Value.
std::string Hex(std::string_view Prefix, uint64_t Value, bool Upper) {
  char digits[17];
  std::snprintf(digits, sizeof digits, Upper ? "%llX" : "%llx",
                static_cast<unsigned long long>(Value));
  std::string out(Prefix);
  return out += digits;
}

std::string RandomHexDigits(std::string_view Prefix, TRandom& Random, int Count) {
  static constexpr char Digits[] = "0123456789ABCDEFabcdef";
  std::string out(Prefix);
  for (int i = 0; i < Count; ++i) out += Digits[Random.Below(sizeof Digits - 1)];
  return out;
}

std::string ShortBlanks(TRandom& Random) {
  std::string run = Random.Pick(Blanks);
  if (Random.OneIn(4)) run += Random.Pick(Blanks);
  return run;
}

TRun BlankRun(TRandom& Random) {
  // A long run shows in the name as a unit and a count; the empty Shown below makes Splice quote
  // the text itself.
  if (Random.OneIn(6)) return Repeated(" ", 16 + Random.Below(400));
  return {ShortBlanks(Random), ""};
}

std::string HighBytes(TRandom& Random) {
  std::string out;
  const std::size_t count = Random.OneIn(4) ? 1 + Random.Below(3) : 1;
  for (std::size_t i = 0; i < count; ++i)
    out +=
        static_cast<char>(Random.OneIn(2) ? Random.Pick(Undefined1252) : 0x80 + Random.Below(0x80));
  return out;
}

// A number in another notation, with an edge value, or with junk around it.
std::string NumberText(std::string_view Original, TRandom& Random) {
  const std::string original(Original);
  char* end = nullptr;
  const long long parsed = std::strtoll(original.c_str(), &end, 10);
  // Text without a leading decimal number counts as 0, and a hex text such as 0x1F also reads as
  // 0, since base 10 stops at the x.
  const int64_t value = end && end != original.c_str() ? parsed : 0;
  const auto bits = static_cast<uint64_t>(value);
  // Negating the unsigned bits also works for the lowest int64_t, whose own negation overflows: it
  // gives 0x8000000000000000. For -5, bits is 0xFFFFFFFFFFFFFFFB and magnitude is 5.
  const uint64_t magnitude = value < 0 ? 0 - bits : bits;
  switch (Random.Below(16)) {
    case 0:
      return Hex("0x", bits, false);
    case 1:
      return Hex("0X", bits, true);
    case 2:
      return Hex("X", bits, Random.OneIn(2));
    case 3:
      return Hex("$", bits, Random.OneIn(2));
    case 4:
      return Hex("x", bits, false);
    case 5:
      return Hex(Random.OneIn(2) ? "-0x" : "-$", magnitude, true);
    case 6:
      return "-" + original;
    case 7:
      return Random.OneIn(2) ? Random.Pick(Sixteen) : RandomHexDigits("0x", Random, 16);
    case 8:
      // Seventeen digits: a leading 1 needs more than 64 bits, a leading 0 does not.
      return RandomHexDigits(Random.OneIn(2) ? "0x1" : "0x0", Random, 16);
    case 9:
      return Random.Pick(DecimalEdges);
    case 10:
      return Random.Pick(TypeEdges);
    case 11:
      return original + Random.Pick(TrailingJunk);
    case 12: {
      const std::string lead[] = {"+" + original, " " + original, "",     "0x",  "$",   "-",  "X",
                                  "0x-1",         "--1",          "0x 1", "- 1", "\\1", "0xG"};
      return Random.Pick(lead);
    }
    case 13:
      return Random.OneIn(2) ? "0000" + original : Hex("0x000000000000000000", bits, true);
    case 14: {
      const auto number = static_cast<int64_t>(Random.Next());
      // The shift spreads the sizes: by 0 the full 64 bits stay, by 56 a value of -128 to 127, by
      // 63 only 0 or -1.
      return std::to_string(number >> Random.Below(64));
    }
    default: {
      std::string digits = Hex("0x", bits, true);
      for (std::size_t i = 2; i < digits.size(); ++i)
        if (digits[i] >= 'A' && Random.OneIn(2))
          digits[i] = static_cast<char>(digits[i] - 'A' + 'a');
      return digits;
    }
  }
}

// N + Delta, wrapping around instead of overflowing.
long long Plus(long long N, int Delta) {
  // Delta -1 converts to the highest unsigned value, and adding that subtracts 1 modulo 2 to the
  // 64th. The callers' strtoll clamps a huge number to the highest long long, where a signed + 1
  // would overflow.
  return static_cast<long long>(static_cast<unsigned long long>(N) +
                                static_cast<unsigned long long>(Delta));
}

// A count wrong by one, now and then an odd one.
std::string QtyText(std::string_view Original, TRandom& Random) {
  const std::string original(Original);
  const long long n = std::strtoll(original.c_str(), nullptr, 10);
  if (!Random.OneIn(3)) return std::to_string(Plus(n, Random.OneIn(2) ? 1 : -1));
  // 65536 cut to 16 bits is 0 and 4294967297 cut to 32 bits is 1; the hex and blank-padded forms
  // keep the count and change its spelling.
  const std::string odd[] = {"0",
                             "-1",
                             "65535",
                             "65536",
                             Hex("0x", static_cast<uint64_t>(n), true),
                             " " + original,
                             original + " ",
                             "",
                             "4294967297"};
  return Random.Pick(odd);
}

// 0 (the library computes the CRC) for a given CRC, another value for 0.
std::string CrcText(std::string_view Original, TRandom& Random) {
  // The test is on the text, so 0x0 counts as a given CRC. A given one becomes 0 half the time, a
  // random 16-bit value a quarter of the time and an odd one otherwise.
  if (Original != "0" && Random.OneIn(2)) return "0";
  if (Random.OneIn(2)) return std::to_string(Random.Below(65536));
  const long long value = std::strtoll(std::string(Original).c_str(), nullptr, 10);
  const std::string odd[] = {"65535",
                             "65536",
                             "-1",
                             "0x0",
                             "00",
                             "0x10000",
                             "255",
                             "256",
                             "-0",
                             std::to_string(Plus(value, 1)),
                             std::to_string(Plus(value, -1))};
  return Random.Pick(odd);
}

// Seed must outlive the mutator, which keeps only a view of it. S.BetweenTags is drawn from
// without a test for empty, so it must hold a place even when the seed has no tags; the other
// lists are tested before a draw. Next changes neither the seed nor the sites, so the mutants of
// one mutator do not build on each other.
class TXmlMutator {
 public:
  TXmlMutator(std::string_view Seed, TRandom& Random) : X(Seed), R(Random), S(FindSites(Seed)) {}

  TMutant Next() {
    // Twenty slots: high bytes, comments, blanks, numbers and plain byte changes have two each,
    // the other ten operations one.
    switch (R.Below(20)) {
      case 0:
      case 1:
        return HighByte();
      case 2:
      case 3:
        return Comment();
      case 4:
        return UnclosedComment();
      case 5:
      case 6:
        return Blank();
      case 7:
        return Case();
      case 8:
      case 9:
        return Number();
      case 10:
        return HexOctets();
      case 11:
        return TextValue();
      case 12:
        return Qty();
      case 13:
        return Crc();
      case 14:
        return Optional();
      case 15:
        return Nul();
      case 16:
        return Quote();
      case 17:
        return TooLongThenBroken();
      default:
        return Bytes();
    }
  }

 private:
  TMutant Bytes() {
    // Characters that carry the syntax of tags, comments and numbers, so that changed bytes often
    // break or form a token.
    static constexpr std::string_view Markup = "<>/\"'= \t\r\n(*)!?\\&x0-#$";
    return ByteMutant(X, R, Markup);
  }
  TMutant Insert(std::string_view Op, std::size_t At, std::string_view Text) {
    return Splice(X, Op, At, 0, Text);
  }
  TMutant Insert(std::string_view Op, std::size_t At, const TRun& Run) {
    return Splice(X, Op, At, 0, Run.Text, Run.Shown);
  }
  // Both ends count: a span at 10 of length 3 gives 10 to 13, and an empty one gives its start.
  std::size_t Within(const TSpan& Span) { return Span.Start + R.Below(Span.Length + 1); }
  std::size_t Anywhere() { return R.Below(X.size() + 1); }
  // Just before or just after an '='.
  std::size_t AroundEquals() {
    const std::size_t at = R.PickFrom(S.Equals);
    return at + R.Below(2);
  }

  // A place in a tag: after its name or value, at its end, around '='.
  std::size_t InTag() {
    // Half the draws go straight to the places inside tags; the other two cases end there too when
    // their list is empty, and a seed without such places takes any position.
    switch (R.Below(4)) {
      case 0:
        if (!S.TagEnds.empty()) return R.PickFrom(S.TagEnds);
        break;
      case 1:
        if (!S.Equals.empty()) return AroundEquals();
        break;
      default:
        break;
    }
    return S.InsideTags.empty() ? Anywhere() : R.PickFrom(S.InsideTags);
  }

  TMutant HighByte() {
    const std::string bytes = HighBytes(R);
    switch (R.Below(4)) {
      case 0:
        if (!S.TextValues.empty()) {
          const TSpan& value = R.PickFrom(S.TextValues);
          if (value.Length > 0 && R.OneIn(2))
            return Splice(X, "hi8", value.Start + R.Below(value.Length), 1, bytes);
          return Insert("hi8", Within(value), bytes);
        }
        break;
      case 1:
        if (!S.Names.empty()) return Insert("hi8", Within(R.PickFrom(S.Names)), bytes);
        break;
      case 2:
        return Insert("hi8", R.PickFrom(S.BetweenTags), bytes);
      default:
        return Insert("hi8", InTag(), bytes);
    }
    return Insert("hi8", Anywhere(), bytes);
  }

  TMutant Comment() {
    std::string text = R.Pick(Comments);
    if (R.OneIn(4)) text = ShortBlanks(R) + text;
    if (R.OneIn(4)) text += ShortBlanks(R);
    const std::size_t where = R.Below(20);
    // Fourteen in twenty stand between tags, where the reader skips comments; three go into a tag
    // and three to any position.
    const std::size_t at = where < 14   ? R.PickFrom(S.BetweenTags)
                           : where < 17 ? InTag()
                                        : Anywhere();
    return Insert("comment", at, text);
  }

  TMutant UnclosedComment() {
    // At the end of the text nothing can close the comment; between tags, later text may.
    const std::size_t at = R.OneIn(2) ? X.size() : R.PickFrom(S.BetweenTags);
    return Insert("unclosed", at, R.Pick(Unclosed));
  }

  TMutant Blank() {
    const TRun run = BlankRun(R);
    switch (R.Below(8)) {
      case 0:
        return Insert("blank", R.PickFrom(S.BetweenTags), run);
      case 1:
        if (!S.Equals.empty()) return Insert("blank", AroundEquals(), run);
        break;
      case 2:
        if (!S.TagEnds.empty()) return Insert("blank", R.PickFrom(S.TagEnds), run);
        break;
      case 3:
        // Between the slash and the '>' of an empty-element tag.
        for (int tries = 0; tries < 8 && !S.TagEnds.empty(); ++tries) {
          // Up to eight draws look for a tag end that is a slash; a seed may have none, and then
          // the general place below is used.
          const std::size_t at = R.PickFrom(S.TagEnds);
          if (X[at] == '/') return Insert("blank", at + 1, run);
        }
        break;
      case 4:
        if (!S.Names.empty()) {
          const TSpan& name = R.PickFrom(S.Names);
          // Only places between two characters of the name: one at 10 of length 5 gives 11 to 14,
          // and a single character has none.
          if (name.Length > 1)
            return Insert("blank", name.Start + 1 + R.Below(name.Length - 1), run);
        }
        break;
      case 5:
        if (!S.TagStarts.empty()) return Insert("blank", R.PickFrom(S.TagStarts) + 1, run);
        break;
      default:
        break;
    }
    return Insert("blank", InTag(), run);
  }

  TMutant Case() {
    if (S.Names.empty()) return Bytes();
    const TSpan& span = R.PickFrom(S.Names);
    if (R.OneIn(4)) {
      // A name whose failure text is longer than the status record holds.
      const TRun tail = Repeated("N", 200 + R.Below(100));
      return Splice(X, "longname", span.Start + span.Length, 0, tail.Text, tail.Shown);
    }
    std::string name(X.substr(span.Start, span.Length));
    // 0 gives upper case, 1 lower, 2 swaps each letter and 3 draws for each: ServerId becomes
    // SERVERID, serverid, sERVERiD or a mixture. A name already in the drawn case stays as it is,
    // so the mutant can equal the seed.
    const std::size_t mode = R.Below(4);
    for (char& c : name) {
      const bool lower = c >= 'a' && c <= 'z', upper = c >= 'A' && c <= 'Z';
      if (!lower && !upper) continue;
      const bool toUpper = mode == 0 || (mode == 2 && lower) || (mode == 3 && R.OneIn(2));
      c = static_cast<char>(toUpper ? (c & ~0x20) : (c | 0x20));
    }
    return Splice(X, "case", span.Start, span.Length, name);
  }

  TMutant Number() {
    // Mostly Value texts, now and then a Qty or a CRC.
    const std::size_t from = R.Below(10);
    // 0 to 6 stay with Numbers, 7 and 8 take a Qty, 9 a CRC. With no CRC in the seed, 9 falls back
    // to a Qty, and without that to Numbers.
    const std::vector<TSpan>* spans = &S.Numbers;
    if (from >= 7 && !S.Qtys.empty()) spans = &S.Qtys;
    if (from >= 9 && !S.Crcs.empty()) spans = &S.Crcs;
    if (spans->empty()) return Bytes();
    const TSpan& span = R.PickFrom(*spans);
    return Splice(X, "num", span.Start, span.Length,
                  NumberText(X.substr(span.Start, span.Length), R));
  }

  TMutant HexOctets() {
    if (S.HexValues.empty()) return Bytes();
    const TSpan& span = R.PickFrom(S.HexValues);
    const std::string_view digits = X.substr(span.Start, span.Length);
    // Drawn here for all cases, so that each uses up the same draw; the 1 keeps Below from getting
    // 0, and the position is not used when the span is empty.
    const std::size_t someDigit = span.Start + R.Below(span.Length > 0 ? span.Length : 1);
    switch (R.Below(10)) {
      case 0: {
        static constexpr const char* Gaps[] = {" ", "\t", "\r\n", "  ", "\n"};
        // The position gets a statement of its own before the text is drawn. C++ leaves the order
        // of arguments open, so two draws in one call could change places between compilers and
        // give other mutants under the same seed.
        const std::size_t at = Within(span);
        return Insert("hex", at, R.Pick(Gaps));
      }
      case 1:
        // Two digits make an octet, so one digit less, or one more in the next case, leaves half
        // an octet.
        if (span.Length > 0) return Splice(X, "hex", someDigit, 1, "");
        break;
      case 2: {
        static constexpr const char* Digits[] = {"0", "F", "a", "9"};
        return Insert("hex", span.Start + span.Length, R.Pick(Digits));
      }
      case 3:
        if (span.Length > 0) {
          static constexpr const char* Bad[] = {"G", "g", "Z", " ", "-", "x", "#", "\\"};
          return Splice(X, "hex", someDigit, 1, R.Pick(Bad));
        }
        break;
      case 4: {
        std::string lower(digits);
        for (char& c : lower)
          if (c >= 'A' && c <= 'F') c = static_cast<char>(c - 'A' + 'a');
        return Splice(X, "hex", span.Start, span.Length, lower);
      }
      case 5:
        return Splice(X, "hex", span.Start, span.Length, "");
      case 6: {
        static constexpr const char* Prefixes[] = {"0X", "X", "$", "x", "", "0x0x", "00x", "0 x"};
        // The span holds the digits alone; the two bytes before it are the prefix, which is
        // replaced here. $, X and x are other spellings, and the empty one leaves bare digits.
        return Splice(X, "hex", span.Start - 2, 2, R.Pick(Prefixes));
      }
      case 7: {
        // An octet string of 4092 bytes is the longest the writer takes.
        static constexpr std::size_t Counts[] = {4092, 4093, 5000};
        // One unit is one octet, so 4092 copies are 8184 digits, the longest that fits, and 4093
        // are one octet too many.
        const TRun many = Repeated("A5", R.Pick(Counts));
        return Splice(X, "hex", span.Start, span.Length, many.Text, many.Shown);
      }
      case 8:
        return Insert("hex", span.Start - 2, R.OneIn(2) ? " " : "\t");
      default:
        break;
    }
    const std::size_t at = Within(span);
    return Insert("hex", at, RandomHexDigits("", R, 1 + static_cast<int>(R.Below(3))));
  }

  TMutant TextValue() {
    if (S.TextValues.empty()) return Bytes();
    const TSpan& span = R.PickFrom(S.TextValues);
    switch (R.Below(6)) {
      case 0:
        // Ends the value early and leaves its rest as stray text in the tag.
        return Insert("text", Within(span), "\"");
      case 1: {
        static constexpr const char* References[] = {"&amp;", "&#65;", "&lt;", "&"};
        const std::size_t at = Within(span);
        return Insert("text", at, R.Pick(References));
      }
      case 2: {
        static constexpr const char* Controls[] = {"\r\n", "\n", "\t", "\x01", "\x7F"};
        const std::size_t at = Within(span);
        return Insert("text", at, R.Pick(Controls));
      }
      case 3: {
        static constexpr std::size_t Lengths[] = {4092, 4093, 4096};
        const TRun many = Repeated("T", R.Pick(Lengths));
        return Splice(X, "text", span.Start, span.Length, many.Text, many.Shown);
      }
      case 4:
        // Takes out the backslash before the text, the mark of a text value as against a hex one.
        return Splice(X, "text", span.Start - 1, 1, "");
      default:
        return Insert("text", Within(span), "\\");
    }
  }

  TMutant Qty() {
    if (S.Qtys.empty()) return Bytes();
    const TSpan& span = R.PickFrom(S.Qtys);
    return Splice(X, "qty", span.Start, span.Length, QtyText(X.substr(span.Start, span.Length), R));
  }

  TMutant Crc() {
    if (S.Crcs.empty()) return Bytes();
    const TSpan& span = R.PickFrom(S.Crcs);
    return Splice(X, "crc", span.Start, span.Length, CrcText(X.substr(span.Start, span.Length), R));
  }

  TMutant Optional() {
    switch (R.Below(5)) {
      case 0:
      case 1:
        if (!S.Elements.empty()) return Wrap(R.PickFrom(S.Elements));
        break;
      case 2:
        if (!S.Optionals.empty()) return Unwrap(R.PickFrom(S.Optionals));
        break;
      case 3:
        if (!S.OptionalTags.empty()) {
          const TSpan& tag = R.PickFrom(S.OptionalTags);
          // Removes one tag and leaves its partner, if it has one, unmatched.
          return Splice(X, "opt", tag.Start, tag.Length, "");
        }
        break;
      default:
        break;
    }
    static constexpr const char* Stray[] = {"<Optional>", "</Optional>", "<Optional></Optional>",
                                            "<Optional/>"};
    const std::size_t at = R.PickFrom(S.BetweenTags);
    return Insert("opt", at, R.Pick(Stray));
  }

  TMutant Wrap(const TSpan& Element) {
    static constexpr const char* Forms[][2] = {{"<Optional>", "</Optional>"},
                                               {"<Optional>\r\n", "\r\n</Optional>"},
                                               {"<OPTIONAL>", "</optional>"},
                                               {"<Optional/>", "</Optional>"},
                                               {"<Optional><Optional>", "</Optional></Optional>"}};
    // The mutant's name gives the form as an index and not its texts, so changing the order of
    // Forms changes what #2 means.
    const std::size_t form = R.Below(std::size(Forms));
    std::string bytes(X.substr(0, Element.Start));
    ((bytes += Forms[form][0]) += X.substr(Element.Start, Element.Length)) += Forms[form][1];
    bytes += X.substr(Element.Start + Element.Length);
    return {"wrap@" + std::to_string(Element.Start) + "+" + std::to_string(Element.Length) + "#" +
                std::to_string(form),
            std::move(bytes)};
  }

  // The Optional element without its own start and stop tags.
  TMutant Unwrap(const TSpan& Element) {
    const std::string_view text = X.substr(Element.Start, Element.Length);
    // The first '>' ends the start tag and the last '<' begins the stop tag. With a start tag of
    // ten characters and four characters of content they give 10 and 14, and the four between are
    // kept.
    const std::size_t inner = text.find('>') + 1;
    const std::size_t innerEnd = text.rfind('<');
    std::string bytes(X.substr(0, Element.Start));
    bytes += text.substr(inner, innerEnd - inner);
    bytes += X.substr(Element.Start + Element.Length);
    return {"unwrap@" + std::to_string(Element.Start) + "+" + std::to_string(Element.Length),
            std::move(bytes)};
  }

  // An octet string too long to encode and, after it, text where a tag must
  // stand: a reading failure in a later message replaces the encoding one.
  TMutant TooLongThenBroken() {
    std::vector<TSpan> values = S.TextValues;
    values.insert(values.end(), S.HexValues.begin(), S.HexValues.end());
    if (values.empty()) return Bytes();
    const TSpan& value = R.PickFrom(values);
    const std::size_t end = value.Start + value.Length;
    std::size_t later = end;
    // The junk must come after the long value. Up to four draws look for a gap past it; failing
    // that, the junk goes to the end of the text.
    for (int tries = 0; tries < 4 && later <= end; ++tries) later = R.PickFrom(S.BetweenTags);
    if (later <= end) later = X.size();
    // A text value has a backslash before it, so any other byte there means hex digits.
    const bool hex = X[value.Start - 1] != '\\';
    // Both are 4093 octets, one more than the writer takes: 8186 digits at two an octet, or 4093
    // characters.
    const TRun many = hex ? Repeated("A", 4093 * 2) : Repeated("T", 4093);
    std::string out(X.substr(0, value.Start));
    ((out += many.Text) += X.substr(end, later - end)) += "junk";
    out += X.substr(later);
    // Both positions count in the seed; in the mutant the junk lies further on by the growth of
    // the value.
    return {"long@" + std::to_string(value.Start) + "+" + std::to_string(value.Length) + "=" +
                many.Shown + ",junk@" + std::to_string(later),
            std::move(out)};
  }

  // An attribute value in other quotes, or with one of its quotes missing.
  TMutant Quote() {
    if (S.ValueQuotes.empty()) return Bytes();
    const std::size_t open = R.PickFrom(S.ValueQuotes);
    // npos when no quote follows; the cases that need the closing quote then insert one before the
    // opening quote instead.
    const std::size_t close = X.find('"', open + 1);
    switch (R.Below(6)) {
      case 0:
        return Splice(X, "quote", open, 1, "'");
      case 1:
        if (close != std::string_view::npos) {
          std::string bytes(X);
          bytes[open] = bytes[close] = '\'';
          return {"quote@" + std::to_string(open) + "," + std::to_string(close) + "='", bytes};
        }
        break;
      case 2:
        return Splice(X, "quote", open, 1, "");
      case 3:
        if (close != std::string_view::npos) return Splice(X, "quote", close, 1, "");
        break;
      case 4: {
        static constexpr const char* Others[] = {"`", "&quot;", "\xE2\x80\x9C", "\x93", "\"\""};
        // Among them is the curly opening quote, once as UTF-8 in three bytes and once as
        // Windows-1252 in one.
        return Splice(X, "quote", open, 1, R.Pick(Others));
      }
      default:
        break;
    }
    // Two quotes in a row make the value empty and leave the old text behind it.
    return Insert("quote", open, "\"");
  }

  TMutant Nul() {
    // Built with a count, because a view of the literal would stop at the NUL and be empty.
    const std::string nul(1, '\0');
    switch (R.Below(4)) {
      case 0:
        return Insert("nul", R.PickFrom(S.BetweenTags), nul);
      case 1:
        if (!S.TextValues.empty()) return Insert("nul", Within(R.PickFrom(S.TextValues)), nul);
        break;
      case 2:
        if (!X.empty()) return Splice(X, "nul", R.Below(X.size()), 1, nul);
        break;
      default:
        break;
    }
    return Insert("nul", Anywhere(), nul);
  }

  std::string_view X;
  TRandom& R;
  TXmlSites S;
};

}  // namespace

void ForEachXmlMutant(std::string_view Seed, TRandom& Random, long Count,
                      const std::function<void(const TMutant&)>& Use) {
  TXmlMutator mutator(Seed, Random);
  for (long i = 0; i < Count; ++i) {
    TMutant mutant = mutator.Next();
    // Now and then a second change on top, for what needs two (an encoding
    // failure followed by a reading failure, say).
    if (Random.OneIn(8)) {
      // The first change moved the text, so the sites are found anew. This mutator views
      // mutant.Bytes and is gone at the end of the statement, before mutant is replaced.
      TMutant second = TXmlMutator(mutant.Bytes, Random).Next();
      mutant = {mutant.Name + "~" + second.Name, std::move(second.Bytes)};
    }
    Use(mutant);
  }
}

}  // namespace lortexdigest
