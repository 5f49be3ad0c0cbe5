// Element objects read through a reader take their memory from the reader's
// arena: a failure part-way through a message leaves none behind, the
// arena's memory is reused message after message, and elements made without
// an arena, or kept beyond a message, stay valid.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CommonSrc/SML/INFRA/ElementArena.h"
#include "MessageTestSupport.h"
#include "sml_types/_SML_TreePath.h"

namespace {

using namespace msgtest;

const std::string Example =
    FromHex("76 05 01 02 03 04 62 00 62 00 72 65 00 00 02 01 71 01 63 BB B5 00");

// A path of 3000 empty octet strings: more elements than one chunk holds.
std::string LongPathPdu() {
  return FromHex("FB 8B 08") + std::string(3000, '\x01');
}

TEST(ElementArena, AMessageLivesInTheArenaWhoseMemoryTheNextOneReuses) {
  TElementArena arena;
  const void* first = nullptr;
  {
    const auto message = MessageFromPdu(Example, &arena);
    EXPECT_GE(arena.LiveObjects(), 7u);  // the message, its six fields, the body
    first = message.get();
  }
  EXPECT_EQ(arena.LiveObjects(), 0u);
  for (int round = 0; round < 3; ++round) {
    arena.Recycle();
    const auto message =
        round == 1 ? MessageFromXml(PduToXml(Example), &arena) : MessageFromPdu(Example, &arena);
    EXPECT_EQ(message.get(), first);
    EXPECT_EQ(XmlToPdu(XmlOf(*message)), Example);
  }
  // A small message fits the arena's own first block.
  EXPECT_EQ(arena.Chunks(), 0u);
}

TEST(ElementArena, AFailurePartWayLeavesNoElementBehind) {
  TElementArena arena;
  const void* first = nullptr;
  {
    const auto message = MessageFromPdu(Example, &arena);
    first = message.get();
  }
  // Every shorter block fails at another byte, after another part of the
  // tree has been built.
  for (std::size_t n = 1; n < Example.size(); ++n) {
    arena.Recycle();
    EXPECT_THROW(MessageFromPdu(Example.substr(0, n), &arena), EPduError) << n;
    EXPECT_EQ(arena.LiveObjects(), 0u) << n;
  }
  // In XML the CRC fails its range after the body has been read.
  arena.Recycle();
  EXPECT_THROW(MessageFromXml(MessageXml("<CloseResponse>\n</CloseResponse>", 70000), &arena),
               std::runtime_error);
  EXPECT_EQ(arena.LiveObjects(), 0u);
  arena.Recycle();
  const auto message = MessageFromPdu(Example, &arena);
  EXPECT_EQ(message.get(), first);
}

TEST(ElementArena, GrowsByChunksAndKeepsThemForTheNextUse) {
  TElementArena arena;
  const std::string bytes = LongPathPdu();
  std::size_t chunks = 0;
  for (int round = 0; round < 2; ++round) {
    arena.Recycle();
    TStringWrapper reader(bytes);
    reader.Arena = &arena;
    const auto path = T_SML_TreePath::CreateFromPduStr(xmlParameterTreePath, reader);
    ASSERT_EQ(path->Elements.size(), 3000u);
    EXPECT_EQ(arena.LiveObjects(), 3001u);
    if (round == 0) chunks = arena.Chunks();
    EXPECT_GT(arena.Chunks(), 1u);
    EXPECT_EQ(arena.Chunks(), chunks);
  }
}

TEST(ElementArena, ElementsMadeWithoutAnArenaUseTheHeap) {
  TElementArena arena;
  // Default objects, and elements read through a reader without an arena.
  auto made = T_OctetString::Create(xmlServerId);
  auto read = MessageFromPdu(Example);
  const auto inArena = MessageFromPdu(Example, &arena);
  const std::size_t live = arena.LiveObjects();
  EXPECT_GE(live, 7u);
  made.reset();
  read.reset();
  EXPECT_EQ(arena.LiveObjects(), live);
  // Heap elements outlive every arena.
  made = T_OctetString::Create(xmlServerId);
  made->Value = "heap";
  {
    TElementArena other;
    EXPECT_EQ(MessageFromPdu(Example, &other)->CRC16->Value, 0xBBB5);
    EXPECT_EQ(other.LiveObjects(), 0u);
  }
  EXPECT_EQ(made->Value, "heap");
}

TEST(ElementArena, AnElementKeptBeyondItsMessageKeepsItsMemory) {
  TElementArena arena;
  auto kept = MessageFromPdu(Example, &arena);
  kept->TransactionId->Value = "kept";
  const std::size_t live = arena.LiveObjects();
  // Not recycled while an element lives: new elements lie elsewhere.
  arena.Recycle();
  {
    const auto message = MessageFromPdu(Example, &arena);
    EXPECT_NE(message.get(), kept.get());
    EXPECT_EQ(arena.LiveObjects(), 2 * live);
  }
  EXPECT_EQ(kept->TransactionId->Value, "kept");
  kept.reset();
  EXPECT_EQ(arena.LiveObjects(), 0u);
}

TEST(ElementArena, TwoReadersWithTwoArenasShareNothing) {
  TElementArena first, second;
  const auto a = MessageFromPdu(Example, &first);
  const auto b = MessageFromXml(PduToXml(Example), &second);
  EXPECT_EQ(first.LiveObjects(), second.LiveObjects());
  EXPECT_EQ(XmlOf(*a), XmlOf(*b));
}

}  // namespace
