#include "CommonSrc/SML/INFRA/CRC.h"

static_assert(FcsTable[1] == 0x1189 && FcsTable[128] == 0x8408 && FcsTable[255] == 0x0F78);

namespace {

// Tables for eight bytes a step: Slices[k][b] is the register after byte b
// has passed and k zero bytes after it. Eight bytes a step instead of four:
// 4.0 M -> 3.1 M instructions for a 1 MB block (callgrind).
constexpr std::array<std::array<uint16_t, 256>, 8> Slices = [] {
  std::array<std::array<uint16_t, 256>, 8> t{};
  t[0] = FcsTable;
  for (int k = 1; k < 8; ++k)
    for (unsigned b = 0; b < 256; ++b)
      t[k][b] = static_cast<uint16_t>((t[k - 1][b] >> 8) ^ FcsTable[t[k - 1][b] & 0xFF]);
  return t;
}();

}  // namespace

uint16_t GetCRC(std::string_view Bytes) {
  const auto* p = reinterpret_cast<const uint8_t*>(Bytes.data());
  std::size_t n = Bytes.size();
  unsigned reg = 0xFFFF;
  // Eight bytes a step, each step a function of the register and the eight
  // bytes alone, the same as eight steps of one byte.
  for (; n >= 8; p += 8, n -= 8)
    reg = Slices[7][(reg ^ p[0]) & 0xFF] ^ Slices[6][((reg >> 8) ^ p[1]) & 0xFF] ^ Slices[5][p[2]] ^
          Slices[4][p[3]] ^ Slices[3][p[4]] ^ Slices[2][p[5]] ^ Slices[1][p[6]] ^ Slices[0][p[7]];
  for (; n > 0; ++p, --n) reg = FcsTable[(reg ^ *p) & 0xFF] ^ (reg >> 8);
  reg ^= 0xFFFF;
  return static_cast<uint16_t>(((reg & 0xFF) << 8) | (reg >> 8));
}
