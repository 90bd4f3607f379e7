/*
 * Lays out two time bars and a status line at the bottom of the play window, then refreshes them
 * from the game on each call to montrer. A snapshot of the last values shown lets repeated calls
 * with nothing new return before touching a widget.
 */
#include "game/PanneauJeu.h"

#include "board/TFeuilleJeu.h"
#include "core/Partie.h"
#include "platform/Jauge.h"
#include "platform/TraductionQt.h"

#include <QLabel>
#include <QVBoxLayout>

namespace brivanto {

// The bars are children of Panel1, which deletes them; the pointers kept here own nothing.
PanneauJeu::PanneauJeu(TFeuilleJeu& fenetre)
    : gauTpsLaser(new Jauge(QColor(255, 255, 0), false, fenetre.Panel1())),
      gauTpsNiveau(new Jauge(QColor(255, 0, 0), true, fenetre.Panel1())), lblStatut(new QLabel) {
    auto* colonne = new QVBoxLayout(fenetre.Panel1());
    colonne->setContentsMargins(0, 1, 0, 0);
    colonne->setSpacing(0);
    gauTpsLaser->setObjectName(QStringLiteral("gauTpsLaser"));
    gauTpsLaser->setFixedHeight(9);
    gauTpsLaser->setMaxValue(255);
    gauTpsLaser->setProgress(255);
    gauTpsNiveau->setObjectName(QStringLiteral("gauTpsNiveau"));
    gauTpsNiveau->setFixedHeight(10);
    gauTpsNiveau->setMaxValue(15);
    gauTpsNiveau->setProgress(15);
    colonne->addWidget(gauTpsLaser);
    colonne->addWidget(gauTpsNiveau);
    // Kept in the layout while hidden, so the bars do not jump when they appear.
    for (Jauge* j : {gauTpsLaser, gauTpsNiveau}) {
        QSizePolicy p = j->sizePolicy();
        p.setRetainSizeWhenHidden(true);
        j->setSizePolicy(p);
        j->hide();
    }
    lblStatut->setObjectName(QStringLiteral("lblStatut"));
    lblStatut->setFixedHeight(18);
    lblStatut->setContentsMargins(6, 0, 6, 0);
    QFont police = lblStatut->font();
    police.setPixelSize(12);
    lblStatut->setFont(police);
    fenetre.ajouterSousPanel(lblStatut);
}

void PanneauJeu::montrer(const Partie& partie) {
    const ModeleJeu& m = partie.modele();
    // Both conditions are needed: a loaded level whose emitter is not visible also hides the bars.
    // The emitter is read only once a level is known to be loaded.
    const bool visibles = m.charge() && m.plateau().emetteur.visible;
    const SessionJeu& s = partie.session();
    // The values follow the order of Apercu's fields. Five of them are plain ints, so two swapped
    // by mistake would still compile.
    const Apercu apercu{visibles,        s.numNiveau(),     m.tempsNiveauRestant(),
                        m.tempsNiveau(), m.tempsEmetteur(), m.niveau().emetteur.temps,
                        m.titre(),       s.estEssai(),      s.reference()};
    // Before the first call montre_ is empty, which equals no snapshot, so that call always fills
    // the panel. Whatever the tooltips or the status line come to depend on must also be in
    // Apercu, or its change would not reach the screen.
    if (montre_ == apercu)
        return;
    montre_ = apercu;
    gauTpsLaser->setMaxValue(m.niveau().emetteur.temps);
    gauTpsLaser->setProgress(m.tempsEmetteur());
    gauTpsNiveau->setMaxValue(m.tempsNiveau());
    gauTpsNiveau->setProgress(m.tempsNiveauRestant());
    gauTpsLaser->setVisible(visibles);
    gauTpsNiveau->setVisible(visibles);
    gauTpsNiveau->setToolTip(traduire(partie.bulleTempsNiveau()));
    gauTpsLaser->setToolTip(traduire(partie.bulleTempsEmetteur()));
    // The label is emptied rather than hidden, so its line keeps its place.
    if (visibles)
        lblStatut->setText(traduire(partie.ligneEtat()));
    else
        lblStatut->clear();
}

} // namespace brivanto
