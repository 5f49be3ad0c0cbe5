#pragma once
// pugixml's parse and save as every benchmark program measures them, so that
// the timed runs and the instruction counts measure the same work.
#include <cstddef>
#include <pugixml.hpp>
#include <string>

namespace bench {

// Appends pugixml's output to one string, as the library's writer does.
class TStringWriter : public pugi::xml_writer {
 public:
  void write(const void* Data, std::size_t Size) override {
    Text.append(static_cast<const char*>(Data), Size);
  }
  std::string Text;
};

// load_buffer leaves the text as it is and parses a copy, as XmlToPdu does.
inline bool PugiParse(pugi::xml_document& Doc, const std::string& Xml) {
  return static_cast<bool>(Doc.load_buffer(Xml.data(), Xml.size()));
}

// The library's layout: two blanks of indentation, no declaration.
inline void PugiSave(const pugi::xml_document& Doc, TStringWriter& Writer) {
  Doc.save(Writer, "  ", pugi::format_default | pugi::format_no_declaration);
}

}  // namespace bench
