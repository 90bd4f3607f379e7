/*
 * Holds a level while it is edited, as a board of slots plus its texts and time, and turns it back
 * into the stored form. Pointer actions place, drag, turn or erase pieces on the board; an erased
 * piece leaves a hidden slot, which later placing reuses and versNiveau skips. octetsCharges_ runs
 * alongside the mirror slots and remembers the angle byte each was loaded with, so that an
 * untouched mirror is written back as it was. premierManque tells what still prevents a level from
 * being stored, and PositionEdition follows the number of the level within its set.
 */
#include "core/NiveauEdite.h"

#include "core/Cp1252.h"
#include "core/Miroir.h"
#include "core/NomsImages.h"

#include <algorithm>

namespace brivanto {

namespace {

// The box starts visible at the origin; callers that place a piece move it afterwards with
// centrer.
Boite boiteDe(TailleImage t) {
    return {0, 0, t.largeur, t.hauteur, true};
}

// The lowest slot below `nombre` whose piece is off the board, else the slot at `nombre` (the
// count then grows): erasing never lowers the count, so erased slots are refilled first.
template <class Visible> int choisirSlot(int& nombre, Visible visible) {
    // With three slots and slot 1 erased, this gives 1 and the count stays 3; with all three on
    // the board it gives 3 and the count becomes 4. The caller must fill the slot at once, since
    // the count already includes it.
    for (int i = 0; i < nombre; ++i) {
        if (!visible(i)) {
            return i;
        }
    }
    return nombre++;
}

} // namespace

uint16_t coordonneeStockee(int valeur) {
    // Without the clamp the cast would wrap: -12 would be stored as 65524 instead of 0, and 70000
    // as 4464 instead of 65535.
    return static_cast<uint16_t>(std::clamp(valeur, 0, 65535));
}

void NiveauEdite::charger(const Niveau& niveau, const TaillesPieces& tailles) {
    plateau_ = plateauDuNiveau(niveau, tailles);
    // -1 marks a slot with no loaded byte, a value no stored byte can take.
    octetsCharges_.fill(-1);
    for (std::size_t i = 0; i < niveau.miroirs.size(); ++i) {
        octetsCharges_[i] = niveau.miroirs[i].valeur;
    }
    titre = cp1252VersUtf8(niveau.titre);
    motDePasse = cp1252VersUtf8(niveau.motDePasse);
    tpsNiveau = niveau.tpsNiveau;
}

void NiveauEdite::vider() {
    plateau_.masquerPieces();
    titre.clear();
    motDePasse.clear();
    tpsNiveau = 0;
}

// Unlike vider, this drops the slots themselves and leaves the texts and the level's time alone.
void NiveauEdite::fermer() {
    plateau_.masquerPieces();
    plateau_.nbMiroirs = 0;
    plateau_.nbObstacles = 0;
}

int NiveauEdite::slotMiroir() {
    return choisirSlot(plateau_.nbMiroirs, [this](int i) {
        return plateau_.miroirs[static_cast<std::size_t>(i)].boite.visible;
    });
}

int NiveauEdite::slotObstacle() {
    return choisirSlot(plateau_.nbObstacles, [this](int i) {
        return plateau_.obstacles[static_cast<std::size_t>(i)].visible;
    });
}

uint8_t NiveauEdite::outilPossible(uint8_t outil) const {
    // A level has one emitter and one target, so their tools fall back to the arrow while the
    // piece is on the board.
    if ((outil == OutilEmetteur && emetteurPresent()) || (outil == OutilCible && ciblePresente())) {
        return OutilFleche;
    }
    return outil;
}

// Returns the tool to hold next: the mirror and obstacle tools stay in hand for another piece,
// while the emitter and target tools give way to the arrow once used. The redraw mark is set even
// when nothing was placed.
uint8_t NiveauEdite::relacher(uint8_t outil, bool gauche, int x, int y, bool grille,
                              SourceTailles& tailles) {
    outil = outilPossible(outil);
    if (grille) {
        x = surGrille(x);
        y = surGrille(y);
    }
    Plateau& p = plateau_;
    if (gauche) {
        switch (outil) {
        case OutilMiroir:
            // Tested before slotMiroir, which may raise the count: a count of at most 9 here keeps
            // the new index at most 9.
            if (p.nbMiroirs < MaxMiroirs) {
                p.effacerRayon();
                const int i = slotMiroir();
                MiroirRayon& m = p.miroirs[static_cast<std::size_t>(i)];
                // A mirror placed is a new mirror, whatever the slot held before.
                m = {{0, 0, TailleMiroir, TailleMiroir, true}, AngleMiroirNeuf};
                // Forgets the byte of a mirror erased from this slot; otherwise versNiveau could
                // write it for the new one if their angles happened to agree.
                octetsCharges_[static_cast<std::size_t>(i)] = -1;
                p.centrer({SortePiece::Miroir, i}, x, y);
                p.tournerMiroir(i, 0);
            }
            break;
        case OutilObsDestruct:
        case OutilObsIndes:
            // One slot short of the table, as the editor always was.
            if (p.nbObstacles < MaxObstacles - 1) {
                // The subtraction makes OutilObsDestruct sort 0, so the obstacle tools must be
                // numbered in the same order as the sorts.
                const uint8_t sorte = static_cast<uint8_t>(outil - OutilObsDestruct);
                const Boite b = boiteDe(tailles.taille(nomImageObstacle(sorte)));
                p.effacerRayon();
                const int i = slotObstacle();
                p.obstacles[static_cast<std::size_t>(i)] = b;
                p.sortesObstacles[static_cast<std::size_t>(i)] = sorte;
                p.centrer({SortePiece::Obstacle, i}, x, y);
            }
            break;
        case OutilEmetteur:
            // The picture asked for and the angle set below must agree, as the size of the box
            // depends on the direction; the emitter's time is left as it was.
            p.emetteur = boiteDe(tailles.taille(nomImageLaser(0)));
            p.angleEmetteur = 0;
            p.centrer({SortePiece::Emetteur, 0}, x, y);
            outil = OutilFleche;
            break;
        case OutilCible:
            p.cible = boiteDe(tailles.taille(nomImageCible(0)));
            p.sorteCible = 0;
            p.centrer({SortePiece::Cible, 0}, x, y);
            outil = OutilFleche;
            break;
        default:
            break;
        }
    }
    p.retracer = true;
    return outil;
}

bool NiveauEdite::cliquer(RefPiece piece, uint8_t outil) {
    // An erased piece keeps its slot, so a click naming it must be ignored rather than reported as
    // a change.
    if (outil != OutilGomme || !plateau_.boite(piece).visible) {
        return false;
    }
    plateau_.effacer(piece);
    return true;
}

bool NiveauEdite::pointeurSur(RefPiece piece, EtatsPointeur etats, int x, int y, bool grille) {
    bool change = false;
    // The held states are compared exactly: Ctrl with the left button turns a mirror, the left
    // button alone drags any piece, mirrors included, and other combinations change nothing.
    if (piece.sorte == SortePiece::Miroir && etats == (ToucheCtrl | BoutonGauche)) {
        change = plateau_.tournerMiroir(piece.indice, angleVersCurseur(x, y));
    } else if (etats == BoutonGauche) {
        // A copy taken before the drag, since the pointer can move without the piece moving, for
        // instance when the grid holds it in place; only a different box counts as a change.
        const Boite avant = plateau_.boite(piece);
        plateau_.glisser(piece, x, y, grille);
        change = !(plateau_.boite(piece) == avant);
    }
    if (piece.sorte == SortePiece::Miroir) {
        plateau_.retracer = true;
    }
    return change;
}

bool NiveauEdite::tickDessin(bool laserAffiche) {
    // The mark survives a refusal, so the trace is made at the first tick where the laser is shown
    // and the level complete.
    if (!plateau_.retracer || !laserAffiche || !complet()) {
        return false;
    }
    dernierTir_ = plateau_.tracer();
    plateau_.retracer = false;
    return true;
}

void NiveauEdite::orienterEmetteur(int angle, uint8_t temps, SourceTailles& tailles) {
    const TailleImage t = tailles.taille(nomImageLaser(angle));
    plateau_.effacerRayon();
    plateau_.tempsEmetteur = temps;
    plateau_.angleEmetteur = angle;
    // Only the size follows the new picture; the top left corner stays put, so the emitter does
    // not jump when turned.
    plateau_.emetteur.largeur = t.largeur;
    plateau_.emetteur.hauteur = t.hauteur;
    plateau_.retracer = true;
}

bool NiveauEdite::memeContenu(const NiveauEdite& autre) const {
    const Plateau& a = plateau_;
    const Plateau& b = autre.plateau_;
    const std::size_t m = static_cast<std::size_t>(a.nbMiroirs);
    const std::size_t o = static_cast<std::size_t>(a.nbObstacles);
    // Compares slot by slot, erased slots below the count included, so the same pieces held in
    // another order count as different. The loaded bytes matter too, because they can change what
    // versNiveau writes. The counts are compared before the ranges, so both sides have the same
    // length when std::equal runs.
    return titre == autre.titre && motDePasse == autre.motDePasse && tpsNiveau == autre.tpsNiveau &&
           octetsCharges_ == autre.octetsCharges_ && a.nbMiroirs == b.nbMiroirs &&
           a.nbObstacles == b.nbObstacles &&
           std::equal(a.miroirs.begin(), a.miroirs.begin() + m, b.miroirs.begin()) &&
           std::equal(a.obstacles.begin(), a.obstacles.begin() + o, b.obstacles.begin()) &&
           std::equal(a.sortesObstacles.begin(), a.sortesObstacles.begin() + o,
                      b.sortesObstacles.begin()) &&
           a.emetteur == b.emetteur && a.angleEmetteur == b.angleEmetteur &&
           a.tempsEmetteur == b.tempsEmetteur && a.cible == b.cible && a.sorteCible == b.sorteCible;
}

// Goes from a piece's rank in the level made by versNiveau to its slot here. With slots 0 and 2 on
// the board and 1 erased, mirror 1 of the level is slot 2. A rank beyond the visible pieces gives
// nothing.
std::optional<RefPiece> NiveauEdite::slotDuNiveau(RefPiece dansLeNiveau) const {
    if (dansLeNiveau.sorte == SortePiece::Emetteur || dansLeNiveau.sorte == SortePiece::Cible) {
        return dansLeNiveau;
    }
    const bool miroir = dansLeNiveau.sorte == SortePiece::Miroir;
    const int nombre = miroir ? plateau_.nbMiroirs : plateau_.nbObstacles;
    int rang = 0;
    for (int i = 0; i < nombre; ++i) {
        const RefPiece slot{dansLeNiveau.sorte, i};
        // The rank rises only for visible pieces, as the left test cuts the expression short for
        // the others.
        if (plateau_.boite(slot).visible && rang++ == dansLeNiveau.indice) {
            return slot;
        }
    }
    return std::nullopt;
}

Niveau NiveauEdite::versNiveau() const {
    const auto stockee = [](const Boite& b, int valeur) {
        return PieceStockee{coordonneeStockee(b.gauche), coordonneeStockee(b.haut),
                            static_cast<uint8_t>(valeur)};
    };
    Niveau n;
    // Losses in the conversion are not reported here; premierManque is what finds characters the
    // file cannot hold.
    n.titre = utf8VersCp1252(titre);
    n.motDePasse = utf8VersCp1252(motDePasse);
    n.tpsNiveau = tpsNiveau;
    for (int i = 0; i < plateau_.nbMiroirs; ++i) {
        const MiroirRayon& m = plateau_.miroirs[static_cast<std::size_t>(i)];
        if (!m.boite.visible) {
            continue;
        }
        const int octet = octetsCharges_[static_cast<std::size_t>(i)];
        // Loading may turn a mirror by 180 for its face, so its angle need not give back its byte:
        // a stored 10 (50 degrees) shown at 230 would be written as 46. When loading the byte
        // again gives the present angle, the byte itself is kept.
        const bool intact = octet >= 0 && angleMiroirCharge(static_cast<uint8_t>(octet)) == m.angle;
        n.miroirs.push_back(stockee(m.boite, intact ? octet : m.angle / 5));
    }
    for (int i = 0; i < plateau_.nbObstacles; ++i) {
        const Boite& o = plateau_.obstacles[static_cast<std::size_t>(i)];
        if (o.visible) {
            n.obstacles.push_back(
                stockee(o, plateau_.sortesObstacles[static_cast<std::size_t>(i)]));
        }
    }
    n.emetteur = {coordonneeStockee(plateau_.emetteur.gauche),
                  coordonneeStockee(plateau_.emetteur.haut),
                  static_cast<uint8_t>(plateau_.angleEmetteur / 90), plateau_.tempsEmetteur};
    n.cible = stockee(plateau_.cible, plateau_.sorteCible);
    return n;
}

namespace {

// The first character of `texte` (UTF-8) that the file cannot store: one Windows-1252 lacks, or
// the zero that ends a text field.
std::optional<std::string> caractereRefuse(const std::string& texte) {
    std::size_t i = 0;
    while (i < texte.size()) {
        const unsigned char tete = static_cast<unsigned char>(texte[i]);
        // The first byte of a UTF-8 character gives its length: 0xC3 starts two bytes ("é"), 0xE2
        // three ("€"). Converting one character at a time lets the caller name the one refused.
        const std::size_t longueur = tete < 0x80 ? 1 : tete >= 0xF0 ? 4 : tete >= 0xE0 ? 3 : 2;
        const std::string caractere = texte.substr(i, longueur);
        bool perte = false;
        utf8VersCp1252(caractere, &perte);
        // The zero is tested apart from conversion losses because it would end the text field
        // early.
        if (perte || tete == 0) {
            return caractere;
        }
        i += longueur;
    }
    return std::nullopt;
}

} // namespace

// Only the first lack is told, in a fixed order: empty fields, then missing pieces, then
// characters the file cannot store. A level time of 0 counts as not filled in.
std::optional<ManqueNiveau> premierManque(const NiveauEdite& n) {
    if (n.titre.empty()) {
        return ManqueNiveau{Manque::Titre, {}};
    }
    if (n.motDePasse.empty()) {
        return ManqueNiveau{Manque::MotDePasse, {}};
    }
    if (n.tpsNiveau == 0) {
        return ManqueNiveau{Manque::TempsNiveau, {}};
    }
    if (auto m = pieceManquante(n)) {
        return m;
    }
    if (auto c = caractereRefuse(n.titre)) {
        return ManqueNiveau{Manque::CaractereTitre, *c};
    }
    if (auto c = caractereRefuse(n.motDePasse)) {
        return ManqueNiveau{Manque::CaractereMotDePasse, *c};
    }
    return std::nullopt;
}

std::optional<ManqueNiveau> pieceManquante(const NiveauEdite& n) {
    if (!n.emetteurPresent()) {
        return ManqueNiveau{Manque::Emetteur, {}};
    }
    if (!n.ciblePresente()) {
        return ManqueNiveau{Manque::Cible, {}};
    }
    return std::nullopt;
}

void PositionEdition::charge(int numero, int nombre) {
    numero_ = numero;
    nombre_ = nombre;
    ajoutEnAttente_ = false;
}

void PositionEdition::aucun(int nombre) {
    // Number 0 means no level of the set, as levels count from 1.
    numero_ = 0;
    nombre_ = nombre;
    ajoutEnAttente_ = false;
}

// Only the count changes; the current number stays where it is.
void PositionEdition::compter(int nombre) {
    nombre_ = nombre;
    ajoutEnAttente_ = false;
}

void PositionEdition::ajoute(int nombre) {
    // `nombre` is the count before the addition: with 12 levels, the new one is number 13 of 13,
    // pending until one of the other calls clears the mark.
    nombre_ = nombre + 1;
    numero_ = nombre_;
    ajoutEnAttente_ = true;
}

} // namespace brivanto
