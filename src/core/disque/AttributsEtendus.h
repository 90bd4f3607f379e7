#pragma once
// What the POSIX disk layer asks of the file system beyond POSIX itself: extended attributes
// (ACLs among them) and room reserved ahead of a write. Linux has both (AttributsLinux.cpp);
// the browser's in-memory file system has neither (AttributsAbsents.cpp).

#include <filesystem>
#include <sys/types.h>

namespace brivanto::disque {

// Gives the new file `fd` the extended attributes of `ancien`, ACLs included, and no other.
// False when any of them cannot be read or set.
bool copierAttributs(const std::filesystem::path& ancien, int fd);

// Reserves room for `taille` bytes of the file `fd` without changing its length, so that a full
// disk is met before any byte changes. True too where the file system cannot reserve; false
// with errno set on a failure.
bool reserverPlace(int fd, off_t taille);

} // namespace brivanto::disque
