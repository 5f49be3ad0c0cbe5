/*
 * Walks the text once with a single cursor and notes offsets into it as mutation sites. Run hands
 * each '<' to Tag, which reads a name and at most one attribute, and passes a tag that reaches its
 * '>' on to Element to be paired with its open start tag. Nothing is rejected: a malformed tag
 * keeps the sites noted so far, and the scan resumes where the cursor stopped.
 */
#include "tests/compare/XmlSites.h"

#include <string>

namespace lortexdigest {
namespace {

bool IsNameStart(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool IsNameChar(char c) {
  return IsNameStart(c) || (c >= '0' && c <= '9');
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Folds ASCII letters only, so the result doesn't depend on the locale: "qty" equals "QTY".
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'a' && x <= 'z') x = static_cast<char>(x - 'a' + 'A');
    if (y >= 'a' && y <= 'z') y = static_cast<char>(y - 'a' + 'A');
    if (x != y) return false;
  }
  return true;
}

struct TOpenTag {
  std::string_view Name;
  std::size_t Start;
};

class TScan {
 public:
  explicit TScan(std::string_view Xml) : X(Xml) {}

  TXmlSites Run() {
    // Offset 0 is noted even for an empty text, so BetweenTags is never empty.
    S.BetweenTags.push_back(0);
    while (I < X.size()) {
      if (X[I] == '<')
        Tag();
      else
        ++I;
    }
    // Moves the sites out, so a TScan serves for one Run.
    return std::move(S);
  }

 private:
  // Open elements deeper than this are not matched with their stop tags.
  static constexpr std::size_t MaxDepth = 64;

  void SkipBlanks() {
    while (I < X.size() && IsBlank(X[I])) ++I;
  }
  std::string_view Name() {
    const std::size_t start = I;
    while (I < X.size() && IsNameChar(X[I])) ++I;
    S.Names.push_back({start, I - start});
    return X.substr(start, I - start);
  }

  void Tag() {
    const std::size_t start = I;
    S.TagStarts.push_back(I++);
    if (I < X.size() && (X[I] == '!' || X[I] == '?')) {
      // Ends at the first '>', even one inside a comment; what follows is scanned as usual.
      // Without a '>' the rest of the text is skipped.
      const std::size_t end = X.find('>', I);
      I = end == std::string_view::npos ? X.size() : end + 1;
      S.BetweenTags.push_back(I);
      return;
    }
    const bool stop = I < X.size() && X[I] == '/';
    if (stop) ++I;
    if (I >= X.size() || !IsNameStart(X[I])) return;
    const std::string_view name = Name();
    S.InsideTags.push_back(I);
    SkipBlanks();
    if (I < X.size() && IsNameStart(X[I]) && !Attribute(name)) return;
    bool full = false;
    if (I < X.size() && X[I] == '/') {
      S.TagEnds.push_back(I++);
      full = true;
    }
    if (I >= X.size() || X[I] != '>') return;
    if (!full) S.TagEnds.push_back(I);
    S.BetweenTags.push_back(++I);
    Element(name, start, stop, full);
  }

  // False when the attribute is not well formed.
  bool Attribute(std::string_view Tag) {
    const std::string_view attribute = Name();
    SkipBlanks();
    if (I >= X.size() || X[I] != '=') return false;
    // The name before has at least one character, so I - 1 is in range. A blank here sends a 0x
    // value to Numbers.
    const bool blankBefore = IsBlank(X[I - 1]);
    S.Equals.push_back(I++);
    SkipBlanks();
    if (I >= X.size() || X[I] != '"') return false;
    S.ValueQuotes.push_back(I);
    const std::size_t start = I + 1;
    const std::size_t end = X.find('"', start);
    if (end == std::string_view::npos) return false;
    const std::string_view value = X.substr(start, end - start);
    // Order matters: Qty and CRC16 win whatever the value looks like. Otherwise 0x0A1B starting at
    // offset 10 gives the hex span {12, 4}.
    if (SameName(attribute, "Qty"))
      S.Qtys.push_back({start, value.size()});
    else if (SameName(Tag, "CRC16"))
      S.Crcs.push_back({start, value.size()});
    else if (!value.empty() && value[0] == '\\')
      S.TextValues.push_back({start + 1, value.size() - 1});
    else if (!blankBefore && value.size() >= 2 && value[0] == '0' &&
             (value[1] == 'x' || value[1] == 'X'))
      S.HexValues.push_back({start + 2, value.size() - 2});
    else
      S.Numbers.push_back({start, value.size()});
    I = end + 1;
    S.InsideTags.push_back(I);
    SkipBlanks();
    return true;
  }

  void Element(std::string_view Name, std::size_t Start, bool Stop, bool Full) {
    const bool optional = SameName(Name, "Optional");
    if (optional) S.OptionalTags.push_back({Start, I - Start});
    if (!Stop) {
      if (Full)
        S.Elements.push_back({Start, I - Start});
      else if (Open.size() < MaxDepth)
        Open.push_back({Name, Start});
      return;
    }
    // Searches from the innermost outwards. With A, B, C open, a stop tag of B records B and drops
    // B and the unclosed C; A stays open. A stop tag without a match changes nothing here.
    for (std::size_t k = Open.size(); k > 0; --k) {
      if (!SameName(Open[k - 1].Name, Name)) continue;
      const TSpan element{Open[k - 1].Start, I - Open[k - 1].Start};
      S.Elements.push_back(element);
      if (optional) S.Optionals.push_back(element);
      Open.resize(k - 1);
      return;
    }
  }

  std::string_view X;
  std::size_t I = 0;
  TXmlSites S;
  std::vector<TOpenTag> Open;
};

}  // namespace

TXmlSites FindSites(std::string_view Xml) {
  return TScan(Xml).Run();
}

}  // namespace lortexdigest
