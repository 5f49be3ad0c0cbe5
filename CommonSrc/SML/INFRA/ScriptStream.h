#pragma once
// The XML writer: whole lines, indented two blanks a level, ended by CR LF.
// It is only ever given ASCII, so it keeps its text as 8-bit characters.
#include <cstddef>
#include <cstdint>
#include <cstring>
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
  void EmitLn(std::string_view s = {}) { EmitLine(s); }
  // EmitLn of the pieces (string literals or views) one after the other,
  // with one check of the room; a template, so that a literal's length is
  // known when it is compiled and its copy costs a move or two.
  template <class... Pieces>
  void EmitLine(const Pieces&... pieces) {
    const std::size_t length = (PieceSize(pieces) + ... + 2);
    if (char* p = Room(length)) {
      ((CopyShort(p, PieceData(pieces), PieceSize(pieces)), p += PieceSize(pieces)), ...);
      p[0] = '\r';
      p[1] = '\n';
      FBuffer.Commit(length);
    }
    LineNotEmpty = false;
  }
  // The two upper-case hex digits of each byte, on the current line.
  void EmitHex(std::string_view Bytes);
  std::string IndentStr() const;
  void XMLOpenTagLn(std::string_view Tag) { EmitLine("<", Tag, ">"); }
  void XMLCloseTagLn(std::string_view Tag) { EmitLine("</", Tag, ">"); }
  void XMLComment(std::string_view s);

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
  // Room for Count more bytes on the current line, after its indentation
  // when the line is still empty; the caller commits them. Null when they
  // would pass the limit: they are counted instead.
  char* Room(std::size_t Count) {
    const std::size_t indent =
        LineNotEmpty || Indent <= 0 ? 0 : 2 * static_cast<std::size_t>(Indent);
    LineNotEmpty = true;
    char* p = FDropped == 0 ? FBuffer.Room(indent + Count, FLimit) : nullptr;
    if (!p) {
      FDropped += indent + Count;
      return nullptr;
    }
    if (indent > 0) Blanks(p, indent);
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

  // A copy of a few bytes without a call: two moves that may overlap.
  static void CopyShort(char* To, const char* From, std::size_t n) {
    if (n >= 8 && n <= 16) {
      Move<8>(To, From);
      Move<8>(To + n - 8, From + n - 8);
    } else if (n >= 4 && n < 8) {
      Move<4>(To, From);
      Move<4>(To + n - 4, From + n - 4);
    } else if (n > 0 && n < 4) {
      To[0] = From[0];
      To[n / 2] = From[n / 2];
      To[n - 1] = From[n - 1];
    } else if (n > 16) {
      std::memcpy(To, From, n);
    }
  }
  template <std::size_t N>
  static void Move(char* To, const char* From) {
    char bytes[N];
    std::memcpy(bytes, From, N);
    std::memcpy(To, bytes, N);
  }
  static void Blanks(char* To, std::size_t n) {
    static constexpr char Spaces[] = "                                ";
    if (n <= sizeof Spaces - 1)
      CopyShort(To, Spaces, n);
    else
      std::memset(To, ' ', n);
  }

  TByteBuffer FBuffer;
  std::size_t FLimit;
  std::size_t FDropped = 0;
};
