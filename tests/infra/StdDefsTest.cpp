/*
 * Ties the enumerators of StdDefs.h to the text tables they index. Each case gives an enumerator,
 * its number and its text, so reordering either the enumeration or its table alone makes a test
 * fail. The table sizes are checked at compile time, which catches an entry added without a case
 * here.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string_view>

#include "CommonSrc/SML/INFRA/StdDefs.h"

namespace {

// The tables are constants, readable at compile time.
static_assert(std::size(StatusBitToStr_) == 14);
static_assert(std::size(ProfileColumnToStr_) == 8);
static_assert(std::size(SubSystemVariableNames_) == 5);
// Wrapped in a string_view to compare characters, as comparing two char pointers would compare
// addresses. It also checks that the last enumerator, 13, falls on the last of the 14 entries.
static_assert(std::string_view(StatusBitToStr_[sASSYNCinRP]) == "ASSYNCinRP");

TEST(StdDefs, StatusBitNames) {
  struct TCase {
    TStatusBit Bit;
    int Number;
    const char* Text;
  };
  const TCase cases[] = {
      {sASSYNC, 0, "ASSYNC"},
      {sGRE, 1, "GRE"},
      {sNW, 2, "NW"},
      {sSYNC, 3, "SYNC"},
      {sL1Off, 4, "L1Off"},
      {sL2Off, 5, "L2Off"},
      {sL3Off, 6, "L3Off"},
      {sPROV, 7, "PROV"},
      {sREC, 8, "REC"},
      {sL1OffInRP, 9, "L1OffInRP"},
      {sL2OffInRP, 10, "L2OffInRP"},
      {sL3OffInRP, 11, "L3OffInRP"},
      {sNWinRP, 12, "NWinRP"},
      {sASSYNCinRP, 13, "ASSYNCinRP"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.Bit), c.Number) << c.Text;
    // The enumerator itself is the subscript, so the numbering must start at 0 and have no gaps.
    EXPECT_STREQ(StatusBitToStr_[c.Bit], c.Text);
  }
}

TEST(StdDefs, ProfileColumnNames) {
  struct TCase {
    TProfileColumn Column;
    int Number;
    const char* Text;
  };
  const TCase cases[] = {
      {pcAPlus, 0, "APlus"},
      {pcAMinus, 1, "AMinus"},
      {pcR1, 2, "R1"},
      {pcR2, 3, "R2"},
      {pcR3, 4, "R3"},
      {pcR4, 5, "R4"},
      {pcSignature_pA_R1_R4, 6, "Signature_pA_R1_R4"},
      {pcSignature_mA_R2_R3, 7, "Signature_mA_R2_R3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.Column), c.Number) << c.Text;
    // With pcR1 equal to 2, this reads the third entry, "R1".
    EXPECT_STREQ(ProfileColumnToStr_[c.Column], c.Text);
  }
}

TEST(StdDefs, SubsystemVariableNames) {
  struct TCase {
    TSubsystem Subsystem;
    int Number;
    const char* Text;
  };
  const TCase cases[] = {
      {ssCommunication, 0, "CS"}, {ssMeasurement, 1, "MS"}, {ssProfile, 2, "PS"},
      {ssLog, 3, "LS"},           {ssScript, 4, "SS"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(static_cast<int>(c.Subsystem), c.Number) << c.Text;
    // Indexed by the enumerator like the other two tables, so ssScript, number 4, reads the last
    // of the five entries.
    EXPECT_STREQ(SubSystemVariableNames_[c.Subsystem], c.Text);
  }
}

TEST(StdDefs, InitializeMayRunAgainAndChangesNothing) {
  // Called twice in a row to show that a repeated call is harmless; one entry from each of two
  // tables is then read again.
  StdDefs::Initialize();
  StdDefs::Initialize();
  EXPECT_STREQ(StatusBitToStr_[sGRE], "GRE");
  EXPECT_STREQ(ProfileColumnToStr_[pcR4], "R4");
}

}  // namespace
