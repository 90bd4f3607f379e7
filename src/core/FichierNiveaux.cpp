#include "core/FichierNiveaux.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace brivanto {

namespace fs = std::filesystem;

namespace {

const char* texteSorte(ErreurNiveaux::Sorte sorte) {
    switch (sorte) {
    case ErreurNiveaux::Sorte::Introuvable:
        return "Fichier introuvable";
    case ErreurNiveaux::Sorte::AccesRefuse:
        return "Accès au fichier refusé";
    case ErreurNiveaux::Sorte::FinDeFichier:
        return "Lecture au delà de la fin de fichier";
    case ErreurNiveaux::Sorte::NiveauInvalide:
        return "Niveau invalide";
    case ErreurNiveaux::Sorte::CapaciteDepassee:
        return "Fichier de niveaux plein";
    case ErreurNiveaux::Sorte::EcritureImpossible:
        return "Écriture du fichier impossible";
    }
    return "Erreur du fichier de niveaux";
}

std::string message(ErreurNiveaux::Sorte sorte, const std::string& detail) {
    std::string texte = texteSorte(sorte);
    if (!detail.empty()) {
        texte += "\n" + detail;
    }
    return texte;
}

void verifierNumero(int k) {
    if (k < 1 || k > MaxNiveaux) {
        throw std::out_of_range("numéro de niveau hors de 1 à 255 : " + std::to_string(k));
    }
}

// Reads one record byte by byte, as the file is laid out; every read past the end throws.
class Lecteur {
public:
    Lecteur(const Octets& fichier, size_t position, int niveau)
        : fichier_(fichier), position_(position), niveau_(niveau) {}

    uint8_t octet() {
        if (position_ >= fichier_.size()) {
            throw ErreurNiveaux(ErreurNiveaux::Sorte::FinDeFichier,
                                "Le niveau " + std::to_string(niveau_) +
                                    " s'arrête à la fin du fichier (" +
                                    std::to_string(fichier_.size()) +
                                    " octets) avant la fin de son enregistrement.");
        }
        return fichier_[position_++];
    }

    uint16_t coordonnee() {
        const uint8_t haut = octet();
        return static_cast<uint16_t>(haut * 256 + octet());
    }

    // All W bytes are consumed; a zero byte is simply not part of the text.
    std::string texte(int largeur) {
        std::string sortie;
        for (int i = 0; i < largeur; ++i) {
            const uint8_t c = octet();
            if (c != 0) {
                sortie += static_cast<char>(c);
            }
        }
        return sortie;
    }

    PieceStockee piece() {
        PieceStockee p;
        p.gauche = coordonnee();
        p.haut = coordonnee();
        p.valeur = octet();
        return p;
    }

private:
    const Octets& fichier_;
    size_t position_;
    int niveau_;
};

// End of the record stored at `position`, from its own counts; a record cut by the end of the
// file ends there.
size_t finEnregistrementStocke(const Octets& fichier, size_t position) {
    const size_t taille = fichier.size();
    const size_t posMiroirs = position + 29;
    if (posMiroirs >= taille) {
        return taille;
    }
    const size_t posObstacles = posMiroirs + 1 + 5 * size_t{fichier[posMiroirs]};
    if (posObstacles >= taille) {
        return taille;
    }
    return std::min(taille, posObstacles + 1 + 5 * size_t{fichier[posObstacles]} + 11);
}

void ecrireCoordonnee(Octets& sortie, uint16_t valeur) {
    sortie.push_back(static_cast<uint8_t>(valeur / 256));
    sortie.push_back(static_cast<uint8_t>(valeur % 256));
}

void ecrireTexte(Octets& sortie, const std::string& texte, int largeur) {
    for (int i = 0; i < largeur; ++i) {
        sortie.push_back(i < static_cast<int>(texte.size()) ? static_cast<uint8_t>(texte[i]) : 0);
    }
}

void ecrirePiece(Octets& sortie, const PieceStockee& piece) {
    ecrireCoordonnee(sortie, piece.gauche);
    ecrireCoordonnee(sortie, piece.haut);
    sortie.push_back(piece.valeur);
}

// --- Disk ------------------------------------------------------------------------------------

std::string raison(int erreur) {
    switch (erreur) {
    case ENOSPC:
        return "plus de place sur le disque";
    case EDQUOT:
        return "quota de disque dépassé";
    case EROFS:
        return "système de fichiers en lecture seule";
    case ENOTDIR:
        return "un élément du chemin n'est pas un dossier";
    case ENOENT:
        return "dossier introuvable";
    case EISDIR:
        return "le chemin désigne un dossier";
    case EFBIG:
        return "fichier trop grand";
    case EIO:
        return "erreur d'entrée-sortie";
    case ENAMETOOLONG:
        return "nom de fichier trop long";
    case EACCES:
    case EPERM:
        return "permission refusée";
    default:
        return "erreur système " + std::to_string(erreur) + " (" + std::strerror(erreur) + ")";
    }
}

[[noreturn]] void echecEcriture(int erreur, const fs::path& chemin) {
    if (erreur == EACCES || erreur == EPERM) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::AccesRefuse, chemin.string());
    }
    throw ErreurNiveaux(ErreurNiveaux::Sorte::EcritureImpossible,
                        chemin.string() + " : " + raison(erreur) + ".");
}

// A new file beside `chemin`, created exclusively so that no other file is ever reused; the
// process's umask applies as for any new file.
int creerTemporaire(const fs::path& chemin, fs::path& temporaire) {
    std::random_device alea;
    const fs::path dossier = chemin.has_parent_path() ? chemin.parent_path() : fs::path(".");
    for (int essai = 0; essai < 100; ++essai) {
        char suffixe[16];
        std::snprintf(suffixe, sizeof suffixe, "%08x", static_cast<unsigned>(alea()));
        temporaire = dossier / ("." + chemin.filename().string() + ".nouveau-" + suffixe);
        const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

} // namespace

ErreurNiveaux::ErreurNiveaux(Sorte sorte, std::string detail)
    : std::runtime_error(message(sorte, detail)), sorte_(sorte), texte_(texteSorte(sorte)),
      detail_(std::move(detail)) {}

uint8_t nombreNiveaux(const Octets& fichier) {
    if (fichier.empty()) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::FinDeFichier, "Le fichier est vide.");
    }
    return fichier[0];
}

int positionNiveau(const Octets& fichier, int k) {
    verifierNumero(k);
    const size_t haut = 2 * static_cast<size_t>(k) - 1;
    if (haut + 1 >= fichier.size()) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::FinDeFichier,
                            "L'entrée d'index du niveau " + std::to_string(k) + " (octets " +
                                std::to_string(haut) + " et " + std::to_string(haut + 1) +
                                ") dépasse la fin du fichier (" + std::to_string(fichier.size()) +
                                " octets).");
    }
    return fichier[haut] * 256 + fichier[haut + 1];
}

Niveau lireNiveau(const Octets& fichier, int k) {
    Lecteur lecteur(fichier, static_cast<size_t>(positionNiveau(fichier, k)), k);
    Niveau niveau;
    niveau.motDePasse = lecteur.texte(LongueurMotDePasse);
    niveau.titre = lecteur.texte(LongueurTitre);
    niveau.tpsNiveau = lecteur.octet();
    const int nbMiroirs = lecteur.octet();
    if (nbMiroirs > MaxMiroirs) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::NiveauInvalide,
                            "Le niveau " + std::to_string(k) + " déclare " +
                                std::to_string(nbMiroirs) + " miroirs ; un niveau en compte " +
                                std::to_string(MaxMiroirs) + " au plus.");
    }
    for (int i = 0; i < nbMiroirs; ++i) {
        niveau.miroirs.push_back(lecteur.piece());
    }
    const int nbObstacles = lecteur.octet();
    if (nbObstacles > MaxObstacles) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::NiveauInvalide,
                            "Le niveau " + std::to_string(k) + " déclare " +
                                std::to_string(nbObstacles) + " obstacles ; un niveau en compte " +
                                std::to_string(MaxObstacles) + " au plus.");
    }
    for (int i = 0; i < nbObstacles; ++i) {
        niveau.obstacles.push_back(lecteur.piece());
    }
    niveau.emetteur.gauche = lecteur.coordonnee();
    niveau.emetteur.haut = lecteur.coordonnee();
    niveau.emetteur.orientation = lecteur.octet();
    niveau.emetteur.temps = lecteur.octet();
    niveau.cible = lecteur.piece();
    return niveau;
}

void lireEnTetes(const Octets& fichier, std::vector<EnTeteNiveau>& sortie) {
    const int nombre = nombreNiveaux(fichier);
    for (int k = 1; k <= nombre; ++k) {
        Lecteur lecteur(fichier, static_cast<size_t>(positionNiveau(fichier, k)), k);
        EnTeteNiveau entete;
        entete.motDePasse = lecteur.texte(LongueurMotDePasse);
        entete.titre = lecteur.texte(LongueurTitre);
        sortie.push_back(std::move(entete));
    }
}

Octets encoderNiveau(const Niveau& niveau) {
    const auto refuser = [](const std::string& detail) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::NiveauInvalide, detail);
    };
    if (niveau.miroirs.size() > MaxMiroirs) {
        refuser("Le niveau compte " + std::to_string(niveau.miroirs.size()) +
                " miroirs ; un niveau en compte " + std::to_string(MaxMiroirs) + " au plus.");
    }
    if (niveau.obstacles.size() > MaxObstacles) {
        refuser("Le niveau compte " + std::to_string(niveau.obstacles.size()) +
                " obstacles ; un niveau en compte " + std::to_string(MaxObstacles) + " au plus.");
    }
    if (niveau.motDePasse.size() > LongueurMotDePasse) {
        refuser("Le mot de passe compte " + std::to_string(niveau.motDePasse.size()) +
                " caractères ; il en a " + std::to_string(LongueurMotDePasse) + " au plus.");
    }
    if (niveau.titre.size() > LongueurTitre) {
        refuser("Le titre compte " + std::to_string(niveau.titre.size()) +
                " caractères ; il en a " + std::to_string(LongueurTitre) + " au plus.");
    }

    Octets sortie;
    sortie.reserve(static_cast<size_t>(niveau.longueurEnregistrement()));
    ecrireTexte(sortie, niveau.motDePasse, LongueurMotDePasse);
    ecrireTexte(sortie, niveau.titre, LongueurTitre);
    sortie.push_back(niveau.tpsNiveau);
    sortie.push_back(static_cast<uint8_t>(niveau.miroirs.size()));
    for (const PieceStockee& miroir : niveau.miroirs) {
        ecrirePiece(sortie, miroir);
    }
    sortie.push_back(static_cast<uint8_t>(niveau.obstacles.size()));
    for (const PieceStockee& obstacle : niveau.obstacles) {
        ecrirePiece(sortie, obstacle);
    }
    ecrireCoordonnee(sortie, niveau.emetteur.gauche);
    ecrireCoordonnee(sortie, niveau.emetteur.haut);
    sortie.push_back(niveau.emetteur.orientation);
    sortie.push_back(niveau.emetteur.temps);
    ecrirePiece(sortie, niveau.cible);
    return sortie;
}

void ecrireNiveau(Octets& fichier, int k, const Niveau& niveau, uint8_t nbNiveaux) {
    verifierNumero(k);
    const Octets enregistrement = encoderNiveau(niveau);
    const size_t position = static_cast<size_t>(positionNiveau(fichier, k));
    const size_t taille = fichier.size();

    // An entry never written (a second add before the first was saved) reads as a position
    // inside the index; writing there would wreck the count and the other entries.
    const int plusGrandNumero = std::max({k, int{nbNiveaux}, int{fichier[0]}});
    const size_t finIndex = 1 + 2 * static_cast<size_t>(plusGrandNumero);
    if (position < finIndex) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::NiveauInvalide,
                            "L'entrée d'index du niveau " + std::to_string(k) +
                                " désigne la position " + std::to_string(position) +
                                ", à l'intérieur de l'index (octets 0 à " +
                                std::to_string(finIndex - 1) + ").");
    }

    // A record that grew may not spill over what follows it: it moves to the end of the file.
    size_t ecriture = position;
    if (position < taille) {
        const size_t ancienneFin = finEnregistrementStocke(fichier, position);
        if (position + enregistrement.size() > ancienneFin && ancienneFin < taille) {
            ecriture = taille;
        }
    }
    if (ecriture >= LimitePositions) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::CapaciteDepassee,
                            "Le niveau " + std::to_string(k) +
                                " a grandi et devrait aller en fin de fichier, à la position " +
                                std::to_string(ecriture) + " ; un niveau doit commencer avant " +
                                std::to_string(LimitePositions) + ".");
    }

    if (fichier.size() < ecriture + enregistrement.size()) {
        fichier.resize(ecriture + enregistrement.size(), 0);
    }
    std::copy(enregistrement.begin(), enregistrement.end(),
              fichier.begin() + static_cast<std::ptrdiff_t>(ecriture));
    if (ecriture != position) {
        fichier[2 * static_cast<size_t>(k) - 1] = static_cast<uint8_t>(ecriture / 256);
        fichier[2 * static_cast<size_t>(k)] = static_cast<uint8_t>(ecriture % 256);
    }
    fichier[0] = nbNiveaux;
}

void ajouterNiveau(Octets& fichier) {
    const int c = nombreNiveaux(fichier);
    if (c == MaxNiveaux) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::CapaciteDepassee,
                            "Le fichier compte déjà " + std::to_string(MaxNiveaux) +
                                " niveaux, le plus grand nombre possible.");
    }
    const size_t taille = fichier.size();
    if (taille >= LimitePositions) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::CapaciteDepassee,
                            "Le fichier atteint " + std::to_string(taille) +
                                " octets ; un nouveau niveau devrait commencer avant " +
                                std::to_string(LimitePositions) + ".");
    }
    const size_t haut = 2 * static_cast<size_t>(c) + 1;
    for (int k = 1; k <= c; ++k) {
        const size_t position = static_cast<size_t>(positionNiveau(fichier, k));
        if (haut + 1 >= position) {
            throw ErreurNiveaux(ErreurNiveaux::Sorte::CapaciteDepassee,
                                "L'index est plein : l'entrée du niveau " + std::to_string(c + 1) +
                                    " recouvrirait le niveau " + std::to_string(k) +
                                    ", qui commence à la position " + std::to_string(position) +
                                    ".");
        }
    }
    // A file without any level keeps room for the index entries of all 255 levels.
    const size_t nouvelle = c == 0 ? std::max<size_t>(taille, PositionPremierNiveau) : taille;
    if (fichier.size() < haut + 2) {
        fichier.resize(haut + 2, 0);
    }
    fichier[haut] = static_cast<uint8_t>(nouvelle / 256);
    fichier[haut + 1] = static_cast<uint8_t>(nouvelle % 256);
}

Octets lireFichier(const fs::path& chemin) {
    const int fd = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int erreur = errno;
        if (erreur == ENOENT || erreur == ENOTDIR) {
            throw ErreurNiveaux(ErreurNiveaux::Sorte::Introuvable, chemin.string());
        }
        throw ErreurNiveaux(ErreurNiveaux::Sorte::AccesRefuse,
                            chemin.string() + " : " + raison(erreur) + ".");
    }
    Octets contenu;
    uint8_t tampon[8192];
    for (;;) {
        const ssize_t lus = ::read(fd, tampon, sizeof tampon);
        if (lus < 0 && errno == EINTR) {
            continue;
        }
        if (lus < 0) {
            const int erreur = errno;
            ::close(fd);
            if (erreur == EISDIR) {
                throw ErreurNiveaux(ErreurNiveaux::Sorte::Introuvable,
                                    chemin.string() + " : " + raison(erreur) + ".");
            }
            throw ErreurNiveaux(ErreurNiveaux::Sorte::AccesRefuse,
                                chemin.string() + " : " + raison(erreur) + ".");
        }
        if (lus == 0) {
            break;
        }
        contenu.insert(contenu.end(), tampon, tampon + lus);
    }
    ::close(fd);
    return contenu;
}

void ecrireFichierAtomique(const fs::path& chemin, const Octets& contenu) {
    struct stat ancien {};
    const bool remplace = ::stat(chemin.c_str(), &ancien) == 0 && S_ISREG(ancien.st_mode);

    fs::path temporaire;
    const int fd = creerTemporaire(chemin, temporaire);
    if (fd < 0) {
        echecEcriture(errno, chemin);
    }
    const auto abandonner = [&](int erreur) {
        ::close(fd);
        ::unlink(temporaire.c_str());
        echecEcriture(erreur, chemin);
    };

    if (remplace) {
        // Best effort: a file we could not give the old mode is still a good file.
        (void)::fchmod(fd, ancien.st_mode & 07777);
    }
    size_t ecrits = 0;
    while (ecrits < contenu.size()) {
        const ssize_t n = ::write(fd, contenu.data() + ecrits, contenu.size() - ecrits);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            abandonner(errno);
        } else {
            ecrits += static_cast<size_t>(n);
        }
    }
    if (::fsync(fd) != 0) {
        abandonner(errno);
    }
    if (::close(fd) != 0) {
        const int erreur = errno;
        ::unlink(temporaire.c_str());
        echecEcriture(erreur, chemin);
    }
    if (::rename(temporaire.c_str(), chemin.c_str()) != 0) {
        const int erreur = errno;
        ::unlink(temporaire.c_str());
        echecEcriture(erreur, chemin);
    }
    // Make the rename itself durable; the new content is already complete either way.
    const fs::path dossier = chemin.has_parent_path() ? chemin.parent_path() : fs::path(".");
    const int fdDossier = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDossier >= 0) {
        (void)::fsync(fdDossier);
        ::close(fdDossier);
    }
}

} // namespace brivanto
