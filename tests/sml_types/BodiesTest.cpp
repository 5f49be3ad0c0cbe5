// The thirteen message bodies: each in a whole message from PDU to XML and
// back, their list headers, optional fields, missing children and default
// objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MessageTestSupport.h"

namespace {

using namespace msgtest;

// One row for the BodyInMessage tests. The same row drives both directions, so Pdu and Xml must
// describe exactly the same body: bytes to lines, lines to bytes. Name doubles as the test name
// and as the text shown when a case fails.
struct TBodyCase {
  const char* Name;
  // The number that selects the body class in the message-body choice. It goes into MessageHead
  // and MessagePdu, and is compared with the tag that the parsed message holds.
  uint32_t Tag;
  // Points at the class object returned by ClassOf. The test asks it whether the parsed value is
  // an instance, so a tag that leads to a wrong class is caught even if the lines happen to agree.
  const TBaseClass* Class;
  // The element id the parsed value must carry. It is checked apart from Class, since the class of
  // an object and the element name it is written under are two separate things.
  TXMLId Element;
  // Hex text, not raw bytes, so a C string can hold bodies that contain 00. FromHex turns it into
  // bytes. The choice around the body, 72 65 and four tag bytes, is left out because MessageHead
  // and MessagePdu take the tag separately.
  const char* Pdu;  // the body's own bytes, from its list header on
  // Must be in the writer's exact layout, such as Value=\"0x03\" for octet strings but Value =
  // \"5\" with spaces for numbers, because the output is compared line by line.
  const char* Xml;  // the body's element, unindented, lines ended by "\n"
};

const TBodyCase BodyCases[] = {
    {"OpenRequest", 0x0100, &ClassOf<T_SML_PublicOpenReq>, xmlOpenRequest,
     "77 01 03 01 02 02 03 01 01 01 01",
     "<OpenRequest>\n"
     "  <ClientId Value=\"0x0102\" />\n"
     "  <ReqFileId Value=\"0x03\" />\n"
     "</OpenRequest>"},
    {"OpenRequestEveryField", 0x0100, &ClassOf<T_SML_PublicOpenReq>, xmlOpenRequest,
     "77 02 41 03 01 02 02 03 02 0A 03 75 73 03 70 77 62 01",
     "<OpenRequest>\n"
     "  <CodePage Value=\"\\A\" />\n"
     "  <ClientId Value=\"0x0102\" />\n"
     "  <ReqFileId Value=\"0x03\" />\n"
     "  <ServerId Value=\"0x0A\" />\n"
     "  <UserName Value=\"\\us\" />\n"
     "  <PassWord Value=\"\\pw\" />\n"
     "  <SMLVersion Value = \"1\" />\n"
     "</OpenRequest>"},
    {"OpenResponse", 0x0101, &ClassOf<T_SML_PublicOpenRes>, xmlOpenResponse,
     "76 01 01 02 31 03 0A 01 72 62 01 62 05 01",
     "<OpenResponse>\n"
     "  <ReqFileId Value=\"\\1\" />\n"
     "  <ServerId Value=\"0x0A01\" />\n"
     "  <RefTime>\n"
     "    <SecIndex Value = \"5\" />\n"
     "  </RefTime>\n"
     "</OpenResponse>"},
    {"OpenResponseEveryField", 0x0101, &ClassOf<T_SML_PublicOpenRes>, xmlOpenResponse,
     "76 02 41 02 42 02 31 03 0A 01 72 62 02 63 01 2C 62 01",
     "<OpenResponse>\n"
     "  <CodePage Value=\"\\A\" />\n"
     "  <ClientId Value=\"\\B\" />\n"
     "  <ReqFileId Value=\"\\1\" />\n"
     "  <ServerId Value=\"0x0A01\" />\n"
     "  <RefTime>\n"
     "    <TimeStamp Value = \"300\" />\n"
     "  </RefTime>\n"
     "  <SMLVersion Value = \"1\" />\n"
     "</OpenResponse>"},
    {"CloseRequest", 0x0200, &ClassOf<T_SML_PublicCloseReq>, xmlCloseRequest, "71 01",
     "<CloseRequest>\n"
     "</CloseRequest>"},
    {"CloseRequestSigned", 0x0200, &ClassOf<T_SML_PublicCloseReq>, xmlCloseRequest, "71 03 AA BB",
     "<CloseRequest>\n"
     "  <GlobalSignature Value=\"0xAABB\" />\n"
     "</CloseRequest>"},
    {"CloseResponse", 0x0201, &ClassOf<T_SML_PublicCloseRes>, xmlCloseResponse, "71 01",
     "<CloseResponse>\n"
     "</CloseResponse>"},
    {"CloseResponseSigned", 0x0201, &ClassOf<T_SML_PublicCloseRes>, xmlCloseResponse, "71 03 AA BB",
     "<CloseResponse>\n"
     "  <GlobalSignature Value=\"0xAABB\" />\n"
     "</CloseResponse>"},
    {"GetProfilePackRequest", 0x0300, &ClassOf<T_SML_GetProfilePackReq>, xmlGetProfilePackRequest,
     "79 04 01 02 03 01 01 42 01 01 01 71 07 01 00 62 0A FF FF 01 01",
     "<GetProfilePackRequest>\n"
     "  <ServerId Value=\"0x010203\" />\n"
     "  <WithRawData Value=\"01\" />\n"
     "  <ParameterTreePath Qty = \"1\" >\n"
     "    <_OctetString Value=\"0x0100620AFFFF\" />\n"
     "  </ParameterTreePath>\n"
     "</GetProfilePackRequest>"},
    {"GetProfilePackRequestNoOptionalField", 0x0300, &ClassOf<T_SML_GetProfilePackReq>,
     xmlGetProfilePackRequest, "79 01 01 01 01 01 01 70 01 01",
     "<GetProfilePackRequest>\n"
     "  <ParameterTreePath Qty = \"0\" >\n"
     "  </ParameterTreePath>\n"
     "</GetProfilePackRequest>"},
    {"GetProfilePackRequestTimesAndDetails", 0x0300, &ClassOf<T_SML_GetProfilePackReq>,
     xmlGetProfilePackRequest,
     "79 01 02 75 02 70 01 72 62 01 62 01 72 62 02 63 01 2C 71 02 41 71 03 81 81 73 03 81 81 01 "
     "01",
     "<GetProfilePackRequest>\n"
     "  <UserName Value=\"\\u\" />\n"
     "  <PassWord Value=\"\\p\" />\n"
     "  <BeginTime>\n"
     "    <SecIndex Value = \"1\" />\n"
     "  </BeginTime>\n"
     "  <EndTime>\n"
     "    <TimeStamp Value = \"300\" />\n"
     "  </EndTime>\n"
     "  <ParameterTreePath Qty = \"1\" >\n"
     "    <_OctetString Value=\"\\A\" />\n"
     "  </ParameterTreePath>\n"
     "  <ObjectList Qty = \"1\" >\n"
     "    <_SML_ObjReqEntry Value=\"0x8181\" />\n"
     "  </ObjectList>\n"
     "  <DasDetails>\n"
     "    <ParameterName Value=\"0x8181\" />\n"
     "  </DasDetails>\n"
     "</GetProfilePackRequest>"},
    {"GetProfilePackResponse", 0x0301, &ClassOf<T_SML_GetProfilePackRes>, xmlGetProfilePackResponse,
     "78 02 07 72 62 01 62 05 62 0F 71 03 81 81 71 73 07 01 00 01 08 00 FF 62 1E 52 FF 71 74 72 "
     "62 01 62 05 62 00 71 72 62 2A 01 01 01 03 AA BB",
     "<GetProfilePackResponse>\n"
     "  <ServerId Value=\"0x07\" />\n"
     "  <ActTime>\n"
     "    <SecIndex Value = \"5\" />\n"
     "  </ActTime>\n"
     "  <RegPeriod Value = \"15\" />\n"
     "  <ParameterTreePath Qty = \"1\" >\n"
     "    <_OctetString Value=\"0x8181\" />\n"
     "  </ParameterTreePath>\n"
     "  <HeaderList Qty = \"1\" >\n"
     "    <_SML_ProfObjHeaderEntry>\n"
     "      <ObjName Value=\"0x0100010800FF\" />\n"
     "      <SMLUnit Value = \"30\" />\n"
     "      <Scaler Value = \"-1\" />\n"
     "    </_SML_ProfObjHeaderEntry>\n"
     "  </HeaderList>\n"
     "  <PeriodList Qty = \"1\" >\n"
     "    <_SML_ProfObjPeriodEntry>\n"
     "      <ValTime>\n"
     "        <SecIndex Value = \"5\" />\n"
     "      </ValTime>\n"
     "      <Status Value = \"0\" />\n"
     "      <ValueList Qty = \"1\" >\n"
     "        <_SML_ValueEntry>\n"
     "          <Value>\n"
     "            <UnsignedValue Value = \"42\" />\n"
     "          </Value>\n"
     "        </_SML_ValueEntry>\n"
     "      </ValueList>\n"
     "    </_SML_ProfObjPeriodEntry>\n"
     "  </PeriodList>\n"
     "  <ProfileSignature Value=\"0xAABB\" />\n"
     "</GetProfilePackResponse>"},
    {"GetProfilePackResponseRawData", 0x0301, &ClassOf<T_SML_GetProfilePackRes>,
     xmlGetProfilePackResponse, "78 02 07 72 62 01 62 05 62 0F 70 70 70 02 52 01",
     "<GetProfilePackResponse>\n"
     "  <ServerId Value=\"0x07\" />\n"
     "  <ActTime>\n"
     "    <SecIndex Value = \"5\" />\n"
     "  </ActTime>\n"
     "  <RegPeriod Value = \"15\" />\n"
     "  <ParameterTreePath Qty = \"0\" >\n"
     "  </ParameterTreePath>\n"
     "  <HeaderList Qty = \"0\" >\n"
     "  </HeaderList>\n"
     "  <PeriodList Qty = \"0\" >\n"
     "  </PeriodList>\n"
     "  <RawData Value=\"\\R\" />\n"
     "</GetProfilePackResponse>"},
    {"GetProfileListRequest", 0x0400, &ClassOf<T_SML_GetProfileListReq>, xmlGetProfileListRequest,
     "79 01 01 01 01 01 01 70 01 01",
     "<GetProfileListRequest>\n"
     "  <ParameterTreePath Qty = \"0\" >\n"
     "  </ParameterTreePath>\n"
     "</GetProfileListRequest>"},
    {"GetProfileListRequestTimesAndDetails", 0x0400, &ClassOf<T_SML_GetProfileListReq>,
     xmlGetProfileListRequest,
     "79 02 07 01 01 42 00 72 62 01 62 01 01 70 71 03 81 81 73 03 81 81 01 01",
     "<GetProfileListRequest>\n"
     "  <ServerId Value=\"0x07\" />\n"
     "  <WithRawData Value=\"00\" />\n"
     "  <BeginTime>\n"
     "    <SecIndex Value = \"1\" />\n"
     "  </BeginTime>\n"
     "  <ParameterTreePath Qty = \"0\" >\n"
     "  </ParameterTreePath>\n"
     "  <ObjectList Qty = \"1\" >\n"
     "    <_SML_ObjReqEntry Value=\"0x8181\" />\n"
     "  </ObjectList>\n"
     "  <DasDetails>\n"
     "    <ParameterName Value=\"0x8181\" />\n"
     "  </DasDetails>\n"
     "</GetProfileListRequest>"},
    {"GetProfileListResponse", 0x0401, &ClassOf<T_SML_GetProfileListRes>, xmlGetProfileListResponse,
     "79 02 07 72 62 01 62 05 62 0F 70 72 62 01 62 06 62 00 71 75 03 81 81 62 1E 52 FF 62 2A 01 "
     "01 03 AA BB",
     "<GetProfileListResponse>\n"
     "  <ServerId Value=\"0x07\" />\n"
     "  <ActTime>\n"
     "    <SecIndex Value = \"5\" />\n"
     "  </ActTime>\n"
     "  <RegPeriod Value = \"15\" />\n"
     "  <ParameterTreePath Qty = \"0\" >\n"
     "  </ParameterTreePath>\n"
     "  <ValTime>\n"
     "    <SecIndex Value = \"6\" />\n"
     "  </ValTime>\n"
     "  <Status Value = \"0\" />\n"
     "  <PeriodList Qty = \"1\" >\n"
     "    <_SML_PeriodEntry>\n"
     "      <ObjName Value=\"0x8181\" />\n"
     "      <SMLUnit Value = \"30\" />\n"
     "      <Scaler Value = \"-1\" />\n"
     "      <Value>\n"
     "        <UnsignedValue Value = \"42\" />\n"
     "      </Value>\n"
     "    </_SML_PeriodEntry>\n"
     "  </PeriodList>\n"
     "  <PeriodSignature Value=\"0xAABB\" />\n"
     "</GetProfileListResponse>"},
    {"GetProfileListResponseRawData", 0x0401, &ClassOf<T_SML_GetProfileListRes>,
     xmlGetProfileListResponse, "79 02 07 72 62 01 62 05 62 0F 70 72 62 01 62 06 62 07 70 02 52 01",
     "<GetProfileListResponse>\n"
     "  <ServerId Value=\"0x07\" />\n"
     "  <ActTime>\n"
     "    <SecIndex Value = \"5\" />\n"
     "  </ActTime>\n"
     "  <RegPeriod Value = \"15\" />\n"
     "  <ParameterTreePath Qty = \"0\" >\n"
     "  </ParameterTreePath>\n"
     "  <ValTime>\n"
     "    <SecIndex Value = \"6\" />\n"
     "  </ValTime>\n"
     "  <Status Value = \"7\" />\n"
     "  <PeriodList Qty = \"0\" >\n"
     "  </PeriodList>\n"
     "  <RawData Value=\"\\R\" />\n"
     "</GetProfileListResponse>"},
    {"GetProcParameterRequest", 0x0500, &ClassOf<T_SML_GetProcParameterReq>,
     xmlGetProcParameterRequest, "75 01 01 01 71 03 81 81 01",
     "<GetProcParameterRequest>\n"
     "  <ParameterTreePath Qty = \"1\" >\n"
     "    <_OctetString Value=\"0x8181\" />\n"
     "  </ParameterTreePath>\n"
     "</GetProcParameterRequest>"},
    {"GetProcParameterRequestEmptyPath", 0x0500, &ClassOf<T_SML_GetProcParameterReq>,
     xmlGetProcParameterRequest, "75 01 01 01 70 01",
     "<GetProcParameterRequest>\n"
     "  <ParameterTreePath Qty = \"0\" >\n"
     "  </ParameterTreePath>\n"
     "</GetProcParameterRequest>"},
    {"GetProcParameterRequestEveryField", 0x0500, &ClassOf<T_SML_GetProcParameterReq>,
     xmlGetProcParameterRequest, "75 02 07 02 75 02 70 71 03 81 81 02 43",
     "<GetProcParameterRequest>\n"
     "  <ServerId Value=\"0x07\" />\n"
     "  <UserName Value=\"\\u\" />\n"
     "  <PassWord Value=\"\\p\" />\n"
     "  <ParameterTreePath Qty = \"1\" >\n"
     "    <_OctetString Value=\"0x8181\" />\n"
     "  </ParameterTreePath>\n"
     "  <Constraints Value=\"\\C\" />\n"
     "</GetProcParameterRequest>"},
    {"GetProcParameterResponse", 0x0501, &ClassOf<T_SML_GetProcParameterRes>,
     xmlGetProcParameterResponse, "73 02 07 71 03 81 81 73 03 81 81 01 01",
     "<GetProcParameterResponse>\n"
     "  <ServerId Value=\"0x07\" />\n"
     "  <ParameterTreePath Qty = \"1\" >\n"
     "    <_OctetString Value=\"0x8181\" />\n"
     "  </ParameterTreePath>\n"
     "  <ParameterTree>\n"
     "    <ParameterName Value=\"0x8181\" />\n"
     "  </ParameterTree>\n"
     "</GetProcParameterResponse>"},
    {"SetProcParameterRequest", 0x0600, &ClassOf<T_SML_SetProcParameterReq>,
     xmlSetProcParameterRequest, "75 01 01 01 71 03 81 81 73 03 81 81 01 01",
     "<SetProcParameterRequest>\n"
     "  <ParameterTreePath Qty = \"1\" >\n"
     "    <_OctetString Value=\"0x8181\" />\n"
     "  </ParameterTreePath>\n"
     "  <ParameterTree>\n"
     "    <ParameterName Value=\"0x8181\" />\n"
     "  </ParameterTree>\n"
     "</SetProcParameterRequest>"},
    {"SetProcParameterRequestEveryField", 0x0600, &ClassOf<T_SML_SetProcParameterReq>,
     xmlSetProcParameterRequest,
     "75 02 07 02 75 02 70 71 03 81 81 73 03 81 81 01 71 73 02 41 72 62 01 62 05 01",
     "<SetProcParameterRequest>\n"
     "  <ServerId Value=\"0x07\" />\n"
     "  <UserName Value=\"\\u\" />\n"
     "  <PassWord Value=\"\\p\" />\n"
     "  <ParameterTreePath Qty = \"1\" >\n"
     "    <_OctetString Value=\"0x8181\" />\n"
     "  </ParameterTreePath>\n"
     "  <ParameterTree>\n"
     "    <ParameterName Value=\"0x8181\" />\n"
     "    <ChildList Qty = \"1\" >\n"
     "      <_SML_Tree>\n"
     "        <ParameterName Value=\"\\A\" />\n"
     "        <ParameterValue>\n"
     "          <SMLValue>\n"
     "            <UnsignedValue Value = \"5\" />\n"
     "          </SMLValue>\n"
     "        </ParameterValue>\n"
     "      </_SML_Tree>\n"
     "    </ChildList>\n"
     "  </ParameterTree>\n"
     "</SetProcParameterRequest>"},
    {"SetProcParameterResponse", 0x0601, &ClassOf<T_SML_SetProcParameterRes>,
     xmlSetProcParameterResponse, "70",
     "<SetProcParameterResponse>\n"
     "</SetProcParameterResponse>"},
    {"AttentionResponse", 0xFF01, &ClassOf<T_SML_AttentionRes>, xmlAttentionResponse,
     "74 02 07 07 01 02 03 04 05 06 01 01",
     "<AttentionResponse>\n"
     "  <ServerId Value=\"0x07\" />\n"
     "  <AttentionNo Value=\"0x010203040506\" />\n"
     "</AttentionResponse>"},
    {"AttentionResponseEveryField", 0xFF01, &ClassOf<T_SML_AttentionRes>, xmlAttentionResponse,
     "74 02 07 07 01 02 03 04 05 06 03 68 69 73 03 81 81 72 62 01 62 05 01",
     "<AttentionResponse>\n"
     "  <ServerId Value=\"0x07\" />\n"
     "  <AttentionNo Value=\"0x010203040506\" />\n"
     "  <AttentionMsg Value=\"\\hi\" />\n"
     "  <AttentionDetails>\n"
     "    <ParameterName Value=\"0x8181\" />\n"
     "    <ParameterValue>\n"
     "      <SMLValue>\n"
     "        <UnsignedValue Value = \"5\" />\n"
     "      </SMLValue>\n"
     "    </ParameterValue>\n"
     "  </AttentionDetails>\n"
     "</AttentionResponse>"},
};

// One case as a whole message in both forms, and the checks made on it; a
// fatal failure ends the check of this case only.
struct TBodyInMessage {
  explicit TBodyInMessage(const TBodyCase& Case) : c(Case) {}

  void PduGivesTheBodyElementAndXmlGivesTheSameBytesBack() const;
  void XmlGivesThePduAndThePduTheSameLinesBack() const;
  void EveryTruncationFailsAtTheEndOfTheData() const;

  const TBodyCase& c;
  const std::string Head = MessageHead(c.Tag, FromHex(c.Pdu));
  const std::string Pdu = MessagePdu(c.Tag, FromHex(c.Pdu));
  const std::string Xml = MessageXml(c.Xml, GetCRC(Head));
};

void TBodyInMessage::PduGivesTheBodyElementAndXmlGivesTheSameBytesBack() const {
  std::unique_ptr<T_SML_Message> message;
  ASSERT_EQ(OutcomeOf([&] { message = MessageFromPdu(Pdu); }), NoFailure());
  EXPECT_FALSE(message->CRCError);
  const T_SML_MessageBody& body = *message->MessageBody;
  EXPECT_EQ(body.Tag, static_cast<int32_t>(c.Tag));
  ASSERT_TRUE(body.Value);
  EXPECT_TRUE(c.Class->IsInstance(*body.Value)) << body.Value->ClassName();
  EXPECT_EQ(body.Value->XMLId, c.Element);

  const std::string xml = XmlOf(*message);
  EXPECT_EQ(SplitLines(xml), SplitLines(Xml));
  EXPECT_EQ(ToHex(XmlToPdu(xml)), ToHex(Pdu));
}

void TBodyInMessage::XmlGivesThePduAndThePduTheSameLinesBack() const {
  std::string pdu;
  ASSERT_EQ(OutcomeOf([&] { pdu = XmlToPdu(Xml); }), NoFailure());
  EXPECT_EQ(ToHex(pdu), ToHex(Pdu));
  EXPECT_EQ(SplitLines(PduToXml(pdu)), SplitLines(Xml));
  // With CRC16 0 the writer computes the same CRC.
  EXPECT_EQ(ToHex(XmlToPdu(MessageXml(c.Xml, 0))), ToHex(Pdu));
}

void TBodyInMessage::EveryTruncationFailsAtTheEndOfTheData() const {
  for (std::size_t n = 0; n < Pdu.size(); ++n) {
    const std::string part = Pdu.substr(0, n);
    TStringWrapper reader(part);
    EXPECT_EQ(OutcomeOf([&] { T_SML_Message::CreateFromPduStr(xml_SML_Message, reader); }),
              PduFault("Wrong encoding in pdu", static_cast<int64_t>(n)))
        << n << " bytes";
  }
}

TEST(BodyInMessage, PduGivesTheBodyElementAndXmlGivesTheSameBytesBack) {
  for (const TBodyCase& c : BodyCases) {
    SCOPED_TRACE(c.Name);
    TBodyInMessage(c).PduGivesTheBodyElementAndXmlGivesTheSameBytesBack();
  }
}

TEST(BodyInMessage, XmlGivesThePduAndThePduTheSameLinesBack) {
  for (const TBodyCase& c : BodyCases) {
    SCOPED_TRACE(c.Name);
    TBodyInMessage(c).XmlGivesThePduAndThePduTheSameLinesBack();
  }
}

TEST(BodyInMessage, EveryTruncationFailsAtTheEndOfTheData) {
  for (const TBodyCase& c : BodyCases) {
    SCOPED_TRACE(c.Name);
    TBodyInMessage(c).EveryTruncationFailsAtTheEndOfTheData();
  }
}

// A body read through the message-body choice, as a message reads it.
std::unique_ptr<T_SML_MessageBody> BodyFromPdu(const std::string& Bytes) {
  // Parses the choice alone, without a message around it. Bytes therefore starts with 72 65 and
  // the tag, and no CRC is involved.
  TStringWrapper reader(Bytes);
  auto body = T_SML_MessageBody::CreateFromPduStr(xmlMessageBody, reader);
  // A body that parses but stops early would otherwise look like a success. Throwing makes
  // leftover bytes fail the calling test even where it checks only the returned object.
  if (reader.RemainingBytes() != 0) throw std::logic_error("bytes left behind the body");
  return body;
}

// BodyLines holds just the body's element, such as CloseRequest. The MessageBody element is added
// here because CreateFromXml is called with that id and reads it as the enclosing element.
std::unique_ptr<T_SML_MessageBody> BodyFromXml(const std::string& BodyLines) {
  TXmlSnippet text(XmlLines("<MessageBody>\n" + BodyLines + "\n</MessageBody>"));
  auto body = T_SML_MessageBody::CreateFromXml(xmlMessageBody, text.Parser);
  // The counterpart of the check in BodyFromPdu: after the closing MessageBody tag the parser must
  // have reached the end of the text, so a surplus element cannot pass unnoticed.
  if (text.Parser.Token() != xtEndOfBuffer) throw std::logic_error("text left behind the body");
  return body;
}

// The body's own bytes and lines, without the choice around them.
std::string BodyPdu(T_SML_MessageBody& Body) {
  // Each byte takes three characters in the hex text, two digits and a space, so the six bytes of
  // the choice take 6 * 3 = 18. A CloseRequest gives 72 65 00 00 02 00 71 01, of which 71 01
  // remains. This holds as long as the tag is written in four bytes, whatever its value.
  return ToHex(PduOf(Body)).substr(18);  // less 72 65 and the four tag bytes
}

std::vector<std::string> BodyLines(T_SML_MessageBody& Body) {
  // Writes the value inside the choice and not the choice, so no MessageBody line appears and the
  // indentation starts at the body's element. Body.Value must not be null.
  return SplitLines(XmlOf(*Body.Value));
}

// Bodies given in XML, the bytes they give and the lines those bytes read
// back as: an empty optional octet string is written as 01 and reads back
// absent; a mandatory one reads back present and empty.
struct TEmptyValueCase {
  const char* Name;
  // May use any spacing the parser accepts, such as Value=\"5\", or several elements on one line.
  // Unlike XmlOut it is only read and not compared.
  const char* XmlIn;
  // The body's bytes from its list header on, in the spaced upper-case form that BodyPdu returns.
  const char* Pdu;
  // Differs from XmlIn by the optional fields that were empty: their lines are gone, while empty
  // mandatory fields keep Value=\"\".
  const char* XmlOut;
};

// One case of the table; a fatal failure ends this case only.
void ExpectIsWrittenAs01AndReadBackAbsentOnlyWhereOptional(const TEmptyValueCase& c) {
  std::unique_ptr<T_SML_MessageBody> fromXml;
  ASSERT_EQ(OutcomeOf([&] { fromXml = BodyFromXml(c.XmlIn); }), NoFailure());
  EXPECT_EQ(BodyPdu(*fromXml), c.Pdu);
  const auto fromPdu = BodyFromPdu(PduOf(*fromXml));
  EXPECT_EQ(BodyLines(*fromPdu), SplitLines(XmlLines(c.XmlOut)));
}

const TEmptyValueCase EmptyValueCases[] = {
    TEmptyValueCase{"OpenRequest",
                    "<OpenRequest>\n"
                    "  <CodePage Value=\"\" />\n"
                    "  <ClientId Value=\"0x01\" />\n"
                    "  <ReqFileId Value=\"\" />\n"
                    "  <ServerId Value=\"\" />\n"
                    "</OpenRequest>",
                    "77 01 02 01 01 01 01 01 01",
                    "<OpenRequest>\n"
                    "  <ClientId Value=\"0x01\" />\n"
                    "  <ReqFileId Value=\"\" />\n"
                    "</OpenRequest>"},
    TEmptyValueCase{"AttentionResponse",
                    "<AttentionResponse>\n"
                    "  <ServerId Value=\"\" />\n"
                    "  <AttentionNo Value=\"\" />\n"
                    "  <AttentionMsg Value=\"\" />\n"
                    "</AttentionResponse>",
                    "74 01 01 01 01",
                    "<AttentionResponse>\n"
                    "  <ServerId Value=\"\" />\n"
                    "  <AttentionNo Value=\"\" />\n"
                    "</AttentionResponse>"},
    TEmptyValueCase{"GetProcParameterRequest",
                    "<GetProcParameterRequest>\n"
                    "  <PassWord Value=\"\" />\n"
                    "  <ParameterTreePath Qty = \"0\" >\n"
                    "  </ParameterTreePath>\n"
                    "  <Constraints Value=\"\" />\n"
                    "</GetProcParameterRequest>",
                    "75 01 01 01 70 01",
                    "<GetProcParameterRequest>\n"
                    "  <ParameterTreePath Qty = \"0\" >\n"
                    "  </ParameterTreePath>\n"
                    "</GetProcParameterRequest>"},
    TEmptyValueCase{"GetProfileListResponse",
                    "<GetProfileListResponse>\n"
                    "  <ServerId Value=\"\" />\n"
                    "  <ActTime><SecIndex Value=\"5\" /></ActTime>\n"
                    "  <RegPeriod Value=\"15\" />\n"
                    "  <ParameterTreePath Qty=\"0\"></ParameterTreePath>\n"
                    "  <ValTime><SecIndex Value=\"6\" /></ValTime>\n"
                    "  <Status Value=\"0\" />\n"
                    "  <PeriodList Qty=\"0\"></PeriodList>\n"
                    "  <RawData Value=\"\" />\n"
                    "  <PeriodSignature Value=\"\" />\n"
                    "</GetProfileListResponse>",
                    "79 01 72 62 01 62 05 62 0F 70 72 62 01 62 06 62 00 70 01 01",
                    "<GetProfileListResponse>\n"
                    "  <ServerId Value=\"\" />\n"
                    "  <ActTime>\n"
                    "    <SecIndex Value = \"5\" />\n"
                    "  </ActTime>\n"
                    "  <RegPeriod Value = \"15\" />\n"
                    "  <ParameterTreePath Qty = \"0\" >\n"
                    "  </ParameterTreePath>\n"
                    "  <ValTime>\n"
                    "    <SecIndex Value = \"6\" />\n"
                    "  </ValTime>\n"
                    "  <Status Value = \"0\" />\n"
                    "  <PeriodList Qty = \"0\" >\n"
                    "  </PeriodList>\n"
                    "</GetProfileListResponse>"},
    TEmptyValueCase{"CloseRequest",
                    "<CloseRequest>\n"
                    "  <GlobalSignature Value=\"\" />\n"
                    "</CloseRequest>",
                    "71 01",
                    "<CloseRequest>\n"
                    "</CloseRequest>"},
};

TEST(BodyEmptyOctetString, IsWrittenAs01AndReadBackAbsentOnlyWhereOptional) {
  for (const TEmptyValueCase& c : EmptyValueCases) {
    SCOPED_TRACE(c.Name);
    ExpectIsWrittenAs01AndReadBackAbsentOnlyWhereOptional(c);
  }
}

// Only the single byte 01 stands for an absent optional field. A longer field with no value is
// taken as a value that is present and empty. This plain TEST shares its suite name with the
// parameterised tests above, which GoogleTest keeps apart by their prefix Cases/.
TEST(BodyEmptyOctetString, ALongFormEmptyStringInAnOptionalPlaceIsPresent) {
  // 80 01: a TL field of two bytes that announces no value byte.
  const auto body = BodyFromPdu(FromHex("72 65 00 00 02 00 71 80 01"));
  // The GlobalSignature line shows that the field is present. If it had been read as absent, the
  // element would have no lines between its tags.
  EXPECT_EQ(BodyLines(*body), SplitLines(XmlLines("<CloseRequest>\n"
                                                  "  <GlobalSignature Value=\"\" />\n"
                                                  "</CloseRequest>")));
  // The writer uses the short form, so the difference is lost on the way out: reading 71 01 again
  // would give an absent signature.
  EXPECT_EQ(BodyPdu(*body), "71 01");
}

// An Optional element belongs to the optional field whose turn it is.
struct TOptionalCase {
  const char* Name;
  const char* Xml;
  // NoFailure() for rows that parse, otherwise the exact error. The element named in the message
  // tells which field took hold of the wrapper.
  TOutcome Outcome;
  // Left as an empty string in failing rows, where the test does not look at it.
  const char* Pdu;  // on success
};

const TOptionalCase OptionalCases[] = {
    TOptionalCase{"OpenRequestUserNameWrappedAtTheTurnOfServerId",
                  "<OpenRequest><ClientId Value=\"0x01\" /><ReqFileId Value=\"0x02\" />"
                  "<Optional><UserName Value=\"\\u\" /></Optional></OpenRequest>",
                  Plain("Start tag \"ServerId\" expected"), ""},
    TOptionalCase{"OpenRequestUserNameBare",
                  "<OpenRequest><ClientId Value=\"0x01\" /><ReqFileId Value=\"0x02\" />"
                  "<UserName Value=\"\\u\" /></OpenRequest>",
                  NoFailure(), "77 01 02 01 02 02 01 02 75 01 01"},
    TOptionalCase{"OpenRequestServerIdWrapped",
                  "<OpenRequest><ClientId Value=\"0x01\" /><ReqFileId Value=\"0x02\" />"
                  "<Optional><ServerId Value=\"0x0A\" /></Optional></OpenRequest>",
                  NoFailure(), "77 01 02 01 02 02 02 0A 01 01 01"},
    TOptionalCase{"OpenRequestMandatoryClientIdWrapped",
                  "<OpenRequest><Optional><ClientId Value=\"0x01\" /></Optional>"
                  "<ReqFileId Value=\"0x02\" /></OpenRequest>",
                  Plain("Start tag \"CodePage\" expected"), ""},
    TOptionalCase{"AttentionResponseMandatoryServerIdWrapped",
                  "<AttentionResponse><Optional><ServerId Value=\"0x07\" /></Optional>"
                  "<AttentionNo Value=\"0x01\" /></AttentionResponse>",
                  Plain("Start tag \"ServerId\" expected"), ""},
    TOptionalCase{"GetProcParameterRequestUserNameWrapped",
                  "<GetProcParameterRequest><Optional><UserName Value=\"\\u\" /></Optional>"
                  "<ParameterTreePath Qty=\"0\"></ParameterTreePath></GetProcParameterRequest>",
                  Plain("Start tag \"ServerId\" expected"), ""},
    TOptionalCase{"GetProcParameterRequestUserNameBare",
                  "<GetProcParameterRequest><UserName Value=\"\\u\" />"
                  "<ParameterTreePath Qty=\"0\"></ParameterTreePath></GetProcParameterRequest>",
                  NoFailure(), "75 01 02 75 01 70 01"},
    TOptionalCase{"SetProcParameterRequestUserNameWrapped",
                  "<SetProcParameterRequest><Optional><UserName Value=\"\\u\" /></Optional>"
                  "<ParameterTreePath Qty=\"0\"></ParameterTreePath>"
                  "<ParameterTree><ParameterName Value=\"0x8181\" /></ParameterTree>"
                  "</SetProcParameterRequest>",
                  Plain("Start tag \"ServerId\" expected"), ""},
    TOptionalCase{"SetProcParameterRequestUserNameBare",
                  "<SetProcParameterRequest><UserName Value=\"\\u\" />"
                  "<ParameterTreePath Qty=\"0\"></ParameterTreePath>"
                  "<ParameterTree><ParameterName Value=\"0x8181\" /></ParameterTree>"
                  "</SetProcParameterRequest>",
                  NoFailure(), "75 01 02 75 01 70 73 03 81 81 01 01"},
    TOptionalCase{"WrapperNotClosed",
                  "<CloseResponse><Optional><GlobalSignature Value=\"0xAA\" />"
                  "</CloseResponse>",
                  Plain("Stop tag \"Optional\" expected"), ""},
};

TEST(BodyOptionalWrapper, IsTakenByTheFirstOptionalFieldWhoseTurnItMeets) {
  for (const TOptionalCase& c : OptionalCases) {
    SCOPED_TRACE(c.Name);
    std::unique_ptr<T_SML_MessageBody> body;
    EXPECT_EQ(OutcomeOf([&] { body = BodyFromXml(c.Xml); }), c.Outcome);
    if (body) {
      EXPECT_EQ(BodyPdu(*body), c.Pdu);
    }
  }
}

// The object remembers that its field came in a wrapper and writes it again in XML. The bytes have
// no place for this, so after a pass through them the same signature appears bare.
TEST(BodyOptionalWrapper, IsWrittenBackToXmlButLeavesNoTraceInThePdu) {
  const auto body = BodyFromXml(
      "<CloseResponse><Optional><GlobalSignature Value=\"0xAABB\" /></Optional></CloseResponse>");
  // These are the bytes a bare GlobalSignature gives too: a list of one element, then 03 for two
  // value bytes and their length byte.
  EXPECT_EQ(BodyPdu(*body), "71 03 AA BB");
  EXPECT_EQ(BodyLines(*body), SplitLines(XmlLines("<CloseResponse>\n"
                                                  "  <Optional>\n"
                                                  "    <GlobalSignature Value=\"0xAABB\" />\n"
                                                  "  </Optional>\n"
                                                  "</CloseResponse>")));
  // Goes through the bytes on purpose. Comparing with the lines above shows that the wrapper
  // belongs to the object in memory and not to the encoded value.
  EXPECT_EQ(BodyLines(*BodyFromPdu(PduOf(*body))),
            SplitLines(XmlLines("<CloseResponse>\n"
                                "  <GlobalSignature Value=\"0xAABB\" />\n"
                                "</CloseResponse>")));
}

// List headers: each class demands its own count and names itself.
struct THeaderCase {
  const char* Name;
  uint32_t Tag;
  // Often just the header byte. The count is checked before any element is read, so the missing
  // elements do not matter and cannot cause a different error.
  const char* Body;
  // A header of one byte therefore fails at 6 + 1 = 7 and one of two bytes at 6 + 2 = 8.
  TOutcome Outcome;  // the index counts the six bytes of 72 65 and the tag
};

// Expected is what the class demands and Found what the header announces. WrongCount with
// T_SML_PublicOpenReq, 7 and 6 gives the quoted class name followed by: Wrong number of elements.
// Expected=7, found=6. Spacing and the final full stop matter, since the whole text is compared.
std::string WrongCount(const char* Class, int Expected, int Found) {
  std::string text = "\"";
  text.append(Class);
  text.append("\" : Wrong number of elements. Expected=").append(std::to_string(Expected));
  text.append(", found=").append(std::to_string(Found)).append(".");
  return text;
}

const THeaderCase HeaderCases[] = {
    THeaderCase{"OpenRequest", 0x0100, "76 01 02 01 02 02 03 01 01 01",
                PduFault(WrongCount("T_SML_PublicOpenReq", 7, 6), 7)},
    THeaderCase{"OpenResponse", 0x0101, "77", PduFault(WrongCount("T_SML_PublicOpenRes", 6, 7), 7)},
    THeaderCase{"CloseRequest", 0x0200, "70",
                PduFault(WrongCount("T_SML_PublicCloseReq", 1, 0), 7)},
    THeaderCase{"CloseResponse", 0x0201, "72",
                PduFault(WrongCount("T_SML_PublicCloseRes", 1, 2), 7)},
    THeaderCase{"GetProfilePackRequest", 0x0300, "78",
                PduFault(WrongCount("T_SML_GetProfilePackReq", 9, 8), 7)},
    THeaderCase{"GetProfilePackResponse", 0x0301, "79",
                PduFault(WrongCount("T_SML_GetProfilePackRes", 8, 9), 7)},
    THeaderCase{"GetProfileListRequest", 0x0400, "7A",
                PduFault(WrongCount("T_SML_GetProfileListReq", 9, 10), 7)},
    THeaderCase{"GetProfileListResponse", 0x0401, "78",
                PduFault(WrongCount("T_SML_GetProfileListRes", 9, 8), 7)},
    THeaderCase{"GetProcParameterRequest", 0x0500, "74",
                PduFault(WrongCount("T_SML_GetProcParameterReq", 5, 4), 7)},
    THeaderCase{"GetProcParameterResponse", 0x0501, "72",
                PduFault(WrongCount("T_SML_GetProcParameterRes", 3, 2), 7)},
    THeaderCase{"SetProcParameterRequest", 0x0600, "73",
                PduFault(WrongCount("T_SML_SetProcParameterReq", 5, 3), 7)},
    THeaderCase{"SetProcParameterResponse", 0x0601, "71 01",
                PduFault(WrongCount("T_SML_SetProcParameterRes", 0, 1), 7)},
    THeaderCase{"SetProcParameterResponseTwoByteHeader", 0x0601, "F1 00",
                PduFault(WrongCount("T_SML_SetProcParameterRes", 0, 16), 8)},
    THeaderCase{"AttentionResponse", 0xFF01, "75",
                PduFault(WrongCount("T_SML_AttentionRes", 4, 5), 7)},
    THeaderCase{"NotAList", 0x0100, "07 01 02 03 04 05 06",
                PduFault("\"T_SML_PublicOpenReq\" : illegal Sequence TLField 0x07", 7)},
    THeaderCase{"TooLong", 0x0601, "F0 80 00",
                PduFault("\"T_SML_SetProcParameterRes\" TLField too long", 8)},
};

TEST(BodyListHeader, AWrongHeaderFailsNamingTheClass) {
  for (const THeaderCase& c : HeaderCases) {
    SCOPED_TRACE(c.Name);
    const std::string bytes = MessageHead(c.Tag, FromHex(c.Body)).substr(10);
    TStringWrapper reader(bytes);
    EXPECT_EQ(OutcomeOf([&] { T_SML_MessageBody::CreateFromPduStr(xmlMessageBody, reader); }),
              c.Outcome);
  }
}

// The same fault as in the OpenRequest row, now inside a whole message. The ten bytes before the
// body are added to the index: 10 + 6 + 1 = 17.
TEST(BodyListHeader, AWrongCountInAMessageCountsFromTheStartOfTheBlock) {
  const std::string pdu = MessagePdu(0x0100, FromHex("76 01 02 01 02 02 03 01 01 01"));
  TStringWrapper reader(pdu);
  EXPECT_EQ(OutcomeOf([&] { T_SML_Message::CreateFromPduStr(xml_SML_Message, reader); }),
            PduFault(WrongCount("T_SML_PublicOpenReq", 7, 6), 17));
}

// F0 00 is the long form of an empty list: both halves of the count are zero, so the total is the
// 0 that this class demands. The reader accepts a longer form than needed as long as the count is
// right.
TEST(SetProcParameterResponse, ReadsATwoByteHeaderOfNoElementsAndWritesItAs70) {
  const auto body = BodyFromPdu(FromHex("72 65 00 00 06 01 F0 00"));
  // The object does not keep the form of the header it was read from. The bytes of such a body are
  // therefore not reproduced exactly, only its content.
  EXPECT_EQ(BodyPdu(*body), "70");
  EXPECT_EQ(BodyLines(*body), SplitLines(XmlLines("<SetProcParameterResponse>\n"
                                                  "</SetProcParameterResponse>")));
}

// XML bodies that fail, each read inside a MessageBody element.
struct TXmlCase {
  const char* Name;
  const char* Xml;
  // The complete error text. It is a Plain outcome in these rows: unlike PduFault, it carries no
  // byte index.
  TOutcome Outcome;
};

const TXmlCase XmlCases[] = {
    TXmlCase{"OpenRequestWithoutClientId",
             "<OpenRequest><ReqFileId Value=\"0x03\" /></OpenRequest>",
             Plain("Start tag \"ClientId\" expected")},
    TXmlCase{"OpenRequestWithoutReqFileId",
             "<OpenRequest><ClientId Value=\"0x01\" /></OpenRequest>",
             Plain("Start tag \"ReqFileId\" expected")},
    TXmlCase{"OpenRequestFieldsOutOfOrder",
             "<OpenRequest><ReqFileId Value=\"0x03\" /><ClientId Value=\"0x01\" /></OpenRequest>",
             Plain("Start tag \"ClientId\" expected")},
    TXmlCase{"OpenRequestOptionalFieldAfterTheNextOne",
             "<OpenRequest><ClientId Value=\"0x01\" /><ReqFileId Value=\"0x03\" />"
             "<UserName Value=\"\\u\" /><ServerId Value=\"0x0A\" /></OpenRequest>",
             Plain("Stop tag \"OpenRequest\" expected")},
    TXmlCase{"OpenResponseWithoutReqFileId",
             "<OpenResponse><ServerId Value=\"0x0A\" /></OpenResponse>",
             Plain("Start tag \"ReqFileId\" expected")},
    TXmlCase{"OpenResponseWithoutServerId",
             "<OpenResponse><ReqFileId Value=\"0x03\" /></OpenResponse>",
             Plain("Start tag \"ServerId\" expected")},
    TXmlCase{"CloseRequestWithAChild", "<CloseRequest><ServerId Value=\"0x0A\" /></CloseRequest>",
             Plain("Stop tag \"CloseRequest\" expected")},
    TXmlCase{"CloseRequestEmptyElement", "<CloseRequest/>",
             Plain("Stop tag \"CloseRequest\" expected")},
    TXmlCase{"CloseResponseEmptyElement", "<CloseResponse />",
             Plain("Stop tag \"CloseResponse\" expected")},
    TXmlCase{"GetProfilePackRequestWithoutPath",
             "<GetProfilePackRequest><ServerId Value=\"0x07\" /></GetProfilePackRequest>",
             Plain("Start tag \"ParameterTreePath\" expected")},
    TXmlCase{"GetProfilePackResponseWithoutHeaderList",
             "<GetProfilePackResponse><ServerId Value=\"0x07\" />"
             "<ActTime><SecIndex Value=\"5\" /></ActTime><RegPeriod Value=\"15\" />"
             "<ParameterTreePath Qty=\"0\"></ParameterTreePath>"
             "<PeriodList Qty=\"0\"></PeriodList></GetProfilePackResponse>",
             Plain("Start tag \"HeaderList\" expected")},
    TXmlCase{"GetProfilePackResponsePeriodListOfPeriodEntries",
             "<GetProfilePackResponse><ServerId Value=\"0x07\" />"
             "<ActTime><SecIndex Value=\"5\" /></ActTime><RegPeriod Value=\"15\" />"
             "<ParameterTreePath Qty=\"0\"></ParameterTreePath>"
             "<HeaderList Qty=\"0\"></HeaderList>"
             "<PeriodList Qty=\"1\"><_SML_PeriodEntry></_SML_PeriodEntry></PeriodList>"
             "</GetProfilePackResponse>",
             Plain("Start tag \"_SML_ProfObjPeriodEntry\" expected")},
    TXmlCase{"GetProfileListResponsePeriodListOfProfObjPeriodEntries",
             "<GetProfileListResponse><ServerId Value=\"0x07\" />"
             "<ActTime><SecIndex Value=\"5\" /></ActTime><RegPeriod Value=\"15\" />"
             "<ParameterTreePath Qty=\"0\"></ParameterTreePath>"
             "<ValTime><SecIndex Value=\"6\" /></ValTime><Status Value=\"0\" />"
             "<PeriodList Qty=\"1\"><_SML_ProfObjPeriodEntry></_SML_ProfObjPeriodEntry>"
             "</PeriodList></GetProfileListResponse>",
             Plain("Start tag \"_SML_PeriodEntry\" expected")},
    TXmlCase{"GetProfileListResponseWithoutStatus",
             "<GetProfileListResponse><ServerId Value=\"0x07\" />"
             "<ActTime><SecIndex Value=\"5\" /></ActTime><RegPeriod Value=\"15\" />"
             "<ParameterTreePath Qty=\"0\"></ParameterTreePath>"
             "<ValTime><SecIndex Value=\"6\" /></ValTime>"
             "<PeriodList Qty=\"0\"></PeriodList></GetProfileListResponse>",
             Plain("Start tag \"Status\" expected")},
    TXmlCase{"GetProfileListResponseRegPeriodTooLarge",
             "<GetProfileListResponse><ServerId Value=\"0x07\" />"
             "<ActTime><SecIndex Value=\"5\" /></ActTime><RegPeriod Value=\"4294967296\" />"
             "</GetProfileListResponse>",
             Plain("\"T_Unsigned32\" value 4294967296 out of range")},
    TXmlCase{"GetProcParameterRequestWithoutPath",
             "<GetProcParameterRequest><ServerId Value=\"0x07\" /></GetProcParameterRequest>",
             Plain("Start tag \"ParameterTreePath\" expected")},
    TXmlCase{"GetProcParameterResponseWithoutServerId",
             "<GetProcParameterResponse><ParameterTreePath Qty=\"0\"></ParameterTreePath>"
             "</GetProcParameterResponse>",
             Plain("Start tag \"ServerId\" expected")},
    TXmlCase{"GetProcParameterResponseWithoutTree",
             "<GetProcParameterResponse><ServerId Value=\"0x07\" />"
             "<ParameterTreePath Qty=\"0\"></ParameterTreePath></GetProcParameterResponse>",
             Plain("Start tag \"ParameterTree\" expected")},
    TXmlCase{"SetProcParameterRequestWithoutTree",
             "<SetProcParameterRequest><ParameterTreePath Qty=\"0\"></ParameterTreePath>"
             "</SetProcParameterRequest>",
             Plain("Start tag \"ParameterTree\" expected")},
    TXmlCase{"SetProcParameterResponseWithAChild",
             "<SetProcParameterResponse><ServerId Value=\"0x07\" /></SetProcParameterResponse>",
             Plain("Stop tag \"SetProcParameterResponse\" expected")},
    TXmlCase{"SetProcParameterResponseEmptyElement", "<SetProcParameterResponse/>",
             Plain("Stop tag \"SetProcParameterResponse\" expected")},
    TXmlCase{"AttentionResponseWithoutAttentionNo",
             "<AttentionResponse><ServerId Value=\"0x07\" /></AttentionResponse>",
             Plain("Start tag \"AttentionNo\" expected")},
    TXmlCase{"AttentionResponseSecondAttentionMsg",
             "<AttentionResponse><ServerId Value=\"0x07\" /><AttentionNo Value=\"0x01\" />"
             "<AttentionMsg Value=\"\\a\" /><AttentionMsg Value=\"\\b\" /></AttentionResponse>",
             Plain("Stop tag \"AttentionResponse\" expected")},
};

TEST(BodyXmlFailure, NamesTheElementExpected) {
  for (const TXmlCase& c : XmlCases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(OutcomeOf([&] { BodyFromXml(c.Xml); }), c.Outcome);
  }
}

// The default object of each body: its mandatory fields with default
// elements, its optional fields absent.
struct TDefaultCase {
  const char* Name;
  const TBaseClass* Class;
  TXMLId Element;
  // A null pointer is used as a switch in the test, so it has to be given explicitly for a body
  // that cannot be written.
  const char* Xml;  // nullptr: cannot be written
};

const TDefaultCase DefaultCases[] = {
    TDefaultCase{"OpenRequest", &ClassOf<T_SML_PublicOpenReq>, xmlOpenRequest,
                 "<OpenRequest>\n"
                 "  <ClientId Value=\"\" />\n"
                 "  <ReqFileId Value=\"\" />\n"
                 "</OpenRequest>"},
    TDefaultCase{"OpenResponse", &ClassOf<T_SML_PublicOpenRes>, xmlOpenResponse,
                 "<OpenResponse>\n"
                 "  <ReqFileId Value=\"\" />\n"
                 "  <ServerId Value=\"\" />\n"
                 "</OpenResponse>"},
    TDefaultCase{"CloseRequest", &ClassOf<T_SML_PublicCloseReq>, xmlCloseRequest,
                 "<CloseRequest>\n</CloseRequest>"},
    TDefaultCase{"CloseResponse", &ClassOf<T_SML_PublicCloseRes>, xmlCloseResponse,
                 "<CloseResponse>\n</CloseResponse>"},
    TDefaultCase{"GetProfilePackRequest", &ClassOf<T_SML_GetProfilePackReq>,
                 xmlGetProfilePackRequest,
                 "<GetProfilePackRequest>\n"
                 "  <ParameterTreePath Qty = \"0\" >\n"
                 "  </ParameterTreePath>\n"
                 "</GetProfilePackRequest>"},
    TDefaultCase{"GetProfilePackResponse", &ClassOf<T_SML_GetProfilePackRes>,
                 xmlGetProfilePackResponse, nullptr},
    TDefaultCase{"GetProfileListRequest", &ClassOf<T_SML_GetProfileListReq>,
                 xmlGetProfileListRequest,
                 "<GetProfileListRequest>\n"
                 "  <ParameterTreePath Qty = \"0\" >\n"
                 "  </ParameterTreePath>\n"
                 "</GetProfileListRequest>"},
    TDefaultCase{"GetProfileListResponse", &ClassOf<T_SML_GetProfileListRes>,
                 xmlGetProfileListResponse, nullptr},
    TDefaultCase{"GetProcParameterRequest", &ClassOf<T_SML_GetProcParameterReq>,
                 xmlGetProcParameterRequest,
                 "<GetProcParameterRequest>\n"
                 "  <ParameterTreePath Qty = \"0\" >\n"
                 "  </ParameterTreePath>\n"
                 "</GetProcParameterRequest>"},
    TDefaultCase{"GetProcParameterResponse", &ClassOf<T_SML_GetProcParameterRes>,
                 xmlGetProcParameterResponse,
                 "<GetProcParameterResponse>\n"
                 "  <ServerId Value=\"\" />\n"
                 "  <ParameterTreePath Qty = \"0\" >\n"
                 "  </ParameterTreePath>\n"
                 "  <ParameterTree>\n"
                 "    <ParameterName Value=\"\" />\n"
                 "  </ParameterTree>\n"
                 "</GetProcParameterResponse>"},
    TDefaultCase{"SetProcParameterRequest", &ClassOf<T_SML_SetProcParameterReq>,
                 xmlSetProcParameterRequest,
                 "<SetProcParameterRequest>\n"
                 "  <ParameterTreePath Qty = \"0\" >\n"
                 "  </ParameterTreePath>\n"
                 "  <ParameterTree>\n"
                 "    <ParameterName Value=\"\" />\n"
                 "  </ParameterTree>\n"
                 "</SetProcParameterRequest>"},
    TDefaultCase{"SetProcParameterResponse", &ClassOf<T_SML_SetProcParameterRes>,
                 xmlSetProcParameterResponse,
                 "<SetProcParameterResponse>\n</SetProcParameterResponse>"},
    TDefaultCase{"AttentionResponse", &ClassOf<T_SML_AttentionRes>, xmlAttentionResponse,
                 "<AttentionResponse>\n"
                 "  <ServerId Value=\"\" />\n"
                 "  <AttentionNo Value=\"\" />\n"
                 "</AttentionResponse>"},
};

TEST(BodyDefault, HoldsTheMandatoryFieldsOnly) {
  for (const TDefaultCase& c : DefaultCases) {
    SCOPED_TRACE(c.Name);
    const auto body = c.Class->Create(c.Element);
    EXPECT_EQ(body->XMLId, c.Element);
    if (c.Xml) {
      EXPECT_EQ(SplitLines(XmlOf(*body)), SplitLines(XmlLines(c.Xml)));
    } else {
      EXPECT_EQ(OutcomeOf([&] { XmlOf(*body); }).Kind, TOutcome::okPlain);
      EXPECT_EQ(OutcomeOf([&] { PduOf(*body); }).Kind, TOutcome::okPlain);
    }
  }
}

}  // namespace
