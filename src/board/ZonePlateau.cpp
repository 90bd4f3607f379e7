#include "board/ZonePlateau.h"

#include "board/Environnement.h"
#include "board/TFeuilleJeu.h"
#include "pieces/PieceJeu.h"
#include "platform/Curseurs.h"
#include "platform/EtatsSouris.h"
#include "platform/Protection.h"

#include <QMouseEvent>
#include <QPainter>

namespace brivanto {

ZonePlateau::ZonePlateau(TFeuilleJeu& plateau, QWidget* parent)
    : QWidget(parent), plateau_(plateau) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves with no button held matter too (the mirror's Ctrl cursor in the editor).
    setMouseTracking(true);
}

void ZonePlateau::setCurseurPlateau(const QCursor& curseur) {
    curseur_ = curseur;
    curseurDefini_ = true;
    setCursor(curseur);
}

void ZonePlateau::retirerCurseurPlateau() {
    curseurDefini_ = false;
    unsetCursor();
}

PieceJeu* ZonePlateau::pieceEn(QPoint p) const {
    const std::vector<PieceJeu*>& ordre = plateau_.ordrePieces();
    for (auto it = ordre.rbegin(); it != ordre.rend(); ++it)
        if ((*it)->isVisible() && (*it)->geometry().contains(p))
            return *it;
    return nullptr;
}

void ZonePlateau::paintEvent(QPaintEvent* ev) {
    QPainter p(this);
    p.fillRect(ev->rect(), Qt::black);
    for (const PieceJeu* piece : plateau_.ordrePieces())
        if (piece->isVisible())
            p.drawImage(piece->pos(), piece->image());
    const Plateau& pieces = plateau_.pieces();
    if (!pieces.rayonAffiche())
        return;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(255, 255, 0), 2));
    const TraceRayon& rayon = pieces.rayon();
    for (int i = 0; i < rayon.nbSegments; ++i) {
        const Segment& s = rayon.segments[static_cast<std::size_t>(i)];
        p.drawLine(s.depart.x, s.depart.y, s.arrivee.x, s.arrivee.y);
    }
}

void ZonePlateau::suivreCurseur(PieceJeu* survolee) {
    if (survolee && survolee->curseur() != crDefaut)
        setCursor(plateau_.environnement().curseurs().curseur(survolee->curseur()));
    else if (curseurDefini_)
        setCursor(curseur_);
    else
        unsetCursor();
}

void ZonePlateau::mousePressEvent(QMouseEvent* ev) {
    const QPoint p = ev->position().toPoint();
    if (!saisie_)
        saisie_ = pieceEn(p);
    if (saisie_)
        saisie_->appui(ev->button());
}

void ZonePlateau::mouseMoveEvent(QMouseEvent* ev) {
    const QPoint p = ev->position().toPoint();
    PieceJeu* piece = saisie_ ? saisie_ : pieceEn(p);
    if (piece) {
        const EtatsSouris etats = etatsDepuis(*ev);
        const QPoint relatif = p - piece->pos();
        proteger([&] { piece->mouvementSouris(etats, relatif.x(), relatif.y()); });
    }
    suivreCurseur(piece);
}

void ZonePlateau::mouseReleaseEvent(QMouseEvent* ev) {
    const QPoint p = ev->position().toPoint();
    if (saisie_) {
        PieceJeu* piece = saisie_;
        if (ev->buttons() == Qt::NoButton)
            saisie_ = nullptr;
        piece->relachement(ev->button(), piece->isVisible() && piece->geometry().contains(p));
        return;
    }
    const Qt::MouseButton bouton = ev->button();
    proteger([&] { plateau_.FormMouseUp(bouton, p.x(), p.y()); });
}

void ZonePlateau::mouseDoubleClickEvent(QMouseEvent* ev) {
    const QPoint p = ev->position().toPoint();
    if (!saisie_)
        saisie_ = pieceEn(p);
    if (saisie_) {
        saisie_->doubleClicRecu(ev->button());
        return;
    }
    if (ev->button() == Qt::LeftButton)
        proteger([&] { plateau_.FormDblClick(); });
}

} // namespace brivanto
