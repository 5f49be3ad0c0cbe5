// The whole SML message and its CRC field: the worked close-response message
// in both directions, the CRC window, the CRC's written forms, mismatches and
// the failures of the message frame.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "MessageTestSupport.h"

namespace {

using namespace msgtest;

// A close response without signature in a message with transaction id
// 01 02 03 04: 18 bytes of CRC window, the CRC field, the end byte.
const std::string ExamplePdu = "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 63 BB B5 00";

// Kept exactly as the XML writer prints it, including Value= without blanks for TransactionId and
// Value = with blanks elsewhere, since the tests compare whole strings. Other tests address lines
// by index: 4 opens the body, 8 is the CRC, 9 the end marker and 10 the closing tag, so adding or
// moving a line means changing those indices too.
const std::vector<std::string> ExampleLines = {"<_SML_Message>",
                                               "  <TransactionId Value=\"0x01020304\" />",
                                               "  <GroupNo Value = \"0\" />",
                                               "  <AbortOnError Value = \"0\" />",
                                               "  <MessageBody>",
                                               "    <CloseResponse>",
                                               "    </CloseResponse>",
                                               "  </MessageBody>",
                                               "  <CRC16 Value = \"48053\" />",
                                               "  <EndOfSMlMessage />",
                                               "</_SML_Message>"};

// Every line gets CR LF, the last one included. An entry replaced by an empty string therefore
// stays behind as a blank line and does not shift the others.
std::string JoinLines(const std::vector<std::string>& Lines) {
  std::string out;
  for (const auto& line : Lines) out += line + "\r\n";
  return out;
}

// The example's XML with another CRC16 line.
std::string ExampleXmlWithCrc(const std::string& Crc) {
  auto lines = ExampleLines;
  lines[8] = "  <CRC16 Value = \"" + Crc + "\" />";
  return JoinLines(lines);
}

TEST(MessageExample, CrcOfTheWindowIsTheValueItCarries) {
  // The window runs from the list header 76 to the last byte of the body and stops before the CRC
  // field's own type-length byte 63. 0xBBB5 is 48053 in decimal, the number the XML form shows.
  EXPECT_EQ(GetCRC(FromHex(ExamplePdu).substr(0, 18)), 0xBBB5);
}

TEST(MessageExample, PduGivesElevenLinesOfExactLengths) {
  const auto message = MessageFromPdu(FromHex(ExamplePdu));
  EXPECT_FALSE(message->CRCError);
  const std::string xml = XmlOf(*message);
  EXPECT_EQ(xml, JoinLines(ExampleLines));
  std::vector<std::size_t> lengths;
  // SplitLines strips the CR LF, so two is added back for each line: the first has 14 characters
  // and counts 16. The eleven lengths add up to the 262 checked below.
  for (const auto& line : SplitLines(xml)) lengths.push_back(line.size() + 2);
  EXPECT_EQ(lengths, (std::vector<std::size_t>{16, 40, 27, 32, 17, 21, 22, 18, 29, 23, 17}));
  EXPECT_EQ(xml.size(), 262u);
}

TEST(MessageExample, XmlGivesTheSameBytesWhetherTheCrcIsCarriedOrComputed) {
  EXPECT_EQ(ToHex(XmlToPdu(JoinLines(ExampleLines))), ExamplePdu);

  // A CRC of 0 in the XML asks the writer to compute it. The value is still 0 after reading and
  // becomes 48053 only when PduOf runs, so the check of the kept value has to follow the write.
  const auto message = MessageFromXml(ExampleXmlWithCrc("0"));
  EXPECT_FALSE(message->CRCError);
  EXPECT_EQ(ToHex(PduOf(*message)), ExamplePdu);
  EXPECT_EQ(message->CRC16->Value, 48053) << "the computed CRC is kept";
}

// Only 0 triggers the computation. The value 1 goes out unchanged as 62 01, one value byte in
// place of the two that 48053 needs, so this message is a byte shorter than the example.
TEST(MessageExample, ANonZeroCrcInTheXmlIsWrittenAsGivenEvenWhenWrong) {
  EXPECT_EQ(ToHex(XmlToPdu(ExampleXmlWithCrc("1"))),
            "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 62 01 00");
}

// PDU forms of the CRC field: whether they match, and the value the XML shows.
struct TCrcReadCase {
  const char* Name;
  const char* Pdu;
  bool CrcError;
  const char* CrcInXml;
  const char* PduFromXml;  // the PDU the XML gives back
};

// One case of the table; a fatal failure ends this case only.
void ExpectFlagsAMismatchWithoutFailing(const TCrcReadCase& c) {
  std::unique_ptr<T_SML_Message> message;
  // The read is wrapped so that an exception shows up as a differing outcome. ASSERT returns from
  // this helper when that happens, which keeps the lines below from dereferencing an empty
  // pointer.
  ASSERT_EQ(OutcomeOf([&] { message = MessageFromPdu(FromHex(c.Pdu)); }), NoFailure());
  EXPECT_EQ(message->CRCError, c.CrcError);
  EXPECT_EQ(message->CRC16->CRCError, c.CrcError);
  const std::string xml = XmlOf(*message);
  EXPECT_EQ(SplitLines(xml).at(8), std::string("  <CRC16 Value = \"") + c.CrcInXml + "\" />");
  // The XML holds only the number, not the width it had in the PDU, so the way back can yield
  // other bytes than c.Pdu.
  EXPECT_EQ(ToHex(XmlToPdu(xml)), c.PduFromXml);
}

// A wrong but non-zero CRC survives the round trip: BB B6 shows as 48054 and is written as BB B6
// again. Longer forms shrink to the shortest one, 63 00 03 to 62 03. The zero case is flagged when
// read, yet its XML shows 0, which makes the writer compute BB B5, so the mismatch does not
// survive.
const TCrcReadCase CrcReadCases[] = {
    TCrcReadCase{"Matching", "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 63 BB B5 00",
                 false, "48053",
                 "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 63 BB B5 00"},
    TCrcReadCase{"Mismatch", "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 63 BB B6 00",
                 true, "48054",
                 "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 63 BB B6 00"},
    TCrcReadCase{"OneValueByte", "76 02 91 62 00 62 00 72 65 00 00 02 01 71 01 62 03 00", false,
                 "3", "76 02 91 62 00 62 00 72 65 00 00 02 01 71 01 62 03 00"},
    TCrcReadCase{"SmallCrcInTwoBytes", "76 02 91 62 00 62 00 72 65 00 00 02 01 71 01 63 00 03 00",
                 false, "3", "76 02 91 62 00 62 00 72 65 00 00 02 01 71 01 62 03 00"},
    TCrcReadCase{
        "EightValueBytes",
        "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 69 00 00 00 00 00 00 BB B5 00",
        false, "48053", "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 63 BB B5 00"},
    TCrcReadCase{"ZeroWhereTheCrcIsNot",
                 "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 62 00 00", true, "0",
                 "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 63 BB B5 00"},
};

TEST(MessageCrcRead, FlagsAMismatchWithoutFailing) {
  for (const TCrcReadCase& c : CrcReadCases) {
    SCOPED_TRACE(c.Name);
    ExpectFlagsAMismatchWithoutFailing(c);
  }
}

TEST(MessageCrc, AComputedCrcBelow0x100TakesOneValueByte) {
  // TransactionId 91: the CRC of the window is 3.
  const std::string head = FromHex("76 02 91 62 00 62 00 72 65 00 00 02 01 71 01");
  // Checked first because the test depends on this transaction id giving a CRC below 0x100; with a
  // larger one the single value byte would not be exercised.
  ASSERT_EQ(GetCRC(head), 3);
  auto message = MessageFromPdu(head + FromHex("62 03 00"));
  // Clearing the value read from the PDU makes the writer compute it, just as a 0 in the XML does.
  message->CRC16->Value = 0;
  EXPECT_EQ(ToHex(PduOf(*message)), "76 02 91 62 00 62 00 72 65 00 00 02 01 71 01 62 03 00");
}

TEST(MessageCrc, IntegersInLongerFormsKeepTheCarriedCrcUnlessTheXmlGivesZero) {
  // GroupNo as 63 00 00: the CRC matches these bytes, not the shorter ones
  // that the writer makes of them.
  const std::string head = FromHex("76 05 01 02 03 04 63 00 00 62 00 72 65 00 00 02 01 71 01");
  const uint16_t crc = GetCRC(head);
  const auto message = MessageFromPdu(head + CrcField(crc) + std::string(1, '\0'));
  EXPECT_FALSE(message->CRCError);
  const std::string xml = XmlOf(*message);

  // The XML keeps GroupNo as the number 0, so it is written as 62 00, while the CRC computed over
  // 63 00 00 is non-zero and goes out unchanged. The result no longer matches its own window,
  // which the read below flags.
  const std::string carried = XmlToPdu(xml);
  EXPECT_EQ(ToHex(carried), ToHex(FromHex("76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01") +
                                  CrcField(crc) + std::string(1, '\0')));
  EXPECT_TRUE(MessageFromPdu(carried)->CRCError);

  const auto recomputed = MessageFromXml(ExampleXmlWithCrc("0"));
  EXPECT_FALSE(MessageFromPdu(PduOf(*recomputed))->CRCError);
}

// F0 06 is the extended form of a list header: the first byte announces another length byte, and
// together they give six elements, the same as the single byte 76.
TEST(MessageCrc, ATwoByteListHeaderBelongsToTheWindow) {
  const std::string head = FromHex("F0 06 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01");
  const uint16_t crc = GetCRC(head);
  // If both windows had the same CRC, a reader that started one byte late would pass unnoticed.
  ASSERT_NE(crc, GetCRC(head.substr(1)));
  const auto message = MessageFromPdu(head + CrcField(crc) + std::string(1, '\0'));
  EXPECT_FALSE(message->CRCError);
  EXPECT_EQ(message->CRC16->Value, crc);
  // Written back with the one-byte header 76, under the CRC it carries.
  EXPECT_EQ(ToHex(PduOf(*message)),
            ToHex(FromHex(ExamplePdu).substr(0, 18) + CrcField(crc) + std::string(1, '\0')));
}

TEST(MessageCrc, EachOfTwoMessagesBackToBackHasItsOwnWindow) {
  const std::string first = FromHex(ExamplePdu);
  const std::string second = MessagePdu(0x0200, FromHex("71 03 AA BB"));
  // The CRC of this window is 3, so the carried 4 is a mismatch. It must set the flag of the third
  // message only.
  const std::string mismatching = FromHex("76 02 91 62 00 62 00 72 65 00 00 02 01 71 01 62 04 00");
  const std::string block = first + second + mismatching;

  TStringWrapper reader(block);
  std::vector<bool> flags;
  std::vector<int64_t> starts;
  while (reader.RemainingBytes() > 0) {
    const auto message = T_SML_Message::CreateFromPduStr(xml_SML_Message, reader);
    // FirstPosInCRC still holds the start of the message just read, so it is taken before the next
    // read moves it. The reader counts from 1: the first message fills bytes 1 to 22 and the
    // second starts at 23.
    starts.push_back(reader.FirstPosInCRC);
    flags.push_back(message->CRCError);
  }
  EXPECT_EQ(flags, (std::vector<bool>{false, false, true}));
  EXPECT_EQ(starts, (std::vector<int64_t>{1, 23, static_cast<int64_t>(23 + second.size())}));
}

TEST(MessageCrc, WritingTwoMessagesIntoOneWriterComputesEachCrcOverItsOwnBytes) {
  const std::string secondPdu = MessagePdu(0x0200, FromHex("71 03 AA BB"));
  auto first = MessageFromXml(ExampleXmlWithCrc("0"));
  auto second = MessageFromPdu(secondPdu);
  second->CRC16->Value = 0;
  TPduWrapper pdu;
  first->ToPdu(pdu);
  second->ToPdu(pdu);
  // The writer counts from 0, unlike the reader: the 22 bytes of the first message occupy
  // positions 0 to 21, so the second window opens at 22. A window left at 0 would draw the first
  // message into the second CRC.
  EXPECT_EQ(pdu.FirstPosInCRC, 22);
  EXPECT_EQ(ToHex(pdu.AsString()), ToHex(FromHex(ExamplePdu) + secondPdu));
}

TEST(MessageCrc, AFailureInALaterMessageCountsTheBytesOfTheWholeBlock) {
  // The second message names the get-list request, tag 0x0700.
  const std::string block = FromHex(ExamplePdu) + MessagePdu(0x0700, FromHex("71 01"));
  TStringWrapper reader(block);
  T_SML_Message::CreateFromPduStr(xml_SML_Message, reader);
  // The expected index is the 22 bytes of the first message plus the 16 of the second up to and
  // including its four-byte tag. 0x0700 appears in the text in decimal, as 1792.
  EXPECT_EQ(OutcomeOf([&] { T_SML_Message::CreateFromPduStr(xml_SML_Message, reader); }),
            PduFault("T_SML_MessageBody.CreateFromPduStr : illegal Tag 1792", 22 + 16));
}

// Outcome is either Plain, a text without a position, or PduFault, a text with the number of bytes
// consumed when reading stopped.
struct TFailureCase {
  const char* Name;
  const char* Pdu;
  TOutcome Outcome;
};

// The indices follow from the layout: 1 is just after the list header, 19 is the 18-byte window
// plus the CRC's type-length byte, 21 is where the end byte should come and 22 is after reading
// it. Range errors carry no index: 64 01 00 00 is 65536 in three value bytes, and eight FF bytes
// come out as -1 although the type is unsigned. A CRC mismatch alone does not stop the reader, so
// it still goes on to miss the end byte.
const TFailureCase PduFailureCases[] = {
    TFailureCase{"CrcAbove65535",
                 "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 64 01 00 00 00",
                 Plain("\"T_CRC16\" value 65536 out of range")},
    TFailureCase{
        "CrcNegativeInEightBytes",
        "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 69 FF FF FF FF FF FF FF FF 00",
        Plain("\"T_CRC16\" value -1 out of range")},
    TFailureCase{"CrcOfSignedType",
                 "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 52 05 00",
                 PduFault("\"T_CRC16\" illegal TLField", 19)},
    TFailureCase{"CrcWithoutValueBytes",
                 "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 61 00",
                 PduFault("\"T_CRC16\" illegal TLField", 19)},
    TFailureCase{"EndByteMissing", "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 63 BB B5",
                 PduFault("Wrong encoding in pdu", 21)},
    TFailureCase{"EndByteMissingAfterAMismatch",
                 "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 63 BB B6",
                 PduFault("Wrong encoding in pdu", 21)},
    TFailureCase{"EndByteNotZero",
                 "76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 63 BB B5 01",
                 PduFault("Expected 0x00 found 0x01", 22)},
    TFailureCase{"ListOfFive", "75 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 63 BB B5 00",
                 PduFault("\"T_SML_Message\" : Wrong number of elements. Expected=6, found=5.", 1)},
    TFailureCase{"StrayZeroByte", "00",
                 PduFault("\"T_SML_Message\" : illegal Sequence TLField 0x00", 1)},
    TFailureCase{"GroupNoAbove255",
                 "76 05 01 02 03 04 63 01 00 62 00 72 65 00 00 02 01 71 01 63 BB B5 00",
                 Plain("\"T_Unsigned8\" value 256 out of range")},
};

TEST(MessagePduFailure, FailsWithTextAndIndex) {
  for (const TFailureCase& c : PduFailureCases) {
    SCOPED_TRACE(c.Name);
    const std::string bytes = FromHex(c.Pdu);
    // A fresh reader for each case, so that the expected index counts from the start of that
    // case's bytes.
    TStringWrapper reader(bytes);
    EXPECT_EQ(OutcomeOf([&] { T_SML_Message::CreateFromPduStr(xml_SML_Message, reader); }),
              c.Outcome);
  }
}

TEST(MessagePdu, EveryTruncationOfAMessageFailsAtTheEndOfTheData) {
  const std::string whole =
      MessagePdu(0x0101, FromHex("76 01 01 02 31 03 0A 01 72 62 01 62 05 01"));
  // The untouched message must be readable, or the failures below would say nothing about
  // truncation.
  ASSERT_EQ(OutcomeOf([&] { MessageFromPdu(whole); }), NoFailure());
  for (std::size_t n = 0; n < whole.size(); ++n) {
    const std::string part = whole.substr(0, n);
    TStringWrapper reader(part);
    // The index equals n wherever the cut falls, even inside a value: with 76 05 01 the
    // transaction id announces four bytes, one is there, and the fault is reported at 3. For n = 0
    // the empty input fails at 0.
    EXPECT_EQ(OutcomeOf([&] { T_SML_Message::CreateFromPduStr(xml_SML_Message, reader); }),
              PduFault("Wrong encoding in pdu", static_cast<int64_t>(n)))
        << n << " bytes";
  }
}

struct TXmlFailureCase {
  const char* Name;
  int Line;  // the example line replaced, 0-based; -1 for none
  const char* Replacement;
  TOutcome Outcome;
};

// 65536 is the first value above the 16-bit range. The other cases show that the order of the
// elements is fixed: a CRC16 ahead of the body is reported as a missing MessageBody, and after the
// end marker only the closing tag is accepted.
const TXmlFailureCase XmlFailureCases[] = {
    TXmlFailureCase{"CrcNegative", 8, "<CRC16 Value = \"-1\" />",
                    Plain("\"T_CRC16\" value -1 out of range")},
    TXmlFailureCase{"CrcAbove65535", 8, "<CRC16 Value = \"65536\" />",
                    Plain("\"T_CRC16\" value 65536 out of range")},
    TXmlFailureCase{"CrcBeforeMessageBody", 4, "<CRC16 Value = \"0\" /><MessageBody>",
                    Plain("Start tag \"MessageBody\" expected")},
    TXmlFailureCase{"EndMarkerMissing", 9, "", Plain("Start tag \"EndOfSMlMessage\" expected")},
    TXmlFailureCase{"StopTagMissing", 10, "", Plain("Stop tag \"_SML_Message\" expected")},
    TXmlFailureCase{"ExtraChildAtTheEnd", 10, "<GroupNo Value = \"0\" /></_SML_Message>",
                    Plain("Stop tag \"_SML_Message\" expected")},
};

TEST(MessageXmlFailure, FailsWithTheReadersText) {
  for (const TXmlFailureCase& c : XmlFailureCases) {
    SCOPED_TRACE(c.Name);
    // Copied for each case, so that one replacement does not carry over into the next.
    auto lines = ExampleLines;
    lines.at(static_cast<std::size_t>(c.Line)) = c.Replacement;
    EXPECT_EQ(OutcomeOf([&] { MessageFromXml(JoinLines(lines)); }), c.Outcome);
  }
}

TEST(MessageDefault, HoldsEveryFieldButABodyWithoutAlternativeAndCannotBeWritten) {
  const auto message = T_SML_Message::Create(xml_SML_Message);
  // Fatal on failure, because the checks below dereference these members.
  ASSERT_TRUE(message->TransactionId && message->GroupNo && message->AbortOnError &&
              message->MessageBody && message->CRC16 && message->EndOfSMlMessage);
  EXPECT_EQ(message->TransactionId->Value, "");
  EXPECT_EQ(message->GroupNo->Value, 0);
  EXPECT_EQ(message->CRC16->Value, 0);
  EXPECT_FALSE(message->MessageBody->Value);
  EXPECT_FALSE(message->CRCError);
  // With no alternative chosen in the body there is nothing to write, so both writers must fail.
  // Only the kind of failure is compared, not its text.
  EXPECT_EQ(OutcomeOf([&] { PduOf(*message); }).Kind, TOutcome::okPlain);
  EXPECT_EQ(OutcomeOf([&] { XmlOf(*message); }).Kind, TOutcome::okPlain);
}

TEST(MessageXml, NamesAreReadWithoutRegardToCaseAndTheCrcFlagStaysClear) {
  std::string xml = JoinLines(ExampleLines);
  // The cast to unsigned char is needed because tolower is undefined for negative values other
  // than EOF. Lowering the case leaves the values alone, as the hex string and the numbers here
  // contain only digits and the x.
  for (char& c : xml) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::unique_ptr<T_SML_Message> message;
  ASSERT_EQ(OutcomeOf([&] { message = MessageFromXml(xml); }), NoFailure());
  EXPECT_FALSE(message->CRCError);
  // The XML contains no tag number; 0x0201 is derived from the element name closeresponse, here in
  // lower case.
  EXPECT_EQ(message->MessageBody->Tag, 0x0201);
  EXPECT_EQ(ToHex(PduOf(*message)), ExamplePdu);
}

TEST(MessageXml, EveryTruncationBeforeTheLastGreaterThanSignFails) {
  const std::string xml = JoinLines(ExampleLines);
  // The text ends in CR LF, so size() - 2 characters already make a complete message. The longest
  // text tried is one shorter: 259 of 262 characters, lacking just the final greater-than sign.
  for (std::size_t n = 0; n < xml.size() - 2; ++n) {
    const TOutcome outcome = OutcomeOf([&] {
      TXmlSnippet text(xml.substr(0, n));
      T_SML_Message::CreateFromXml(xml_SML_Message, text.Parser);
    });
    // The text of the failure varies with the place of the cut, so only its kind is checked.
    EXPECT_EQ(outcome.Kind, TOutcome::okPlain) << n << " characters: " << outcome;
  }
}

}  // namespace
