// The nesting bound, on a thread with a 256 KiB stack: input nested a hundred
// thousand levels deep fails cleanly in both forms with the text naming the
// class whose level is too deep, the deepest accepted input still converts in
// both directions, and a failure leaves the bound as it was. The stack that
// the deepest conversion uses is measured.
#include <gtest/gtest.h>
#include <pthread.h>

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "CommonSrc/SML/INFRA/Nesting.h"
#include "CompositeTestSupport.h"
#include "sml_types/_SML_Tree.h"

namespace {

using namespace comptest;

constexpr std::size_t SmallStack = 256 * 1024;
constexpr int HugeDepth = 100000;

// ---------------------------------------------------------------------------
// A thread with a small stack that measures how much of it was used

constexpr uint8_t Paint = 0xA5;

// Fills the stack from Low up to a little below this function's own frame.
__attribute__((noinline, no_sanitize_address)) void PaintStack(uint8_t* Low) {
  auto* high = static_cast<uint8_t*>(__builtin_frame_address(0)) - 1024;
  for (volatile uint8_t* p = Low; p < high; ++p) *p = Paint;
}

// The lowest address above Low that no longer holds the paint.
__attribute__((noinline, no_sanitize_address)) uint8_t* LowestTouched(uint8_t* Low, uint8_t* High) {
  volatile uint8_t* p = Low;
  while (p < High && *p == Paint) ++p;
  return const_cast<uint8_t*>(p);
}

struct TThreadRun {
  const std::function<void()>* Work;
  std::string Escaped;  // what escaped from Work, if anything
  std::size_t Used = 0;
};

void* ThreadMain(void* Arg) {
  auto& run = *static_cast<TThreadRun*>(Arg);
  void* stackLow = nullptr;
#if defined(__GLIBC__)
  // Only glibc tells a thread where its stack lies; elsewhere nothing is measured.
  pthread_attr_t attr;
  std::size_t stackSize = 0;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    pthread_attr_getstack(&attr, &stackLow, &stackSize);
    pthread_attr_destroy(&attr);
  }
#endif
  auto* low = static_cast<uint8_t*>(stackLow);
  auto* top = static_cast<uint8_t*>(__builtin_frame_address(0));
  if (low) PaintStack(low);
  try {
    (*run.Work)();
  } catch (const std::exception& e) {
    run.Escaped = e.what();
  } catch (...) {
    run.Escaped = "unknown exception";
  }
  if (low) run.Used = static_cast<std::size_t>(top - LowestTouched(low, top));
  return nullptr;
}

// Runs Work on a new thread whose stack holds StackSize bytes; returns the
// bytes of that stack Work used.
std::size_t RunOnSmallStack(const std::function<void()>& Work, std::size_t StackSize = SmallStack) {
  TThreadRun run{&Work, {}, 0};
  pthread_attr_t attr;
  EXPECT_EQ(pthread_attr_init(&attr), 0);
  EXPECT_EQ(pthread_attr_setstacksize(&attr, StackSize), 0);
  pthread_t thread;
  const int created = pthread_create(&thread, &attr, ThreadMain, &run);
  pthread_attr_destroy(&attr);
  EXPECT_EQ(created, 0);
  if (created == 0) pthread_join(thread, nullptr);
  EXPECT_EQ(run.Escaped, "");
  return run.Used;
}

// ---------------------------------------------------------------------------
// Deep input

std::string Repeat(const std::string& Unit, int Times) {
  std::string out;
  out.reserve(Unit.size() * static_cast<std::size_t>(Times));
  for (int i = 0; i < Times; ++i) out += Unit;
  return out;
}

// In each tree of a chain an empty name, no value and a child list of one;
// its PDU form is four bytes, so tree k (from 0) begins at byte 4k.
const std::string TreeOpenPdu = FromHex("73 01 01 71");
const std::string TreeOpenXml = "<_SML_Tree><ParameterName Value=\"\"/><ChildList Qty=\"1\">";
const std::string TreeCloseXml = "</ChildList></_SML_Tree>";
// The innermost tree: an empty child list.
const std::string LeafPdu = FromHex("73 01 01 70");
const std::string LeafXml =
    "<_SML_Tree><ParameterName Value=\"\"/><ChildList Qty=\"0\"></ChildList></_SML_Tree>";

// Every tree and every child list is one level, so a chain of Trees trees
// ending in an empty child list is 2 * Trees levels deep.
std::string ChainPdu(int Trees) {
  return Repeat(TreeOpenPdu, Trees - 1) + LeafPdu;
}
std::string ChainXml(int Trees) {
  return Repeat(TreeOpenXml, Trees - 1) + LeafXml + Repeat(TreeCloseXml, Trees - 1);
}
// The chain as the XML writer writes it.
std::string WrittenChainXml(int Trees) {
  std::string open, close;
  for (int k = 0; k < Trees; ++k) {
    const std::string in(4 * static_cast<std::size_t>(k), ' ');
    const char* qty = k + 1 < Trees ? "1" : "0";
    open += in + "<_SML_Tree>\r\n" + in + "  <ParameterName Value=\"\" />\r\n" + in +
            "  <ChildList Qty = \"" + qty + "\" >\r\n";
    close = in + "  </ChildList>\r\n" + in + "</_SML_Tree>\r\n" + close;
  }
  return open + close;
}

const int DeepestTrees = MaxNesting / 2;

TEST(Nesting, BoundIsAHundredLevels) {
  EXPECT_EQ(MaxNesting, 100);
}

// Reads the deepest accepted chain in both forms and writes it back, all on
// the calling thread.
void ConvertDeepestChain() {
  const std::string pdu = ChainPdu(DeepestTrees);
  const std::string written = WrittenChainXml(DeepestTrees);
  // PDU -> object -> XML -> object -> PDU.
  auto fromPdu = FromPdu<T_SML_Tree>(xml_SML_Tree, pdu);
  const std::string xml = XmlOf(*fromPdu);
  EXPECT_EQ(xml, written);
  auto fromXml = FromXml<T_SML_Tree>(xml_SML_Tree, xml);
  EXPECT_EQ(PduOf(*fromXml), pdu);
  // The compact XML of the same chain.
  auto compact = FromXml<T_SML_Tree>(xml_SML_Tree, ChainXml(DeepestTrees));
  EXPECT_EQ(PduOf(*compact), pdu);
  EXPECT_EQ(XmlOf(*compact), written);
}

TEST(Nesting, DeepestAcceptedInputConvertsInBothDirectionsOnASmallStack) {
  RunOnSmallStack(ConvertDeepestChain);
}

struct TDeepCase {
  const char* Name;
  TOutcome (*ReadPdu)(TXMLId, std::string_view);
  TOutcome (*ReadXml)(TXMLId, std::string_view);
  TXMLId Id;
  std::string Pdu;
  std::string Xml;
  const char* TooDeep;  // the class whose level is too deep
  int64_t Index;        // the bytes consumed before that level began
};

std::string TooDeepText(const char* Class) {
  return std::string("\"") + Class + "\" nested deeper than 100 levels";
}

TEST(Nesting, TooDeepInputFailsCleanlyOnASmallStack) {
  const TDeepCase cases[] = {
      {"a hundred thousand trees", PduReadOutcome<T_SML_Tree>, XmlReadOutcome<T_SML_Tree>,
       xml_SML_Tree, Repeat(TreeOpenPdu, HugeDepth), Repeat(TreeOpenXml, HugeDepth), "T_SML_Tree",
       4 * DeepestTrees},
      // Starting with the list, the list's level is the one too deep.
      {"a hundred thousand child lists", PduReadOutcome<T_ListOf_SML_Tree>,
       XmlReadOutcome<T_ListOf_SML_Tree>, xmlChildList, Repeat(FromHex("71 73 01 01"), HugeDepth),
       "<ChildList Qty=\"1\">" +
           Repeat("<_SML_Tree><ParameterName Value=\"\"/><ChildList Qty=\"1\">", HugeDepth),
       "T_ListOf_SML_Tree", 4 * DeepestTrees},
      // One tree more than the deepest accepted chain.
      {"one tree too many", PduReadOutcome<T_SML_Tree>, XmlReadOutcome<T_SML_Tree>, xml_SML_Tree,
       ChainPdu(DeepestTrees + 1), ChainXml(DeepestTrees + 1), "T_SML_Tree", 4 * DeepestTrees},
      // The innermost tree's value choice is the hundredth level, its value the
      // hundred and first.
      {"a value too deep", PduReadOutcome<T_SML_Tree>, XmlReadOutcome<T_SML_Tree>, xml_SML_Tree,
       Repeat(TreeOpenPdu, DeepestTrees - 1) + FromHex("73 01 72 62 01 62 05 70"),
       Repeat(TreeOpenXml, DeepestTrees - 1) +
           "<_SML_Tree><ParameterName Value=\"\"/><ParameterValue><SMLValue>"
           "<UnsignedValue Value=\"5\"/></SMLValue></ParameterValue></_SML_Tree>" +
           Repeat(TreeCloseXml, DeepestTrees - 1),
       "T_SML_Value", 4 * DeepestTrees - 4 + 5},
      {"a time too deep", PduReadOutcome<T_SML_Tree>, XmlReadOutcome<T_SML_Tree>, xml_SML_Tree,
       Repeat(TreeOpenPdu, DeepestTrees - 1) + FromHex("73 01 72 62 04 72 62 01 62 05 70"),
       Repeat(TreeOpenXml, DeepestTrees - 1) +
           "<_SML_Tree><ParameterName Value=\"\"/><ParameterValue><SMLTime>"
           "<SecIndex Value=\"5\"/></SMLTime></ParameterValue></_SML_Tree>" +
           Repeat(TreeCloseXml, DeepestTrees - 1),
       "T_SML_Time", 4 * DeepestTrees - 4 + 5},
  };
  RunOnSmallStack([&] {
    for (const TDeepCase& c : cases) {
      SCOPED_TRACE(c.Name);
      EXPECT_EQ(c.ReadPdu(c.Id, c.Pdu), PduError(TooDeepText(c.TooDeep), c.Index));
      // From XML it is a reader error, without a byte index.
      EXPECT_EQ(c.ReadXml(c.Id, c.Xml), Plain(TooDeepText(c.TooDeep)));
    }
    // Each failure has left the bound as it was: the deepest accepted chain
    // still converts on this thread.
    ConvertDeepestChain();
  });
}

// One level less deep than each failing input above is accepted: the bound
// is exactly a hundred levels.
TEST(Nesting, TheHundredthLevelIsAccepted) {
  RunOnSmallStack([] {
    // A value at level 99 under a choice at level 98.
    const std::string pdu =
        Repeat(TreeOpenPdu, DeepestTrees - 2) + FromHex("73 01 72 62 01 62 05 71") + LeafPdu;
    const auto tree = FromPdu<T_SML_Tree>(xml_SML_Tree, pdu);
    EXPECT_EQ(PduOf(*FromXml<T_SML_Tree>(xml_SML_Tree, XmlOf(*tree))), pdu);
    // A child list at level 100 that starts the chain of lists.
    const std::string lists =
        Repeat(FromHex("71 73 01 01"), DeepestTrees - 1) + FromHex("71 73 01 01 01");
    EXPECT_EQ(PduReadOutcome<T_ListOf_SML_Tree>(xmlChildList, lists), NoFailure());
  });
}

TEST(Nesting, StackUsePerLevel) {
#if !defined(__GLIBC__)
  GTEST_SKIP() << "the stack is measured only where glibc reports a thread's stack";
#endif
  const std::size_t shallow = RunOnSmallStack([] {
    const std::string pdu = ChainPdu(1);
    auto tree = FromPdu<T_SML_Tree>(xml_SML_Tree, pdu);
    auto again = FromXml<T_SML_Tree>(xml_SML_Tree, XmlOf(*tree));
    EXPECT_EQ(PduOf(*again), pdu);
  });
  const std::size_t deep = RunOnSmallStack(ConvertDeepestChain);
  const std::size_t failing = RunOnSmallStack([] {
    EXPECT_EQ(PduReadOutcome<T_SML_Tree>(xml_SML_Tree, Repeat(TreeOpenPdu, HugeDepth)).Kind,
              TOutcome::okPdu);
    EXPECT_EQ(XmlReadOutcome<T_SML_Tree>(xml_SML_Tree, Repeat(TreeOpenXml, HugeDepth)).Kind,
              TOutcome::okPlain);
  });
  ASSERT_GT(deep, shallow);
  const double perLevel = static_cast<double>(deep - shallow) / (MaxNesting - 2);
  std::printf(
      "[ stack    ] %zu bytes for 2 levels, %zu for %d, %zu failing at %d: %.0f bytes a "
      "level of the %zu available\n",
      shallow, deep, MaxNesting, failing, MaxNesting + 1, perLevel, SmallStack);
  RecordProperty("StackBytesPerLevel", static_cast<int>(perLevel));
  // The bound must leave room on the small stack.
  EXPECT_LT(deep, SmallStack * 3 / 4);
  EXPECT_LT(failing, SmallStack * 3 / 4);
}

}  // namespace
