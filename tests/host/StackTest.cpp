// The stack a conversion needs: the deepest nesting the library accepts, a
// parameter tree 49 levels deep inside a message, converts both ways on a
// thread with a stack of 64 KiB (four times that under AddressSanitizer,
// whose frames are larger); one level more fails at the bound there too.
#include <gtest/gtest.h>
#include <pthread.h>

#include <functional>
#include <string>

#include "HostOutcome.h"
#include "tests/compare/DeepTrees.h"

#if defined(__SANITIZE_ADDRESS__)
#define LORTEX_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define LORTEX_TEST_ASAN 1
#endif
#endif

namespace {

using namespace hosttest;
using lortexdigest::DeepTreePdu;
using lortexdigest::DeepTreeXml;

#if defined(LORTEX_TEST_ASAN)
constexpr std::size_t ConversionStack = 4 * 64 * 1024;
#else
constexpr std::size_t ConversionStack = 64 * 1024;
#endif

// Runs Work on a new thread with a stack of ConversionStack bytes.
void OnSmallStack(const std::function<void()>& Work) {
  pthread_attr_t attr;
  ASSERT_EQ(pthread_attr_init(&attr), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attr, ConversionStack), 0);
  pthread_t thread;
  auto run = [](void* Arg) -> void* {
    (*static_cast<const std::function<void()>*>(Arg))();
    return nullptr;
  };
  const int created =
      pthread_create(&thread, &attr, run, const_cast<std::function<void()>*>(&Work));
  pthread_attr_destroy(&attr);
  ASSERT_EQ(created, 0);
  pthread_join(thread, nullptr);
}

class ConversionStackTest : public HostTest {};

TEST_F(ConversionStackTest, DeepestAcceptedInputConvertsBothWaysOnASmallStack) {
  TCallOutcome pdu, xml, back, deeper, deeperPdu;
  OnSmallStack([&] {
    pdu = OutcomeOfXmlToPdu(DeepTreeXml(49));
    xml = OutcomeOfPduToXml(pdu.Bytes);
    back = OutcomeOfXmlToPdu(xml.Bytes);
    deeper = OutcomeOfXmlToPdu(DeepTreeXml(50));
  });
  ASSERT_EQ(pdu.Kind, LORTEX_NO_ERROR) << pdu.Message;
  EXPECT_EQ(xml.Kind, LORTEX_NO_ERROR) << xml.Message;
  EXPECT_EQ(back.Kind, LORTEX_NO_ERROR) << back.Message;
  EXPECT_EQ(back.Bytes, pdu.Bytes);
  EXPECT_EQ(deeper.Kind, LORTEX_XML_ERROR);
  EXPECT_EQ(deeper.Message, "\"T_ListOf_SML_Tree\" nested deeper than 100 levels");

  OnSmallStack([&] { deeperPdu = OutcomeOfPduToXml(DeepTreePdu(50)); });
  EXPECT_EQ(deeperPdu.Kind, LORTEX_PDU_ERROR);
  EXPECT_NE(deeperPdu.Message.find("\"T_ListOf_SML_Tree\" nested deeper than 100 levels"),
            std::string::npos)
      << deeperPdu.Message;
}

}  // namespace
