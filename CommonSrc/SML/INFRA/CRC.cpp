#include "CommonSrc/SML/INFRA/CRC.h"

static_assert(FcsTable[1] == 0x1189 && FcsTable[128] == 0x8408 && FcsTable[255] == 0x0F78);

uint16_t GetCRC(std::string_view Bytes) {
  unsigned reg = 0xFFFF;
  for (char c : Bytes) reg = FcsTable[(reg ^ static_cast<uint8_t>(c)) & 0xFF] ^ (reg >> 8);
  reg ^= 0xFFFF;
  return static_cast<uint16_t>(((reg & 0xFF) << 8) | (reg >> 8));
}
