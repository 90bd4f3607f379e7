#include "core/FichierNiveaux.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <random>
#include <set>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>
#include <utility>

namespace brivanto {

namespace fs = std::filesystem;

namespace {

constexpr const char* Contexte = "FichierNiveaux";

Phrase texteSorte(ErreurNiveaux::Sorte sorte) {
    switch (sorte) {
    case ErreurNiveaux::Sorte::Introuvable:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Fichier introuvable"));
    case ErreurNiveaux::Sorte::AccesRefuse:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Accès au fichier refusé"));
    case ErreurNiveaux::Sorte::FinDeFichier:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Lecture au delà de la fin de fichier"));
    case ErreurNiveaux::Sorte::NiveauInvalide:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Niveau invalide"));
    case ErreurNiveaux::Sorte::CapaciteDepassee:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Fichier de niveaux plein"));
    case ErreurNiveaux::Sorte::EcritureImpossible:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Écriture du fichier impossible"));
    case ErreurNiveaux::Sorte::TropGrand:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Fichier trop grand"));
    case ErreurNiveaux::Sorte::AucunNiveau:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Aucun niveau"));
    case ErreurNiveaux::Sorte::PasUnJeu:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Ce fichier ne contient pas de niveaux"));
    case ErreurNiveaux::Sorte::TexteInvalide:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "Texte de niveaux invalide"));
    }
    return Phrase(Contexte, PHRASE("FichierNiveaux", "Erreur du fichier de niveaux"));
}

// The kind's text, then the detail on a line of its own when there is one.
Phrase message(ErreurNiveaux::Sorte sorte, const Phrase& detail) {
    return detail.vide() ? texteSorte(sorte) : Phrase::lignes({texteSorte(sorte), detail});
}

void verifierNumero(int k) {
    if (k < 1 || k > MaxNiveaux) {
        throw std::out_of_range("numéro de niveau hors de 1 à 255 : " + std::to_string(k));
    }
}

ErreurNiveaux enregistrementCoupe(const Octets& fichier, int k) {
    return ErreurNiveaux(
        ErreurNiveaux::Sorte::FinDeFichier,
        Phrase(Contexte,
               PHRASE("FichierNiveaux", "Le niveau %1 s'arrête à la fin du fichier (%2 octets) "
                                        "avant la fin de son enregistrement."),
               k, fichier.size()));
}

// A record declaring more mirrors (or obstacles) than a board holds.
ErreurNiveaux tropDePieces(int k, int nombre, bool miroirs) {
    return ErreurNiveaux(
        ErreurNiveaux::Sorte::NiveauInvalide,
        miroirs
            ? Phrase(Contexte,
                     PHRASE("FichierNiveaux",
                            "Le niveau %1 déclare %2 miroirs ; un niveau en compte %3 au plus."),
                     k, nombre, MaxMiroirs)
            : Phrase(Contexte,
                     PHRASE("FichierNiveaux", "Le niveau %1 déclare %2 obstacles ; un niveau "
                                              "en compte %3 au plus."),
                     k, nombre, MaxObstacles));
}

// Reads one record byte by byte, as the file is laid out; every read past the end throws.
class Lecteur {
public:
    Lecteur(const Octets& fichier, size_t position, int niveau)
        : fichier_(fichier), position_(position), niveau_(niveau) {}

    uint8_t octet() {
        if (position_ >= fichier_.size()) {
            throw enregistrementCoupe(fichier_, niveau_);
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

Phrase raison(int erreur) {
    switch (erreur) {
    case ENOSPC:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "plus de place sur le disque"));
    case EDQUOT:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "quota de disque dépassé"));
    case EROFS:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "système de fichiers en lecture seule"));
    case ENOTDIR:
        return Phrase(Contexte,
                      PHRASE("FichierNiveaux", "un élément du chemin n'est pas un dossier"));
    case ENOENT:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "dossier introuvable"));
    case EISDIR:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "le chemin désigne un dossier"));
    case EFBIG:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "fichier trop grand"));
    case EIO:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "erreur d'entrée-sortie"));
    case ENAMETOOLONG:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "nom de fichier trop long"));
    case ELOOP:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "trop de liens symboliques"));
    case EACCES:
    case EPERM:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "permission refusée"));
    default:
        // The C library's own words for the rest.
        return Phrase(Contexte, PHRASE("FichierNiveaux", "erreur système %1 (%2)"), erreur,
                      std::string(std::strerror(erreur)));
    }
}

// "chemin : raison."
Phrase cheminEtRaison(const fs::path& chemin, int erreur) {
    return Phrase(Contexte, PHRASE("FichierNiveaux", "%1 : %2."), chemin.string(), raison(erreur));
}

[[noreturn]] void echecEcriture(int erreur, const fs::path& chemin) {
    if (erreur == EACCES || erreur == EPERM) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::AccesRefuse, chemin.string());
    }
    throw ErreurNiveaux(ErreurNiveaux::Sorte::EcritureImpossible, cheminEtRaison(chemin, erreur));
}

// Closes the file when the reading ends, whichever way it ends.
struct Descripteur {
    explicit Descripteur(int fd) : valeur(fd) {}
    ~Descripteur() {
        if (valeur >= 0) {
            ::close(valeur);
        }
    }
    Descripteur(const Descripteur&) = delete;
    Descripteur& operator=(const Descripteur&) = delete;
    int valeur;
};

// The file `chemin` names in the end, through any chain of symbolic links (as many as the
// kernel follows); `chemin` itself when it is no link. A dangling link gives the file it would
// name.
fs::path suivreLiens(const fs::path& chemin) {
    constexpr int MaxLiens = 40;
    fs::path courant = chemin;
    for (int i = 0; i <= MaxLiens; ++i) {
        std::error_code ec;
        if (!fs::is_symlink(fs::symlink_status(courant, ec))) {
            return courant;
        }
        const fs::path lien = fs::read_symlink(courant, ec);
        if (ec) {
            echecEcriture(ec.value(), chemin);
        }
        courant = lien.is_absolute() ? lien : courant.parent_path() / lien;
    }
    echecEcriture(ELOOP, chemin);
}

bool membreDuGroupe(gid_t groupe) {
    if (::getegid() == groupe) {
        return true;
    }
    const int nombre = ::getgroups(0, nullptr);
    std::vector<gid_t> groupes(static_cast<size_t>(std::max(nombre, 0)));
    const int lus = ::getgroups(nombre, groupes.data());
    return lus > 0 &&
           std::find(groupes.begin(), groupes.begin() + lus, groupe) != groupes.begin() + lus;
}

// Whether the file's permission bits let this process's user write it, read as the kernel
// reads them for anyone but root: the owner's bits for the owner, else the group's for a
// member, else the others'.
bool ecriturePermise(const struct stat& etat) {
    if (::geteuid() == etat.st_uid) {
        return (etat.st_mode & S_IWUSR) != 0;
    }
    if (membreDuGroupe(etat.st_gid)) {
        return (etat.st_mode & S_IWGRP) != 0;
    }
    return (etat.st_mode & S_IWOTH) != 0;
}

// A new file of a short fixed-length name in `dossier`, so that the name fits beside a file whose
// own name is as long as a name can be. Created exclusively, so that no other file is ever
// reused, with the mode a new file gets from the umask (or the folder's default ACL): mkostemp's
// 0600 would lose it.
int creerTemporaire(const fs::path& dossier, fs::path& temporaire) {
    std::random_device alea;
    for (int essai = 0; essai < 100; ++essai) {
        char nom[32];
        std::snprintf(nom, sizeof nom, ".brivanto-%08x", static_cast<unsigned>(alea()));
        temporaire = dossier / nom;
        const int fd = ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                              S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// The temporary file until it is renamed: closed and removed on every other way out.
struct Temporaire {
    int fd = -1;
    fs::path chemin;
    ~Temporaire() { abandonner(); }
    void abandonner() {
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
        if (!chemin.empty()) {
            ::unlink(chemin.c_str());
            chemin.clear();
        }
    }
};

// Reads a value of the extended attribute calls: its size first, then the value, once more if
// it grew in between. Nothing on any failure (errno tells which).
template <class Lire> std::optional<std::string> lireAttribut(Lire lire) {
    for (int essai = 0; essai < 4; ++essai) {
        const ssize_t taille = lire(nullptr, 0);
        if (taille < 0) {
            return std::nullopt;
        }
        std::string valeur(static_cast<size_t>(taille), '\0');
        const ssize_t lus = lire(valeur.data(), valeur.size());
        if (lus >= 0 && lus <= taille) {
            valeur.resize(static_cast<size_t>(lus));
            return valeur;
        }
        if (lus < 0 && errno != ERANGE) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// The names of a list from listxattr; a file system without extended attributes has none.
std::optional<std::set<std::string>> nomsAttributs(std::optional<std::string> liste) {
    if (!liste) {
        if (errno == ENOTSUP) {
            return std::set<std::string>{};
        }
        return std::nullopt;
    }
    std::set<std::string> noms;
    for (size_t debut = 0; debut < liste->size();) {
        const size_t fin = std::min(liste->find('\0', debut), liste->size());
        if (fin > debut) {
            noms.insert(liste->substr(debut, fin - debut));
        }
        debut = fin + 1;
    }
    return noms;
}

// Gives the new file `fd` the extended attributes of `ancien`, ACLs included (they are the
// system.posix_acl_* attributes), and no other: a folder's default ACL may have given it one the
// old file has not. False when any of them cannot be read or set.
bool copierAttributs(const fs::path& ancien, int fd) {
    const auto source = nomsAttributs(lireAttribut(
        [&](char* tampon, size_t taille) { return ::listxattr(ancien.c_str(), tampon, taille); }));
    const auto nouveau = nomsAttributs(lireAttribut(
        [&](char* tampon, size_t taille) { return ::flistxattr(fd, tampon, taille); }));
    if (!source || !nouveau) {
        return false;
    }
    for (const std::string& nom : *nouveau) {
        if (source->count(nom) == 0 && ::fremovexattr(fd, nom.c_str()) != 0) {
            return false;
        }
    }
    for (const std::string& nom : *source) {
        const auto valeur = lireAttribut([&](char* tampon, size_t taille) {
            return ::getxattr(ancien.c_str(), nom.c_str(), tampon, taille);
        });
        if (!valeur) {
            return false;
        }
        // A value the new file already has (a security label, an inherited ACL) is not set
        // again: setting it may need a right that keeping it does not.
        const auto actuelle = lireAttribut([&](char* tampon, size_t taille) {
            return ::fgetxattr(fd, nom.c_str(), tampon, taille);
        });
        if (actuelle != valeur &&
            ::fsetxattr(fd, nom.c_str(), valeur->data(), valeur->size(), 0) != 0) {
            return false;
        }
    }
    return true;
}

// Whether the new file `fd` now stands for the old one in all a rename would show: its owner
// and group, its extended attributes and ACLs, then its mode (last, as a change of owner clears
// the set-id bits). False when this process may not give it one of them; the mode is read back,
// as the kernel drops a set-group-id bit it does not allow without failing.
bool memesAttributs(int fd, const fs::path& cible, const struct stat& ancien) {
    struct stat nouveau {};
    if (::fstat(fd, &nouveau) != 0) {
        return false;
    }
    if ((nouveau.st_uid != ancien.st_uid || nouveau.st_gid != ancien.st_gid) &&
        ::fchown(fd, ancien.st_uid, ancien.st_gid) != 0) {
        return false;
    }
    if (!copierAttributs(cible, fd) || ::fchmod(fd, ancien.st_mode & 07777) != 0 ||
        ::fstat(fd, &nouveau) != 0) {
        return false;
    }
    return nouveau.st_uid == ancien.st_uid && nouveau.st_gid == ancien.st_gid &&
           nouveau.st_mode == ancien.st_mode;
}

// Writes all of `contenu` from the start of the file; false with errno set on a failure.
bool ecrireTout(int fd, const Octets& contenu) {
    size_t ecrits = 0;
    while (ecrits < contenu.size()) {
        const ssize_t n = ::pwrite(fd, contenu.data() + ecrits, contenu.size() - ecrits,
                                   static_cast<off_t>(ecrits));
        if (n < 0 && errno != EINTR) {
            return false;
        }
        ecrits += static_cast<size_t>(std::max<ssize_t>(n, 0));
    }
    return true;
}

// Writes the new content over the old file's own bytes: its inode, and so its owner, mode,
// links and attributes, stay. The room is reserved first, so that a full disk is met before any
// byte changes; a failure while writing leaves a damaged file, the price of this way.
void ecrireSurPlace(const fs::path& chemin, const fs::path& cible, const struct stat& ancien,
                    const Octets& contenu) {
    const Descripteur fd(::open(cible.c_str(), O_WRONLY | O_CLOEXEC | O_NOFOLLOW));
    if (fd.valeur < 0) {
        echecEcriture(errno, chemin);
    }
    struct stat ouvert {};
    if (::fstat(fd.valeur, &ouvert) != 0) {
        echecEcriture(errno, chemin);
    }
    if (ouvert.st_dev != ancien.st_dev || ouvert.st_ino != ancien.st_ino) {
        throw ErreurNiveaux(
            ErreurNiveaux::Sorte::EcritureImpossible,
            Phrase(Contexte,
                   PHRASE("FichierNiveaux", "%1 : le fichier a été remplacé pendant l'écriture."),
                   chemin.string()));
    }
    const auto taille = static_cast<off_t>(contenu.size());
    if (taille > ouvert.st_size && ::fallocate(fd.valeur, FALLOC_FL_KEEP_SIZE, 0, taille) != 0 &&
        errno != EOPNOTSUPP && errno != ENOSYS) {
        echecEcriture(errno, chemin);
    }
    if (!ecrireTout(fd.valeur, contenu) || ::ftruncate(fd.valeur, taille) != 0 ||
        ::fsync(fd.valeur) != 0) {
        echecEcriture(errno, chemin);
    }
}

// Errors by which a folder, not the file, refuses this process: the file may still be written
// in place.
bool refusDuDossier(int erreur) {
    return erreur == EACCES || erreur == EPERM;
}

std::optional<IdentiteFichier> identiteDe(const struct stat& etat) {
    return IdentiteFichier{static_cast<std::uint64_t>(etat.st_dev),
                           static_cast<std::uint64_t>(etat.st_ino)};
}

} // namespace

ErreurNiveaux::ErreurNiveaux(Sorte sorte, Phrase detail)
    : ErreurPhrase(message(sorte, detail)), sorte_(sorte), texte_(enFrancais(texteSorte(sorte))),
      detail_(enFrancais(detail)), phraseDetail_(std::move(detail)) {}

Phrase ErreurNiveaux::phraseTexte() const {
    return texteSorte(sorte_);
}

ErreurNiveaux::ErreurNiveaux(Sorte sorte, const std::string& detail)
    : ErreurNiveaux(sorte, Phrase::donnee(detail)) {}

uint8_t nombreNiveaux(const Octets& fichier) {
    if (fichier.empty()) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::FinDeFichier,
                            Phrase(Contexte, PHRASE("FichierNiveaux", "Le fichier est vide.")));
    }
    return fichier[0];
}

int positionNiveau(const Octets& fichier, int k) {
    verifierNumero(k);
    const size_t haut = 2 * static_cast<size_t>(k) - 1;
    if (haut + 1 >= fichier.size()) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::FinDeFichier,
                            Phrase(Contexte,
                                   PHRASE("FichierNiveaux",
                                          "L'entrée d'index du niveau %1 (octets %2 et %3) dépasse "
                                          "la fin du fichier (%4 octets)."),
                                   k, haut, haut + 1, fichier.size()));
    }
    return fichier[haut] * 256 + fichier[haut + 1];
}

void verifierFichier(const Octets& fichier) {
    const size_t taille = fichier.size();
    if (taille > TailleMaxFichier) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::TropGrand,
                            Phrase(Contexte,
                                   PHRASE("FichierNiveaux", "Le fichier compte %1 octets ; un "
                                                            "fichier de niveaux en compte %2 au "
                                                            "plus."),
                                   taille, TailleMaxFichier));
    }
    const int nombre = nombreNiveaux(fichier);
    const size_t finIndex = 1 + 2 * static_cast<size_t>(nombre);

    struct Place {
        size_t debut;
        size_t fin;
        int niveau;
    };
    std::vector<Place> places;
    for (int k = 1; k <= nombre; ++k) {
        const size_t debut = static_cast<size_t>(positionNiveau(fichier, k));
        if (debut < finIndex) {
            throw ErreurNiveaux(
                ErreurNiveaux::Sorte::NiveauInvalide,
                Phrase(Contexte,
                       PHRASE("FichierNiveaux", "Le niveau %1 commence à la position %2, dans "
                                                "l'index (octets 0 à %3)."),
                       k, debut, finIndex - 1));
        }
        // The two counts, where a reader meets them, then the record's end.
        const size_t posMiroirs = debut + LongueurMotDePasse + LongueurTitre + 1;
        if (posMiroirs >= taille) {
            throw enregistrementCoupe(fichier, k);
        }
        if (fichier[posMiroirs] > MaxMiroirs) {
            throw tropDePieces(k, fichier[posMiroirs], true);
        }
        const size_t posObstacles = posMiroirs + 1 + 5 * size_t{fichier[posMiroirs]};
        if (posObstacles >= taille) {
            throw enregistrementCoupe(fichier, k);
        }
        if (fichier[posObstacles] > MaxObstacles) {
            throw tropDePieces(k, fichier[posObstacles], false);
        }
        const size_t fin = posObstacles + 1 + 5 * size_t{fichier[posObstacles]} + 11;
        if (fin > taille) {
            throw enregistrementCoupe(fichier, k);
        }
        places.push_back({debut, fin, k});
    }

    std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) {
        return a.debut != b.debut ? a.debut < b.debut : a.niveau < b.niveau;
    });
    for (size_t i = 1; i < places.size(); ++i) {
        const Place& avant = places[i - 1];
        const Place& apres = places[i];
        if (avant.fin <= apres.debut) {
            continue;
        }
        const int premier = std::min(avant.niveau, apres.niveau);
        const int second = std::max(avant.niveau, apres.niveau);
        if (avant.debut == apres.debut) {
            throw ErreurNiveaux(
                ErreurNiveaux::Sorte::NiveauInvalide,
                Phrase(Contexte,
                       PHRASE("FichierNiveaux", "Les niveaux %1 et %2 désignent le même "
                                                "enregistrement, à la position %3."),
                       premier, second, avant.debut));
        }
        throw ErreurNiveaux(
            ErreurNiveaux::Sorte::NiveauInvalide,
            Phrase(Contexte,
                   PHRASE("FichierNiveaux", "Les enregistrements des niveaux %1 et %2 se "
                                            "chevauchent."),
                   premier, second));
    }
}

Niveau lireNiveau(const Octets& fichier, int k) {
    verifierNumero(k);
    verifierFichier(fichier);
    if (k > fichier[0]) {
        throw ErreurNiveaux(
            ErreurNiveaux::Sorte::NiveauInvalide,
            Phrase(
                Contexte,
                PHRASE("FichierNiveaux", "Le fichier compte %1 niveaux ; il n'a pas de niveau %2."),
                fichier[0], k));
    }
    Lecteur lecteur(fichier, static_cast<size_t>(positionNiveau(fichier, k)), k);
    Niveau niveau;
    niveau.motDePasse = lecteur.texte(LongueurMotDePasse);
    niveau.titre = lecteur.texte(LongueurTitre);
    niveau.tpsNiveau = lecteur.octet();
    const int nbMiroirs = lecteur.octet();
    if (nbMiroirs > MaxMiroirs) {
        throw tropDePieces(k, nbMiroirs, true);
    }
    for (int i = 0; i < nbMiroirs; ++i) {
        niveau.miroirs.push_back(lecteur.piece());
    }
    const int nbObstacles = lecteur.octet();
    if (nbObstacles > MaxObstacles) {
        throw tropDePieces(k, nbObstacles, false);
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
    verifierFichier(fichier);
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
    const auto refuser = [](const char* source, std::size_t nombre, std::size_t maximum) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::NiveauInvalide,
                            Phrase(Contexte, source, nombre, maximum));
    };
    if (niveau.miroirs.size() > MaxMiroirs) {
        refuser(PHRASE("FichierNiveaux",
                       "Le niveau compte %1 miroirs ; un niveau en compte %2 au plus."),
                niveau.miroirs.size(), MaxMiroirs);
    }
    if (niveau.obstacles.size() > MaxObstacles) {
        refuser(PHRASE("FichierNiveaux",
                       "Le niveau compte %1 obstacles ; un niveau en compte %2 au plus."),
                niveau.obstacles.size(), MaxObstacles);
    }
    if (niveau.motDePasse.size() > LongueurMotDePasse) {
        refuser(
            PHRASE("FichierNiveaux", "Le mot de passe compte %1 caractères ; il en a %2 au plus."),
            niveau.motDePasse.size(), LongueurMotDePasse);
    }
    if (niveau.titre.size() > LongueurTitre) {
        refuser(PHRASE("FichierNiveaux", "Le titre compte %1 caractères ; il en a %2 au plus."),
                niveau.titre.size(), LongueurTitre);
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
    verifierFichier(fichier);
    const Octets enregistrement = encoderNiveau(niveau);
    const size_t position = static_cast<size_t>(positionNiveau(fichier, k));
    const size_t taille = fichier.size();

    // An entry never written (a second add before the first was saved) reads as a position
    // inside the index; writing there would wreck the count and the other entries.
    const int plusGrandNumero = std::max({k, int{nbNiveaux}, int{fichier[0]}});
    const size_t finIndex = 1 + 2 * static_cast<size_t>(plusGrandNumero);
    if (position < finIndex) {
        throw ErreurNiveaux(
            ErreurNiveaux::Sorte::NiveauInvalide,
            Phrase(Contexte,
                   PHRASE("FichierNiveaux", "L'entrée d'index du niveau %1 désigne la position %2, "
                                            "à l'intérieur de l'index (octets 0 à %3)."),
                   k, position, finIndex - 1));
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
        throw ErreurNiveaux(
            ErreurNiveaux::Sorte::CapaciteDepassee,
            Phrase(Contexte,
                   PHRASE("FichierNiveaux", "Le niveau %1 a grandi et devrait aller en fin de "
                                            "fichier, à la position %2 ; un niveau doit commencer "
                                            "avant %3."),
                   k, ecriture, LimitePositions));
    }

    Octets nouveau = fichier;
    if (nouveau.size() < ecriture + enregistrement.size()) {
        nouveau.resize(ecriture + enregistrement.size(), 0);
    }
    std::copy(enregistrement.begin(), enregistrement.end(),
              nouveau.begin() + static_cast<std::ptrdiff_t>(ecriture));
    if (ecriture != position) {
        nouveau[2 * static_cast<size_t>(k) - 1] = static_cast<uint8_t>(ecriture / 256);
        nouveau[2 * static_cast<size_t>(k)] = static_cast<uint8_t>(ecriture % 256);
    }
    nouveau[0] = nbNiveaux;
    // A count that claims levels the file does not hold would be written as a damaged file.
    verifierFichier(nouveau);
    fichier.swap(nouveau);
}

void ajouterNiveau(Octets& fichier) {
    verifierFichier(fichier);
    const int c = nombreNiveaux(fichier);
    if (c == MaxNiveaux) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::CapaciteDepassee,
                            Phrase(Contexte,
                                   PHRASE("FichierNiveaux", "Le fichier compte déjà %1 niveaux, le "
                                                            "plus grand nombre possible."),
                                   MaxNiveaux));
    }
    const size_t taille = fichier.size();
    if (taille >= LimitePositions) {
        throw ErreurNiveaux(
            ErreurNiveaux::Sorte::CapaciteDepassee,
            Phrase(Contexte,
                   PHRASE("FichierNiveaux", "Le fichier atteint %1 octets ; un nouveau niveau "
                                            "devrait commencer avant %2."),
                   taille, LimitePositions));
    }
    const size_t haut = 2 * static_cast<size_t>(c) + 1;
    for (int k = 1; k <= c; ++k) {
        const size_t position = static_cast<size_t>(positionNiveau(fichier, k));
        if (haut + 1 >= position) {
            throw ErreurNiveaux(
                ErreurNiveaux::Sorte::CapaciteDepassee,
                Phrase(Contexte,
                       PHRASE("FichierNiveaux", "L'index est plein : l'entrée du niveau %1 "
                                                "recouvrirait le niveau %2, qui commence à la "
                                                "position %3."),
                       c + 1, k, position));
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

int ajouterNiveauALaFin(Octets& fichier, const Niveau& niveau) {
    // Built on a copy: the entry reserved must not stay when the record does not fit.
    Octets nouveau = fichier;
    ajouterNiveau(nouveau);
    const int numero = nombreNiveaux(nouveau) + 1;
    ecrireNiveau(nouveau, numero, niveau, static_cast<uint8_t>(numero));
    fichier = std::move(nouveau);
    return numero;
}

std::optional<IdentiteFichier> identiteFichier(const fs::path& chemin) {
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0) {
        return std::nullopt;
    }
    return identiteDe(etat);
}

Octets lireFichier(const fs::path& chemin, size_t tailleMax, std::optional<IdentiteFichier>* lu) {
    const Descripteur fd(::open(chemin.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.valeur < 0) {
        const int erreur = errno;
        if (erreur == ENOENT || erreur == ENOTDIR) {
            throw ErreurNiveaux(ErreurNiveaux::Sorte::Introuvable, chemin.string());
        }
        throw ErreurNiveaux(ErreurNiveaux::Sorte::AccesRefuse, cheminEtRaison(chemin, erreur));
    }
    const auto tropGrand = [&] {
        return ErreurNiveaux(ErreurNiveaux::Sorte::TropGrand,
                             Phrase(Contexte,
                                    PHRASE("FichierNiveaux", "%1 compte plus de %2 octets, la "
                                                             "taille la plus grande admise."),
                                    chemin.string(), tailleMax));
    };
    struct stat etat {};
    const bool regulier = ::fstat(fd.valeur, &etat) == 0 && S_ISREG(etat.st_mode);
    if (regulier && static_cast<uintmax_t>(etat.st_size) > tailleMax) {
        throw tropGrand();
    }
    if (lu != nullptr) {
        // A pipe or a terminal is no file that anything could be written over.
        *lu = regulier ? identiteDe(etat) : std::nullopt;
    }
    Octets contenu;
    uint8_t tampon[8192];
    for (;;) {
        // One byte past the limit is enough to know the file is too long.
        const size_t voulus = std::min(sizeof tampon, tailleMax + 1 - contenu.size());
        const ssize_t lus = ::read(fd.valeur, tampon, voulus);
        if (lus < 0 && errno == EINTR) {
            continue;
        }
        if (lus < 0) {
            const int erreur = errno;
            if (erreur == EISDIR) {
                throw ErreurNiveaux(ErreurNiveaux::Sorte::Introuvable,
                                    cheminEtRaison(chemin, erreur));
            }
            throw ErreurNiveaux(ErreurNiveaux::Sorte::AccesRefuse, cheminEtRaison(chemin, erreur));
        }
        if (lus == 0) {
            break;
        }
        contenu.insert(contenu.end(), tampon, tampon + lus);
        if (contenu.size() > tailleMax) {
            throw tropGrand();
        }
    }
    return contenu;
}

bool fichierEcrivable(const fs::path& chemin) {
    const fs::path cible = suivreLiens(chemin);
    struct stat etat {};
    return ::stat(cible.c_str(), &etat) == 0 && S_ISREG(etat.st_mode) && ecriturePermise(etat) &&
           ::access(cible.c_str(), W_OK) == 0;
}

void ecrireFichierAtomique(const fs::path& chemin, const Octets& contenu) {
    const fs::path cible = suivreLiens(chemin);
    struct stat ancien {};
    const bool remplace = ::stat(cible.c_str(), &ancien) == 0 && S_ISREG(ancien.st_mode);
    if (remplace && !ecriturePermise(ancien)) {
        throw ErreurNiveaux(
            ErreurNiveaux::Sorte::AccesRefuse,
            Phrase(Contexte,
                   PHRASE("FichierNiveaux", "%1 : le fichier n'est pas ouvert en écriture."),
                   chemin.string()));
    }
    // A rename would part the names of a file with several.
    if (remplace && ancien.st_nlink != 1) {
        ecrireSurPlace(chemin, cible, ancien, contenu);
        return;
    }

    const fs::path dossier = cible.has_parent_path() ? cible.parent_path() : fs::path(".");
    Temporaire temporaire;
    temporaire.fd = creerTemporaire(dossier, temporaire.chemin);
    if (temporaire.fd < 0) {
        const int erreur = errno;
        temporaire.chemin.clear();
        if (remplace && refusDuDossier(erreur)) {
            ecrireSurPlace(chemin, cible, ancien, contenu);
            return;
        }
        echecEcriture(erreur, chemin);
    }
    if (remplace && !memesAttributs(temporaire.fd, cible, ancien)) {
        temporaire.abandonner();
        ecrireSurPlace(chemin, cible, ancien, contenu);
        return;
    }
    if (!ecrireTout(temporaire.fd, contenu) || ::fsync(temporaire.fd) != 0) {
        echecEcriture(errno, chemin);
    }
    const int fd = std::exchange(temporaire.fd, -1);
    if (::close(fd) != 0) {
        echecEcriture(errno, chemin);
    }
    if (::rename(temporaire.chemin.c_str(), cible.c_str()) != 0) {
        const int erreur = errno;
        temporaire.abandonner();
        // A sticky folder lets no one but its owner and the file's replace the file.
        if (remplace && refusDuDossier(erreur)) {
            ecrireSurPlace(chemin, cible, ancien, contenu);
            return;
        }
        echecEcriture(erreur, chemin);
    }
    temporaire.chemin.clear();
    // Make the rename itself durable; the new content is already complete either way.
    const int fdDossier = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDossier >= 0) {
        (void)::fsync(fdDossier);
        ::close(fdDossier);
    }
}

} // namespace brivanto
