#pragma once
// The disk as the level files need it: a file read whole, its identity, a save that replaces it
// whole, and the lock an editor holds on it. One implementation per system (src/core/disque/),
// chosen by the build; the rest of the program sees only this.

#include "core/ErreurNiveaux.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace brivanto {

// Which file a name or an open descriptor leads to: two equal identities are one file, whatever
// names lead to it.
struct IdentiteFichier {
    std::uint64_t peripherique = 0;
    std::uint64_t inoeud = 0;
    bool operator==(const IdentiteFichier&) const = default;
};

// The whole file, refused with TropGrand as soon as it proves longer than `tailleMax` (a huge
// file is not read, an endless one such as /dev/zero is not read further). Throws Introuvable
// or AccesRefuse. `lu`, when given, receives the identity of the file the descriptor read, or
// nothing when what was read is no regular file (a pipe, a terminal).
Octets lireFichier(const std::filesystem::path& chemin, size_t tailleMax,
                   std::optional<IdentiteFichier>* lu = nullptr);

// The same for a file that must be a regular file, as a level set is: a named pipe, a device or
// a socket is refused at once (FichierSpecial, saying which), never opened in a way that could
// wait for a writer; a folder is refused as by lireFichier.
Octets lireFichierOrdinaire(const std::filesystem::path& chemin, size_t tailleMax,
                            std::optional<IdentiteFichier>* lu = nullptr);

// The identity of the file `chemin` leads to through any links; nothing when there is none.
std::optional<IdentiteFichier> identiteFichier(const std::filesystem::path& chemin);

// Whether ecrireFichierAtomique would write over the file `chemin` leads to: a regular file
// whose permission bits let this process's user write it, on a file system that takes writes.
bool fichierEcrivable(const std::filesystem::path& chemin);

// Writes `contenu` as the whole file, whose image the caller has already built and checked. A
// symbolic link is followed: its final target is written and the link stays. A file whose
// permission bits do not let this process's user write it is refused, for root too (root's
// right to write anything is not taken as the file's consent): AccesRefuse, nothing written.
// Otherwise the file is written one of two ways:
// - by default, the content goes to a new file of a short name beside the target, which then
//   takes its place: a failure at any byte leaves the previous file intact. The new file is held
//   until then (balayerAbandonnes), so that only a killed save's is swept. An existing file is
//   replaced this way only when the new one keeps all the old one had: on POSIX its owner and
//   group, its mode, its extended attributes and ACLs (copied onto the new file first), and a
//   single name; on Windows, ReplaceFileW keeps the old file's attributes and security;
// - when it cannot (another name links to the file; the folder refuses a new file or the
//   rename, as a read-only, shared set-group-id or sticky folder may; the owner, group or
//   attributes cannot be given to a new file), the content is written over the file's own
//   bytes, then the file cut to its new length. The file stays the same, as the user set it up;
//   a failure part way leaves it damaged.
// Throws AccesRefuse or EcritureImpossible, in French.
void ecrireFichierAtomique(const std::filesystem::path& chemin, const Octets& contenu);

// --- What a killed process left ----------------------------------------------------------------

// Whether `nom` is the name of the new file a save writes beside the file it replaces (".brivanto-"
// and eight hexadecimal digits): what a save killed half way leaves, a whole copy of the set.
bool nomDeSauvegardeEnCours(const std::filesystem::path& nom);

// Removes from `dossier` the files whose names `laisse` picks and that no living process holds:
// each writer of such a file holds it from its making until it is renamed or removed, so what
// goes is only what a killed writer left. Links, folders and anything but a regular file stay,
// and so does what this process may not remove, untold.
void balayerAbandonnes(const std::filesystem::path& dossier,
                       bool (*laisse)(const std::filesystem::path& nom));

// --- The editor's lock on an open file ---------------------------------------------------------

// What a lock file says of the program that holds it.
struct DetenteurVerrou {
    std::int64_t processus = 0;
    std::string programme;
    std::string machine; // its host name
    bool operator==(const DetenteurVerrou&) const = default;
};

// The lock of a file of that name: `.NOM.verrou` beside it, hidden. prendreVerrou takes it
// beside the file the name's links lead to, so that every program that opens the file from any
// name finds it.
std::filesystem::path cheminVerrou(const std::filesystem::path& fichier);

namespace disque {
class VerrouSysteme;
}

// A lock this process holds: its file goes with the object, and so does the system's own lock
// on the file, which holds it through any of its names.
class Verrou {
public:
    Verrou(std::filesystem::path chemin, std::unique_ptr<disque::VerrouSysteme> systeme);
    ~Verrou();
    Verrou(const Verrou&) = delete;
    Verrou& operator=(const Verrou&) = delete;
    // The lock file; empty where the folder takes none and the system's lock holds alone.
    const std::filesystem::path& chemin() const { return chemin_; }

private:
    std::filesystem::path chemin_;
    std::unique_ptr<disque::VerrouSysteme> systeme_;
};

// What came of taking a lock: taken; or not, with the reason the file is to open read-only
// (another program holds it, or its lock can be neither trusted nor taken over: the reason
// names the file to remove and why), and the holder when its lock file names one; or neither
// (a folder that takes no new file, on a file system that takes no lock).
struct PriseDeVerrou {
    std::unique_ptr<Verrou> verrou;
    std::optional<DetenteurVerrou> detenteur;
    Phrase raison;
};

// Takes the lock of `fichier` for this process, known as `programme`: the system's own lock on
// the file, then a lock file made only where there is none, holding this process's number,
// `programme` and the host name, one a line. A lock file is taken over when nothing holds it:
// its process gone from this host, or no process named in it (an empty file, a few bytes), or a
// link to nothing in its place. One of another host always holds, a folder or anything else in
// its place is left there, and so is a lock this process may not read or remove: the reason
// then says which file to remove.
PriseDeVerrou prendreVerrou(const std::filesystem::path& fichier, const std::string& programme);

} // namespace brivanto
