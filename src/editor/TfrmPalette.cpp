/*
 * Builds the tool window from one table, Boutons, and turns a press on one of its buttons into the
 * editor's current tool and the matching cursor on the board. The constructor makes the widgets
 * from the table, and choisirOutil and curseurDe later search the same table by tool number.
 * Clicks and calls to choisirOutil both end in outilClick, which changes the tool and the cursor
 * together. Placement runs twice, in the constructor and just after the first showing, because the
 * frame's size may not be known earlier.
 */
#include "editor/TfrmPalette.h"

#include "board/ZonePlateau.h"
#include "editor/TfrmEditeur.h"
#include "platform/Curseurs.h"
#include "platform/Protection.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

namespace brivanto {

namespace {

// One button's row. The pointer to member lets the constructor store the new widget in the
// palette's public field, and lets choisirOutil find that widget again from a tool number.
struct DefinitionBouton {
    QToolButton* TfrmPalette::*membre;
    const char* nomObjet;
    const char* image;
    const char* bulle; // empty: no tooltip; translated when shown
    int ligne, colonne;
    uint8_t outil;
    int curseur;
};

// The tool numbers 0 to 6 are distinct and are written as they stand to the editor's Outil. The
// translation context must stay the class's full name, or tr would not find the marked texts. The
// second row holds three buttons, so its fourth cell stays empty.
constexpr DefinitionBouton Boutons[] = {
    {&TfrmPalette::tbtFleche, "tbtFleche", "fleche", "", 0, 0, 0, crDefaut},
    {&TfrmPalette::tbtMiroir, "tbtMiroir", "miroir",
     QT_TRANSLATE_NOOP("brivanto::TfrmPalette", "Miroir"), 0, 1, 1, curmiroir},
    {&TfrmPalette::tbtEmetteur, "tbtEmetteur", "emetteur",
     QT_TRANSLATE_NOOP("brivanto::TfrmPalette", "Emetteur Laser"), 0, 2, 2, curlaser},
    {&TfrmPalette::tbtCible, "tbtCible", "cible",
     QT_TRANSLATE_NOOP("brivanto::TfrmPalette", "Cible"), 0, 3, 3, curcible},
    {&TfrmPalette::tbtObsDestruct, "tbtObsDestruct", "obsdestruct",
     QT_TRANSLATE_NOOP("brivanto::TfrmPalette", "Obstacle destructible"), 1, 0, 4, curobs1},
    {&TfrmPalette::tbtObsIndes, "tbtObsIndes", "obsindes",
     QT_TRANSLATE_NOOP("brivanto::TfrmPalette", "Obstacle Indestructible"), 1, 1, 5, curobs2},
    {&TfrmPalette::btnGomme, "btnGomme", "gomme",
     QT_TRANSLATE_NOOP("brivanto::TfrmPalette", "Gomme"), 1, 2, 6, curgomme},
};

// A number without a row gives the default cursor, the same answer as for the arrow.
int curseurDe(uint8_t outil) {
    for (const DefinitionBouton& d : Boutons)
        if (d.outil == outil)
            return d.curseur;
    return crDefaut;
}

// The disabled picture has its own file; without one, Qt would derive a greyed picture from the
// normal one.
QIcon iconeBouton(const QString& nom) {
    QIcon icone;
    icone.addFile(QStringLiteral(":/palette/%1.png").arg(nom), QSize(20, 20), QIcon::Normal);
    icone.addFile(QStringLiteral(":/palette/%1.png").arg(nom), QSize(20, 20), QIcon::Active);
    icone.addFile(QStringLiteral(":/palette/inactif/%1.png").arg(nom), QSize(16, 16),
                  QIcon::Disabled);
    return icone;
}

} // namespace

TfrmPalette::TfrmPalette(TfrmEditeur& editeur, const Curseurs& curseurs)
    : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint),
      editeur_(editeur), curseurs_(curseurs) {
    setObjectName(QStringLiteral("frmPalette"));
    setWindowTitle(tr("Palette d'outils"));
    // The editor keeps the keyboard (its menu shortcuts) when the palette comes up.
    setAttribute(Qt::WA_ShowWithoutActivating);

    // Its tooltips show while the editor, not the palette, is the active window.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    // With the size fixed here, the setGeometry in FormCreate only moves the window.
    setFixedSize(LargeurClient, HauteurClient);

    tbrBarre = new QWidget(this);
    tbrBarre->setObjectName(QStringLiteral("tbrBarre"));
    tbrBarre->setGeometry(0, 0, LargeurClient, HauteurClient);
    // Four columns and two rows share the whole client area: no empty row below the buttons.
    const auto bord = [](int total, int parts, int i) { return total * i / parts; };
    for (const DefinitionBouton& d : Boutons) {
        auto* b = new QToolButton(tbrBarre);
        b->setObjectName(QLatin1String(d.nomObjet));
        // Edges are rounded down from the total, and each size is the distance between two edges,
        // so neighbours touch without a gap. For a width of 115 the edges are 0, 28, 57, 86 and
        // 115, which gives widths of 28, 29, 29 and 29; the rows are 39 high each.
        const int x = bord(LargeurClient, 4, d.colonne), y = bord(HauteurClient, 2, d.ligne);
        b->setGeometry(x, y, bord(LargeurClient, 4, d.colonne + 1) - x,
                       bord(HauteurClient, 2, d.ligne + 1) - y);
        b->setCheckable(true);
        // Checkable buttons under the same parent then form one group: checking one unchecks the
        // others.
        b->setAutoExclusive(true);
        b->setAutoRaise(true);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(20, 20));
        b->setIcon(iconeBouton(QLatin1String(d.image)));
        if (*d.bulle)
            b->setToolTip(tr(d.bulle));
        const uint8_t outil = d.outil;
        // The lambda keeps its own copy of the tool number, since d is gone when the click comes.
        connect(b, &QToolButton::clicked, this,
                [this, outil] { proteger([this, outil] { outilClick(outil); }); });
        this->*d.membre = b;
    }
    // Checking by code emits no clicked signal, so this leaves the editor's Outil and the board's
    // cursor untouched.
    tbtFleche->setChecked(true);

    FormCreate();
}

// For a free area of 1024 x 768 at 0,0 and a frame 4 wide at the right and 24 high at the top, the
// client area starts at x = 1024 - 4 - 115 = 905 and y = 50 + 24 = 74. The left edge plus the
// width is used because QRect::right() is one pixel less.
QRect TfrmPalette::clientSurEcran(const QRect& ecran, const QMargins& cadre) {
    return QRect(ecran.left() + ecran.width() - cadre.right() - LargeurClient,
                 ecran.top() + 50 + cadre.top(), LargeurClient, HauteurClient);
}

void TfrmPalette::FormCreate() {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    // The caption bar and borders, which the window system adds around the client area, are
    // known once the window exists (none on some platforms).
    const QRect exterieur = frameGeometry();
    const QRect interieur = geometry();
    // Each margin is a difference between the outer and inner rectangles, so all four are 0 while
    // no frame is known.
    const QMargins cadre(interieur.left() - exterieur.left(), interieur.top() - exterieur.top(),
                         exterieur.right() - interieur.right(),
                         exterieur.bottom() - interieur.bottom());
    const QRect client =
        clientSurEcran(ecran ? ecran->availableGeometry() : QRect(0, 0, 1024, 768), cadre);
    setGeometry(client);
}

void TfrmPalette::showEvent(QShowEvent* ev) {
    QWidget::showEvent(ev);
    if (dejaMontree_)
        return;
    dejaMontree_ = true;
    // The window system's borders are known only once the window is up: the outer size is set
    // again then. Later showings keep wherever the designer moved the palette.
    QTimer::singleShot(0, this, [this] { FormCreate(); });
}

void TfrmPalette::outilClick(uint8_t outil) {
    editeur_.Outil = outil;
    const int curseur = curseurDe(outil);
    if (curseur == crDefaut)
        editeur_.zone()->retirerCurseurPlateau();
    else
        editeur_.zone()->setCurseurPlateau(curseurs_.curseur(curseur));
}

// Since setChecked emits no clicked signal, outilClick has to be called here. A number absent from
// the table leaves the pressed button as it was, but still becomes the editor's tool.
void TfrmPalette::choisirOutil(uint8_t outil) {
    for (const DefinitionBouton& d : Boutons)
        if (d.outil == outil)
            (this->*d.membre)->setChecked(true);
    outilClick(outil);
}

void TfrmPalette::closeEvent(QCloseEvent* ev) {
    proteger([this] { FormClose(); });
    QWidget::closeEvent(ev);
}

// The menu's tick is cleared only while the editor is visible; closing the palette when the editor
// is hidden leaves the tick as it was.
void TfrmPalette::FormClose() {
    if (editeur_.isVisible())
        editeur_.mnuPalette->setChecked(false);
}

} // namespace brivanto
