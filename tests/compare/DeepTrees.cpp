#include "tests/compare/DeepTrees.h"

namespace lortexdigest {

std::string DeepTreeXml(int Levels) {
  std::string xml =
      "<_SML_Message><TransactionId Value=\"\\T\"/><GroupNo Value=\"0\"/>"
      "<AbortOnError Value=\"0\"/><MessageBody><GetProcParameterResponse>"
      "<ServerId Value=\"0x0A01\"/><ParameterTreePath Qty=\"1\">"
      "<_OctetString Value=\"0xAA\"/></ParameterTreePath><ParameterTree>";
  for (int level = 1; level < Levels; ++level)
    xml += "<ParameterName Value=\"0xAA\"/><ChildList Qty=\"1\"><_SML_Tree>";
  xml += "<ParameterName Value=\"0xAA\"/>";
  for (int level = 1; level < Levels; ++level) xml += "</_SML_Tree></ChildList>";
  return xml +
         "</ParameterTree></GetProcParameterResponse></MessageBody><CRC16 Value=\"0\"/>"
         "<EndOfSMlMessage/></_SML_Message>";
}

std::string DeepTreePdu(int Levels) {
  // A message of six fields, the body tag 0x501, a server id and a path of
  // one name; each tree level is a name, no value and a child list of one.
  std::string pdu("\x76\x04T10\x62\x00\x62\x00\x72\x65\x00\x00\x05\x01\x73\x03\x0A\x01\x71\x02\xAA",
                  22);
  for (int level = 1; level < Levels; ++level) pdu += std::string("\x73\x02\xAA\x01\x71", 5);
  pdu += std::string("\x73\x02\xAA\x01\x01", 5);
  // A CRC of 0 and the end of the message.
  return pdu + std::string("\x63\x00\x00\x00", 4);
}

}  // namespace lortexdigest
