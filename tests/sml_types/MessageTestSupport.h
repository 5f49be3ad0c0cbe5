#pragma once
// Helpers of the message and message-body tests, on top of the element
// tests' helpers: whole messages built around a body, readers of one message
// from PDU bytes or XML text, and the writers' lines.
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "CommonSrc/SML/INFRA/CRC.h"
#include "sml_types/_SML_Message.h"
#include "tests/infra/elements/ElementTestSupport.h"

namespace msgtest {

using namespace elemtest;

// Lines given with "\n" ends, written as the XML writer writes them: each
// indented by two blanks a level and ended by CR LF.
inline std::string XmlLines(std::string_view Text, int Indent = 0) {
  std::string out;
  std::size_t start = 0;
  while (start < Text.size()) {
    std::size_t end = Text.find('\n', start);
    if (end == std::string_view::npos) end = Text.size();
    out.append(2 * static_cast<std::size_t>(Indent), ' ');
    out.append(Text.substr(start, end - start));
    out.append("\r\n");
    start = end + 1;
  }
  return out;
}

// The lines of a writer's text without their CR LF; a text that does not end
// in CR LF gets a last line "<no CR LF>" so that the comparison fails.
inline std::vector<std::string> SplitLines(std::string_view Text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < Text.size()) {
    const std::size_t end = Text.find("\r\n", start);
    if (end == std::string_view::npos) {
      lines.emplace_back("<no CR LF>");
      break;
    }
    lines.emplace_back(Text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The CRC field as the writer writes it: unsigned, in its shortest form.
inline std::string CrcField(uint16_t Crc) {
  std::string out;
  if (Crc < 0x100) {
    out.push_back('\x62');
  } else {
    out.push_back('\x63');
    out.push_back(static_cast<char>(Crc >> 8));
  }
  out.push_back(static_cast<char>(Crc & 0xFF));
  return out;
}

// The bytes of a message up to its CRC field: transaction id 01 02 03 04,
// group 0, abort flag 0, then the body tag in four bytes and the body.
inline std::string MessageHead(uint32_t Tag, std::string_view Body) {
  std::string out = FromHex("76 05 01 02 03 04 62 00 62 00 72 65");
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(Tag >> shift));
  out.append(Body);
  return out;
}

// A whole message around a body, with its matching CRC and end byte.
inline std::string MessagePdu(uint32_t Tag, std::string_view Body) {
  const std::string head = MessageHead(Tag, Body);
  return head + CrcField(GetCRC(head)) + std::string(1, '\0');
}

// The XML of the message that MessagePdu builds, given the lines of the
// body element (with "\n" ends, unindented) and the CRC value.
inline std::string MessageXml(std::string_view BodyLines, int64_t Crc) {
  return XmlLines(
             "<_SML_Message>\n"
             "  <TransactionId Value=\"0x01020304\" />\n"
             "  <GroupNo Value = \"0\" />\n"
             "  <AbortOnError Value = \"0\" />\n"
             "  <MessageBody>") +
         XmlLines(BodyLines, 2) +
         XmlLines(
             "  </MessageBody>\n"
             "  <CRC16 Value = \"" +
             std::to_string(Crc) +
             "\" />\n"
             "  <EndOfSMlMessage />\n"
             "</_SML_Message>");
}

// One message read from the PDU, its elements made in Arena or on the heap;
// the reader must have taken every byte.
inline std::unique_ptr<T_SML_Message> MessageFromPdu(std::string_view Bytes,
                                                     TElementArena* Arena = nullptr) {
  TStringWrapper reader(Bytes);
  reader.Arena = Arena;
  auto message = T_SML_Message::CreateFromPduStr(xml_SML_Message, reader);
  if (reader.RemainingBytes() != 0)
    throw std::logic_error("bytes left behind the message: " +
                           std::to_string(reader.RemainingBytes()));
  return message;
}

// One message read from XML, its elements made in Arena or on the heap; the
// reader must stand at the end of the text.
inline std::unique_ptr<T_SML_Message> MessageFromXml(std::string_view Xml,
                                                     TElementArena* Arena = nullptr) {
  TXmlSnippet text(Xml);
  text.Parser.Arena = Arena;
  auto message = T_SML_Message::CreateFromXml(xml_SML_Message, text.Parser);
  if (text.Parser.Token() != xtEndOfBuffer)
    throw std::logic_error("text left behind the message at " +
                           std::to_string(text.Parser.NextIdx()));
  return message;
}

inline std::string PduToXml(std::string_view Bytes) {
  return XmlOf(*MessageFromPdu(Bytes));
}

inline std::string XmlToPdu(std::string_view Xml) {
  return PduOf(*MessageFromXml(Xml));
}

}  // namespace msgtest
