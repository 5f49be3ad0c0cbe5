#pragma once
// Loads the library by file name and resolves its six exports by name, as
// any host does. Header-only, for the example program and the host tests.
#include <string>

#include "library/lortex.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

struct TLortexApi {
  decltype(&::PduToXml) PduToXml = nullptr;
  decltype(&::XmlToPdu) XmlToPdu = nullptr;
  decltype(&::LortexBufferData) LortexBufferData = nullptr;
  decltype(&::LortexBufferSize) LortexBufferSize = nullptr;
  decltype(&::LortexReleaseBuffer) LortexReleaseBuffer = nullptr;
  decltype(&::LortexVersion) LortexVersion = nullptr;

  // False with a text in Error when the file or an export is missing.
  bool Load(const std::string& Path, std::string& Error) {
#if defined(_WIN32)
    // The path is text of the system code page, like the program's arguments.
    const int n = MultiByteToWideChar(CP_ACP, 0, Path.c_str(), -1, nullptr, 0);
    std::wstring wide(n > 0 ? static_cast<std::size_t>(n) : 1, L'\0');
    if (n > 0) MultiByteToWideChar(CP_ACP, 0, Path.c_str(), -1, wide.data(), n);
    Module = LoadLibraryW(wide.c_str());
    if (!Module) {
      Error = "error " + std::to_string(GetLastError());
      return false;
    }
#else
    Module = dlopen(Path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!Module) {
      Error = dlerror();
      return false;
    }
#endif
    return Resolve(PduToXml, "PduToXml", Error) && Resolve(XmlToPdu, "XmlToPdu", Error) &&
           Resolve(LortexBufferData, "LortexBufferData", Error) &&
           Resolve(LortexBufferSize, "LortexBufferSize", Error) &&
           Resolve(LortexReleaseBuffer, "LortexReleaseBuffer", Error) &&
           Resolve(LortexVersion, "LortexVersion", Error);
  }

  void Unload() {
    if (!Module) return;
#if defined(_WIN32)
    FreeLibrary(Module);
#else
    dlclose(Module);
#endif
    Module = nullptr;
  }

 private:
  template <class F>
  bool Resolve(F& Function, const char* Name, std::string& Error) {
#if defined(_WIN32)
    Function = reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(Module, Name)));
#else
    Function = reinterpret_cast<F>(dlsym(Module, Name));
#endif
    if (!Function) Error = std::string("missing export ") + Name;
    return Function != nullptr;
  }

#if defined(_WIN32)
  HMODULE Module = nullptr;
#else
  void* Module = nullptr;
#endif
};

// The file name of the library at run time: the DLL, or the soname (a
// runtime-only install has no development link liblortex.so).
#if defined(_WIN32)
inline constexpr const char* LortexLibraryName = "lortex.dll";
#else
inline constexpr const char* LortexLibraryName = "liblortex.so.3";
#endif
