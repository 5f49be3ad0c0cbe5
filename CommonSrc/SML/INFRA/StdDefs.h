#pragma once
// Names of a meter application's status bits, profile columns and subsystems.
// Nothing in the conversions reads them.
#include <cstdint>

// clang-format off
#define LORTEX_STATUS_BITS(X) \
  X(ASSYNC) X(GRE) X(NW) X(SYNC) X(L1Off) X(L2Off) X(L3Off) X(PROV) X(REC) \
  X(L1OffInRP) X(L2OffInRP) X(L3OffInRP) X(NWinRP) X(ASSYNCinRP)
#define LORTEX_PROFILE_COLUMNS(X) \
  X(APlus) X(AMinus) X(R1) X(R2) X(R3) X(R4) X(Signature_pA_R1_R4) X(Signature_mA_R2_R3)
// clang-format on

#define LORTEX_NAME_TEXT(name) #name,

enum TStatusBit : uint8_t {
#define LORTEX_STATUS_MEMBER(name) s##name,
  LORTEX_STATUS_BITS(LORTEX_STATUS_MEMBER)
#undef LORTEX_STATUS_MEMBER
};
enum TProfileColumn : uint8_t {
#define LORTEX_COLUMN_MEMBER(name) pc##name,
  LORTEX_PROFILE_COLUMNS(LORTEX_COLUMN_MEMBER)
#undef LORTEX_COLUMN_MEMBER
};
enum TSubsystem : uint8_t { ssCommunication, ssMeasurement, ssProfile, ssLog, ssScript };

// Each member's name less its prefix (s, pc).
inline constexpr const char* StatusBitToStr_[] = {LORTEX_STATUS_BITS(LORTEX_NAME_TEXT)};
inline constexpr const char* ProfileColumnToStr_[] = {LORTEX_PROFILE_COLUMNS(LORTEX_NAME_TEXT)};
inline constexpr const char* SubSystemVariableNames_[] = {"CS", "MS", "PS", "LS", "SS"};

#undef LORTEX_NAME_TEXT

namespace StdDefs {
// Load hook of this source; the tables are constant data.
void Initialize();
}  // namespace StdDefs
