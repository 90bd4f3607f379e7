/*
 * Reads and edits a level set held in memory as one byte image: a count, an index of two-byte
 * positions, then the records those positions point at. Reading checks the whole image with
 * verifierFichier before a Lecteur walks a record. To add a level, ajouterNiveau first reserves an
 * index entry without raising the count, then ecrireNiveau stores the record and the new count;
 * ajouterNiveauALaFin does both. Records may lie in another order than their numbers and have
 * unused bytes between them, so a record is found through the index alone.
 */
#include "core/FichierNiveaux.h"

#include <algorithm>
#include <utility>

namespace brivanto {

namespace {

constexpr const char* Contexte = "FichierNiveaux";

// Throws std::out_of_range, which is not an ErreurNiveaux: a handler for level file errors alone
// does not catch it. Keeping k at 1 or more also keeps the index arithmetic 2 * k - 1 from going
// below zero.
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
    // Keeps a reference, so the bytes must outlive the reader. The level number serves only the
    // error text.
    Lecteur(const Octets& fichier, size_t position, int niveau)
        : fichier_(fichier), position_(position), niveau_(niveau) {}

    uint8_t octet() {
        if (position_ >= fichier_.size()) {
            throw enregistrementCoupe(fichier_, niveau_);
        }
        return fichier_[position_++];
    }

    // High byte first: 1 then 44 gives 300. The high byte is read in a statement of its own
    // because C++ does not fix which operand of + is evaluated first.
    uint16_t coordonnee() {
        const uint8_t haut = octet();
        return static_cast<uint16_t>(haut * 256 + octet());
    }

    // All W bytes are consumed; a zero byte is simply not part of the text.
    std::string texte(int largeur) {
        std::string sortie;
        for (int i = 0; i < largeur; ++i) {
            // Zeros are skipped wherever they stand, not only at the end: A, 0, B reads as AB, and
            // a later write puts the padding last.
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
    // The last 11 bytes are the emitter, 6, and the target, 5. With 2 mirrors and 1 obstacle at
    // position 511, the mirror count is at 540, the obstacle count at 540 + 1 + 10 = 551 and the
    // end at 551 + 1 + 5 + 11 = 568.
    return std::min(taille, posObstacles + 1 + 5 * size_t{fichier[posObstacles]} + 11);
}

void ecrireCoordonnee(Octets& sortie, uint16_t valeur) {
    sortie.push_back(static_cast<uint8_t>(valeur / 256));
    sortie.push_back(static_cast<uint8_t>(valeur % 256));
}

void ecrireTexte(Octets& sortie, const std::string& texte, int largeur) {
    // Pads with zeros up to the fixed width. A longer text would lose its end here without an
    // error; encoderNiveau refuses it beforehand.
    for (int i = 0; i < largeur; ++i) {
        sortie.push_back(i < static_cast<int>(texte.size()) ? static_cast<uint8_t>(texte[i]) : 0);
    }
}

void ecrirePiece(Octets& sortie, const PieceStockee& piece) {
    ecrireCoordonnee(sortie, piece.gauche);
    ecrireCoordonnee(sortie, piece.haut);
    sortie.push_back(piece.valeur);
}

} // namespace

uint8_t nombreNiveaux(const Octets& fichier) {
    if (fichier.empty()) {
        throw ErreurNiveaux(ErreurNiveaux::Sorte::FinDeFichier,
                            Phrase(Contexte, PHRASE("FichierNiveaux", "Le fichier est vide.")));
    }
    return fichier[0];
}

int positionNiveau(const Octets& fichier, int k) {
    verifierNumero(k);
    // The count takes byte 0 and each entry two bytes, high one first: level 3 has bytes 5 and 6,
    // and 2 then 10 there mean position 522. Only the entry itself must lie within the file; the
    // position it holds is returned unchecked.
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

// Checks the levels the count covers: index, piece counts, record ends, and that no two records
// share a byte. An entry reserved past the count is not looked at, so ecrireNiveau tests that one
// itself. A set of no levels passes; an empty file fails in nombreNiveaux.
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

    // Once sorted by start, comparing neighbours is enough: if each record ends before the next
    // begins, no two further apart can overlap. Equal starts are ordered by number so that the
    // sort has one possible result.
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

// The whole image must pass, so damage in another level also stops this one from being read. The
// check comes before fichier[0] is used because it refuses an empty file.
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
    // The reads below each move the position on, so their order must match the order in which
    // encoderNiveau writes.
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

// Appends to sortie without clearing it. The check comes before the first append, so a refused
// file adds nothing.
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

// The limits are tested before anything is encoded: the text fields have fixed widths, and
// verifierFichier would refuse a record with higher piece counts.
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

// Works on a copy and replaces fichier at the last step, so a refusal leaves the caller's bytes as
// they were. k may be one past the count when ajouterNiveau has reserved its entry. nbNiveaux
// becomes the new count; a value below the old one takes the last levels out of the set.
void ecrireNiveau(Octets& fichier, int k, const Niveau& niveau, uint8_t nbNiveaux) {
    verifierNumero(k);
    verifierFichier(fichier);
    const Octets enregistrement = encoderNiveau(niveau);
    const size_t position = static_cast<size_t>(positionNiveau(fichier, k));
    const size_t taille = fichier.size();

    // An entry never written (a second add before the first was saved) reads as a position
    // inside the index; writing there would wreck the count and the other entries.
    const int plusGrandNumero = std::max({k, int{nbNiveaux}, int{fichier[0]}});
    // The index is measured for the largest number involved: writing level 4 into a set of 3 with
    // a new count of 4, it ends at 1 + 2 * 4 = 9, and a position of 8 or less is refused.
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
        // The record stays in place if it fits, or if the old one is the last thing in the file,
        // which can then grow. Take an old record from 511 to 568 and a new one of 62 bytes: in a
        // file of 700 bytes it moves to 700, in one of 568 it stays and the file becomes 573 long.
        if (position + enregistrement.size() > ancienneFin && ancienneFin < taille) {
            ecriture = taille;
        }
    }
    // The index stores a start in two bytes, so one past 65535 could not be written there.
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
    // Zeros fill any gap between the old end and the record, as when the first level starts after
    // the room kept for the index.
    if (nouveau.size() < ecriture + enregistrement.size()) {
        nouveau.resize(ecriture + enregistrement.size(), 0);
    }
    std::copy(enregistrement.begin(), enregistrement.end(),
              nouveau.begin() + static_cast<std::ptrdiff_t>(ecriture));
    // The bytes of the old record stay in the file, no longer pointed at by this entry.
    if (ecriture != position) {
        nouveau[2 * static_cast<size_t>(k) - 1] = static_cast<uint8_t>(ecriture / 256);
        nouveau[2 * static_cast<size_t>(k)] = static_cast<uint8_t>(ecriture % 256);
    }
    nouveau[0] = nbNiveaux;
    // A count that claims levels the file does not hold would be written as a damaged file.
    verifierFichier(nouveau);
    fichier.swap(nouveau);
}

// Reserves the entry of level count + 1 and leaves the count alone, so the new level does not
// exist for readers until ecrireNiveau stores it. A second call before that writes the same entry
// again rather than a further one.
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
        // The new entry must end before the first record, and since records are in no set order
        // each one is compared. With 3 levels the entry takes bytes 7 and 8: a record starting at
        // 9 leaves room, one at 8 does not.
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
    // Needed only for a set without levels, such as a file of the single byte 0, which grows to 3
    // bytes. With levels, the loop above has shown that the entry lies before a record and so
    // within the file.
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
    // The number serves as both the level and the new count. ajouterNiveau has refused a set
    // already full, so it fits the one-byte count.
    const int numero = nombreNiveaux(nouveau) + 1;
    ecrireNiveau(nouveau, numero, niveau, static_cast<uint8_t>(numero));
    fichier = std::move(nouveau);
    return numero;
}

} // namespace brivanto
