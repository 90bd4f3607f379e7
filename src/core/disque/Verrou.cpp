// The lock's file and when it is stale, the same on every system; making the file and asking
// after a process are the system's (Verrouillage.h).

#include "core/Disque.h"
#include "core/disque/Verrouillage.h"

#include <charconv>
#include <system_error>
#include <vector>

namespace brivanto {

namespace fs = std::filesystem;

namespace {

// A lock says three short lines: anything much longer is no lock.
constexpr size_t TailleMaxVerrou = 4096;

// The lines of Qt's QLockFile, which the editor took its locks with before: a lock of an older
// Brivanto reads as one of this, and the other way round.
std::string texteVerrou(const DetenteurVerrou& detenteur) {
    return std::to_string(detenteur.processus) + "\n" + detenteur.programme + "\n" +
           detenteur.machine + "\n";
}

// What the lock file says; nothing when it cannot be read or says no process.
std::optional<DetenteurVerrou> lireVerrou(const fs::path& chemin) {
    Octets octets;
    try {
        octets = lireFichier(chemin, TailleMaxVerrou);
    } catch (const ErreurNiveaux&) {
        return std::nullopt;
    }
    std::vector<std::string> lignes(1);
    for (const uint8_t octet : octets) {
        if (octet == '\n') {
            lignes.emplace_back();
        } else {
            lignes.back() += static_cast<char>(octet);
        }
    }
    if (lignes.size() < 3) {
        return std::nullopt;
    }
    DetenteurVerrou detenteur;
    const std::string& nombre = lignes[0];
    const auto [fin, erreur] =
        std::from_chars(nombre.data(), nombre.data() + nombre.size(), detenteur.processus);
    if (erreur != std::errc{} || fin != nombre.data() + nombre.size() || detenteur.processus <= 0) {
        return std::nullopt;
    }
    detenteur.programme = lignes[1];
    detenteur.machine = lignes[2];
    return detenteur;
}

} // namespace

fs::path cheminVerrou(const fs::path& fichier) {
    fs::path nom = ".";
    nom += fichier.filename();
    nom += ".verrou";
    return fichier.parent_path() / nom;
}

Verrou::~Verrou() {
    std::error_code ignore;
    fs::remove(chemin_, ignore);
}

PriseDeVerrou prendreVerrou(const fs::path& fichier, const std::string& programme) {
    const fs::path chemin = cheminVerrou(fichier);
    const DetenteurVerrou moi{disque::processusCourant(), programme, disque::nomMachine()};
    // A stale lock is removed and the lock made again, once: a lock made in between by another
    // program is that program's.
    for (int essai = 0; essai < 2; ++essai) {
        switch (disque::creerVerrou(chemin, texteVerrou(moi))) {
        case disque::CreationVerrou::Creee:
            return {std::make_unique<Verrou>(chemin), std::nullopt};
        case disque::CreationVerrou::Impossible:
            return {};
        case disque::CreationVerrou::Existe:
            break;
        }
        const std::optional<DetenteurVerrou> detenteur = lireVerrou(chemin);
        if (!detenteur) {
            return {};
        }
        // A lock that names no host is taken for this host's, as Qt takes it.
        const bool ici = detenteur->machine.empty() || detenteur->machine == moi.machine;
        if (!ici || disque::processusVivant(detenteur->processus)) {
            return {nullptr, detenteur};
        }
        std::error_code ignore;
        fs::remove(chemin, ignore);
    }
    return {};
}

} // namespace brivanto
