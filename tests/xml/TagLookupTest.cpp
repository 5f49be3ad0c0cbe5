// The reader keeps the member of the current tag's name once looked up. Each
// change of token, and each restored state, must drop it; a name outside the
// vocabulary must raise on every lookup.
#include <gtest/gtest.h>

#include <string>

#include "XmlTestSupport.h"
#include "xml/XMLParser.h"

using xmltest::ErrorText;
using xmltest::TReaderOver;

namespace {

constexpr const char* kPass = "<no error>";

TEST(TagLookup, EveryTokenIsLookedUpAfresh) {
  TReaderOver r(u"<GroupNo/></CRC16><Foo/><groupno>");
  TXMLParser& p = r.Start();
  EXPECT_TRUE(p.IsStartTag(xmlGroupNo));
  EXPECT_EQ(p.Tag(), xmlGroupNo);
  p.Next();
  EXPECT_FALSE(p.IsStartTag(xmlGroupNo));
  EXPECT_EQ(p.Tag(), xmlCRC16);
  EXPECT_EQ(ErrorText([&] { p.XMLAssertStopTag(xmlCRC16); }), kPass);
  EXPECT_EQ(ErrorText([&] { p.XMLAssertStopTag(xmlGroupNo); }), "Stop tag \"GroupNo\" expected");
  p.Next();
  EXPECT_EQ(ErrorText([&] { p.Tag(); }), "'Foo' unknown identifier");
  p.Next();
  EXPECT_EQ(p.XMLStartTag(), xmlGroupNo);
}

TEST(TagLookup, AnUnknownNameRaisesOnEveryLookup) {
  TReaderOver r(u"<Foo Value=\"1\"/>");
  TXMLParser& p = r.Start();
  const std::string unknown = "'Foo' unknown identifier";
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(ErrorText([&] { p.IsStartTag(xmlValue); }), unknown);
    EXPECT_EQ(ErrorText([&] { p.Tag(); }), unknown);
    EXPECT_EQ(ErrorText([&] { p.XMLAssertStartTag(xmlGroupNo); }), unknown);
    EXPECT_EQ(ErrorText([&] { p.XMLStartTag(); }), unknown);
  }
  EXPECT_EQ(p.NextIdx(), 16);
}

TEST(TagLookup, ARestoredStateIsLookedUpAgain) {
  TReaderOver r(u"<GroupNo/><CRC16/><Foo/>");
  TXMLParser& p = r.Start();
  const TXMLParserState groupNo = p.State();
  EXPECT_EQ(p.Tag(), xmlGroupNo);
  p.Next();
  const TXMLParserState crc = p.State();
  EXPECT_EQ(p.Tag(), xmlCRC16);
  p.Next();
  const TXMLParserState foo = p.State();

  p.SetState(groupNo);
  EXPECT_TRUE(p.IsStartTag(xmlGroupNo));
  p.SetState(crc);
  EXPECT_FALSE(p.IsStartTag(xmlGroupNo));
  EXPECT_EQ(p.Tag(), xmlCRC16);
  p.SetState(foo);
  EXPECT_EQ(ErrorText([&] { p.Tag(); }), "'Foo' unknown identifier");
  p.SetState(groupNo);
  EXPECT_EQ(p.XMLStartTag(), xmlGroupNo);
  // Reading on from a restored state finds the tags that follow it.
  p.Next();
  EXPECT_TRUE(p.IsStartTag(xmlCRC16));
}

TEST(TagLookup, ANewTextIsLookedUpAfresh) {
  TReaderOver first(u"<GroupNo/>");
  TReaderOver second(u"<CRC16/>");
  TXMLParser& p = first.Start();
  EXPECT_EQ(p.Tag(), xmlGroupNo);
  second.Start(p);
  EXPECT_EQ(p.Tag(), xmlCRC16);
}

}  // namespace
