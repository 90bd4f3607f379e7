/*
 * Drives three media players from the two option check marks, which are read at the moment of each
 * action rather than copied. The tune and the effects load their files when started, while the
 * mirror's sound is opened once in the constructor and then only replayed. The actions are held by
 * reference and must outlive this object.
 */
#include "game/SonJeu.h"

#include "platform/LecteurMedia.h"

#include <QAction>

namespace brivanto {

SonJeu::SonJeu(SystemeSon& son, std::filesystem::path repertoire, const QAction& musique,
               const QAction& bruitages, QObject* parent)
    : midi(new LecteurMedia(son, parent)), wav(new LecteurMedia(son, parent)),
      miroir(new LecteurMedia(son, parent)), repertoire_(std::move(repertoire)), musique_(musique),
      bruitages_(bruitages) {
    // Uses the member, not the parameter, whose value has been moved away by now.
    miroir->setNomFichier(repertoire_ / "sons/miroir.wav");
    miroir->ouvrir();
}

void SonJeu::demarrerMusique() {
    midi->setNomFichier(repertoire_ / "sons/movra.mid");
    midi->ouvrir();
    midi->jouer();
}

void SonJeu::suivreMusique() {
    if (musique_.isChecked())
        demarrerMusique();
    else
        midi->fermer();
}

void SonJeu::suivreBruitages() {
    if (!bruitages_.isChecked())
        wav->fermer();
}

// Looping is done by hand: each end of the tune plays the open file again, without reloading it,
// or closes it if the option is off.
void SonJeu::finDeLAir() {
    if (musique_.isChecked())
        midi->jouer();
    else
        midi->fermer();
}

// The mirror's sound goes to its own player, so it does not replace an effect loaded in wav; the
// other sounds all share wav through jouerEffet.
void SonJeu::jouer(Son son) {
    switch (son) {
    case Son::Miroir:
        if (bruitages_.isChecked())
            miroir->jouer();
        break;
    case Son::Laser:
        jouerEffet(QStringLiteral("sons/laser.wav"), false);
        break;
    case Son::LasCasse:
        jouerEffet(QStringLiteral("sons/LasCasse.wav"), true);
        break;
    case Son::Debut:
        jouerEffet(QStringLiteral("sons/Debut.wav"), true);
        break;
    case Son::Cheer:
        jouerEffet(QStringLiteral("sons/cheer.wav"), false);
        break;
    case Son::Perdu:
        jouerEffet(QStringLiteral("sons/perdu.wav"), false);
        break;
    }
}

void SonJeu::jouerEffet(const QString& nom, bool attendre) {
    if (!bruitages_.isChecked())
        return;
    // The one effects player is given a new file each time, so a new effect takes the place of the
    // last one.
    wav->setNomFichier(repertoire_ / nom.toStdString());
    wav->ouvrir();
    if (attendre)
        wav->setAttendre(true);
    wav->jouer();
}

} // namespace brivanto
