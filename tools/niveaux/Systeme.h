#pragma once
// What the tool asks of the system it runs on before any command: its arguments as UTF-8, and
// standard outputs that carry bytes as they are.

#include <string>
#include <vector>

namespace brivanto {

// The words of the command line, the program's name first, in UTF-8. On Windows they are taken
// from the wide command line: `argv` holds them in the ANSI code page, which loses what it
// cannot spell.
std::vector<std::string> argumentsDuProgramme(int argc, char** argv);

// On Windows, the standard output would turn each "\n" into "\r\n": `exporter` writes a level
// text, byte for byte. The console, if any, shows UTF-8.
void preparerSorties();

} // namespace brivanto
