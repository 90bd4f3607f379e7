/*
 * Connects the emitter to its board: angle, time and on/off state are read from there, and changes
 * are sent back, followed by a refresh. A timer owned by the piece passes each tick to the board,
 * which does the counting.
 */
#include "pieces/TLaser.h"

#include "board/Environnement.h"
#include "board/TFeuilleJeu.h"
#include "core/Explosion.h"
#include "core/NiveauEdite.h"
#include "core/Regles.h"
#include "platform/Minuterie.h"
#include "platform/Protection.h"

#include <stdexcept>

namespace brivanto {

TLaser::TLaser(TFeuilleJeu* plateau) : PieceJeu(plateau, {SortePiece::Emetteur, 0}) {
    tmrTpsLaser = new Minuterie(1000 * SecondesParTopHorloge, this);
    connect(tmrTpsLaser, &QTimer::timeout, this, [this] { proteger([this] { CompteTps(); }); });
}

int TLaser::Angle() const {
    return plateau().pieces().angleEmetteur;
}

uint8_t TLaser::Temps() const {
    return plateau().pieces().tempsEmetteur;
}

bool TLaser::Actif() const {
    return plateau().emetteurActif();
}

void TLaser::actualiserImage() {
    // The initial -1 is no valid angle, so the first call loads a picture.
    if (Angle() != angleAffiche_) {
        chargerImage(nomImageLaser(Angle()));
        angleAffiche_ = Angle();
    }
}

void TLaser::ChangeActif(bool v) {
    plateau().changerActif(v);
    plateau().actualiser();
}

void TLaser::CompteTps() {
    plateau().secondeEmetteur();
}

void TLaser::UserClick() {
    if (!Edition) {
        ChangeActif(!Actif());
    } else if (plateau().Outil == OutilGomme) {
        plateau().effacerPiece(ref());
        plateau().actualiser();
    }
}

void TLaser::UserDblClick() {
    if (!Edition)
        return;
    QString temps = QString::number(Temps());
    // The dialog numbers directions from 1: an angle of 180 goes in as 3, and an answer of 2 comes
    // back as 90. An answer below 1 changes nothing.
    const int r = environnement().choisirLaser(Angle() / 90 + 1, temps);
    if (r < 1)
        return;
    bool ok = false;
    const int valeur = temps.trimmed().toInt(&ok);
    // Thrown before the board is touched, so a bad entry leaves both angle and time as they were.
    if (!ok)
        throw std::runtime_error(QStringLiteral("« %1 » n'est pas une valeur entière correcte.")
                                     .arg(temps)
                                     .toStdString());
    // The dialog's filter holds the field to one byte.
    plateau().orienterEmetteur(90 * (r - 1), static_cast<uint8_t>(valeur));
    plateau().actualiser();
}

void TLaser::UserMouseMove(EtatsSouris etats, int X, int Y) {
    deplacerEnEdition(etats, X, Y);
}

} // namespace brivanto
