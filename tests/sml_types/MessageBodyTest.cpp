// The message-body choice: its tag read in any width and written in four
// bytes, the tags and XML elements it refuses, and SetValue.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MessageTestSupport.h"
#include "sml_types/_OctetString.h"

namespace {

using namespace msgtest;

// One PDU case: the input in hex, the expected outcome and, where reading succeeds, the bytes the
// writer must give back. Failing cases leave Written empty, and the test does not look at it then.
struct TPduCase {
  const char* Name;
  const char* Pdu;
  TOutcome Outcome;
  const char* Written;  // on success
};

// Common start of the refusals. A case appends the tag as a signed 32-bit decimal, so 0x0700
// becomes 1792 and 80 00 00 00 becomes -2147483648.
const std::string IllegalTag = "T_SML_MessageBody.CreateFromPduStr : illegal Tag ";

const TPduCase PduCases[] = {
    TPduCase{"FourByteTag", "72 65 00 00 02 01 71 01", NoFailure(), "72 65 00 00 02 01 71 01"},
    TPduCase{"TwoByteTag", "72 63 02 01 71 01", NoFailure(), "72 65 00 00 02 01 71 01"},
    TPduCase{"EightByteTagCountsItsLow32Bits", "72 69 00 00 00 01 00 00 02 01 71 01", NoFailure(),
             "72 65 00 00 02 01 71 01"},
    TPduCase{"AttentionTag", "72 63 FF 01 74 02 07 01 01 01", NoFailure(),
             "72 65 00 00 FF 01 74 02 07 01 01 01"},
    TPduCase{"GetListRequest", "72 65 00 00 07 00 71 01", PduFault(IllegalTag + "1792", 6), ""},
    TPduCase{"GetListResponse", "72 65 00 00 07 01 71 01", PduFault(IllegalTag + "1793", 6), ""},
    TPduCase{"TopBitSet", "72 65 80 00 00 00 71 01", PduFault(IllegalTag + "-2147483648", 6), ""},
    TPduCase{"AllBitsSet", "72 65 FF FF FF FF", PduFault(IllegalTag + "-1", 6), ""},
    TPduCase{"ZeroInOneByte", "72 62 00 71 01", PduFault(IllegalTag + "0", 3), ""},
    TPduCase{"FiveByteTagCountsItsLow32Bits", "72 66 01 00 00 FF 01 74 02 07 01 01 01", NoFailure(),
             "72 65 00 00 FF 01 74 02 07 01 01 01"},
    TPduCase{"ListOfOne", "71 65 00 00 02 01 71 01", PduFault("Expected 0x72 found 0x71", 1), ""},
    TPduCase{"TwoByteListHeader", "F0 02 65 00 00 02 01 71 01",
             PduFault("Expected 0x72 found 0xF0", 1), ""},
    TPduCase{"SignedTag", "72 53 02 01 71 01", PduFault("\"T_SML_MessageBody\" illegal TLField", 2),
             ""},
    TPduCase{"TagWithoutValueBytes", "72 61 71 01",
             PduFault("\"T_SML_MessageBody\" illegal TLField", 2), ""},
    TPduCase{"TagOfNineValueBytes", "72 6A 00 00 00 00 00 00 00 02 01 71 01",
             PduFault("\"T_SML_MessageBody\" illegal TLField", 2), ""},
    TPduCase{"EndsInsideTheTag", "72 65 00 00", PduFault("Wrong encoding in pdu", 4), ""},
    TPduCase{"EndsBeforeTheAlternative", "72 65 00 00 02 01", PduFault("Wrong encoding in pdu", 6),
             ""},
};

TEST(MessageBodyPdu, ReadsTheTagInAnyWidthAndWritesItInFourBytes) {
  for (const TPduCase& c : PduCases) {
    SCOPED_TRACE(c.Name);
    const std::string bytes = FromHex(c.Pdu);
    TStringWrapper reader(bytes);
    std::unique_ptr<T_SML_MessageBody> body;
    EXPECT_EQ(
        OutcomeOf([&] { body = T_SML_MessageBody::CreateFromPduStr(xmlMessageBody, reader); }),
        c.Outcome);
    if (body) {
      EXPECT_EQ(reader.RemainingBytes(), 0);
      EXPECT_EQ(ToHex(PduOf(*body)), c.Written);
    }
  }
}

TEST(MessageBodyPdu, AnIllegalTagInAMessageCountsFromTheStartOfTheBlock) {
  const std::string bytes =
      FromHex("76 05 01 02 03 04 62 00 62 00 72 65 00 00 07 00 71 01 63 00 00 00");
  TStringWrapper reader(bytes);
  // Ten bytes stand before the body: the list header, five for the transaction id and two each for
  // group and abort flag. The refused tag ends six bytes further on, hence 16 where a body on its
  // own reports 6.
  EXPECT_EQ(OutcomeOf([&] { T_SML_Message::CreateFromPduStr(xml_SML_Message, reader); }),
            PduFault(IllegalTag + "1792", 16));
}

// Reads one body and insists that the text ends with it. Id decides about the wrapper:
// xmlMessageBody demands the MessageBody element, xmlIgnore expects the alternative's element
// directly.
std::unique_ptr<T_SML_MessageBody> BodyFromXml(const std::string& Xml, TXMLId Id) {
  TXmlSnippet text(Xml);
  auto body = T_SML_MessageBody::CreateFromXml(Id, text.Parser);
  // Without this check a reader that returned early and ignored the rest of the text would count
  // as a success.
  if (text.Parser.Token() != xtEndOfBuffer) throw std::logic_error("text left behind the body");
  return body;
}

struct TXmlCase {
  const char* Name;
  const char* Xml;
  TOutcome Outcome;
};

const std::string IllegalChoice = "T_SML_MessageBody.CreateFromXml : illegal choice";

const TXmlCase XmlCases[] = {
    TXmlCase{"CloseResponse", "<MessageBody><CloseResponse></CloseResponse></MessageBody>",
             NoFailure()},
    TXmlCase{"AnyCase", "<messagebody><CLOSEresponse></closeRESPONSE></MESSAGEBODY>", NoFailure()},
    TXmlCase{"Empty", "<MessageBody></MessageBody>", Plain(IllegalChoice)},
    TXmlCase{"FieldInsteadOfABody", "<MessageBody><CodePage Value=\"\" /></MessageBody>",
             Plain(IllegalChoice)},
    TXmlCase{"TypeNameInsteadOfTheKind",
             "<MessageBody><_SML_PublicCloseRes></_SML_PublicCloseRes></MessageBody>",
             Plain(IllegalChoice)},
    TXmlCase{"UnknownName", "<MessageBody><GetListRequest></GetListRequest></MessageBody>",
             Plain("'GetListRequest' unknown identifier")},
    TXmlCase{"TwoAlternatives",
             "<MessageBody><CloseRequest></CloseRequest><CloseResponse></CloseResponse>"
             "</MessageBody>",
             Plain("Stop tag \"MessageBody\" expected")},
    TXmlCase{"NoWrapper", "<CloseResponse></CloseResponse>",
             Plain("Start tag \"MessageBody\" expected")},
    TXmlCase{"WrapperNotClosed", "<MessageBody><CloseResponse></CloseResponse>",
             Plain("Stop tag \"MessageBody\" expected")},
    TXmlCase{"TextInside", "<MessageBody>CloseResponse</MessageBody>", Plain(IllegalChoice)},
};

TEST(MessageBodyXml, ChoosesByTheElementNameAlone) {
  for (const TXmlCase& c : XmlCases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(OutcomeOf([&] { BodyFromXml(c.Xml, xmlMessageBody); }), c.Outcome);
  }
}

TEST(MessageBodyXml, TwoAlternativesInAMessageLeaveNothingBehind) {
  // Read under the leak checker: the first alternative is already built
  // when the reading fails.
  const std::string xml =
      "<_SML_Message><TransactionId Value=\"0x01\" /><GroupNo Value=\"0\" />"
      "<AbortOnError Value=\"0\" /><MessageBody>"
      "<OpenResponse><ReqFileId Value=\"\\1\" /><ServerId Value=\"0x0A\" /></OpenResponse>"
      "<CloseResponse></CloseResponse></MessageBody><CRC16 Value=\"0\" /><EndOfSMlMessage />"
      "</_SML_Message>";
  EXPECT_EQ(OutcomeOf([&] { MessageFromXml(xml); }), Plain("Stop tag \"MessageBody\" expected"));
}

TEST(MessageBodyXml, WithIgnoreTheAlternativeStandsWithoutWrapper) {
  const auto body = BodyFromXml("<CloseResponse></CloseResponse>", xmlIgnore);
  EXPECT_EQ(body->Tag, 0x0201);
  // The body keeps the identifier it was read with, so the writer leaves out the MessageBody
  // element too.
  EXPECT_EQ(XmlOf(*body), "<CloseResponse>\r\n</CloseResponse>\r\n");
  // With xmlIgnore the MessageBody element is itself taken for the alternative, and it is not one
  // of the choices.
  EXPECT_EQ(OutcomeOf([&] { BodyFromXml("<MessageBody></MessageBody>", xmlIgnore); }),
            Plain(IllegalChoice));
}

TEST(MessageBodyXml, WritesTheAlternativeOneLevelDeeperInsideMessageBody) {
  const auto body =
      BodyFromXml("<MessageBody><CloseRequest></CloseRequest></MessageBody>", xmlMessageBody);
  EXPECT_EQ(XmlOf(*body, 1),
            "  <MessageBody>\r\n    <CloseRequest>\r\n    </CloseRequest>\r\n  </MessageBody>\r\n");
  EXPECT_EQ(ToHex(PduOf(*body)), "72 65 00 00 02 00 71 01");
}

// SetValue takes an object of each alternative's class with that
// alternative's tag.
struct TSetValueCase {
  const TBaseClass* Class;
  int32_t Tag;
};

TEST(MessageBodySetValue, TakesEachAlternativesClassWithItsTag) {
  const TSetValueCase cases[] = {
      {&ClassOf<T_SML_PublicOpenReq>, 0x0100},       {&ClassOf<T_SML_PublicOpenRes>, 0x0101},
      {&ClassOf<T_SML_PublicCloseReq>, 0x0200},      {&ClassOf<T_SML_PublicCloseRes>, 0x0201},
      {&ClassOf<T_SML_GetProfilePackReq>, 0x0300},   {&ClassOf<T_SML_GetProfilePackRes>, 0x0301},
      {&ClassOf<T_SML_GetProfileListReq>, 0x0400},   {&ClassOf<T_SML_GetProfileListRes>, 0x0401},
      {&ClassOf<T_SML_GetProcParameterReq>, 0x0500}, {&ClassOf<T_SML_GetProcParameterRes>, 0x0501},
      {&ClassOf<T_SML_SetProcParameterReq>, 0x0600}, {&ClassOf<T_SML_SetProcParameterRes>, 0x0601},
      {&ClassOf<T_SML_AttentionRes>, 0xFF01}};
  const auto body = T_SML_MessageBody::Create(xmlMessageBody);
  EXPECT_EQ(body->Tag, 0);
  EXPECT_FALSE(body->Value);
  for (const auto& c : cases) {
    // A value whose identifier is none of the kinds': SetValue leaves it so.
    std::unique_ptr<TBase> value = c.Class->Create(xmlNull);
    TBase* const raw = value.get();
    EXPECT_EQ(OutcomeOf([&] { body->SetValue(std::move(value)); }), NoFailure()) << c.Class->Name;
    EXPECT_EQ(body->Tag, c.Tag) << c.Class->Name;
    EXPECT_EQ(body->Value.get(), raw) << c.Class->Name;
    EXPECT_EQ(raw->XMLId, xmlNull) << c.Class->Name;
  }
}

TEST(MessageBodySetValue, RefusesAnyOtherClassAndLeavesEverythingAsItWas) {
  const auto body =
      BodyFromXml("<MessageBody><CloseRequest></CloseRequest></MessageBody>", xmlMessageBody);
  TBase* const held = body->Value.get();
  const TOutcome refused = Plain("T_SML_MessageBody.CreateFromXml : illegal value type");

  std::unique_ptr<TBase> octets = T_OctetString::Create(xmlServerId);
  // std::move is only a cast, so octets can still be set after the call, provided SetValue takes
  // its argument by reference and moves from it only once the class is accepted.
  EXPECT_EQ(OutcomeOf([&] { body->SetValue(std::move(octets)); }), refused);
  EXPECT_TRUE(octets) << "the refused value stays the caller's";

  std::unique_ptr<TBase> none;
  // A null pointer gets the same refusal as a wrong class, so SetValue must test for it before
  // asking for the class.
  EXPECT_EQ(OutcomeOf([&] { body->SetValue(std::move(none)); }), refused);

  EXPECT_EQ(body->Tag, 0x0200);
  EXPECT_EQ(body->Value.get(), held);
}

}  // namespace
