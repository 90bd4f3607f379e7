#pragma once
// Writing a made file to disk.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace brivanto::sons {

// Throws std::runtime_error (French text) when the file cannot be written whole.
void ecrireFichier(const std::filesystem::path& chemin, const std::vector<uint8_t>& octets);

} // namespace brivanto::sons
