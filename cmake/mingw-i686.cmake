# Windows on 32-bit x86, built by MinGW-w64 (see MinGW.cmake).
set(BRIVANTO_PROCESSEUR i686)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
