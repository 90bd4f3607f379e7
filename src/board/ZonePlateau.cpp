/*
 * Draws the board scaled into the widget and turns mouse, wheel and key events into calls on the
 * pieces, the board or the object in entrees_. One transform, built from the widget's size, serves
 * both directions: painting maps level pixels to the screen, and the mouse handlers map the
 * pointer back before looking for a piece. Press, move, release and double click test entrees_
 * first and, when it is set, forward to it and leave pointeur_ alone. Otherwise debutGeste opens a
 * gesture when a hold starts, pointeur_ remembers what is held, and finGeste closes the gesture at
 * the end of the hold or in lacher.
 */
#include "board/ZonePlateau.h"

#include "board/Environnement.h"
#include "board/TFeuilleJeu.h"
#include "pieces/PieceJeu.h"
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

// One notch of an ordinary mouse wheel.
constexpr int CranRoue = 120;

// QRect::contains takes x from 0 to LargeurPlateau - 1, so a release at x = LargeurPlateau is
// already off the board.
const QRect ZoneNiveau(0, 0, LargeurPlateau, HauteurPlateau);

} // namespace

ZonePlateau::ZonePlateau(TFeuilleJeu& plateau, QWidget* parent)
    : QWidget(parent), plateau_(plateau) {
    // Qt no longer clears the background before a painting, so paintEvent has to cover every pixel
    // itself; its black fill does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves with no button held matter too (the mirror's Ctrl cursor in the editor).
    setMouseTracking(true);
    // Without a focus policy the widget would not get the focus from a click or from Tab, and so
    // no keys.
    setFocusPolicy(Qt::StrongFocus);
}

// The cursor is kept as well as set, because suivreCurseur may replace it with a piece's own and
// needs it again once the pointer leaves that piece.
void ZonePlateau::setCurseurPlateau(const QCursor& curseur) {
    curseur_ = curseur;
    curseurDefini_ = true;
    setCursor(curseur);
}

// With curseurDefini_ false, suivreCurseur also falls back to the cursor inherited from the parent
// widget.
void ZonePlateau::retirerCurseurPlateau() {
    curseurDefini_ = false;
    unsetCursor();
}

// The smaller ratio wins, so the whole board fits: a widget of 1600 x 900 gives min(2, 1.5) = 1.5.
qreal ZonePlateau::echelle() const {
    return std::min(width() / qreal(LargeurPlateau), height() / qreal(HauteurPlateau));
}

// QTransform applies the last operation added first: a point is scaled, then moved by an offset
// counted in widget pixels. In a 1600 x 900 widget the board takes 1200 x 900 and starts at x =
// 200, so level point (800, 600) lands on (1400, 900).
QTransform ZonePlateau::versEcran() const {
    const qreal e = echelle();
    QTransform t;
    t.translate((width() - LargeurPlateau * e) / 2, (height() - HauteurPlateau * e) / 2);
    t.scale(e, e);
    return t;
}

QPoint ZonePlateau::versEcran(QPoint niveau) const {
    // The screen pixel under the middle of the level pixel: mapping it back (its own middle)
    // gives the same level pixel at any scale of 1 or more.
    const QPointF p = versEcran().map(QPointF(niveau) + QPointF(0.5, 0.5));
    // At scale 1.5 with an offset of 200, level x = 10 gives 10.5 * 1.5 + 200 = 215.75, so 215;
    // versNiveau then computes 15.5 / 1.5 = 10.33 and finds 10 again.
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

QPoint ZonePlateau::versNiveau(QPointF ecran) const {
    // The pointer stands for the screen pixel it is on: its middle is mapped.
    const QPointF p = versEcran().inverted().map(ecran + QPointF(0.5, 0.5));
    // Floor, not a plain cast: just left of the board -0.3 must become -1, which is outside, where
    // a cast would give 0, the first column.
    return {static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y()))};
}

// Pieces are painted in the order of ordrePieces, so the walk goes backwards to meet the topmost
// first. The whole rectangle of a piece counts, whatever its picture shows there.
PieceJeu* ZonePlateau::pieceEn(QPoint p) const {
    const std::vector<PieceJeu*>& ordre = plateau_.ordrePieces();
    for (auto it = ordre.rbegin(); it != ordre.rend(); ++it)
        if ((*it)->isVisible() && (*it)->geometry().contains(p))
            return *it;
    return nullptr;
}

// With entrees_ set, the answer is its own. Otherwise the angle shows only while it differs from
// the one at the press, so turning a held mirror back to where it started hides it again.
int ZonePlateau::angleMontre() const {
    if (entrees_)
        return entrees_->angleEnVue();
    // A mirror held and turned shows its angle while it turns.
    if (const std::optional<RefPiece> tenue = pointeur_.piece();
        tenue && tenue->sorte == SortePiece::Miroir && angleMiroir(tenue->indice) != angleSaisie_)
        return tenue->indice;
    return -1;
}

int ZonePlateau::angleMiroir(int indice) const {
    return plateau_.pieces().miroirs[static_cast<std::size_t>(indice)].angle;
}

// What holds the pointer is known by its RefPiece, so its view is looked up again at each call.
// The result is null when nothing is held, when the free board holds the pointer, or when no view
// in the order has that reference.
PieceJeu* ZonePlateau::pieceTenue() const {
    const std::optional<RefPiece> ref = entrees_ ? entrees_->tenue() : pointeur_.piece();
    if (!ref)
        return nullptr;
    for (PieceJeu* piece : plateau_.ordrePieces())
        if (piece->ref() == *ref)
            return piece;
    return nullptr;
}

// finGeste is called only when pointeur_.lacher() returns true, so that a call which ends no hold
// does not close a gesture.
void ZonePlateau::lacher() {
    if (entrees_) {
        proteger([this] { entrees_->lacher(); });
        return;
    }
    if (pointeur_.lacher()) {
        update(); // the angle shown while turning goes
        proteger([this] { plateau_.finGeste(); });
    }
}

// A new size usually means a new scale. imageAEchelle checks the scale too, which covers a change
// of device pixel ratio without a resize.
void ZonePlateau::resizeEvent(QResizeEvent* ev) {
    QWidget::resizeEvent(ev);
    images_.clear();
}

// --- Painting -------------------------------------------------------------------------------

const QImage& ZonePlateau::imageAEchelle(const PieceJeu& piece, qreal e) {
    // The kept pictures all share one scale, so another scale empties the whole cache.
    if (e != echelleImages_) {
        images_.clear();
        echelleImages_ = e;
    }
    const quint64 cle = piece.cleImage();
    auto it = images_.find(cle);
    if (it == images_.end())
        it = images_.insert(cle, {piece.imageAEchelle(e), true});
    // This mark is what saves the picture from the removal at the end of peindrePieces.
    it->montree = true;
    // The reference points into the hash and holds only until the next insertion or removal.
    return it->image;
}

// Needs the painter without its level transform: the pictures already have their final size, and
// only their corners are mapped here. paintEvent therefore calls it before setTransform.
void ZonePlateau::peindrePieces(QPainter& p) {
    const qreal dpr = devicePixelRatioF();
    const qreal e = echelle() * dpr;
    const QTransform t = versEcran();
    // The pictures kept are those on show: a mirror turning gives a new picture at each angle,
    // and the one it no longer shows goes at the next painting.
    for (ImageAEchelle& i : images_)
        i.montree = false;
    for (const PieceJeu* piece : plateau_.ordrePieces()) {
        if (!piece->isVisible())
            continue;
        // Taken by value, so that the pixel ratio is set on this copy and not on the kept picture.
        // With the ratio set, a picture w device pixels wide covers w / dpr widget units.
        QImage image = imageAEchelle(*piece, e);
        image.setDevicePixelRatio(dpr);
        // On whole device pixels, so the picture is copied, not resampled.
        const QPointF coin = t.map(QPointF(piece->pos()));
        // The corner is rounded in device pixels, then brought back to widget units: at a ratio of
        // 1.5, x = 10.5 is 15.75 device pixels, rounded to 16, and drawn at 10.67.
        p.drawImage(QPointF(std::round(coin.x() * dpr) / dpr, std::round(coin.y() * dpr) / dpr),
                    image);
    }
    images_.removeIf([](const auto& i) { return !i.value().montree; });
}

void ZonePlateau::peindreRayon(QPainter& p) {
    const Plateau& pieces = plateau_.pieces();
    if (!pieces.rayonAffiche())
        return;
    // The painter works in level pixels here, so the beam is 2 level pixels wide and thickens with
    // the scale.
    p.setPen(QPen(QColor(255, 255, 0), 2));
    const TraceRayon& rayon = pieces.rayon();
    for (int i = 0; i < rayon.nbSegments; ++i) {
        const Segment& s = rayon.segments[static_cast<std::size_t>(i)];
        p.drawLine(s.depart.x, s.depart.y, s.arrivee.x, s.arrivee.y);
    }
}

void ZonePlateau::peindreAides(QPainter& p) {
    const std::vector<TFeuilleJeu::Etiquette> etiquettes = plateau_.etiquettes();
    if (!etiquettes.empty()) {
        QFont police = font();
        // Also a size in level pixels: the labels grow and shrink with the board.
        police.setPixelSize(13);
        police.setBold(true);
        p.setFont(police);
        const QFontMetrics mesure(police);
        for (const TFeuilleJeu::Etiquette& e : etiquettes) {
            const Boite& b = plateau_.pieces().boite(e.piece);
            // Above the piece's top right corner, on a dark patch so that it reads over the beam.
            const QRect cadre(b.gauche + b.largeur - 4, b.haut - mesure.height() + 2,
                              mesure.horizontalAdvance(e.texte) + 6, mesure.height());
            p.fillRect(cadre, QColor(0, 0, 0, 190));
            p.setPen(e.piece.sorte == SortePiece::Miroir ? QColor(0, 220, 255)
                                                         : QColor(255, 170, 60));
            p.drawText(cadre, Qt::AlignCenter, e.texte);
        }
    }
    const int choisi = plateau_.miroirEnEvidence();
    // The index is checked against the mirrors present before it is used; a negative one means
    // that nothing is highlighted.
    if (choisi >= 0 && choisi < plateau_.NbMiroirs()) {
        const PieceJeu& m = *plateau_.Miroirs[static_cast<std::size_t>(choisi)];
        if (m.isVisible()) {
            p.setPen(QPen(QColor(0, 200, 255), 2, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            // Dividing by 2.0 keeps the half pixel of an odd size: a width of 33 puts the centre
            // at 16.5.
            p.drawEllipse(QPointF(m.Left() + m.Width() / 2.0, m.Top() + m.Height() / 2.0), 25, 25);
        }
    }
    const int tourne = angleMontre();
    if (tourne >= 0 && tourne < plateau_.NbMiroirs()) {
        const PieceJeu& m = *plateau_.Miroirs[static_cast<std::size_t>(tourne)];
        const int angle = plateau_.pieces().miroirs[static_cast<std::size_t>(tourne)].angle;
        QFont police = font();
        police.setPixelSize(14);
        police.setBold(true);
        p.setFont(police);
        p.setPen(Qt::white);
        // The frame is 20 high and starts 10 above the mirror's middle, so the vertically centred
        // text lines up with it.
        const QRect texte(m.Left() + m.Width() + 4, m.Top() + m.Height() / 2 - 10, 50, 20);
        p.drawText(texte, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("%1°").arg(angle));
    }
    // Painted last, so that the text lies over the pieces, the beam and the labels.
    peindreAccueil(p);
}

void ZonePlateau::peindreAccueil(QPainter& p) {
    const QString accueil = plateau_.texteAccueil();
    if (!accueil.isEmpty()) {
        QFont police = font();
        police.setPixelSize(28);
        p.setFont(police);
        p.setPen(QColor(200, 200, 200));
        p.drawText(ZoneNiveau, Qt::AlignCenter, accueil);
    }
}

// Whatever the painting methods read has to be recorded here too, or actualiser would miss its
// changes. Each optional group follows a flag: a hidden piece adds just 0, a visible one adds 1,
// its x, its y and its picture's key.
ZonePlateau::Apercu ZonePlateau::apercu() const {
    Apercu a;
    a.nombres.push_back(plateau_.plateauCache());
    for (const PieceJeu* piece : plateau_.ordrePieces()) {
        a.nombres.push_back(piece->isVisible());
        if (piece->isVisible())
            a.nombres.insert(a.nombres.end(), {piece->pos().x(), piece->pos().y(),
                                               static_cast<qint64>(piece->cleImage())});
    }
    const Plateau& pieces = plateau_.pieces();
    a.nombres.push_back(pieces.rayonAffiche());
    if (pieces.rayonAffiche()) {
        const TraceRayon& rayon = pieces.rayon();
        for (int i = 0; i < rayon.nbSegments; ++i) {
            const Segment& s = rayon.segments[static_cast<std::size_t>(i)];
            a.nombres.insert(a.nombres.end(), {s.depart.x, s.depart.y, s.arrivee.x, s.arrivee.y});
        }
    }
    // The kind gives a label its colour and the box gives it its place, so both are recorded along
    // with the text.
    for (const TFeuilleJeu::Etiquette& e : plateau_.etiquettes()) {
        const Boite& b = pieces.boite(e.piece);
        a.nombres.insert(a.nombres.end(),
                         {static_cast<qint64>(e.piece.sorte), b.gauche, b.haut, b.largeur});
        a.textes << e.texte;
    }
    a.nombres.push_back(plateau_.miroirEnEvidence());
    const int tourne = angleMontre();
    a.nombres.push_back(tourne);
    if (tourne >= 0 && tourne < plateau_.NbMiroirs())
        a.nombres.push_back(angleMiroir(tourne));
    a.textes << plateau_.texteAccueil();
    return a;
}

// peint_ is empty before the first painting and after a partial one; there is then nothing to
// compare with, and the area is repainted anyway.
void ZonePlateau::actualiser() {
    if (!peint_ || !(*peint_ == apercu()))
        update();
}

void ZonePlateau::paintEvent(QPaintEvent* ev) {
    // Only a painting of the whole area tells what the whole area shows.
    if ((QRegion(rect()) - ev->region()).isEmpty())
        peint_ = apercu();
    else
        peint_.reset();
    QPainter p(this);
    // Filled before the clip is set, so the margins around the board turn black too.
    p.fillRect(ev->rect(), Qt::black);
    // Set while the painter still works in widget pixels, hence the mapped rectangle. It keeps a
    // piece that reaches beyond the board's edge out of the margins.
    p.setClipRect(versEcran().mapRect(QRectF(ZoneNiveau)));
    if (plateau_.plateauCache()) {
        // Nothing of the board shows, not even the beam: a pause is no free look at it.
        p.setTransform(versEcran());
        p.setRenderHint(QPainter::Antialiasing, true);
        peindreAccueil(p);
        return;
    }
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
        // Qt reports Shift+Tab as Key_Backtab, so both keys have to be tested.
        if (touche->key() == Qt::Key_Tab || touche->key() == Qt::Key_Backtab) {
            keyPressEvent(touche);
            // Returning here keeps the key from QWidget::event, which is where the focus would
            // move.
            return true;
        }
    }
    return QWidget::event(ev);
}

// A key for which FormKeyDown does not return true goes on to QWidget, which ignores it by default
// so that the parent widget gets it.
void ZonePlateau::keyPressEvent(QKeyEvent* ev) {
    bool pris = false;
    const int touche = ev->key();
    const Qt::KeyboardModifiers modifs = ev->modifiers();
    proteger([&] { pris = plateau_.FormKeyDown(touche, modifs); });
    if (!pris)
        QWidget::keyPressEvent(ev);
}

// A piece's own cursor comes first, then the one set for the board, then the parent's. A null
// piece stands for the free board.
void ZonePlateau::suivreCurseur(PieceJeu* survolee) {
    if (survolee && survolee->curseur() != crDefaut)
        setCursor(plateau_.environnement().curseurs().curseur(survolee->curseur()));
    else if (curseurDefini_)
        setCursor(curseur_);
    else
        unsetCursor();
}

namespace {
std::optional<RefPiece> refDe(const PieceJeu* piece) {
    return piece ? std::optional<RefPiece>(piece->ref()) : std::nullopt;
}
} // namespace

// Only the press that starts a hold looks for a piece; a further button pressed during the hold is
// passed on with none.
void ZonePlateau::mousePressEvent(QMouseEvent* ev) {
    const QPoint p = versNiveau(ev->position());
    if (entrees_) {
        const std::optional<RefPiece> sous = refDe(pieceEn(p));
        proteger([&] { entrees_->appui(boutonDepuis(ev->button()), sous); });
        return;
    }
    if (!pointeur_.tenu()) {
        // The gesture opens before the piece is looked up, so the search sees the board as
        // debutGeste leaves it.
        proteger([this] { plateau_.debutGeste(); });
        PieceJeu* sous = pieceEn(p);
        // Stays -1 unless a mirror is pressed; angleMontre compares it with the angle the mirror
        // has by then.
        angleSaisie_ = -1;
        if (sous && sous->ref().sorte == SortePiece::Miroir)
            angleSaisie_ = angleMiroir(sous->ref().indice);
        pointeur_.appuyer(boutonDepuis(ev->button()),
                          sous ? std::optional<RefPiece>(sous->ref()) : std::nullopt);
    } else {
        pointeur_.appuyer(boutonDepuis(ev->button()), std::nullopt);
    }
}

void ZonePlateau::mouseMoveEvent(QMouseEvent* ev) {
    if (entrees_) {
        const QPoint p = versNiveau(ev->position());
        PieceJeu* sous = pieceEn(p);
        const EtatsPointeur etats = etatsDepuis(*ev);
        proteger([&] { entrees_->mouvement(etats, p, refDe(sous)); });
        // Asked after mouvement, which may change what is held. The held piece's cursor goes
        // before that of a piece merely passed over.
        PieceJeu* tenue = pieceTenue();
        suivreCurseur(tenue ? tenue : sous);
        return;
    }
    // A hold whose buttons are all up lost its release (to a box, another window): it is over.
    if (pointeur_.tenu() && ev->buttons() == Qt::NoButton)
        lacher();
    const QPoint p = versNiveau(ev->position());
    // When the free board holds the pointer, pieceTenue gives null, so the pieces crossed on the
    // way get no moves and do not change the cursor.
    PieceJeu* piece = pointeur_.tenu() ? pieceTenue() : pieceEn(p);
    if (piece) {
        const EtatsPointeur etats = etatsDepuis(*ev);
        // Counted from the piece's top left corner. For a held piece it can fall outside the
        // picture: p = (105, 40) with the piece at (100, 50) gives (5, -10).
        const QPoint relatif = p - piece->pos();
        proteger([&] { piece->mouvementSouris(etats, relatif.x(), relatif.y()); });
    }
    suivreCurseur(piece);
}

void ZonePlateau::mouseReleaseEvent(QMouseEvent* ev) {
    const QPoint p = versNiveau(ev->position());
    if (entrees_) {
        // On a release, buttons() no longer includes the button just let go, so anything left in
        // it is still down.
        const bool resteTenu = ev->buttons() != Qt::NoButton;
        proteger([&] { entrees_->relachement(boutonDepuis(ev->button()), p, resteTenu); });
        return;
    }
    // Looked up before relacher, which may end the hold and with it the way to find the piece.
    PieceJeu* piece = pieceTenue();
    const bool surLaPiece = piece && piece->isVisible() && piece->geometry().contains(p);
    const Pointeur::Relachement r =
        pointeur_.relacher(boutonDepuis(ev->button()), surLaPiece, ev->buttons() != Qt::NoButton);
    if (r.clic)
        proteger([piece] { piece->clic(); });
    // Nothing is placed beyond the board's edges.
    if (r.surPlateau && ZoneNiveau.contains(p)) {
        const Qt::MouseButton bouton = ev->button();
        proteger([&] { plateau_.FormMouseUp(bouton, p.x(), p.y()); });
    }
    // Comes last, so that the click and the release on the board still happen inside the gesture.
    if (r.fin) {
        update(); // the angle shown while turning goes
        proteger([this] { plateau_.finGeste(); });
    }
}

void ZonePlateau::mouseDoubleClickEvent(QMouseEvent* ev) {
    // The second press of a double click.
    const QPoint p = versNiveau(ev->position());
    if (entrees_) {
        const std::optional<RefPiece> sous = refDe(pieceEn(p));
        proteger([&] { entrees_->doubleClic(boutonDepuis(ev->button()), sous); });
        return;
    }
    // Qt sends this event in place of the second press, so a hold that starts here has to open its
    // gesture just as mousePressEvent does.
    const bool neuf = !pointeur_.tenu();
    if (neuf)
        proteger([this] { plateau_.debutGeste(); });
    PieceJeu* sous = neuf ? pieceEn(p) : pieceTenue();
    const std::optional<RefPiece> ref = sous ? std::optional<RefPiece>(sous->ref()) : std::nullopt;
    if (pointeur_.doubleCliquer(boutonDepuis(ev->button()), ref)) {
        if (PieceJeu* piece = pieceTenue())
            proteger([piece] { piece->doubleClic(); });
        return;
    }
    // Only the left button counts on the free board, and only when no piece holds the pointer.
    if (ev->button() == Qt::LeftButton && !pointeur_.piece())
        proteger([&] { plateau_.FormDblClick(); });
}

// Unlike the other pointer events, the wheel goes to the board even when entrees_ is set.
void ZonePlateau::wheelEvent(QWheelEvent* ev) {
    PieceJeu* m = pieceEn(versNiveau(ev->position()));
    if (!m || m->ref().sorte != SortePiece::Miroir) {
        // The part of a notch gathered so far is dropped, so it cannot add to a later turn over a
        // mirror.
        roue_ = 0;
        QWidget::wheelEvent(ev);
        return;
    }
    // Fine wheels send less than a notch at a time, and the rest is carried over: three turns of
    // 50 give 0, 0, then 150 / 120 = 1 with 30 left. Division rounds towards zero, so -150 gives
    // -1 and leaves -30.
    roue_ += ev->angleDelta().y();
    const int crans = roue_ / CranRoue;
    roue_ -= crans * CranRoue;
    if (crans != 0)
        proteger([&] { plateau_.roueSurMiroir(m->ref().indice, crans); });
    // Accepted even without a whole notch, so that the parent does not get the turn as well.
    ev->accept();
}

} // namespace brivanto
