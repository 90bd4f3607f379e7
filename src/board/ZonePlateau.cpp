/*
 * Paints the board scaled to the widget and turns keys, mouse and wheel into calls on the pieces
 * or on the board window. Pieces and beam live in level coordinates: versEcran leads from there to
 * the widget and versNiveau brings the pointer back. A press stores the piece under it in saisie_,
 * which then receives the moves and releases until no button is held.
 */
#include "board/ZonePlateau.h"

#include "board/Environnement.h"
#include "board/TFeuilleJeu.h"
#include "pieces/PieceJeu.h"
#include "pieces/TMiroir.h"
#include "platform/Curseurs.h"
#include "platform/EtatsSouris.h"
#include "platform/Protection.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <cmath>

namespace brivanto {

namespace {

constexpr int DureeAngleMs = 1200;
// One notch of an ordinary mouse wheel.
constexpr int CranRoue = 120;

const QRect ZoneNiveau(0, 0, LargeurPlateau, HauteurPlateau);

} // namespace

ZonePlateau::ZonePlateau(TFeuilleJeu& plateau, QWidget* parent)
    : QWidget(parent), plateau_(plateau) {
    // Qt does not erase the widget before painting, so paintEvent has to fill the exposed area
    // itself or old pixels would stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves with no button held matter too (the mirror's Ctrl cursor in the editor).
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    finAngle_.setSingleShot(true);
    finAngle_.setInterval(DureeAngleMs);
    connect(&finAngle_, &QTimer::timeout, this, [this] {
        angleMontre_ = -1;
        update();
    });
}

void ZonePlateau::setCurseurPlateau(const QCursor& curseur) {
    curseur_ = curseur;
    // Remembered so that suivreCurseur can put the board's cursor back when the pointer leaves a
    // piece that has its own.
    curseurDefini_ = true;
    setCursor(curseur);
}

void ZonePlateau::retirerCurseurPlateau() {
    curseurDefini_ = false;
    unsetCursor();
}

qreal ZonePlateau::echelle() const {
    // The smaller ratio keeps the whole board in view without distortion: a widget twice as wide
    // but 1.5 times as high as the board gives 1.5.
    return std::min(width() / qreal(LargeurPlateau), height() / qreal(HauteurPlateau));
}

QTransform ZonePlateau::versEcran() const {
    const qreal e = echelle();
    QTransform t;
    // Points are scaled first and then moved, so the margins are in widget pixels: a board scaled
    // to 1200 wide in a widget of 1400 starts at 100.
    t.translate((width() - LargeurPlateau * e) / 2, (height() - HauteurPlateau * e) / 2);
    t.scale(e, e);
    return t;
}

QPoint ZonePlateau::versEcran(QPoint niveau) const {
    // The screen pixel under the middle of the level pixel: mapping it back (its own middle)
    // gives the same level pixel at any scale of 1 or more.
    const QPointF p = versEcran().map(QPointF(niveau) + QPointF(0.5, 0.5));
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

QPoint ZonePlateau::versNiveau(QPointF ecran) const {
    // The pointer stands for the screen pixel it is on: its middle is mapped.
    const QPointF p = versEcran().inverted().map(ecran + QPointF(0.5, 0.5));
    // Rounds down rather than towards zero: just left of the board, -0.3 must give -1, not column
    // 0. At scale 2 without margins, screen pixel 5 gives 5.5 / 2 = 2.75, so level pixel 2.
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

PieceJeu* ZonePlateau::pieceEn(QPoint p) const {
    const std::vector<PieceJeu*>& ordre = plateau_.ordrePieces();
    // Searches from the last created to the first, the reverse of the painting order, so that the
    // topmost visible piece is found where several overlap.
    for (auto it = ordre.rbegin(); it != ordre.rend(); ++it)
        if ((*it)->isVisible() && (*it)->geometry().contains(p))
            return *it;
    return nullptr;
}

void ZonePlateau::montrerAngle(int indice) {
    angleMontre_ = indice;
    // Starting a running timer again restarts its delay, so the angle stays for the full time
    // after the latest call.
    finAngle_.start();
    update();
}

int ZonePlateau::angleMontre() const {
    // A held mirror comes first, as soon as its angle differs from angleSaisie_. Otherwise the
    // mirror named by montrerAngle is used, or -1 once the timer has run out.
    if (auto* m = qobject_cast<TMiroir*>(saisie_); m && m->Angle() != angleSaisie_)
        return m->ref().indice;
    return angleMontre_;
}

void ZonePlateau::resizeEvent(QResizeEvent* ev) {
    QWidget::resizeEvent(ev);
    images_.clear();
}

// --- Painting -------------------------------------------------------------------------------

const QImage& ZonePlateau::imageAEchelle(const PieceJeu& piece, qreal e) {
    // The cache holds pictures of one scale only, so a change, even of the screen's pixel ratio
    // alone, empties it.
    if (e != echelleImages_) {
        images_.clear();
        echelleImages_ = e;
    }
    const QImage& source = piece.image();
    // The key identifies the picture's content: pieces sharing a picture share one scaled copy,
    // and a piece that shows another picture gets another entry.
    auto it = images_.constFind(source.cacheKey());
    if (it == images_.constEnd())
        it = images_.insert(source.cacheKey(), piece.imageAEchelle(e));
    return *it;
}

void ZonePlateau::peindrePieces(QPainter& p) {
    const qreal dpr = devicePixelRatioF();
    // Device pixels for each level pixel: a board scale of 1.5 on a screen of ratio 2 asks for
    // pictures at scale 3.
    const qreal e = echelle() * dpr;
    const QTransform t = versEcran();
    for (const PieceJeu* piece : plateau_.ordrePieces()) {
        if (!piece->isVisible())
            continue;
        // A copy, so that setting the pixel ratio leaves the cached picture as it is.
        QImage image = imageAEchelle(*piece, e);
        image.setDevicePixelRatio(dpr);
        // On whole device pixels, so the picture is copied, not resampled.
        const QPointF coin = t.map(QPointF(piece->pos()));
        // With a ratio of 2, a corner at 10.3 becomes 20.6, is rounded to 21 and drawn at 10.5.
        p.drawImage(QPointF(std::round(coin.x() * dpr) / dpr, std::round(coin.y() * dpr) / dpr),
                    image);
    }
}

void ZonePlateau::peindreRayon(QPainter& p) {
    const Plateau& pieces = plateau_.pieces();
    if (!pieces.rayonAffiche())
        return;
    // The painter is already in level coordinates here, so the width of 2 grows with the board.
    p.setPen(QPen(QColor(255, 255, 0), 2));
    const TraceRayon& rayon = pieces.rayon();
    for (int i = 0; i < rayon.nbSegments; ++i) {
        const Segment& s = rayon.segments[static_cast<std::size_t>(i)];
        p.drawLine(s.depart.x, s.depart.y, s.arrivee.x, s.arrivee.y);
    }
}

void ZonePlateau::peindreAides(QPainter& p) {
    const int choisi = plateau_.miroirEnEvidence();
    // Keeps to the slots in use, since a slot that was never used holds a null pointer.
    if (choisi >= 0 && choisi < plateau_.NbMiroirs()) {
        const PieceJeu& m = *plateau_.Miroirs[static_cast<std::size_t>(choisi)];
        if (m.isVisible()) {
            p.setPen(QPen(QColor(0, 200, 255), 2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QPointF(m.Left() + m.Width() / 2.0, m.Top() + m.Height() / 2.0), 25, 25);
        }
    }
    const int tourne = angleMontre();
    // The index from montrerAngle lasts as long as the timer, so it is checked against the mirrors
    // of the level now on show.
    if (tourne >= 0 && tourne < plateau_.NbMiroirs()) {
        const TMiroir& m = *plateau_.Miroirs[static_cast<std::size_t>(tourne)];
        QFont police = font();
        police.setPixelSize(14);
        police.setBold(true);
        p.setFont(police);
        p.setPen(Qt::white);
        // Begins 4 level pixels to the right of the mirror, centred on its middle: for a top of
        // 200 and a height of 41, from 210 down over 20 pixels.
        const QRect texte(m.Left() + m.Width() + 4, m.Top() + m.Height() / 2 - 10, 50, 20);
        p.drawText(texte, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1°").arg(m.Angle()));
    }
    const QString accueil = plateau_.texteAccueil();
    if (!accueil.isEmpty()) {
        QFont police = font();
        police.setPixelSize(28);
        p.setFont(police);
        p.setPen(QColor(200, 200, 200));
        p.drawText(ZoneNiveau, Qt::AlignCenter, accueil);
    }
}

void ZonePlateau::paintEvent(QPaintEvent* ev) {
    QPainter p(this);
    p.fillRect(ev->rect(), Qt::black);
    p.setClipRect(versEcran().mapRect(QRectF(ZoneNiveau)));
    // Must come before setTransform: peindrePieces maps the corners itself and draws pictures
    // already scaled, so the transform would apply twice. The beam and the aids come after it
    // because they draw in level coordinates.
    peindrePieces(p);
    p.setTransform(versEcran());
    // At 1:1 the beam is the game's own pixels; scaled, it is drawn smooth.
    p.setRenderHint(QPainter::Antialiasing, echelle() * devicePixelRatioF() != 1.0);
    peindreRayon(p);
    p.setRenderHint(QPainter::Antialiasing, true);
    peindreAides(p);
}

// --- Keys and mouse -------------------------------------------------------------------------

bool ZonePlateau::event(QEvent* ev) {
    // Tab and Shift+Tab choose mirrors on the board rather than moving the keyboard focus.
    if (ev->type() == QEvent::KeyPress) {
        auto* touche = static_cast<QKeyEvent*>(ev);
        if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) {
            keyPressEvent(touche);
            return true;
        }
    }
    return QWidget::event(ev);
}

void ZonePlateau::keyPressEvent(QKeyEvent* ev) {
    bool pris = false;
    const int touche = ev->key();
    const Qt::KeyboardModifiers modifs = ev->modifiers();
    proteger([&] { pris = plateau_.FormKeyDown(touche, modifs); });
    // A key the board did not use goes to Qt's default handling.
    if (!pris)
        QWidget::keyPressEvent(ev);
}

void ZonePlateau::suivreCurseur(PieceJeu* survolee) {
    // A piece's own cursor wins, then the one set for the board, then the inherited one.
    if (survolee && survolee->curseur() != crDefaut)
        setCursor(plateau_.environnement().curseurs().curseur(survolee->curseur()));
    else if (curseurDefini_)
        setCursor(curseur_);
    else
        unsetCursor();
}

void ZonePlateau::mousePressEvent(QMouseEvent* ev) {
    // True when this is the only button down. Pressing left, then right, then releasing both makes
    // one gesture: one debutGeste here and one finGeste at the last release.
    if (ev->buttons() == ev->button())
        proteger([this] { plateau_.debutGeste(); });
    const QPoint p = versNiveau(ev->position());
    // A second button pressed during a hold goes to the piece already held, wherever the pointer
    // is, and the starting angle is kept.
    if (!saisie_) {
        saisie_ = pieceEn(p);
        if (auto* m = qobject_cast<TMiroir*>(saisie_))
            angleSaisie_ = m->Angle();
    }
    if (saisie_)
        saisie_->appui(ev->button());
}

void ZonePlateau::mouseMoveEvent(QMouseEvent* ev) {
    const QPoint p = versNiveau(ev->position());
    PieceJeu* piece = saisie_ ? saisie_ : pieceEn(p);
    if (piece) {
        const EtatsSouris etats = etatsDepuis(*ev);
        // Relative to the piece's corner; for a held piece the values can be negative or beyond
        // its size.
        const QPoint relatif = p - piece->pos();
        proteger([&] { piece->mouvementSouris(etats, relatif.x(), relatif.y()); });
    }
    suivreCurseur(piece);
}

void ZonePlateau::mouseReleaseEvent(QMouseEvent* ev) {
    const QPoint p = versNiveau(ev->position());
    if (saisie_) {
        PieceJeu* piece = saisie_;
        if (ev->buttons() == Qt::NoButton) {
            // Let go before the piece's handler runs, hence the local pointer; while another
            // button is still down the piece stays held.
            saisie_ = nullptr;
            update(); // the angle shown while turning goes
        }
        piece->relachement(ev->button(), piece->isVisible() && piece->geometry().contains(p));
    } else if (ZoneNiveau.contains(p)) {
        // Nothing is placed beyond the board's edges.
        const Qt::MouseButton bouton = ev->button();
        proteger([&] { plateau_.FormMouseUp(bouton, p.x(), p.y()); });
    }
    // Ends the gesture after the release has been handled, so that what the handler changes still
    // belongs to it.
    if (ev->buttons() == Qt::NoButton)
        proteger([this] { plateau_.finGeste(); });
}

void ZonePlateau::mouseDoubleClickEvent(QMouseEvent* ev) {
    // The second press of a double click.
    if (ev->buttons() == ev->button())
        proteger([this] { plateau_.debutGeste(); });
    const QPoint p = versNiveau(ev->position());
    if (!saisie_)
        saisie_ = pieceEn(p);
    if (saisie_) {
        // The double click goes to the piece alone; the board's own handler runs only on free
        // ground.
        saisie_->doubleClicRecu(ev->button());
        return;
    }
    if (ev->button() == Qt::LeftButton)
        proteger([&] { plateau_.FormDblClick(); });
}

void ZonePlateau::wheelEvent(QWheelEvent* ev) {
    auto* m = qobject_cast<TMiroir*>(pieceEn(versNiveau(ev->position())));
    if (!m) {
        // Drops a partial notch, so that it does not count towards the next mirror.
        roue_ = 0;
        QWidget::wheelEvent(ev);
        return;
    }
    roue_ += ev->angleDelta().y();
    // Fine wheels send less than a notch at a time: three steps of 50 add up to 150, which gives
    // one notch and leaves 30. Division rounds towards zero, so -150 gives -1 and leaves -30.
    const int crans = roue_ / CranRoue;
    roue_ -= crans * CranRoue;
    if (crans != 0)
        proteger([&] { plateau_.roueSurMiroir(m->ref().indice, crans); });
    ev->accept();
}

} // namespace brivanto
