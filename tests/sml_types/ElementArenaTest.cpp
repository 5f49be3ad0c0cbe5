// Element objects take their memory from the arena of the scope they are made
// in: a failure part-way through a message leaves none behind, the arena's
// memory is reused message after message, and elements made outside every
// scope, or kept beyond one, stay valid.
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
    const TElementArena::TScope scope(arena);
    const auto message = MessageFromPdu(Example);
    EXPECT_GE(arena.LiveObjects(), 7u);  // the message, its six fields, the body
    first = message.get();
  }
  EXPECT_EQ(arena.LiveObjects(), 0u);
  for (int round = 0; round < 3; ++round) {
    const TElementArena::TScope scope(arena);
    const auto message = MessageFromPdu(Example);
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
    const TElementArena::TScope scope(arena);
    first = MessageFromPdu(Example).get();
  }
  // Every shorter block fails at another byte, after another part of the
  // tree has been built.
  for (std::size_t n = 1; n < Example.size(); ++n) {
    const TElementArena::TScope scope(arena);
    EXPECT_THROW(MessageFromPdu(Example.substr(0, n)), EPduError) << n;
    EXPECT_EQ(arena.LiveObjects(), 0u) << n;
  }
  {
    // In XML the CRC fails its range after the body has been read.
    const TElementArena::TScope scope(arena);
    EXPECT_THROW(MessageFromXml(MessageXml("<CloseResponse>\n</CloseResponse>", 70000)),
                 std::runtime_error);
    EXPECT_EQ(arena.LiveObjects(), 0u);
  }
  const TElementArena::TScope scope(arena);
  EXPECT_EQ(MessageFromPdu(Example).get(), first);
}

TEST(ElementArena, GrowsByChunksAndKeepsThemForTheNextUse) {
  TElementArena arena;
  const std::string bytes = LongPathPdu();
  std::size_t chunks = 0;
  for (int round = 0; round < 2; ++round) {
    const TElementArena::TScope scope(arena);
    TStringWrapper reader(bytes);
    const auto path = T_SML_TreePath::CreateFromPduStr(xmlParameterTreePath, reader);
    ASSERT_EQ(path->Elements.size(), 3000u);
    EXPECT_EQ(arena.LiveObjects(), 3001u);
    if (round == 0) chunks = arena.Chunks();
    EXPECT_GT(arena.Chunks(), 1u);
    EXPECT_EQ(arena.Chunks(), chunks);
  }
}

TEST(ElementArena, ElementsMadeOutsideEveryScopeUseTheHeap) {
  auto before = T_OctetString::Create(xmlServerId);
  {
    TElementArena arena;
    const TElementArena::TScope scope(arena);
    const auto inside = T_OctetString::Create(xmlServerId);
    EXPECT_EQ(arena.LiveObjects(), 1u);
    // A heap element deleted inside a scope goes back to the heap.
    before.reset();
    EXPECT_EQ(arena.LiveObjects(), 1u);
    before = T_OctetString::Create(xmlServerId);
    EXPECT_EQ(arena.LiveObjects(), 2u);
    before.reset();
  }
  // No scope, no arena: the heap again; the element outlives every arena.
  before = T_OctetString::Create(xmlServerId);
  before->Value = "heap";
  TElementArena later;
  EXPECT_EQ(later.LiveObjects(), 0u);
  EXPECT_EQ(before->Value, "heap");
}

TEST(ElementArena, AnElementKeptBeyondItsScopeKeepsItsMemory) {
  TElementArena arena;
  std::unique_ptr<T_OctetString> kept;
  {
    const TElementArena::TScope scope(arena);
    kept = T_OctetString::Create(xmlServerId);
    kept->Value = "kept";
  }
  EXPECT_EQ(arena.LiveObjects(), 1u);
  {
    // Not reset while the element lives: new elements lie elsewhere.
    const TElementArena::TScope scope(arena);
    const auto message = MessageFromPdu(Example);
    EXPECT_EQ(kept->Value, "kept");
  }
  EXPECT_EQ(kept->Value, "kept");
  kept.reset();
  EXPECT_EQ(arena.LiveObjects(), 0u);
}

TEST(ElementArena, ScopesNest) {
  TElementArena outer;
  TElementArena inner;
  const TElementArena::TScope outerScope(outer);
  const auto a = T_OctetString::Create(xmlServerId);
  {
    const TElementArena::TScope innerScope(inner);
    const auto b = T_OctetString::Create(xmlServerId);
    EXPECT_EQ(inner.LiveObjects(), 1u);
    EXPECT_EQ(outer.LiveObjects(), 1u);
  }
  const auto c = T_OctetString::Create(xmlServerId);
  EXPECT_EQ(inner.LiveObjects(), 0u);
  EXPECT_EQ(outer.LiveObjects(), 2u);
}

}  // namespace
