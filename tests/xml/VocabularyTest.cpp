/*
 * Checks the vocabulary: the members of TXMLId, the table XMLIdToStr that holds their tag texts,
 * and KeyWord, which leads from a name back to its member. The expected texts are a second copy of
 * the list, so a member that is added, moved or renamed has to be changed here too. The tests
 * build on each other, as finding each name by KeyWord in any case needs texts that stay distinct
 * when case is ignored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "XmlTestSupport.h"
#include "xml/XMLParser.h"

using xmltest::ErrorText;

namespace {

// The tag texts of the vocabulary in member order, written out independently
// of the member list in the source.
// clang-format off
const char* const ExpectedTagTexts[] = {
    /*   0 */ "Null", "TransactionId", "GroupNo", "AbortOnError", "MessageBody", "CRC16",
              "EndOfSMlMessage", "_SML_Message", "OpenRequest", "OpenResponse",
    /*  10 */ "CloseRequest", "CloseResponse", "GetProfilePackRequest", "GetProfilePackResponse",
              "GetProfileListRequest", "GetProfileListResponse", "GetProcParameterRequest",
              "GetProcParameterResponse", "SetProcParameterRequest", "SetProcParameterResponse",
    /*  20 */ "AttentionResponse", "_SML_MessageBody", "CodePage", "ClientId", "ReqFileId",
              "ServerId", "UserName", "PassWord", "SMLVersion", "_SML_PublicOpenReq",
    /*  30 */ "RefTime", "_SML_PublicOpenRes", "GlobalSignature", "_SML_PublicCloseReq",
              "_SML_PublicCloseRes", "WithRawData", "BeginTime", "EndTime", "ParameterTreePath",
              "ObjectList",
    /*  40 */ "DasDetails", "_SML_GetProfilePackReq", "ActTime", "RegPeriod", "HeaderList",
              "PeriodList", "RawData", "ProfileSignature", "_SML_GetProfilePackRes",
              "_SML_GetProfileListReq",
    /*  50 */ "ValTime", "Status", "PeriodSignature", "_SML_GetProfileListRes", "Constraints",
              "_SML_GetProcParameterReq", "ParameterTree", "_SML_GetProcParameterRes",
              "_SML_SetProcParameterReq", "_SML_SetProcParameterRes",
    /*  60 */ "AttentionNo", "AttentionMsg", "AttentionDetails", "_SML_AttentionRes",
              "_SML_TreePath", "ParameterName", "ParameterValue", "ChildList", "_SML_Tree",
              "_ListOf_SML_Tree",
    /*  70 */ "SecIndex", "TimeStamp", "_SML_Time", "SMLValue", "SMLPeriodEntry", "SMLTupleEntry",
              "SMLTime", "_SML_ProcParValue", "Time", "Unit_pA",
    /*  80 */ "Scaler_pA", "Value_pA", "Unit_R1", "Scaler_R1", "Value_R1", "Unit_R4", "Scaler_R4",
              "Value_R4", "Signature_pA_R1_R4", "Unit_mA",
    /*  90 */ "Scaler_mA", "Value_mA", "Unit_R2", "Scaler_R2", "Value_R2", "Unit_R3", "Scaler_R3",
              "Value_R3", "Signature_mA_R2_R3", "_SML_TupleEntry",
    /* 100 */ "OctetStringValue", "BooleanValue", "IntegerValue", "UnsignedValue", "_SML_Value",
              "_SML_Unit", "ObjName", "SMLUnit", "Scaler", "Value",
    /* 110 */ "ValueSignature", "_SML_PeriodEntry", "_ListOf_SML_PeriodEntry", "_SML_ObjReqEntry",
              "_ListOf_SML_ObjReqEntry", "_ListOf_OctetString", "_SML_TimeStamp", "_SML_Signature",
              "_SML_ProfObjHeaderEntry", "_ListOf_SML_ProfObjHeaderEntry",
    /* 120 */ "ValueList", "_SML_ProfObjPeriodEntry", "_ListOf_SML_ProfObjPeriodEntry",
              "_SML_ValueEntry", "_ListOf_SML_ValueEntry", "_Unsigned8", "_Unsigned16",
              "_Unsigned32", "_Unsigned64", "_Integer64",
    /* 130 */ "_Unsigned", "_Integer", "_Integer8", "_OctetString", "_Boolean", "_CRC16", "Ignore",
              "SequenceOf", "Qty", "Any",
    /* 140 */ "Optional", "Any_Tree", "_CSML_Message", "_CSML_Element", "Boolean", "Integer8",
              "Integer16", "Integer24", "Integer32", "Integer40",
    /* 150 */ "Integer48", "Integer56", "Integer64", "Unsigned8", "Unsigned16", "Unsigned24",
              "Unsigned32", "Unsigned40", "Unsigned48", "Unsigned56",
    /* 160 */ "Unsigned64", "OctetString", "Sequence", "Name", "Caption", "Left", "Top", "Width",
              "Height", "Position",
    /* 170 */ "Controls", "_Form", "Button", "CheckBox", "RadioGroup", "Panel", "Edit", "Memo",
              "Label", "Splitter",
    /* 180 */ "_Control", "_Button", "_CheckBox", "Columns", "Alignment", "Items", "_RadioGroup",
              "_RadioGroupItems", "_Panel", "_Controls",
    /* 190 */ "_Edit", "_Memo", "_Label", "_Splitter", "Center", "GroupBox", "ListView",
              "ListViewColumn", "Led",
};
// clang-format on

std::u16string Widen(std::string_view s) {
  // Widens char by char, which is right for ASCII only; the tag texts it is used on contain
  // nothing else.
  return std::u16string(s.begin(), s.end());
}

// Works on its own copy of the string, so the caller's text is unchanged.
std::string Cased(std::string s, int (*f)(int)) {
  // The character functions are defined only for values of unsigned char and EOF, so a plain char
  // that may be negative has to be converted first.
  for (char& c : s) c = static_cast<char>(f(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

// The enumeration must fit one byte, which is checked when the file is compiled. The two count
// checks are ASSERTs because the loop indexes both tables with the same number and must not start
// when the lengths differ.
TEST(Vocabulary, HasAllMembersInOrderHeldInOneByte) {
  static_assert(sizeof(TXMLId) == 1);
  ASSERT_EQ(std::size(ExpectedTagTexts), 199u);
  ASSERT_EQ(XMLIdCount, 199);
  for (int i = 0; i < XMLIdCount; ++i)
    EXPECT_STREQ(XMLIdToStr[i], ExpectedTagTexts[i]) << "member " << i;
}

// The texts alone do not show that an enumerator has the right number. This ties some enumerators
// to both: xmlValue must be 109 and entry 109 must read "Value". A member inserted further up
// shifts the numbers after it and fails here.
TEST(Vocabulary, SpotNumbersOfMembers) {
  struct {
    TXMLId id;
    int number;
    const char* text;
  } const cases[] = {
      {xmlNull, 0, "Null"},
      {xmlTransactionId, 1, "TransactionId"},
      {xmlCRC16, 5, "CRC16"},
      {xmlEndOfSMlMessage, 6, "EndOfSMlMessage"},
      {xml_SML_Message, 7, "_SML_Message"},
      {xmlOpenRequest, 8, "OpenRequest"},
      {xmlAttentionResponse, 20, "AttentionResponse"},
      {xml_SML_PublicOpenReq, 29, "_SML_PublicOpenReq"},
      {xml_SML_Tree, 68, "_SML_Tree"},
      {xmlValue_pA, 81, "Value_pA"},
      {xmlValue, 109, "Value"},
      {xml_OctetString, 133, "_OctetString"},
      {xmlIgnore, 136, "Ignore"},
      {xmlQty, 138, "Qty"},
      {xmlOptional, 140, "Optional"},
      {xmlBoolean, 144, "Boolean"},
      {xmlOctetString, 161, "OctetString"},
      {xmlName, 163, "Name"},
      {xmlLed, 198, "Led"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.id), c.number) << c.text;
    EXPECT_STREQ(XMLIdToStr[c.id], c.text);
  }
}

// Fixes the numeric values as well as the order, so a new token kind put between two others fails,
// while one added at the end does not.
TEST(Vocabulary, TokenKindsAreNumberedInOrder) {
  static_assert(sizeof(TXMLToken) == 1);
  EXPECT_EQ(xtUnknown, 0);
  EXPECT_EQ(xtStartTag, 1);
  EXPECT_EQ(xtStopTag, 2);
  EXPECT_EQ(xtEndOfBuffer, 3);
  EXPECT_EQ(xtComment, 4);
}

// Lookup ignores case, so two texts that are equal in lower case could not both be found. Sorting
// puts equal texts next to each other, where adjacent_find detects them; the end iterator means
// there are none.
TEST(Vocabulary, NoTwoTagTextsDifferOnlyInCase) {
  std::vector<std::string> folded;
  for (const char* t : XMLIdToStr) folded.push_back(Cased(t, ::tolower));
  std::sort(folded.begin(), folded.end());
  EXPECT_EQ(std::adjacent_find(folded.begin(), folded.end()), folded.end());
}

TEST(Vocabulary, XMLIdentifiersListsTheTagTextsInMemberOrder) {
  const std::vector<std::string> list = TXMLParser::XMLIdentifiers();
  // The length is asserted first because front, back and the indexing below are undefined on a
  // list that is too short.
  ASSERT_EQ(list.size(), 199u);
  EXPECT_EQ(list.front(), "Null");
  EXPECT_EQ(list.back(), "Led");
  for (int i = 0; i < XMLIdCount; ++i) EXPECT_EQ(list[i], ExpectedTagTexts[i]) << "entry " << i;
}

// Initialize is called twice because a repeated call must not add to or reorder the table.
TEST(Vocabulary, InitializeLeavesTheTableAsItIs) {
  XMLParser::Initialize();
  XMLParser::Initialize();
  for (int i = 0; i < XMLIdCount; ++i) EXPECT_STREQ(XMLIdToStr[i], ExpectedTagTexts[i]);
}

// Looks up each of the 199 names in three spellings: as listed, in upper case and in lower case.
// The result must be the number of that very entry, not merely some member.
TEST(Vocabulary, KeyWordFindsEveryNameWhateverItsCase) {
  for (int i = 0; i < XMLIdCount; ++i) {
    const std::string text = ExpectedTagTexts[i];
    for (const std::string& written : {text, Cased(text, ::toupper), Cased(text, ::tolower)}) {
      EXPECT_EQ(static_cast<int>(TXMLParser::KeyWord(Widen(written))), i) << written;
    }
  }
}

// The listed text has a small l in "SMl". Because case is ignored, the spelling with a capital L
// leads to the same member.
TEST(Vocabulary, KeyWordSpellingsOfTheEndMarker) {
  for (const char16_t* name : {u"EndOfSMlMessage", u"EndOfSMLMessage", u"endofsmlmessage"})
    EXPECT_EQ(TXMLParser::KeyWord(name), xmlEndOfSMlMessage) << xmltest::Narrow(name);
}

TEST(Vocabulary, KeyWordRejectsNamesOutsideTheVocabulary) {
  struct {
    std::u16string name;
    const char* text;
  } const cases[] = {
      {u"", "'' unknown identifier"},
      {u"Foo", "'Foo' unknown identifier"},
      {u"Valu", "'Valu' unknown identifier"},
      {u"Values", "'Values' unknown identifier"},
      {u"xmlValue", "'xmlValue' unknown identifier"},
      {u"_Value", "'_Value' unknown identifier"},
      {u"Value ", "'Value ' unknown identifier"},
      {u"EndOfSMLMessages", "'EndOfSMLMessages' unknown identifier"},
      {u"SML_Message", "'SML_Message' unknown identifier"},
      // A code unit whose low byte is an ASCII letter is no letter.
      {u"Valu\u0165", "'Valu?' unknown identifier"},
      {u"\u0156ed", "'?ed' unknown identifier"},
      {u"Gr\u00fc\u00dfe", "'Gr??e' unknown identifier"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ErrorText([&] { TXMLParser::KeyWord(c.name); }), c.text) << c.text;
}
