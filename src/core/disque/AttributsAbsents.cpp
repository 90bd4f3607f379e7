// The browser's in-memory file system (Emscripten's) keeps no extended attributes and reserves
// no room: a new file has nothing to be given, and a write meets no full disk halfway.

#include "core/disque/AttributsEtendus.h"

namespace brivanto::disque {

bool copierAttributs(const std::filesystem::path&, int) {
    return true;
}

bool reserverPlace(int, off_t) {
    return true;
}

} // namespace brivanto::disque
