#pragma once
// The XML writer: whole lines, indented two blanks a level, ended by CR LF.
// It is only ever given ASCII, so it keeps its text as 8-bit characters.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class TScriptStream {
 public:
  void Emit(std::string_view s) {
    if (!LineNotEmpty) AppendIndent();
    FBuffer.append(s);
    LineNotEmpty = true;
  }
  void EmitLn(std::string_view s = {}) {
    Emit(s);
    FBuffer.append("\r\n", 2);
    LineNotEmpty = false;
  }
  std::string IndentStr() const;
  void XMLOpenTagLn(std::string_view Tag);
  void XMLCloseTagLn(std::string_view Tag);
  void XMLComment(std::string_view s);

  std::string AsString() const { return FBuffer; }
  // Hands the text over; the writer is empty afterwards.
  std::string TakeString() { return std::exchange(FBuffer, {}); }
  // Raw bytes at the end of the buffer, and its size in bytes.
  void Write(std::string_view Bytes) { FBuffer.append(Bytes); }
  std::size_t Size() const { return FBuffer.size(); }

  bool LineNotEmpty = false;
  int32_t Indent = 0;

 private:
  void AppendIndent() {
    if (Indent > 0) FBuffer.append(2 * static_cast<std::size_t>(Indent), ' ');
  }
  std::string FBuffer;
};
