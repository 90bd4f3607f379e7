#pragma once
// What a test asks of the system it runs on. Tests of what only POSIX has (modes, owners,
// links, extended attributes, fork, /dev/zero, pipes) live in the *_posix.cpp files, which the
// build leaves out for Windows and the browser, and those of what only Windows has in the
// *_windows.cpp files; a test of a shared file that needs what some systems lack says so on its
// first line, and is reported skipped there.

#include <gtest/gtest.h>

// The browser's build (Emscripten, under node) starts no other program.
#ifdef __EMSCRIPTEN__
#define EXIGER_PROCESSUS() GTEST_SKIP() << "aucun autre programme ne se lance ici"
#else
#define EXIGER_PROCESSUS() static_cast<void>(0)
#endif

// Emscripten's file system, even on the real disk through node, makes no hard links.
#ifdef __EMSCRIPTEN__
#define EXIGER_LIENS_DURS() GTEST_SKIP() << "aucun lien dur ici"
#else
#define EXIGER_LIENS_DURS() static_cast<void>(0)
#endif

// Windows makes symbolic links only for a user it allows to; Wine's are no links to its
// programs' eyes.
#ifdef _WIN32
#define EXIGER_LIENS_SYMBOLIQUES() GTEST_SKIP() << "aucun lien symbolique ici"
#else
#define EXIGER_LIENS_SYMBOLIQUES() static_cast<void>(0)
#endif

// A limit on the size of the files a process writes (limite_fichiers.h): POSIX's, which the
// browser's file system does not enforce.
#if defined(_WIN32) || defined(__EMSCRIPTEN__)
#define EXIGER_LIMITE_TAILLE() GTEST_SKIP() << "aucune limite de taille des fichiers ici"
#else
#define EXIGER_LIMITE_TAILLE() static_cast<void>(0)
#endif

// POSIX paths and the rules that go with them ("/home/joueur", the XDG folders).
#ifdef _WIN32
#define EXIGER_POSIX() GTEST_SKIP() << "propre à POSIX"
#define EXIGER_WINDOWS() static_cast<void>(0)
#else
#define EXIGER_POSIX() static_cast<void>(0)
#define EXIGER_WINDOWS() GTEST_SKIP() << "propre à Windows"
#endif
