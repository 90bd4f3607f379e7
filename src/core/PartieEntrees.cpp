// The mid-end's inputs on the board: the pointer and who holds it, the keys, the wheel, and
// the pieces' own events.

#include "core/Partie.h"

#include "core/Angles.h"

namespace brivanto {

namespace {

bool contient(const Boite& b, int x, int y) {
    return x >= b.gauche && x < b.gauche + b.largeur && y >= b.haut && y < b.haut + b.hauteur;
}

constexpr EtatsPointeur Boutons = BoutonGauche | BoutonDroit | BoutonMilieu;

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

bool Partie::accepte(Evenements& e) const {
    if (requete_ || pause_) {
        e.refus = Refus::Indisponible;
        return false;
    }
    return true;
}

bool Partie::miroirVisible(int indice) const {
    const Plateau& p = modele().plateau();
    return indice >= 0 && indice < p.nbMiroirs &&
           p.miroirs[static_cast<std::size_t>(indice)].boite.visible;
}

Evenements Partie::appuyer(Instant t, Bouton bouton, std::optional<RefPiece> sous) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    if (sous && !surLePlateau(modele().plateau(), *sous)) {
        e.refus = Refus::PieceAbsente;
        return e;
    }
    if (pointeur_.tenu()) {
        pointeur_.appuyer(bouton, std::nullopt);
        return e;
    }
    angleSaisie_ = sous && sous->sorte == SortePiece::Miroir
                       ? modele().plateau().miroirs[static_cast<std::size_t>(sous->indice)].angle
                       : -1;
    pointeur_.appuyer(bouton, sous);
    return e;
}

Evenements Partie::deplacer(Instant t, EtatsPointeur etats, int x, int y,
                            std::optional<RefPiece> sous) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    // A hold whose buttons are all up lost its release (to a box, another window): it is over.
    if (pointeur_.tenu() && (etats & Boutons) == 0)
        e.ajouter(lacher(t));
    const std::optional<RefPiece> piece = pointeur_.tenu() ? pointeur_.piece() : sous;
    if (!piece || !surLePlateau(modele().plateau(), *piece))
        return e;
    const Boite& b = modele().plateau().boite(*piece);
    e.ajouter(survoler(t, *piece, etats, x - b.gauche, y - b.haut));
    return e;
}

Evenements Partie::relacher(Instant t, Bouton bouton, int x, int y, bool resteTenu) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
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
    return e;
}

Evenements Partie::doubleCliquer(Instant t, Bouton bouton, std::optional<RefPiece> sous) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    const bool neuf = !pointeur_.tenu();
    const std::optional<RefPiece> ref = neuf ? sous : pointeur_.piece();
    if (ref && !surLePlateau(modele().plateau(), *ref)) {
        e.refus = Refus::PieceAbsente;
        return e;
    }
    if (neuf)
        angleSaisie_ = -1;
    // In play a double click is its first click; the second does nothing more.
    pointeur_.doubleCliquer(bouton, ref);
    return e;
}

Evenements Partie::lacher(Instant t) {
    Evenements e;
    if (!arriverA(t, e))
        return e;
    if (pointeur_.lacher()) {
        angleSaisie_ = -1;
        e.affichage = true;
    }
    return e;
}

void Partie::oublierGeste() {
    pointeur_.lacher();
    angleSaisie_ = -1;
}

Evenements Partie::survoler(Instant t, RefPiece piece, EtatsPointeur etats, int x, int y) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    if (!surLePlateau(modele().plateau(), piece)) {
        e.refus = Refus::PieceAbsente;
        return e;
    }
    // In play only a mirror answers the pointer.
    if (piece.sorte == SortePiece::Miroir)
        recevoir(session().modele().pointeurSurMiroir(piece.indice, etats, x, y), e);
    e.affichage = true;
    return e;
}

Evenements Partie::cliquer(Instant t, RefPiece piece) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    if (!surLePlateau(modele().plateau(), piece)) {
        e.refus = Refus::PieceAbsente;
        return e;
    }
    if (piece.sorte == SortePiece::Emetteur)
        allumer(!modele().actif(), e);
    return e;
}

Evenements Partie::tournerMiroir(Instant t, int indice, int angle) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    if (!miroirVisible(indice)) {
        e.refus = Refus::PieceAbsente;
        return e;
    }
    recevoir(session().modele().tournerMiroir(indice, angle), e);
    e.affichage = true;
    return e;
}

Evenements Partie::changerActif(Instant t, bool actif) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    if (!modele().charge()) {
        e.refus = Refus::PieceAbsente;
        return e;
    }
    allumer(actif, e);
    return e;
}

void Partie::allumer(bool actif, Evenements& e) {
    recevoir(session().modele().changerActif(actif), e);
    e.affichage = true;
}

void Partie::eteindre(Evenements& e) {
    if (modele().charge())
        allumer(false, e);
}

Evenements Partie::roue(Instant t, int miroir, int crans) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    if (!session().enJeu()) {
        e.refus = Refus::Indisponible;
        return e;
    }
    if (!miroirVisible(miroir)) {
        e.refus = Refus::PieceAbsente;
        return e;
    }
    tournerAuClavier(miroir, 5 * crans, e);
    return e;
}

Evenements Partie::touche(Instant t, Touche touche, bool shift) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    if (touche == Touche::Echap) {
        if (essai_)
            finirEssai(e);
        else
            e.refus = Refus::Indisponible;
        return e;
    }
    if (!session().enJeu()) {
        e.refus = Refus::Indisponible;
        return e;
    }
    switch (touche) {
    case Touche::Suivant:
    case Touche::Precedent:
        session().choisirMiroir(touche == Touche::Suivant ? 1 : -1);
        e.affichage = true;
        break;
    case Touche::Gauche:
    case Touche::Droite: {
        const int choisi = session().miroirChoisi();
        if (!miroirVisible(choisi)) {
            e.refus = Refus::Indisponible;
            break;
        }
        const int pas = shift ? 45 : 5;
        tournerAuClavier(choisi, touche == Touche::Gauche ? pas : -pas, e);
        break;
    }
    case Touche::Espace:
        if (modele().plateau().emetteur.visible)
            allumer(!modele().actif(), e);
        break;
    case Touche::Echap:
        break;
    }
    return e;
}

// A turn by key, wheel or hint is a drag's turn: the mirror's turning operation with the angle
// `ecart` degrees away, then the beam marked for tracing, as every move over a mirror does.
void Partie::tournerAuClavier(int indice, int ecart, Evenements& e) {
    const int angle = modele().plateau().miroirs[static_cast<std::size_t>(indice)].angle;
    recevoir(session().modele().tournerMiroir(indice, normaliserAngle(angle + ecart)), e);
    session().modele().setRetracer(true);
    montrerAngle(indice);
    e.affichage = true;
}

void Partie::montrerAngle(int indice) {
    angleMontre_ = indice;
    finAngle_ = maintenant_ + DureeAngleMs;
}

int Partie::angleEnVue() const {
    if (const std::optional<RefPiece> tenue = pointeur_.piece();
        tenue && tenue->sorte == SortePiece::Miroir && miroirVisible(tenue->indice) &&
        modele().plateau().miroirs[static_cast<std::size_t>(tenue->indice)].angle != angleSaisie_)
        return tenue->indice;
    return angleMontre_;
}

} // namespace brivanto
