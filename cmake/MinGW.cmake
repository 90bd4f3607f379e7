# Windows programs built on Debian by MinGW-w64, for BRIVANTO_PROCESSEUR (x86_64 or i686), set
# by the toolchain file that includes this one. Its posix threads variant, which GoogleTest
# builds with. Linked static, so that Wine runs them without the compiler's DLLs beside them.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR ${BRIVANTO_PROCESSEUR})
set(CMAKE_C_COMPILER ${BRIVANTO_PROCESSEUR}-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER ${BRIVANTO_PROCESSEUR}-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER ${BRIVANTO_PROCESSEUR}-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/${BRIVANTO_PROCESSEUR}-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
