#include "bench/Generator.h"

#include <array>
#include <stdexcept>
#include <string_view>

#include "bench/Random.h"
#include "library/lortex.h"
#include "support/Hex.h"

namespace bench {
namespace {

std::string HexBytes(TRandom& Random, int Count) {
  std::string out;
  for (int i = 0; i < Count; ++i) out.append(&Hex::Pairs[2 * (Random.Next() & 0xFF)], 2);
  return out;
}

// The XML of one message, written compactly; the canonical form comes from
// the library itself.
class TMessageXml {
 public:
  // Each += returns the string itself, so the nested parentheses append in place without building
  // temporary strings.
  void Open(std::string_view Tag) { (((FText += '<') += Tag) += '>'); }
  void Close(std::string_view Tag) { (((FText += "</") += Tag) += '>'); }
  // Text goes into the attribute unescaped, so it must not contain quotes, ampersands or angle
  // brackets.
  void Value(std::string_view Tag, std::string_view Text) {
    ((((FText += '<') += Tag) += " Value=\"") += Text) += "\"/>";
  }
  void Number(std::string_view Tag, int64_t N) { Value(Tag, std::to_string(N)); }
  void Hex(std::string_view Tag, std::string_view Digits) {
    Value(Tag, "0x" + std::string(Digits));
  }
  // Leaves the element open: the caller writes exactly Qty children and then calls Close with the
  // same tag.
  void List(std::string_view Tag, int Qty) {
    ((((FText += '<') += Tag) += " Qty=\"") += std::to_string(Qty)) += "\">";
  }
  void SecIndex(std::string_view Tag, int64_t Seconds) {
    Open(Tag);
    Number("SecIndex", Seconds);
    Close(Tag);
  }
  std::string& Text() { return FText; }

 private:
  std::string FText;
};

// Obis holds bare hex digits, as Hex expects. Unit also decides in PeriodEntry whether the value
// is signed.
struct TChannel {
  const char* Obis;
  int Unit;
  int Scaler;
};

// Energy and power registers of a three-phase meter.
constexpr std::array<TChannel, 12> Channels = {{{"0100010800FF", 30, -1},
                                                {"0100020800FF", 30, -1},
                                                {"0100010801FF", 30, -1},
                                                {"0100010802FF", 30, -1},
                                                {"0100030800FF", 32, -1},
                                                {"0100040800FF", 32, -1},
                                                {"0100100700FF", 27, 0},
                                                {"0100240700FF", 27, 0},
                                                {"0100380700FF", 27, 0},
                                                {"01004C0700FF", 27, 0},
                                                {"0100200700FF", 35, -1},
                                                {"01000E0700FF", 44, -2}}};

// One writer serves one block. Transaction numbers follow the order in which messages are made,
// which need not be their order in the block.
class TBlockWriter {
 public:
  // The fixed seed and start time, 94608000 seconds, make each new writer produce the same
  // sequence for the same calls.
  TBlockWriter() : FRandom(20240917), FTime(86400 * 365 * 3) {}

  std::string OpenResponse() {
    TMessageXml x;
    Begin(x, "OpenResponse");
    x.Value("ReqFileId", "\\RF" + std::to_string(FTime));
    x.Hex("ServerId", ServerId);
    x.SecIndex("RefTime", FTime);
    x.Number("SMLVersion", 1);
    return End(x, "OpenResponse");
  }

  std::string CloseResponse() {
    TMessageXml x;
    Begin(x, "CloseResponse");
    return End(x, "CloseResponse");
  }

  // One period of a load profile: a value for each of several channels.
  std::string ProfileListResponse() {
    TMessageXml x;
    // The clock moves before anything is written, by the same 900 seconds that RegPeriod states,
    // so the first profile after construction has ValTime 94608900.
    FTime += 900;
    Begin(x, "GetProfileListResponse");
    x.Hex("ServerId", ServerId);
    x.SecIndex("ActTime", FTime + FRandom.Between(0, 30));
    x.Number("RegPeriod", 900);
    x.List("ParameterTreePath", 1);
    x.Hex("_OctetString", "8181C78610FF");
    x.Close("ParameterTreePath");
    x.SecIndex("ValTime", FTime);
    // About three in four messages carry the fixed status; the others draw a value of up to 24
    // bits, which varies the encoded length.
    x.Number("Status", FRandom.OneIn(4) ? FRandom.Between(0, 0xFFFFFF) : 0x000202);
    // The upper bound equals the size of Channels, since the loop below indexes that array
    // directly. Change the two together.
    const int entries = static_cast<int>(FRandom.Between(4, 12));
    x.List("PeriodList", entries);
    for (int i = 0; i < entries; ++i) PeriodEntry(x, "_SML_PeriodEntry", Channels[i]);
    x.Close("PeriodList");
    if (FRandom.OneIn(3)) x.Hex("PeriodSignature", HexBytes(FRandom, 48));
    return End(x, "GetProfileListResponse");
  }

  // The parameters of a device, as a tree three to four levels deep.
  std::string ProcParameterResponse() {
    TMessageXml x;
    Begin(x, "GetProcParameterResponse");
    x.Hex("ServerId", ServerId);
    x.List("ParameterTreePath", 1);
    x.Hex("_OctetString", "8181C78203FF");
    x.Close("ParameterTreePath");
    Tree(x, "ParameterTree", static_cast<int>(FRandom.Between(3, 4)));
    return End(x, "GetProcParameterResponse");
  }

 private:
  static constexpr const char* ServerId = "0A01454D480000B1E2F3";

  // Leaves the message, MessageBody and Body elements open. End must follow with the same Body
  // name to close them in reverse order.
  void Begin(TMessageXml& x, std::string_view Body) {
    x.Open("_SML_Message");
    x.Value("TransactionId", "\\T" + std::to_string(++FTransaction));
    x.Number("GroupNo", 0);
    x.Number("AbortOnError", 0);
    x.Open("MessageBody");
    x.Open(Body);
  }
  std::string End(TMessageXml& x, std::string_view Body) {
    x.Close(Body);
    x.Close("MessageBody");
    x.Number("CRC16", 0);  // computed by the library
    x.Text() += "<EndOfSMlMessage/>";
    x.Close("_SML_Message");
    // Text() returns a reference, so a plain return would copy; the move hands over the string and
    // leaves x unfit for further use.
    return std::move(x.Text());
  }

  void PeriodEntry(TMessageXml& x, std::string_view Tag, const TChannel& c) {
    x.Open(Tag);
    x.Hex("ObjName", c.Obis);
    x.Number("SMLUnit", c.Unit);
    x.Number("Scaler", c.Scaler);
    x.Open("Value");
    // Unit 27 gets signed values around zero. The others reach 4000000000, which exceeds a signed
    // 32-bit integer but fits an unsigned one.
    if (c.Unit == 27)
      x.Number("IntegerValue", FRandom.Between(-50000, 50000));
    else
      x.Number("UnsignedValue", FRandom.Between(0, 4000000000));
    x.Close("Value");
    if (FRandom.OneIn(8)) x.Hex("ValueSignature", HexBytes(FRandom, 24));
    x.Close(Tag);
  }

  void LeafValue(TMessageXml& x) {
    x.Open("ParameterValue");
    // One draw picks among six equally likely forms; default stands for 5.
    switch (FRandom.Between(0, 5)) {
      case 0:
        x.Open("SMLValue");
        x.Value("OctetStringValue", "\\FW-" + std::to_string(FRandom.Between(100, 999)));
        x.Close("SMLValue");
        break;
      case 1:
        x.Open("SMLValue");
        x.Value("BooleanValue", FRandom.OneIn(2) ? "01" : "00");
        x.Close("SMLValue");
        break;
      case 2:
        x.Open("SMLValue");
        x.Number("IntegerValue", FRandom.Between(-1000, 1000));
        x.Close("SMLValue");
        break;
      case 3:
        x.SecIndex("SMLTime", FTime - FRandom.Between(0, 86400));
        break;
      case 4:
        // The bound 11 is the last index of Channels and must follow its size.
        PeriodEntry(x, "SMLPeriodEntry", Channels[FRandom.Between(0, 11)]);
        break;
      default:
        x.Open("SMLValue");
        x.Number("UnsignedValue", FRandom.Between(0, 100000));
        x.Close("SMLValue");
        break;
    }
    x.Close("ParameterValue");
  }

  // Depth counts the levels left, including this node. Each inner node has two to four children,
  // so depth 3 gives 7 to 21 nodes and depth 4 gives 15 to 85.
  void Tree(TMessageXml& x, std::string_view Tag, int Depth) {
    x.Open(Tag);
    x.Hex("ParameterName", "8181C7" + HexBytes(FRandom, 3));
    // A node on the last level always has a value, and the short circuit then spends no draw on
    // OneIn; an inner node has one in about a quarter of cases, besides its children.
    if (Depth <= 1 || FRandom.OneIn(4)) LeafValue(x);
    if (Depth > 1) {
      const int children = static_cast<int>(FRandom.Between(2, 4));
      x.List("ChildList", children);
      for (int i = 0; i < children; ++i) Tree(x, "_SML_Tree", Depth - 1);
      x.Close("ChildList");
    }
    x.Close(Tag);
  }

  TRandom FRandom;
  int64_t FTime;
  int64_t FTransaction = 0;
};

std::string Take(const TLortexApi& Api, TLortexBuffer& Buffer) {
  const uint8_t* data = Api.LortexBufferData(Buffer);
  std::string out(reinterpret_cast<const char*>(data), data ? Api.LortexBufferSize(Buffer) : 0);
  Api.LortexReleaseBuffer(&Buffer);
  return out;
}

std::string ToPdu(const TLortexApi& Api, const std::string& Xml) {
  TLortexBuffer buffer = nullptr;
  TLortexStatus status{};
  Api.XmlToPdu(Xml.c_str(), &buffer, &status);
  if (status.ErrorKind != LORTEX_NO_ERROR)
    throw std::runtime_error("generated XML fails: " + std::string(status.ErrorMessage));
  return Take(Api, buffer);
}

TBlock Complete(const TLortexApi& Api, std::string Pdu, std::size_t Messages) {
  TLortexBuffer buffer = nullptr;
  TLortexStatus status{};
  Api.PduToXml(reinterpret_cast<const uint8_t*>(Pdu.data()), static_cast<int32_t>(Pdu.size()),
               &buffer, &status);
  if (status.ErrorKind != LORTEX_NO_ERROR)
    throw std::runtime_error("generated PDU fails: " + std::string(status.ErrorMessage));
  return {std::move(Pdu), Take(Api, buffer), Messages};
}

}  // namespace

TBlock ExampleMessage(const TLortexApi& Api) {
  static constexpr uint8_t Example[] = {0x76, 0x05, 0x01, 0x02, 0x03, 0x04, 0x62, 0x00,
                                        0x62, 0x00, 0x72, 0x65, 0x00, 0x00, 0x02, 0x01,
                                        0x71, 0x01, 0x63, 0xBB, 0xB5, 0x00};
  return Complete(Api, std::string(reinterpret_cast<const char*>(Example), sizeof Example), 1);
}

TBlock GenerateBlock(std::size_t MinPduBytes, const TLortexApi& Api) {
  TBlockWriter writer;
  std::string pdu = ToPdu(Api, writer.OpenResponse());
  const std::string close = ToPdu(Api, writer.CloseResponse());
  std::size_t messages = 2;
  // Eight profile periods to one parameter read-out.
  for (int n = 0; pdu.size() + close.size() < MinPduBytes; ++n, ++messages)
    pdu += ToPdu(Api, n % 9 == 8 ? writer.ProcParameterResponse() : writer.ProfileListResponse());
  return Complete(Api, pdu + close, messages);
}

}  // namespace bench
