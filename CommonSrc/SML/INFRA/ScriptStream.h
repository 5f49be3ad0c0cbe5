#pragma once
// The XML writer: whole lines, indented two blanks a level, ended by CR LF.
// It is only ever given ASCII, so it keeps its text as 8-bit characters.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "CommonSrc/SML/INFRA/ByteBuffer.h"

class TScriptStream {
 public:
  // The text keeps at most Limit bytes: the bytes beyond are only counted,
  // in Size, and the text keeps what it held when the limit was reached.
  explicit TScriptStream(std::size_t Limit = SIZE_MAX) : FLimit(Limit) {}

  void Emit(std::string_view s) {
    char* p = Room(s.size());
    if (!p) return;
    if (!s.empty()) std::memcpy(p, s.data(), s.size());
    FBuffer.Commit(s.size());
  }
  // The pieces (string literals or views), none or more, one after the
  // other, and a line end, with one check of the room; a template, so that a
  // literal's length is known when it is compiled and its copy costs a move
  // or two.
  template <class... Pieces>
  void EmitLn(const Pieces&... pieces) {
    const std::size_t length = (PieceSize(pieces) + ... + 2);
    if (char* p = Room(length)) {
      ((Copy(p, PieceData(pieces), PieceSize(pieces)), p += PieceSize(pieces)), ...);
      p[0] = '\r';
      p[1] = '\n';
      FBuffer.Commit(length);
    }
    LineNotEmpty = false;
  }
  // The two upper-case hex digits of each byte, on the current line.
  void EmitHex(std::string_view Bytes);

  // A whole line written in place, for the element writers: BeginLine makes
  // room for the indentation and at most MaxText bytes after it (the line's
  // text and its CR LF) and returns where the text goes; the caller writes it
  // with the Put routines below and hands its end to EndLine. The line is one
  // piece: kept whole, or beyond the limit only counted. Against a call per
  // piece: 116.5 M -> 96.3 M instructions for a 1 MB block (callgrind).
  char* BeginLine(std::size_t MaxText) {
    const std::size_t indent = IndentSize();
    const std::size_t count = indent + MaxText;
    char* p = FDropped == 0 && FBuffer.Free() >= count ? FBuffer.End() : RoomForLine(count);
    return PutBlanks(p, indent);
  }
  void EndLine(const char* End) {
    if (FLineAside)
      WriteLineAside(End);
    else
      FBuffer.Commit(static_cast<std::size_t>(End - FBuffer.End()));
    LineNotEmpty = false;
  }

  // The Put routines write at p and return the end of what they wrote; each
  // may store up to PutSlack bytes beyond that end, which BeginLine's room
  // allows for.
  static constexpr std::size_t PutSlack = 32;
  static_assert(PutSlack <= TByteBuffer::Slack);
  template <std::size_t N>
  static char* Put(char* p, const char (&Literal)[N]) {
    std::memcpy(p, Literal, N - 1);
    return p + N - 1;
  }
  // Length bytes, at most PutSlack, of a source that can be read for PutSlack bytes.
  static char* PutPadded(char* p, const char* Padded, std::size_t Length) {
    std::memcpy(p, Padded, PutSlack);
    return p + Length;
  }
  static char* PutText(char* p, std::string_view Text) {
    Copy(p, Text.data(), Text.size());
    return p + Text.size();
  }
  static char* PutBlanks(char* p, std::size_t n) {
    static constexpr char Spaces[PutSlack + 1] = "                                ";
    if (n <= PutSlack)
      std::memcpy(p, Spaces, PutSlack);
    else
      std::memset(p, ' ', n);
    return p + n;
  }
  // The decimal digits of a number, with a minus sign when it is negative.
  static char* PutDecimal(char* p, int64_t Value) {
    auto u = static_cast<uint64_t>(Value);
    if (Value < 0) {
      *p++ = '-';
      u = 0 - u;
    }
    return PutDecimal(p, u);
  }
  static char* PutDecimal(char* p, uint64_t Value) {
    char* const end = p + DecimalDigits(Value);
    char* q = end;
    // Eight digits at a time while more are left, then two at a time in 32
    // bits, not 64: 0.5 M fewer instructions for a 1 MB block (callgrind).
    while (Value >= 100'000'000) {
      q -= 8;
      PutEightDigits(q, static_cast<uint32_t>(Value % 100'000'000));
      Value /= 100'000'000;
    }
    auto v = static_cast<uint32_t>(Value);
    while (v >= 100) {
      q -= 2;
      std::memcpy(q, &DecimalPairs[2 * (v % 100)], 2);
      v /= 100;
    }
    if (v >= 10)
      std::memcpy(q - 2, &DecimalPairs[2 * v], 2);
    else
      q[-1] = static_cast<char>('0' + v);
    return end;
  }
  std::string IndentStr() const;
  void XMLOpenTagLn(std::string_view Tag) { EmitLn("<", Tag, ">"); }
  void XMLCloseTagLn(std::string_view Tag) { EmitLn("</", Tag, ">"); }
  void XMLComment(std::string_view s);

  // Room for Bytes bytes of text made at once; the limit still holds.
  void Reserve(std::size_t Bytes) { FBuffer.Reserve(Bytes, FLimit); }

  std::string AsString() const { return std::string(FBuffer.View()); }
  // The text; the writer is empty afterwards.
  std::string TakeString() { return FBuffer.TakeString(); }
  // Hands the text over without a copy; the writer is empty afterwards.
  TByteBuffer TakeBuffer() { return std::move(FBuffer); }
  // Raw bytes at the end of the buffer, and the size of the text in bytes,
  // the bytes beyond the limit included.
  void Write(std::string_view Bytes);
  std::size_t Size() const { return FBuffer.Size() + FDropped; }

  bool LineNotEmpty = false;
  int32_t Indent = 0;

 private:
  // "00" to "99".
  static constexpr std::array<char, 200> DecimalPairs = [] {
    std::array<char, 200> t{};
    for (int i = 0; i < 100; ++i) {
      t[2 * i] = static_cast<char>('0' + i / 10);
      t[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return t;
  }();
  // The eight digits of a number below 10^8, leading zeros included.
  static void PutEightDigits(char* p, uint32_t Value) {
    const uint32_t high = Value / 10000;
    const uint32_t low = Value % 10000;
    std::memcpy(p, &DecimalPairs[2 * (high / 100)], 2);
    std::memcpy(p + 2, &DecimalPairs[2 * (high % 100)], 2);
    std::memcpy(p + 4, &DecimalPairs[2 * (low / 100)], 2);
    std::memcpy(p + 6, &DecimalPairs[2 * (low % 100)], 2);
  }
  // Comparisons, not a table indexed by the bit length: the line's end, which
  // the next line waits for, is then known at once where the branches are
  // predicted (7 % less time for a 1 MB block, fewer instructions too).
  static int DecimalDigits(uint64_t Value) {
    for (int n = 1;; n += 4, Value /= 10000) {
      if (Value < 10) return n;
      if (Value < 100) return n + 1;
      if (Value < 1000) return n + 2;
      if (Value < 10000) return n + 3;
    }
  }

  std::size_t IndentSize() const {
    return LineNotEmpty || Indent <= 0 ? 0 : 2 * static_cast<std::size_t>(Indent);
  }
  // Room for Count more bytes on the current line, after its indentation
  // when the line is still empty; the caller commits them. Null when they
  // would pass the limit: they are counted instead.
  char* Room(std::size_t Count) {
    const std::size_t indent = IndentSize();
    LineNotEmpty = true;
    char* p = FDropped == 0 ? FBuffer.Room(indent + Count, FLimit) : nullptr;
    if (!p) {
      FDropped += indent + Count;
      return nullptr;
    }
    if (indent > 0) PutBlanks(p, indent);
    FBuffer.Commit(indent);
    return p + indent;
  }

  template <std::size_t N>
  static constexpr std::size_t PieceSize(const char (&)[N]) {
    return N - 1;
  }
  static std::size_t PieceSize(std::string_view Piece) { return Piece.size(); }
  template <std::size_t N>
  static constexpr const char* PieceData(const char (&Literal)[N]) {
    return Literal;
  }
  static const char* PieceData(std::string_view Piece) { return Piece.data(); }

  // A piece may be an empty view without data, which memcpy must not be given.
  static void Copy(char* To, const char* From, std::size_t n) {
    if (n != 0) std::memcpy(To, From, n);
  }
  // Room for a line that the buffer's room at hand lacks: more room within
  // the limit, or else room aside, which EndLine then writes as one piece
  // that is kept or counted.
  char* RoomForLine(std::size_t Count);
  void WriteLineAside(const char* End);

  TByteBuffer FBuffer;
  std::size_t FLimit;
  std::size_t FDropped = 0;
  // The line being written stands in FScratch, not in the buffer.
  bool FLineAside = false;
  std::unique_ptr<char[]> FScratch;
  std::size_t FScratchSize = 0;
};
