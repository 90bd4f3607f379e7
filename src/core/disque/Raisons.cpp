/*
 * Turns disk failures into phrases for the user and into ErreurNiveaux exceptions. A cause comes
 * in as an errno value, or as a system's number and words, becomes a Phrase through raison or
 * raisonDuSysteme, and is joined to its path by cheminEtRaison. echecEcriture throws the outcome
 * itself, whereas the functions that return an ErreurNiveaux only build it, so their caller must
 * throw it. No state is kept between calls.
 */
#include "core/disque/Raisons.h"

#include "core/CheminUtf8.h"

#include <cerrno>
#include <cstring>

namespace brivanto::disque {

namespace {
// The texts the level file's readers and writers have always had, under their context.
constexpr const char* Contexte = "FichierNiveaux";
} // namespace

// The value is a parameter, not read from errno here: the caller must save errno before another
// call can change it.
Phrase raison(int erreur) {
    switch (erreur) {
    case ENOSPC:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "plus de place sur le disque"));
#ifdef EDQUOT
    // Not every C library defines EDQUOT, hence the guard.
    case EDQUOT:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "quota de disque dépassé"));
#endif
    case EROFS:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "système de fichiers en lecture seule"));
    case ENOTDIR:
        return Phrase(Contexte,
                      PHRASE("FichierNiveaux", "un élément du chemin n'est pas un dossier"));
    // The words name the folder because creating a file fails this way when a folder above it is
    // missing.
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
    // echecEcriture tests this same pair to recognise a refusal, so the two must change together.
    case EACCES:
    case EPERM:
        return Phrase(Contexte, PHRASE("FichierNiveaux", "permission refusée"));
    default:
        // The C library's own words for the rest.
        return raisonDuSysteme(erreur, std::strerror(erreur));
    }
}

// Taking a std::string copies strerror's words at once, before a later call can overwrite its
// buffer.
Phrase raisonDuSysteme(long code, const std::string& texte) {
    return Phrase(Contexte, PHRASE("FichierNiveaux", "erreur système %1 (%2)"), code, texte);
}

// The final period is added here, so a reason must not end with its own.
Phrase cheminEtRaison(const std::filesystem::path& chemin, const Phrase& pourquoi) {
    return Phrase(Contexte, PHRASE("FichierNiveaux", "%1 : %2."), texteDuChemin(chemin), pourquoi);
}

Phrase cheminEtRaison(const std::filesystem::path& chemin, int erreur) {
    return cheminEtRaison(chemin, raison(erreur));
}

void echecEcriture(const Phrase& pourquoi, bool refus, const std::filesystem::path& chemin) {
    // A refusal drops pourquoi: the exception carries the path alone.
    if (refus) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::AccesRefuse, texteDuChemin(chemin));
    }
    throw ErreurNiveaux(ErreurNiveaux::Sorte::EcritureImpossible, cheminEtRaison(chemin, pourquoi));
}

// ENOSPC gives EcritureImpossible with its reason, EACCES gives AccesRefuse. EROFS is not counted
// as a refusal.
void echecEcriture(int erreur, const std::filesystem::path& chemin) {
    echecEcriture(raison(erreur), erreur == EACCES || erreur == EPERM, chemin);
}

// The limit itself is admitted: with 4096, LectureBornee accepts 4096 bytes and throws this at
// 4097.
ErreurNiveaux fichierTropGrand(const std::filesystem::path& chemin, size_t tailleMax) {
    return ErreurNiveaux(ErreurNiveaux::Sorte::TropGrand,
                         Phrase(Contexte,
                                PHRASE("FichierNiveaux", "%1 compte plus de %2 octets, la "
                                                         "taille la plus grande admise."),
                                texteDuChemin(chemin), tailleMax));
}

ErreurNiveaux fichierSpecial(const std::filesystem::path& chemin, SorteSpeciale sorte) {
    const Phrase ce = [sorte] {
        switch (sorte) {
        case SorteSpeciale::Tube:
            return Phrase(Contexte, PHRASE("FichierNiveaux", "c'est un tube nommé"));
        case SorteSpeciale::Peripherique:
            return Phrase(Contexte, PHRASE("FichierNiveaux", "c'est un périphérique"));
        case SorteSpeciale::Socket:
            return Phrase(Contexte, PHRASE("FichierNiveaux", "c'est une socket"));
        case SorteSpeciale::Autre:
            // Leaves the switch for the general words below, which also serve a value outside the
            // enum.
            break;
        }
        return Phrase(Contexte, PHRASE("FichierNiveaux", "c'est un fichier spécial"));
    }();
    return ErreurNiveaux(
        ErreurNiveaux::Sorte::FichierSpecial,
        Phrase(Contexte, PHRASE("FichierNiveaux", "« %1 » n'est pas un fichier ordinaire : %2."),
               texteDuChemin(chemin), ce));
}

// Unlike the refusal in echecEcriture, this AccesRefuse carries a whole sentence.
ErreurNiveaux fichierNonOuvertEnEcriture(const std::filesystem::path& chemin) {
    return ErreurNiveaux(
        ErreurNiveaux::Sorte::AccesRefuse,
        Phrase(Contexte, PHRASE("FichierNiveaux", "%1 : le fichier n'est pas ouvert en écriture."),
               texteDuChemin(chemin)));
}

ErreurNiveaux fichierRemplacePendantLEcriture(const std::filesystem::path& chemin) {
    return ErreurNiveaux(
        ErreurNiveaux::Sorte::EcritureImpossible,
        Phrase(Contexte,
               PHRASE("FichierNiveaux", "%1 : le fichier a été remplacé pendant l'écriture."),
               texteDuChemin(chemin)));
}

} // namespace brivanto::disque
