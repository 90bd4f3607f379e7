// The mid-end's inputs on the board: the pointer and who holds it, the keys, the wheel, and
// the pieces' own events.

#include "core/Partie.h"

#include "core/Angles.h"

namespace brivanto {

namespace {

// Turns pointer, wheel and key input into actions on the current session. Public entry points hand
// appel a check that yields a Refus and an action that fills the events. A press starts a hold in
// pointeur_, moves then go to the held piece through survoler, and a release may become a click on
// it. Wheel and arrow keys meet in tournerAuClavier. angleSaisie_ keeps the held mirror's angle at
// the press, and angleEnVue compares it with the present one to choose the mirror whose angle is
// shown.
bool contient(const Boite& b, int x, int y) {
    return x >= b.gauche && x < b.gauche + b.largeur && y >= b.haut && y < b.haut + b.hauteur;
}

constexpr EtatsPointeur Boutons = BoutonGauche | BoutonDroit | BoutonMilieu;

// The index is tested before boite is asked for the piece: with nbMiroirs at 3, mirrors 0 to 2 can
// pass and -1 or 3 give false. Emitter and target exist once, so their index must be 0.
bool surLePlateau(const Plateau& p, RefPiece piece) {
    switch (piece.sorte) {
    case SortePiece::Miroir:
        return piece.indice >= 0 && piece.indice < p.nbMiroirs && p.boite(piece).visible;
    case SortePiece::Obstacle:
        return piece.indice >= 0 && piece.indice < p.nbObstacles && p.boite(piece).visible;
    case SortePiece::Emetteur:
    case SortePiece::Cible:
        return piece.indice == 0 && p.boite(piece).visible;
    }
    return false;
}

} // namespace

Refus Partie::refusPlateau() const {
    return requete_ || pause_ ? Refus::Indisponible : Refus::Aucun;
}

// The board's own refusal comes first: with a box open or in pause, an absent piece still gives
// Indisponible, not PieceAbsente.
Refus Partie::refusPiece(RefPiece piece) const {
    if (const Refus r = refusPlateau(); r != Refus::Aucun)
        return r;
    return surLePlateau(modele().plateau(), piece) ? Refus::Aucun : Refus::PieceAbsente;
}

bool Partie::miroirVisible(int indice) const {
    return surLePlateau(modele().plateau(), {SortePiece::Miroir, indice});
}

Evenements Partie::appuyer(Instant t, Bouton bouton, std::optional<RefPiece> sous) {
    return appel(
        t, [&] { return sous ? refusPiece(*sous) : refusPlateau(); },
        [&](Evenements&) {
            // Another button pressed during a hold names no new piece and leaves angleSaisie_
            // alone, so the angle is still compared with that of the first press.
            if (pointeur_.tenu()) {
                pointeur_.appuyer(bouton, std::nullopt);
                return;
            }
            // -1 means no mirror was pressed. It also clears the angle left by an earlier gesture
            // when the press falls on another piece or on none.
            angleSaisie_ = -1;
            if (sous && sous->sorte == SortePiece::Miroir)
                angleSaisie_ =
                    modele().plateau().miroirs[static_cast<std::size_t>(sous->indice)].angle;
            pointeur_.appuyer(bouton, sous);
        });
}

Evenements Partie::deplacer(Instant t, EtatsPointeur etats, int x, int y,
                            std::optional<RefPiece> sous) {
    return appel(
        t, [&] { return refusPlateau(); },
        [&](Evenements& e) {
            // A hold whose buttons are all up lost its release (to a box, another window): it
            // is over.
            if (pointeur_.tenu() && (etats & Boutons) == 0)
                e.ajouter(lacher(t));
            // During a hold the moves go to the held piece even when the pointer has left it, so a
            // mirror keeps turning under a wide drag. Otherwise the piece under the pointer gets
            // them.
            const std::optional<RefPiece> piece = pointeur_.tenu() ? pointeur_.piece() : sous;
            if (!piece || !surLePlateau(modele().plateau(), *piece))
                return;
            const Boite& b = modele().plateau().boite(*piece);
            // survoler wants coordinates from the piece's corner: x = 130 over a box whose gauche
            // is 100 gives 30. While held they may be negative or exceed the box.
            e.ajouter(survoler(t, *piece, etats, x - b.gauche, y - b.haut));
        });
}

Evenements Partie::relacher(Instant t, Bouton bouton, int x, int y, bool resteTenu) {
    return appel(
        t, [&] { return refusPlateau(); },
        [&](Evenements& e) {
            // Read before pointeur_.relacher, which can end the hold; the click below still needs
            // the piece.
            const std::optional<RefPiece> piece = pointeur_.piece();
            const bool surLaPiece = piece && surLePlateau(modele().plateau(), *piece) &&
                                    contient(modele().plateau().boite(*piece), x, y);
            const Pointeur::Relachement r = pointeur_.relacher(bouton, surLaPiece, resteTenu);
            if (r.clic)
                e.ajouter(cliquer(t, *piece));
            if (r.fin) {
                angleSaisie_ = -1;
                e.affichage = true; // the angle shown while turning goes
            }
        });
}

Evenements Partie::doubleCliquer(Instant t, Bouton bouton, std::optional<RefPiece> sous) {
    return appel(
        t,
        [&] {
            // During a hold the check bears on the held piece, the same one the action passes on,
            // and sous is ignored.
            const std::optional<RefPiece> ref = pointeur_.tenu() ? pointeur_.piece() : sous;
            return ref ? refusPiece(*ref) : refusPlateau();
        },
        [&](Evenements&) {
            const bool neuf = !pointeur_.tenu();
            if (neuf)
                angleSaisie_ = -1;
            // In play a double click is its first click; the second does nothing more.
            pointeur_.doubleCliquer(bouton, neuf ? sous : pointeur_.piece());
        });
}

Evenements Partie::lacher(Instant t) {
    return appel(t, [&](Evenements& e) {
        if (pointeur_.lacher()) {
            angleSaisie_ = -1;
            e.affichage = true;
        }
    });
}

// The silent form of lacher, for use inside another action: it makes no appel and does not ask for
// a redraw, which is left to the caller.
void Partie::oublierGeste() {
    pointeur_.lacher();
    angleSaisie_ = -1;
}

Evenements Partie::survoler(Instant t, RefPiece piece, EtatsPointeur etats, int x, int y) {
    return appel(
        t, [&] { return refusPiece(piece); },
        [&](Evenements& e) {
            // In play only a mirror answers the pointer.
            if (piece.sorte == SortePiece::Miroir)
                recevoir(session().modele().pointeurSurMiroir(piece.indice, etats, x, y), e);
            e.affichage = true;
        });
}

// Only the emitter answers a click, by switching to the opposite state; a click on another piece
// is accepted and changes nothing.
Evenements Partie::cliquer(Instant t, RefPiece piece) {
    return appel(
        t, [&] { return refusPiece(piece); },
        [&](Evenements& e) {
            if (piece.sorte == SortePiece::Emetteur)
                allumer(!modele().actif(), e);
        });
}

// The angle is absolute and passed on as given, unlike tournerAuClavier, which takes a difference
// and normalises the sum.
Evenements Partie::tournerMiroir(Instant t, int indice, int angle) {
    return appel(
        t,
        [&] {
            return refusPiece({SortePiece::Miroir, indice});
        },
        [&](Evenements& e) {
            recevoir(session().modele().tournerMiroir(indice, angle), e);
            e.affichage = true;
        });
}

Evenements Partie::changerActif(Instant t, bool actif) {
    return appel(
        t, [&] { return modele().charge() ? refusPlateau() : Refus::PieceAbsente; },
        [&](Evenements& e) { allumer(actif, e); });
}

void Partie::allumer(bool actif, Evenements& e) {
    recevoir(session().modele().changerActif(actif), e);
    e.affichage = true;
}

// Safe to call with no level loaded, where it does nothing; the loads and boxes rely on this.
void Partie::eteindre(Evenements& e) {
    if (modele().charge())
        allumer(false, e);
}

// Each notch is 5 degrees, with the sign giving the direction: 3 notches turn by 15, -2 by -10.
Evenements Partie::roue(Instant t, int miroir, int crans) {
    return appel(
        t,
        [&] {
            return session().enJeu() ? refusPiece({SortePiece::Miroir, miroir})
                                     : Refus::Indisponible;
        },
        [&](Evenements& e) { tournerAuClavier(miroir, 5 * crans, e); });
}

Evenements Partie::touche(Instant t, Touche touche, bool shift) {
    // The check depends on the key: Echap counts only during a try, the arrows need a visible
    // chosen mirror, the rest just a level in play.
    const auto refus = [&] {
        if (const Refus r = refusPlateau(); r != Refus::Aucun)
            return r;
        switch (touche) {
        case Touche::Echap:
            return essai_ ? Refus::Aucun : Refus::Indisponible;
        case Touche::Gauche:
        case Touche::Droite:
            // The arrows turn the mirror chosen: with none, the key is not the game's.
            return session().enJeu() && miroirVisible(session().miroirChoisi())
                       ? Refus::Aucun
                       : Refus::Indisponible;
        default:
            return session().enJeu() ? Refus::Aucun : Refus::Indisponible;
        }
    };
    return appel(t, refus, [&](Evenements& e) {
        switch (touche) {
        case Touche::Echap:
            finirEssai(e);
            break;
        case Touche::Suivant:
        case Touche::Precedent:
            session().choisirMiroir(touche == Touche::Suivant ? 1 : -1);
            e.affichage = true;
            break;
        case Touche::Gauche:
        case Touche::Droite: {
            // Left adds and right subtracts: from 90, Left gives 95 and Shift with Right gives 45.
            const int pas = shift ? 45 : 5;
            tournerAuClavier(session().miroirChoisi(), touche == Touche::Gauche ? pas : -pas, e);
            break;
        }
        case Touche::Espace:
            // With the emitter hidden the key is still accepted, but nothing is switched.
            if (modele().plateau().emetteur.visible)
                allumer(!modele().actif(), e);
            break;
        }
    });
}

// A turn by key, wheel or hint is a drag's turn: the mirror's turning operation with the angle
// `ecart` degrees away, then the beam marked for tracing, as every move over a mirror does.
void Partie::tournerAuClavier(int indice, int ecart, Evenements& e) {
    // The index is used unchecked here, so callers must have verified it, as roue and touche do in
    // their refusals.
    const int angle = modele().plateau().miroirs[static_cast<std::size_t>(indice)].angle;
    recevoir(session().modele().tournerMiroir(indice, normaliserAngle(angle + ecart)), e);
    session().modele().setRetracer(true);
    montrerAngle(indice);
    e.affichage = true;
}

// Each new turn moves the end to DureeAngleMs after the present instant, so the angle stays up
// through a run of key presses.
void Partie::montrerAngle(int indice) {
    angleMontre_ = indice;
    finAngle_ = maintenant_ + DureeAngleMs;
}

// Returns a mirror's index, not an angle, or -1 for none. A held mirror wins only once its angle
// differs from the one at the press: pressed at 40 and still at 40, it falls back to angleMontre_;
// turned to 45, its own index is returned.
int Partie::angleEnVue() const {
    if (const std::optional<RefPiece> tenue = pointeur_.piece();
        tenue && tenue->sorte == SortePiece::Miroir && miroirVisible(tenue->indice) &&
        modele().plateau().miroirs[static_cast<std::size_t>(tenue->indice)].angle != angleSaisie_)
        return tenue->indice;
    return angleMontre_;
}

} // namespace brivanto
