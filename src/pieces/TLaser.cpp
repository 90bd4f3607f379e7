#include "pieces/TLaser.h"

#include "board/Environnement.h"
#include "board/TFeuilleJeu.h"
#include "core/Explosion.h"
#include "platform/Protection.h"

#include <QTimer>
#include <stdexcept>

namespace brivanto {

TLaser::TLaser(TFeuilleJeu* plateau) : PieceJeu(plateau) {
    tmrTpsLaser = new QTimer(this);
    tmrTpsLaser->setInterval(1000);
    connect(tmrTpsLaser, &QTimer::timeout, this, [this] { proteger([this] { CompteTps(); }); });
}

TLaser::~TLaser() {
    delete tmrTpsLaser;
}

void TLaser::ChangeAngle(int v) {
    Angle = v;
    chargerImage(QString::fromStdString(nomImageLaser(Angle)));
}

void TLaser::ChangeActif(bool v) {
    // An emitter whose time is used up cannot be switched on.
    Actif = Temps > 0 ? v : false;
    if (Actif)
        tmrTpsLaser->start();
    else
        tmrTpsLaser->stop();
    Environnement& env = environnement();
    TFeuilleJeu* jeu = env.frmBrivanto();
    if (Actif) {
        if (env.bruitages())
            env.jouerEffet(QStringLiteral("sons/laser.wav"), false);
        jeu->Retracer = true;
    } else if (jeu->Laser) {
        jeu->TraceDepuisLaser(false);
    }
}

void TLaser::CompteTps() {
    if (Temps != 255 && Temps != 0 && !Edition)
        --Temps;
}

void TLaser::UserClick() {
    if (!Edition) {
        ChangeActif(!Actif);
    } else if (plateau().Outil == 6) {
        plateau().EffaceRayon();
        environnement().setTbtEmetteurActif(true);
        hide();
    }
}

void TLaser::UserDblClick() {
    if (!Edition)
        return;
    QString temps = QString::number(Temps);
    const int r = environnement().choisirLaser(Angle / 90 + 1, temps);
    if (r < 1)
        return;
    plateau().EffaceRayon();
    bool ok = false;
    const int valeur = temps.trimmed().toInt(&ok);
    if (!ok)
        throw std::runtime_error(QStringLiteral("« %1 » n'est pas une valeur entière correcte.")
                                     .arg(temps)
                                     .toStdString());
    Temps = static_cast<uint8_t>(valeur);
    ChangeAngle(90 * (r - 1));
    plateau().Retracer = true;
}

void TLaser::UserMouseMove(EtatsSouris etats, int X, int Y) {
    deplacerEnEdition(etats, X, Y);
}

} // namespace brivanto
