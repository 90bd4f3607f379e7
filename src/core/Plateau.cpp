/*
 * Holds the state of a board and keeps the beam on show in step with it. Turning, dragging or
 * erasing a piece first hides the beam, since it was traced on the old layout, then sets retracer
 * to ask for a new trace. tracer hands the tracing function a geometry that points into the
 * board's own arrays and keeps the result. plateauDuNiveau fills a board from a stored level, with
 * no beam on show and no trace asked for.
 */
#include "core/Plateau.h"

#include "core/Angles.h"
#include "core/Miroir.h"

#include <algorithm>

namespace brivanto {

namespace {

// Half a size rounded to nearest, halves to even: a 41-pixel mirror is centred with 20.
int demi(int taille) {
    return arrondiPair(taille * 0.5);
}

} // namespace

// Mirrors and obstacles are pointed to, so later changes to their slots show through, while sizes,
// counts, emitter and target are copied and need a new geometry. The result must not outlive this
// board, and a copy of the board needs its own.
GeometriePlateau Plateau::geometrie() const {
    GeometriePlateau g;
    g.largeur = largeur;
    g.hauteur = hauteur;
    g.laser = emetteur;
    g.cible = cible;
    g.miroirs = miroirs.data();
    g.nbMiroirs = nbMiroirs;
    g.obstacles = obstacles.data();
    g.nbObstacles = nbObstacles;
    return g;
}

Point Plateau::centreEmetteur() const {
    return {emetteur.gauche + emetteur.largeur / 2, emetteur.haut + emetteur.hauteur / 2};
}

// The slot index is not checked, and is ignored for the emitter and the target.
const Boite& Plateau::boite(RefPiece piece) const {
    switch (piece.sorte) {
    case SortePiece::Miroir:
        return miroirs[static_cast<std::size_t>(piece.indice)].boite;
    case SortePiece::Obstacle:
        return obstacles[static_cast<std::size_t>(piece.indice)];
    case SortePiece::Emetteur:
        return emetteur;
    case SortePiece::Cible:
        break;
    }
    return cible;
}

Boite& Plateau::boite(RefPiece piece) {
    // The cast is legal because this overload runs on a board that is not const.
    return const_cast<Boite&>(static_cast<const Plateau*>(this)->boite(piece));
}

TResultatRayon Plateau::tracer() {
    const Point depart = centreEmetteur();
    tracerRayon(geometrie(), depart.x, depart.y, normaliserAngle(angleEmetteur), rayon_);
    rayonAffiche_ = true;
    // A beam that strikes no obstacle leaves the slot from an earlier trace in place.
    if (rayon_.obstacleTouche >= 0) {
        obstacleTouche = rayon_.obstacleTouche;
    }
    return rayon_.resultat;
}

bool Plateau::tournerMiroir(int indice, int angle) {
    MiroirRayon& m = miroirs[static_cast<std::size_t>(indice)];
    const int choisi = angleMiroirChoisi(m.angle, angle);
    // A negative choice means there is nothing to turn: the beam on show and retracer stay as they
    // were.
    if (choisi < 0) {
        return false;
    }
    retracer = false;
    // The beam on show was traced with the old angle.
    effacerRayon();
    m.angle = choisi;
    retracer = true;
    return true;
}

bool Plateau::amenerMiroir(int indice, int angle) {
    // A reference, so the loop's test sees the angle tournerMiroir really stored, which may be the
    // opposite of the one asked for. The cap on steps ends the loop if `angle` is never reached.
    int& courant = miroirs[static_cast<std::size_t>(indice)].angle;
    bool tourne = false;
    // A new mirror's angle (1) is no multiple of 5: its first step lands on one.
    for (int pas = 0; courant != angle && pas <= 72; ++pas) {
        const int ecart = normaliserAngle(angle - courant);
        // A gap over 180 is shorter backwards: from 10 to 350 it is 340, so the step is -5. Within
        // 5 degrees it goes straight to `angle`, as a full step from 88 towards 90 would overshoot
        // to 93.
        const int suivant = ecart < 5 || ecart > 355 ? angle : courant + (ecart <= 180 ? 5 : -5);
        // With |= the turn is made at each step, and one that turned is remembered even if a later
        // one does not.
        tourne |= tournerMiroir(indice, normaliserAngle(suivant));
    }
    return tourne;
}

// The grid applies to the pointer's offset from the piece's corner, not to the board position: an
// offset of 37 becomes 30, and -7 becomes 0.
void Plateau::glisser(RefPiece piece, int x, int y, bool grille) {
    if (grille) {
        x = surGrille(x);
        y = surGrille(y);
    }
    const Boite& b = boite(piece);
    effacerRayon();
    centrer(piece, b.gauche + x, b.haut + y);
    retracer = true;
}

void Plateau::centrer(RefPiece piece, int x, int y) {
    // However far the pointer goes, part of the piece stays on the board, to be grabbed again.
    // The edges lie on the grid.
    Boite& b = boite(piece);
    // The centre is clamped, not the box, so the corner may be negative: x = -30 with a width of
    // 41 gives 0 - 20 = -20. The beam and retracer are left to the caller, as glisser does.
    b.gauche = std::clamp(x, 0, largeur) - demi(b.largeur);
    b.haut = std::clamp(y, 0, hauteur) - demi(b.hauteur);
}

void Plateau::effacer(RefPiece piece) {
    // The beam may have run through the piece: it is traced again without it.
    effacerRayon();
    boite(piece).visible = false;
    retracer = true;
}

// Unlike effacer, this asks for no new trace.
void Plateau::masquerPieces() {
    effacerRayon();
    emetteur.visible = false;
    cible.visible = false;
    for (int i = 0; i < nbMiroirs; ++i) {
        miroirs[static_cast<std::size_t>(i)].boite.visible = false;
    }
    for (int i = 0; i < nbObstacles; ++i) {
        obstacles[static_cast<std::size_t>(i)].visible = false;
    }
}

// Slots are filled in the level's order without a bounds check, so the level must hold at most
// MaxMiroirs mirrors and MaxObstacles obstacles.
Plateau plateauDuNiveau(const Niveau& niveau, const TaillesPieces& tailles) {
    Plateau p;
    p.nbMiroirs = static_cast<int>(niveau.miroirs.size());
    for (int i = 0; i < p.nbMiroirs; ++i) {
        const PieceStockee& m = niveau.miroirs[static_cast<std::size_t>(i)];
        MiroirRayon& r = p.miroirs[static_cast<std::size_t>(i)];
        r.boite = {m.gauche, m.haut, TailleMiroir, TailleMiroir, true};
        r.angle = angleMiroirCharge(m.valeur);
    }
    p.nbObstacles = static_cast<int>(niveau.obstacles.size());
    for (int i = 0; i < p.nbObstacles; ++i) {
        const PieceStockee& o = niveau.obstacles[static_cast<std::size_t>(i)];
        const TailleImage& t = tailles.obstacles.at(o.valeur);
        p.obstacles[static_cast<std::size_t>(i)] = {o.gauche, o.haut, t.largeur, t.hauteur, true};
        p.sortesObstacles[static_cast<std::size_t>(i)] = o.valeur;
    }
    p.emetteur = {niveau.emetteur.gauche, niveau.emetteur.haut, tailles.laser.largeur,
                  tailles.laser.hauteur, true};
    // Orientation counts quarter turns: 3 gives 270 degrees.
    p.angleEmetteur = niveau.emetteur.orientation * 90;
    p.tempsEmetteur = niveau.emetteur.temps;
    p.cible = {niveau.cible.gauche, niveau.cible.haut, tailles.cible.largeur, tailles.cible.hauteur,
               true};
    p.sorteCible = niveau.cible.valeur;
    return p;
}

} // namespace brivanto
