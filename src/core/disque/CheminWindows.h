#pragma once
// Paths as Windows takes them: wide, and absolute under \\?\ so that a path longer than
// MAX_PATH (260 characters) still opens. Windows only.

#include <filesystem>
#include <string>

namespace brivanto::disque {

std::wstring cheminLong(const std::filesystem::path& chemin);

} // namespace brivanto::disque
