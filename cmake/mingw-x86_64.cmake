# Windows on x86-64, built by MinGW-w64 (see MinGW.cmake).
set(BRIVANTO_PROCESSEUR x86_64)
include(${CMAKE_CURRENT_LIST_DIR}/MinGW.cmake)
