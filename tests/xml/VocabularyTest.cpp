#include <gtest/gtest.h>

#include "xml/XMLParser.h"

TEST(Vocabulary, TagTextIsMemberNameLessXml) {
  EXPECT_STREQ(XMLIdToStr[xmlNull], "Null");
  EXPECT_STREQ(XMLIdToStr[xmlLed], "Led");
  EXPECT_STREQ(XMLIdToStr[xmlValue_pA], "Value_pA");
  EXPECT_STREQ(XMLIdToStr[xmlEndOfSMlMessage], "EndOfSMlMessage");
}
