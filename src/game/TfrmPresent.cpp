#include "game/TfrmPresent.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QShowEvent>
#include <QTimer>

namespace brivanto {

namespace {
QLabel* etiquette(QWidget* parent, const QString& texte, int x, int y, int hauteurPolice,
                  QColor couleur, bool serif = false) {
    auto* l = new QLabel(texte, parent);
    QFont f(serif ? QStringLiteral("Serif") : QStringLiteral("Sans Serif"));
    if (serif)
        f.setBold(true);
    f.setPixelSize(hauteurPolice);
    // The title's height is its line's, as the window was drawn for: an em of that size writes
    // the bold serif wider, and the title would run into its icons.
    for (int taille = hauteurPolice;
         serif && QFontMetrics(f).height() > hauteurPolice && taille > 1;)
        f.setPixelSize(--taille);
    l->setFont(f);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, couleur);
    l->setPalette(p);
    l->move(x, y);
    l->adjustSize();
    return l;
}
} // namespace

TfrmPresent::TfrmPresent(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("frmPresent"));
    setFixedSize(418, 205);
    setModal(true);

    auto* exterieur = new QFrame(this);
    exterieur->setGeometry(rect());
    exterieur->setFrameStyle(QFrame::Panel | QFrame::Raised);
    exterieur->setLineWidth(2);
    auto* interieur = new QFrame(exterieur);
    interieur->setGeometry(rect().adjusted(3, 3, -3, -3));
    interieur->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    QLabel* titre =
        etiquette(exterieur, QStringLiteral("BRIVANTO"), 119, 16, 37, QColor(0, 0, 255), true);
    titre->setObjectName(QStringLiteral("Label1"));
    titre->setAlignment(Qt::AlignCenter);
    titre->setGeometry(119 - 40, 16, 180 + 80, 44);
    const QPixmap icone(QStringLiteral(":/icone/brivanto32.png"));
    for (int x : {64, 322}) {
        auto* image = new QLabel(exterieur);
        image->setPixmap(icone);
        image->setGeometry(x, 24, 32, 32);
    }
    // Every text on the axis of the title and its two icons.
    const auto centrer = [this](QLabel* l) { l->move((width() - l->width()) / 2, l->y()); };
    centrer(etiquette(exterieur, tr("Écrit en C++ avec Qt et SDL"), 106, 80, 19, Qt::black));
    centrer(
        etiquette(exterieur, tr("Arrangements musicaux d'après Movra"), 103, 124, 13, Qt::black));
    centrer(etiquette(exterieur, tr("L'équipe Brivanto"), 31, 160, 19, QColor(0, 128, 0)));
    lblVersion =
        etiquette(exterieur,
                  tr("Version %1 — licence GPL-3.0-or-later").arg(QStringLiteral(BRIVANTO_VERSION)),
                  0, 184, 12, QColor(96, 96, 96));
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    centrer(lblVersion);
    lblVersion->hide();

    tmrAttend = new QTimer(this);
    tmrAttend->setInterval(3500);
    tmrAttend->setSingleShot(false);
    connect(tmrAttend, &QTimer::timeout, this, &TfrmPresent::tmrAttendTimer);
    tmrAttend->start();
}

void TfrmPresent::showEvent(QShowEvent* ev) {
    QDialog::showEvent(ev);
    if (QScreen* ecran = screen())
        move(ecran->geometry().center() - rect().center());
    // Starting a running QTimer restarts it, so the delay counts from the showing and not from the
    // constructor.
    tmrAttend->start();
}

void TfrmPresent::montrerAPropos() {
    lblVersion->show();
    exec();
    lblVersion->hide();
}

void TfrmPresent::paintEvent(QPaintEvent* ev) {
    QDialog::paintEvent(ev);
    peint_ = true;
}

void TfrmPresent::montrerAussitot() {
    show();
    // The window system sends its exposure, then Qt paints and flushes the window. Input waits:
    // no handler is ready for it yet.
    QElapsedTimer attente;
    // The two-second limit lets the program go on if no paint event ever arrives.
    attente.start();
    while (!peint_ && attente.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
    // Drawn by the window system, not only sent to it, before the slow work starts.
    QGuiApplication::sync();
}

void TfrmPresent::tmrAttendTimer() {
    // The timer repeats, so it is stopped before the dialog closes or it would fire again on a
    // hidden window. done is called directly because reject is overridden to do nothing.
    tmrAttend->stop();
    done(1);
}

} // namespace brivanto
