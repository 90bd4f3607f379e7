/*
 * Wraps the Windows calls the tool needs at start-up behind two functions; on other systems the
 * arguments are copied unchanged and the outputs are left alone.
 */
#include "Systeme.h"

#include "core/CheminUtf8.h"

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#endif

namespace brivanto {

std::vector<std::string> argumentsDuProgramme(int argc, char** argv) {
#ifdef _WIN32
    int nombre = 0;
    wchar_t** mots = ::CommandLineToArgvW(::GetCommandLineW(), &nombre);
    if (mots != nullptr) {
        std::vector<std::string> arguments;
        for (int i = 0; i < nombre; ++i) {
            arguments.push_back(texteDuChemin(std::filesystem::path(mots[i])));
        }
        ::LocalFree(mots);
        return arguments;
    }
#endif
    // Also reached on Windows when CommandLineToArgvW returns null; the words then keep argv's own
    // encoding.
    return std::vector<std::string>(argv, argv + argc);
}

void preparerSorties() {
#ifdef _WIN32
    ::_setmode(::_fileno(stdout), _O_BINARY);
    ::_setmode(::_fileno(stderr), _O_BINARY);
    ::SetConsoleOutputCP(CP_UTF8);
#endif
}

} // namespace brivanto
