#pragma once
// The places of an XML text where the dialect-aware mutations act, found by a
// light scan that needs no library: it follows the tags of the dialect (one
// attribute at most) and takes anything else as text between them.
#include <cstddef>
#include <string_view>
#include <vector>

namespace lortexdigest {

struct TSpan {
  std::size_t Start;
  std::size_t Length;
};

struct TXmlSites {
  std::vector<std::size_t> BetweenTags;  // the start, and just after each '>'
  std::vector<std::size_t> InsideTags;   // after a tag's name and after an attribute value
  std::vector<std::size_t> TagEnds;      // on the '/' of "/>" and on a '>'
  std::vector<std::size_t> Equals;       // on the '=' of an attribute
  std::vector<std::size_t> TagStarts;    // on a '<'
  std::vector<std::size_t> ValueQuotes;  // on the opening '"' of an attribute value
  std::vector<TSpan> Names;              // tag and attribute names
  std::vector<TSpan> TextValues;         // octet strings in text form, after the backslash
  std::vector<TSpan> HexValues;          // octet strings in hex form, the digits after 0x
  std::vector<TSpan> Numbers;            // every other Value text
  std::vector<TSpan> Qtys;               // the text of each Qty
  std::vector<TSpan> Crcs;               // the Value text of each CRC16
  std::vector<TSpan> Elements;           // an empty-element tag, or a start tag to its stop tag
  std::vector<TSpan> Optionals;          // the Optional elements among them
  std::vector<TSpan> OptionalTags;       // a start or stop tag of Optional alone
};

TXmlSites FindSites(std::string_view Xml);

}  // namespace lortexdigest
