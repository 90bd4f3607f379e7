#include "pieces/TObstacle.h"

#include "board/TFeuilleJeu.h"
#include "core/Explosion.h"
#include "platform/Protection.h"

#include <QTimer>
#include <stdexcept>

namespace brivanto {

TObstacle::TObstacle(TFeuilleJeu* plateau) : PieceJeu(plateau) {
    tmrDecompte = new QTimer(this);
    tmrDecompte->setInterval(100);
    connect(tmrDecompte, &QTimer::timeout, this, [this] { proteger([this] { Decompte(); }); });
    ChangeSorte(0);
    Compteur = 20;
}

TObstacle::~TObstacle() {
    delete tmrDecompte;
}

void TObstacle::ChangeSorte(uint8_t sorte) {
    Sorte = sorte;
    chargerImage(QString::fromStdString(nomImageObstacle(Sorte)));
}

void TObstacle::Destruction(bool demarrer) {
    if (demarrer && Sorte == 0 && Compteur > 0)
        tmrDecompte->start();
    else
        tmrDecompte->stop();
}

void TObstacle::Decompte() {
    // A missing frame keeps the picture on show: the explosion still ends on time, so the
    // level stays playable, and no error box comes up ten times a second.
    try {
        chargerImage(QString::fromStdString(nomImageExplosion(Compteur)));
    } catch (const std::exception&) {
    }
    --Compteur;
    if (Compteur == 0) {
        plateau().EffaceRayon();
        hide();
        tmrDecompte->stop();
        plateau().Retracer = true;
    }
}

void TObstacle::UserClick() {
    if (Edition && plateau().Outil == 6)
        hide();
}

void TObstacle::UserMouseMove(EtatsSouris etats, int X, int Y) {
    deplacerEnEdition(etats, X, Y);
}

} // namespace brivanto
