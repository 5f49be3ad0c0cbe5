// ClassOf<T>: the one class object of each element class, creating elements of
// that class.
#include <gtest/gtest.h>

#include <string>

#include "ElementTestSupport.h"

namespace {

using namespace elemtest;

// A second class from the same octet string template, differing from TProbeOctets only in type and
// name, so that the tests can show the two are told apart.
class TOtherOctets final : public TOctetStringType<TOtherOctets> {
 public:
  using TOctetStringType::TOctetStringType;
  static constexpr const char* Name = "T_OtherOctets";
};

TEST(ClassOf, IsOnePerClassAndNamesIt) {
  // Addresses are compared, not contents: a class object stands for its class by identity.
  EXPECT_EQ(&ClassOf<TProbeOctets>, &ClassOf<TProbeOctets>);
  EXPECT_NE(&ClassOf<TProbeOctets>, &ClassOf<TOtherOctets>);
  EXPECT_STREQ(ClassOf<TProbeOctets>.Name, "T_ProbeOctets");
  EXPECT_FALSE(ClassOf<TProbeOctets>.IsChoice);
}

TEST(ClassOf, CreatesElementsOfItsClassInEveryWay) {
  // Calls go through the base reference, so only the object behind it decides which class is
  // created. The dynamic_casts below confirm the result.
  const TBaseClass& handle = ClassOf<TProbeOctets>;

  auto created = handle.Create(xmlServerId);
  ASSERT_NE(dynamic_cast<TProbeOctets*>(created.get()), nullptr);
  EXPECT_EQ(created->XMLId, xmlServerId);
  EXPECT_TRUE(created->StrForValue.empty());
  EXPECT_FALSE(created->Optional);
  EXPECT_STREQ(created->ClassName(), "T_ProbeOctets");

  // The length in the first byte includes that byte, so 02 announces a single value byte, 0x41,
  // which is "A".
  const std::string bytes = FromHex("02 41");
  TStringWrapper reader(bytes);
  auto fromPdu = handle.CreateFromPduStr(xmlUserName, reader);
  ASSERT_NE(dynamic_cast<TProbeOctets*>(fromPdu.get()), nullptr);
  EXPECT_EQ(fromPdu->XMLId, xmlUserName);
  EXPECT_EQ(static_cast<TProbeOctets&>(*fromPdu).Value, "A");

  // The backslash marks the text form and is not part of the value.
  TXmlSnippet xml(R"(<PassWord Value="\pw" />)");
  auto fromXml = handle.CreateFromXml(xmlPassWord, xml.Parser);
  ASSERT_NE(dynamic_cast<TProbeOctets*>(fromXml.get()), nullptr);
  EXPECT_EQ(fromXml->XMLId, xmlPassWord);
  EXPECT_FALSE(fromXml->Optional);
  EXPECT_EQ(static_cast<TProbeOctets&>(*fromXml).Value, "pw");
}

TEST(ClassOf, TellsWhetherAnElementIsOfItsClass) {
  auto octets = TProbeOctets::Create(xmlServerId);
  auto other = TOtherOctets::Create(xmlServerId);
  // An element that is no octet string at all, beside the sibling class.
  const TProbe probe(xmlServerId);
  EXPECT_TRUE(ClassOf<TProbeOctets>.IsInstance(*octets));
  EXPECT_FALSE(ClassOf<TProbeOctets>.IsInstance(*other));
  EXPECT_FALSE(ClassOf<TProbeOctets>.IsInstance(probe));
}

}  // namespace
