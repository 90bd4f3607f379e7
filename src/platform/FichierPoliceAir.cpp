/*
 * Maps a font read-only, has it cut down to the given instruments, and copies the result into a
 * memory file. The constructor does all of this, and a failed step returns early with the
 * descriptor still -1. The path leads to the file through that descriptor, so it must be opened
 * while the object lives.
 */
#include "platform/FichierPoliceAir.h"

#include "core/PoliceReduite.h"

#include <fcntl.h>
#include <optional>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brivanto {

namespace {

// The font's bytes, mapped rather than read: once cut down, they leave the process's memory.
std::optional<std::vector<uint8_t>> reduireFichier(const std::string& chemin,
                                                   const std::vector<Instrument>& instruments) {
    const int fd = open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    struct stat etat;
    std::optional<std::vector<uint8_t>> reduite;
    // mmap refuses a length of zero, so an empty file leaves the result unset.
    if (fstat(fd, &etat) == 0 && etat.st_size > 0) {
        const auto taille = static_cast<std::size_t>(etat.st_size);
        void* octets = mmap(nullptr, taille, PROT_READ, MAP_PRIVATE, fd, 0);
        if (octets != MAP_FAILED) {
            reduite = reduirePolice(static_cast<const uint8_t*>(octets), taille, instruments);
            munmap(octets, taille);
        }
    }
    close(fd);
    return reduite;
}

bool toutEcrire(int fd, const std::vector<uint8_t>& octets) {
    std::size_t ecrits = 0;
    while (ecrits < octets.size()) {
        // A write may take fewer bytes than asked: if 4 of 10 go first, the next call starts at
        // offset 4 for the other 6.
        const ssize_t n = write(fd, octets.data() + ecrits, octets.size() - ecrits);
        if (n <= 0)
            return false;
        ecrits += static_cast<std::size_t>(n);
    }
    return true;
}

} // namespace

FichierPoliceAir::FichierPoliceAir(const std::string& police,
                                   const std::vector<Instrument>& instruments) {
    if (police.empty())
        return;
    const std::optional<std::vector<uint8_t>> reduite = reduireFichier(police, instruments);
    if (!reduite)
        return;
    const int fd = memfd_create("brivanto-police-air", MFD_CLOEXEC);
    if (fd < 0)
        return;
    if (!toutEcrire(fd, *reduite)) {
        close(fd);
        return;
    }
    // Set last, so that pret() holds only once the whole font is written.
    descripteur_ = fd;
}

FichierPoliceAir::~FichierPoliceAir() {
    if (descripteur_ >= 0)
        close(descripteur_);
}

std::string FichierPoliceAir::chemin() const {
    // Opening this path starts reading at offset 0, although the writes left the descriptor's own
    // offset at the end.
    return pret() ? "/proc/self/fd/" + std::to_string(descripteur_) : std::string();
}

} // namespace brivanto
