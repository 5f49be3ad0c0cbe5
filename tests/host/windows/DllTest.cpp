// What a Windows host relies on beyond the behaviour of the exports: the
// 32-bit exports leave their arguments to the caller (cdecl), and the file
// carries its version resource.
#include <gtest/gtest.h>

#include <windows.h>
#include <winver.h>

#include <string>
#include <vector>

#include "../HostFixture.h"

namespace {

using DllTest = hosttest::HostTest;
using hosttest::Lortex;

#if defined(__i386__)
// Calls Function with four zero arguments on a 16-byte aligned stack and
// returns how many bytes of them the function removed itself.
int BytesRemovedByCallee(const void* Function) {
  int removed;
  asm volatile(
      "movl %%esp, %%esi\n\t"
      "andl $-16, %%esp\n\t"
      "subl $16, %%esp\n\t"
      "movl $0, (%%esp)\n\t"
      "movl $0, 4(%%esp)\n\t"
      "movl $0, 8(%%esp)\n\t"
      "movl $0, 12(%%esp)\n\t"
      "movl %%esp, %%edi\n\t"
      "call *%%ebx\n\t"
      "movl %%esp, %%eax\n\t"
      "subl %%edi, %%eax\n\t"
      "movl %%esi, %%esp\n\t"
      : "=a"(removed)
      : "b"(Function)
      : "ecx", "edx", "esi", "edi", "memory", "cc");
  return removed;
}

// Null arguments are harmless to every export: a conversion without a handle
// variable or status record returns at once.
TEST_F(DllTest, ExportsLeaveTheirArgumentsToTheCaller) {
  const struct {
    const char* Name;
    const void* Function;
  } exports[] = {
      {"PduToXml", reinterpret_cast<const void*>(Lortex().PduToXml)},
      {"XmlToPdu", reinterpret_cast<const void*>(Lortex().XmlToPdu)},
      {"LortexBufferData", reinterpret_cast<const void*>(Lortex().LortexBufferData)},
      {"LortexBufferSize", reinterpret_cast<const void*>(Lortex().LortexBufferSize)},
      {"LortexReleaseBuffer", reinterpret_cast<const void*>(Lortex().LortexReleaseBuffer)},
      {"LortexVersion", reinterpret_cast<const void*>(Lortex().LortexVersion)},
  };
  for (const auto& e : exports) EXPECT_EQ(BytesRemovedByCallee(e.Function), 0) << e.Name;
}
#else
TEST_F(DllTest, ExportsLeaveTheirArgumentsToTheCaller) {
  GTEST_SKIP() << "64-bit Windows has a single calling convention";
}
#endif

TEST_F(DllTest, CarriesItsVersion) {
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeA(LORTEX_LIBRARY_PATH, &handle);
  ASSERT_GT(size, 0u) << "no version resource, error " << GetLastError();
  std::vector<char> info(size);
  ASSERT_TRUE(GetFileVersionInfoA(LORTEX_LIBRARY_PATH, 0, size, info.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  const auto numbers = [](DWORD High, DWORD Low) {
    return std::to_string(HIWORD(High)) + "." + std::to_string(LOWORD(High)) + "." +
           std::to_string(HIWORD(Low)) + "." + std::to_string(LOWORD(Low));
  };
  EXPECT_EQ(numbers(fixed->dwFileVersionMS, fixed->dwFileVersionLS), LORTEX_VERSION ".0");
  EXPECT_EQ(numbers(fixed->dwProductVersionMS, fixed->dwProductVersionLS), LORTEX_VERSION ".0");
  EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));

  const auto text = [&info](const wchar_t* Name) -> std::wstring {
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + Name;
    wchar_t* value = nullptr;
    UINT chars = 0;
    if (!VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&value), &chars))
      return L"(missing)";
    return value;
  };
  EXPECT_EQ(text(L"FileVersion"), L"" LORTEX_VERSION);
  EXPECT_EQ(text(L"ProductVersion"), L"" LORTEX_VERSION);
  EXPECT_EQ(text(L"ProductName"), L"lortex");
  EXPECT_NE(text(L"FileDescription"), L"(missing)");
}

}  // namespace
