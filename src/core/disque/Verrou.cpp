// The lock's file, when it is stale and what the user is told, the same on every system; making
// the file, the system's own lock and asking after a process are the system's (Verrouillage.h).

#include "core/CheminUtf8.h"
#include "core/Disque.h"
#include "core/disque/Verrouillage.h"

#include <charconv>
#include <system_error>
#include <vector>

namespace brivanto {

namespace fs = std::filesystem;
using disque::NatureVerrou;

namespace {

constexpr const char* Contexte = "Verrou";

// A lock says three short lines: anything much longer is no lock.
constexpr size_t TailleMaxVerrou = 4096;

// The lines of Qt's QLockFile, which the editor took its locks with before: a lock of an older
// Brivanto reads as one of this, and the other way round.
std::string texteVerrou(const DetenteurVerrou& detenteur) {
    return std::to_string(detenteur.processus) + "\n" + detenteur.programme + "\n" +
           detenteur.machine + "\n";
}

// What a lock file says of its holder: nothing when it names no process.
std::optional<DetenteurVerrou> detenteurDans(const Octets& octets) {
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

// What the lock file says; nothing when it cannot be read at all (`lisible` false) or says no
// process.
std::optional<DetenteurVerrou> lireVerrou(const fs::path& chemin, bool& lisible) {
    try {
        lisible = true;
        return detenteurDans(lireFichierOrdinaire(chemin, TailleMaxVerrou));
    } catch (const ErreurNiveaux& e) {
        // Gone since it was looked at: it says nothing, and another try finds out the rest.
        lisible = e.sorte() == ErreurNiveaux::Sorte::Introuvable;
        return std::nullopt;
    }
}

Phrase ouvertAilleurs(const DetenteurVerrou& d) {
    return Phrase(Contexte,
                  PHRASE("Verrou", "Il est déjà ouvert dans l'éditeur d'un autre Brivanto "
                                   "(processus %1 sur %2)."),
                  d.processus, d.machine);
}

// What stands in the lock's place, for the user.
Phrase ceQuiEstLa(const NatureVerrou& nature) {
    switch (nature.sorte) {
    case NatureVerrou::Sorte::Dossier:
        return Phrase(Contexte, PHRASE("Verrou", "un dossier"));
    case NatureVerrou::Sorte::Lien:
    case NatureVerrou::Sorte::LienMort:
        return Phrase(Contexte, PHRASE("Verrou", "un lien symbolique"));
    case NatureVerrou::Sorte::Special:
        switch (nature.speciale) {
        case disque::SorteSpeciale::Tube:
            return Phrase(Contexte, PHRASE("Verrou", "un tube nommé"));
        case disque::SorteSpeciale::Peripherique:
            return Phrase(Contexte, PHRASE("Verrou", "un périphérique"));
        case disque::SorteSpeciale::Socket:
            return Phrase(Contexte, PHRASE("Verrou", "une socket"));
        case disque::SorteSpeciale::Autre:
            break;
        }
        break;
    case NatureVerrou::Sorte::Absent:
    case NatureVerrou::Sorte::Fichier:
        break;
    }
    return Phrase(Contexte, PHRASE("Verrou", "un fichier spécial"));
}

// A lock that can be neither trusted nor taken over: the file opens read-only, and the user is
// told which file to remove and why.
PriseDeVerrou bloque(Phrase raison) {
    PriseDeVerrou prise;
    prise.raison = std::move(raison);
    return prise;
}

} // namespace

fs::path cheminVerrou(const fs::path& fichier) {
    fs::path nom = ".";
    nom += fichier.filename();
    nom += ".verrou";
    return fichier.parent_path() / nom;
}

Verrou::Verrou(fs::path chemin, std::unique_ptr<disque::VerrouSysteme> systeme)
    : chemin_(std::move(chemin)), systeme_(std::move(systeme)) {}

Verrou::~Verrou() {
    if (!chemin_.empty()) {
        std::error_code ignore;
        fs::remove(chemin_, ignore);
    }
}

PriseDeVerrou prendreVerrou(const fs::path& fichier, const std::string& programme) {
    // The file itself, whichever of its names it was opened by: a link's target, whose lock a
    // save through the link would write behind.
    const fs::path cible = disque::fichierVise(fichier);
    const fs::path chemin = cheminVerrou(cible);
    const std::string texteChemin = texteDuChemin(chemin);
    const DetenteurVerrou moi{disque::processusCourant(), programme, disque::nomMachine()};
    // A lock that names no host is taken for this host's, as Qt takes it.
    const auto ici = [&moi](const DetenteurVerrou& d) {
        return d.machine.empty() || d.machine == moi.machine;
    };
    // The system's lock on the file comes first: it is what another editor opening a hard link
    // of the file, in another folder, meets.
    auto systeme = std::make_unique<disque::VerrouSysteme>(cible);
    if (systeme->etat() == disque::VerrouSysteme::Etat::Tenu) {
        // Named by the lock file beside this name when it says a living holder; any other is
        // an older lock, and the holder opened the file by another name.
        bool lisible = false;
        PriseDeVerrou prise;
        if (disque::natureVerrou(chemin).sorte == NatureVerrou::Sorte::Fichier) {
            prise.detenteur = lireVerrou(chemin, lisible);
        }
        if (prise.detenteur && ici(*prise.detenteur) &&
            disque::processusVivant(prise.detenteur->processus)) {
            prise.raison = ouvertAilleurs(*prise.detenteur);
        } else {
            prise.detenteur.reset();
            prise.raison = Phrase(Contexte, PHRASE("Verrou", "Il est déjà ouvert, sous un autre "
                                                             "nom, dans l'éditeur d'un autre "
                                                             "Brivanto."));
        }
        return prise;
    }
    const auto pris = [&](fs::path fichierVerrou) {
        PriseDeVerrou prise;
        prise.verrou = std::make_unique<Verrou>(std::move(fichierVerrou), std::move(systeme));
        return prise;
    };
    // A stale lock is removed and the lock made again: a lock made in between by another program
    // is that program's.
    for (int essai = 0; essai < 3; ++essai) {
        switch (disque::creerVerrou(chemin, texteVerrou(moi))) {
        case disque::CreationVerrou::Creee:
            return pris(chemin);
        case disque::CreationVerrou::Impossible:
            // No lock file can go there: the system's lock alone, where the file takes it.
            if (systeme->etat() == disque::VerrouSysteme::Etat::Pris) {
                return pris({});
            }
            return {};
        case disque::CreationVerrou::Existe:
            break;
        }
        const NatureVerrou nature = disque::natureVerrou(chemin);
        std::optional<Phrase> refus;
        switch (nature.sorte) {
        case NatureVerrou::Sorte::Absent:
            continue; // gone meanwhile
        case NatureVerrou::Sorte::LienMort:
            // A link to nothing is no program's lock, and its removal loses nothing.
            refus = disque::retirerVerrou(chemin);
            if (!refus) {
                continue;
            }
            [[fallthrough]];
        case NatureVerrou::Sorte::Dossier:
        case NatureVerrou::Sorte::Lien:
        case NatureVerrou::Sorte::Special:
            return bloque(Phrase(Contexte,
                                 PHRASE("Verrou", "À la place de son verrou « %1 » se trouve %2, "
                                                  "qu'aucun éditeur ne peut prendre pour verrou. "
                                                  "Supprimez-le pour modifier ce jeu."),
                                 texteChemin, ceQuiEstLa(nature)));
        case NatureVerrou::Sorte::Fichier:
            break;
        }
        bool lisible = false;
        const std::optional<DetenteurVerrou> detenteur = lireVerrou(chemin, lisible);
        if (!lisible) {
            return bloque(Phrase(Contexte,
                                 PHRASE("Verrou", "Son verrou « %1 » ne peut pas être lu : rien "
                                                  "ne dit quel programme le tient. Supprimez ce "
                                                  "fichier pour modifier ce jeu."),
                                 texteChemin));
        }
        if (detenteur) {
            if (!ici(*detenteur)) {
                PriseDeVerrou prise = bloque(Phrase(
                    Contexte,
                    PHRASE("Verrou", "Son verrou « %1 » dit qu'il est ouvert dans l'éditeur "
                                     "de %2 (processus %3) sur la machine « %4 » : d'ici, "
                                     "rien ne permet de savoir si ce programme tourne encore. "
                                     "S'il s'est arrêté, supprimez ce fichier pour modifier "
                                     "ce jeu."),
                    texteChemin, detenteur->programme, detenteur->processus, detenteur->machine));
                prise.detenteur = detenteur;
                return prise;
            }
            if (disque::processusVivant(detenteur->processus)) {
                PriseDeVerrou prise;
                prise.detenteur = detenteur;
                prise.raison = ouvertAilleurs(*detenteur);
                return prise;
            }
        }
        // Its holder is gone, or it names none (an empty file, a few bytes): taken over.
        refus = disque::retirerVerrou(chemin);
        if (refus && detenteur) {
            return bloque(Phrase(Contexte,
                                 PHRASE("Verrou", "Son verrou « %1 » a été laissé par %2 "
                                                  "(processus %3), qui ne tourne plus, mais ce "
                                                  "programme ne peut pas le retirer : %4. "
                                                  "Supprimez ce fichier pour modifier ce jeu ; "
                                                  "son propriétaire ou celui du dossier le peut."),
                                 texteChemin, detenteur->programme, detenteur->processus, *refus));
        }
        if (refus) {
            return bloque(Phrase(Contexte,
                                 PHRASE("Verrou", "Son verrou « %1 » ne dit pas quel programme le "
                                                  "tient, et ce programme ne peut pas le retirer : "
                                                  "%2. Supprimez ce fichier pour modifier ce jeu."),
                                 texteChemin, *refus));
        }
    }
    return {};
}

} // namespace brivanto
