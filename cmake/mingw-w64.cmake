# Shared part of the MinGW-w64 toolchain files; the including file sets
# LORTEX_MINGW_TARGET and CMAKE_SYSTEM_PROCESSOR.
set(CMAKE_SYSTEM_NAME Windows)
# The -posix compilers (winpthreads) give std::mutex, which GoogleTest needs,
# and pthread.h, which the nesting tests use.
set(CMAKE_C_COMPILER ${LORTEX_MINGW_TARGET}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LORTEX_MINGW_TARGET}-g++-posix)
set(CMAKE_RC_COMPILER ${LORTEX_MINGW_TARGET}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${LORTEX_MINGW_TARGET})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# The runtime (libgcc, libstdc++, winpthread) goes into each binary, so the
# DLL and the test programs import system DLLs only.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
set(CMAKE_SHARED_LINKER_FLAGS_INIT -static)

# The tests run under Wine.
find_program(LORTEX_WINE wine)
if(LORTEX_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${LORTEX_WINE})
endif()
