// The tool palette, the level properties dialog and the laser orientation dialog, with the
// key filters of their edit boxes: first as tables of typed sequences on the filters alone,
// then through real key events on the real dialogs.

#include "test_editeur_commun.h"

#include "core/NomsImages.h"
#include "editor/ChampFiltre.h"
#include "editor/FiltresFrappe.h"
#include "editor/TfrmChoixLaser.h"
#include "editor/TfrmConfNiv.h"
#include "pieces/TLaser.h"
#include "platform/BanqueImages.h"
#include "platform/Curseurs.h"

#include <QBitmap>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <qpa/qwindowsysteminterface.h>

namespace brivanto::test {
namespace {

// --- Palette ---------------------------------------------------------------------------------

// Pixmaps keep their colours premultiplied by alpha: compare in that form.
bool memeImage(const QPixmap& vue, const QImage& attendue) {
    // QImage equality also depends on the pixel format, so both sides are brought to the same one
    // before their pixels are compared.
    const auto f = QImage::Format_ARGB32_Premultiplied;
    return vue.toImage().convertToFormat(f) == attendue.convertToFormat(f);
}

// Cursors made from a picture all share the bitmap shape, so shape alone cannot tell two tools
// apart; the hot spot and the pixels decide.
bool memeCurseur(const QCursor& a, const QCursor& b) {
    return a.shape() == b.shape() && a.hotSpot() == b.hotSpot() &&
           a.pixmap().toImage() == b.pixmap().toImage();
}

// Clicks the seven tools in turn with real mouse events and checks the chain from button to
// editor: tool number, checked state, cursor over the board, tooltip and both pictures.
TEST(EditeurPalette, ChaqueBoutonDonneSonOutilEtSonCurseur) {
    Banc banc(niveauxSimples(1));
    TfrmEditeur& e = ouvrirEditeur(banc);
    TfrmPalette& p = banc.programme().palette();
    // The emitter and target tools are usable once their pieces are erased.
    p.tbtEmetteur->setEnabled(true);
    // The level already has its emitter and target, so without these two lines the clicks on their
    // buttons would be ignored.
    p.tbtCible->setEnabled(true);

    struct Cas {
        QToolButton* bouton;
        const char* image;
        uint8_t outil;
        int curseur;
        const char* bulle;
    };
    // The arrow comes last on purpose of coverage: the eraser before it has set a cursor on the
    // board, so its row shows that the cursor is removed again, not just that none was ever set.
    const Cas cas[] = {
        {p.tbtMiroir, "miroir", 1, curmiroir, "Miroir"},
        {p.tbtEmetteur, "emetteur", 2, curlaser, "Emetteur Laser"},
        {p.tbtCible, "cible", 3, curcible, "Cible"},
        {p.tbtObsDestruct, "obsdestruct", 4, curobs1, "Obstacle destructible"},
        {p.tbtObsIndes, "obsindes", 5, curobs2, "Obstacle Indestructible"},
        {p.btnGomme, "gomme", 6, curgomme, "Gomme"},
        {p.tbtFleche, "fleche", 0, crDefaut, ""},
    };
    const Curseurs& curseurs = banc.programme().curseurs();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.image);
        cliquer(c.bouton);
        EXPECT_EQ(e.Outil, c.outil);
        EXPECT_TRUE(c.bouton->isChecked());
        // Counts the checked buttons over the whole table; a total of 1, with the clicked one
        // checked, means the previous tool has been released.
        int enfonces = 0;
        for (const Cas& autre : cas)
            enfonces += autre.bouton->isChecked();
        EXPECT_EQ(enfonces, 1);
        // With no cursor of its own a widget reports its parent's, so cursor() would prove nothing
        // here; the attribute tells whether one is set.
        if (c.curseur == crDefaut)
            EXPECT_FALSE(e.zone()->testAttribute(Qt::WA_SetCursor));
        else
            EXPECT_TRUE(memeCurseur(e.zone()->cursor(), curseurs.curseur(c.curseur)));
        EXPECT_EQ(c.bouton->toolTip(), QString::fromUtf8(c.bulle));
        EXPECT_GE(c.bouton->width(), 27);
        EXPECT_EQ(c.bouton->height(), 39);
        const QImage actif(QStringLiteral(":/palette/%1.png").arg(QLatin1String(c.image)));
        const QImage inactif(
            QStringLiteral(":/palette/inactif/%1.png").arg(QLatin1String(c.image)));
        // The icon carries a separate picture for its disabled mode. Comparing it with the file
        // under inactif catches a fallback to the greyed version that Qt would derive by itself.
        EXPECT_TRUE(memeImage(c.bouton->icon().pixmap(20, 20), actif));
        EXPECT_TRUE(memeImage(c.bouton->icon().pixmap(QSize(20, 20), QIcon::Disabled), inactif));
    }
    // The two rows, four buttons then three, fill the client area: no empty row.
    EXPECT_EQ(p.size(), QSize(115, 78));
    // QRect::right() is x + width - 1, so 114 is the last column of a client area 115 wide;
    // likewise bottom() is 77 for two rows of 39.
    EXPECT_EQ(p.tbtCible->geometry().right(), 114);
    EXPECT_EQ(p.tbtObsDestruct->pos(), QPoint(0, 39));
    EXPECT_EQ(p.btnGomme->geometry().bottom(), 77);
    EXPECT_EQ(p.btnGomme->pos(), QPoint(57, 39));
}

// Qt drops a click on a disabled button, so the mirror chosen just before must remain both the
// editor's tool and the checked button.
TEST(EditeurPalette, UnBoutonInactifNeChangeRien) {
    Banc banc(niveauxSimples(1));
    TfrmEditeur& e = ouvrirEditeur(banc);
    TfrmPalette& p = banc.programme().palette();
    cliquer(p.tbtMiroir);
    ASSERT_FALSE(p.tbtEmetteur->isEnabled());
    cliquer(p.tbtEmetteur);
    EXPECT_EQ(e.Outil, 1);
    EXPECT_TRUE(p.tbtMiroir->isChecked());
    EXPECT_FALSE(p.tbtEmetteur->isChecked());
}

// The tool window active (a tool just clicked), the editor's keys still do their work: Ctrl+Z
// takes back the mirror just placed.
TEST(EditeurPalette, LesTouchesDeLEditeurAgissentDepuisLaPalette) {
    Banc banc(niveauxSimples(1));
    TfrmEditeur& e = ouvrirEditeur(banc);
    TfrmPalette& p = banc.programme().palette();
    e.show();
    p.show();
    // The count is taken before placing, so the test reads as one mirror more, then back to the
    // start, whatever the level holds.
    const int avant = e.NbMiroirs();
    cliquer(p.tbtMiroir);
    cliquerPlateau(e, {300, 300});
    ASSERT_EQ(e.NbMiroirs(), avant + 1);
    // Activation normally comes from the window system. It is injected here, then flushed and
    // processed, so that the palette really is the active window before the key is sent.
    QWindowSystemInterface::handleWindowActivated(p.windowHandle());
    QWindowSystemInterface::flushWindowSystemEvents();
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::activeWindow(), &p);
    // The key goes to the palette and not to the editor: the mirror disappears only if the
    // shortcut is passed on.
    QTest::keyClick(&p, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(e.NbMiroirs(), avant);
}

TEST(EditeurPalette, FenetreOutilAuBordDroitDeLEcran) {
    // Without a frame the client area touches the right edge: 1024 - 115 = 909, and its top is 50
    // pixels down.
    EXPECT_EQ(TfrmPalette::clientSurEcran(QRect(0, 0, 1024, 768), {}), QRect(909, 50, 115, 78));
    // A frame of 2-pixel borders and a 20-pixel caption keeps the whole window on screen.
    EXPECT_EQ(TfrmPalette::clientSurEcran(QRect(1280, 0, 1920, 1080), QMargins(2, 20, 2, 2)),
              QRect(1280 + 1920 - 2 - 115, 70, 115, 78));

    Banc banc(niveauxSimples(1));
    TfrmPalette& p = banc.programme().palette();
    EXPECT_EQ(p.windowTitle(), QStringLiteral("Palette d'outils"));
    EXPECT_TRUE(p.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(p.windowType(), Qt::Tool);
    EXPECT_TRUE(p.tbtFleche->isChecked());
    ouvrirEditeur(banc);
    patienter(20);
    const QRect ecran = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect dedans = p.geometry(), dehors = p.frameGeometry();
    // Margins go left, top, right, bottom. They are measured on the shown window, since the frame
    // belongs to the platform and its size cannot be assumed, then given to the same function that
    // computed the position.
    const QMargins cadre(dedans.left() - dehors.left(), dedans.top() - dehors.top(),
                         dehors.right() - dedans.right(), dehors.bottom() - dedans.bottom());
    EXPECT_EQ(p.geometry(), TfrmPalette::clientSurEcran(ecran, cadre));
    // The outer frame, not the client area, must end on the last column of the screen; a client
    // area placed there would push the right border off it.
    EXPECT_EQ(dehors.right(), ecran.right());
    EXPECT_EQ(dehors.top(), ecran.top() + 50);
    EXPECT_TRUE(p.testAttribute(Qt::WA_AlwaysShowToolTips));
}

// --- Key filters, on their own ---------------------------------------------------------------

// A small edit box for the tables: the caret at the end, the whole text selected or nothing,
// a length limit as the real box has.
struct ChampSimule {
    // Held as UTF-32 so that removing the last element removes one whole character, even an
    // accented one.
    std::u32string texte;
    bool toutSelectionne = false;
    size_t longueurMax = 32767;
    int bips = 0;

    // Plays one key the way the real box does: the filter judges it against the present text, then
    // the key is refused, replaced by a text of the filter's choosing, or left to the box's
    // ordinary editing.
    void taper(char32_t c, const ChampFiltre::Filtre& filtre) {
        std::string utf8 =
            QString::fromUcs4(texte.data(), static_cast<qsizetype>(texte.size())).toStdString();
        // An empty text cannot be selected, so the filter is told of a selection only when there
        // is something in it.
        const Frappe f = filtre(utf8, toutSelectionne && !texte.empty(), c, CurseurEnFin);
        switch (f.sorte) {
        // Leaves before the selection is dropped: a refused key changes neither the text nor what
        // is selected.
        case Frappe::Sorte::Refusee:
            ++bips;
            return;
        // The filter has supplied the complete new text, so nothing is appended. This is how
        // Backspace in the level time gives 0.
        case Frappe::Sorte::Remplacee:
            texte = QString::fromStdString(f.texte).toStdU32String();
            break;
        case Frappe::Sorte::Acceptee:
            // A selection is wiped by any accepted key, and then the character is added unless the
            // key was Backspace, which stops at the deletion.
            if (toutSelectionne)
                texte.clear();
            else if (c == RetourArriere && !texte.empty())
                texte.pop_back();
            // Going past the limit is silent: the filter has accepted the character, so it is lost
            // without a beep. That is why ten letters typed in a password give eight and 0 beeps.
            if (c != RetourArriere && texte.size() < longueurMax)
                texte += c;
            break;
        }
        toutSelectionne = false;
    }
};

// One row of the table: the box as it stands before typing, the keys in order, then the text and
// the number of refusals expected after the last key.
struct CasFrappe {
    const char* nom;
    ChampFiltre::Filtre filtre;
    std::u32string depart;
    bool selection;
    size_t longueurMax;
    std::u32string tape;
    std::u32string attendu;
    int bipsAttendus;
};

const ChampFiltre::Filtre TpsNiv = filtreTempsNiveau;
const ChampFiltre::Filtre TpsLaser = filtreTempsLaser;
// The password filter looks at the character alone; this wrapper gives it the signature shared by
// the others and ignores the text, the selection and the caret.
const ChampFiltre::Filtre Passe = [](const std::string&, bool, char32_t c, size_t) {
    return filtreMotDePasse(c);
};

class Frappes : public ::testing::TestWithParam<CasFrappe> {};

// The box is kept from one key to the next, so a key is judged on what the earlier ones left.
TEST_P(Frappes, SequenceTapee) {
    const CasFrappe& c = GetParam();
    ChampSimule champ{c.depart, c.selection, c.longueurMax};
    for (char32_t t : c.tape)
        champ.taper(t, c.filtre);
    EXPECT_EQ(QString::fromStdU32String(champ.texte), QString::fromStdU32String(c.attendu));
    EXPECT_EQ(champ.bips, c.bipsAttendus);
}

// Two rows traced: from an empty level time, 2, 25 and 255 pass, then 9 would make 2559, above
// 255, and beeps once. From 7, two Backspaces both give 0, then 2 and 5 are appended, hence 025. A
// leading zero is kept, since 0255 is still worth 255.
INSTANTIATE_TEST_SUITE_P(
    Cas, Frappes,
    ::testing::Values(
        // Level time.
        CasFrappe{"niv255PuisUnChiffre", TpsNiv, U"", false, 32767, U"2559", U"255", 1},
        CasFrappe{"niv256RefuseLe6", TpsNiv, U"", false, 32767, U"256", U"25", 1},
        CasFrappe{"niv255DepuisToutSelectionne", TpsNiv, U"99", true, 32767, U"2559", U"255", 1},
        CasFrappe{"nivZeroDevant", TpsNiv, U"0", false, 32767, U"255", U"0255", 0},
        CasFrappe{"nivSelectionAccepteTout", TpsNiv, U"255", true, 32767, U"9", U"9", 0},
        CasFrappe{"nivRetourArriereDonneZero", TpsNiv, U"125", false, 32767, U"\b", U"0", 0},
        CasFrappe{"nivRetourArrierePuisChiffres", TpsNiv, U"7", false, 32767, U"\b\b25", U"025", 0},
        CasFrappe{"nivAutresCaracteres", TpsNiv, U"12", false, 32767, U"a Z:;-+.,é\t", U"12", 11},
        CasFrappe{"nivTexteColleNonNumerique", TpsNiv, U"1x", false, 32767, U"5", U"1x", 1},
        // Emitter time: Backspace deletes, and can empty the field.
        CasFrappe{"laser255PuisUnChiffre", TpsLaser, U"", false, 32767, U"2550", U"255", 1},
        CasFrappe{"laser256RefuseLe6", TpsLaser, U"", false, 32767, U"256", U"25", 1},
        CasFrappe{"laserRetourArriereEfface", TpsLaser, U"42", false, 32767, U"\b\b\b", U"", 0},
        CasFrappe{"laserSelectionAccepteTout", TpsLaser, U"200", true, 32767, U"7", U"7", 0},
        CasFrappe{"laserAutresCaracteres", TpsLaser, U"3", false, 32767, U"x -;:", U"3", 5},
        // Password: unaccented letters and digits, 8 at most.
        CasFrappe{"passeLettresEtChiffres", Passe, U"", false, 8, U"aZ09", U"aZ09", 0},
        CasFrappe{"passeAccentsEtPonctuation", Passe, U"", false, 8, U"éÀç -.!ß", U"", 8},
        CasFrappe{"passeHuitAuPlus", Passe, U"", false, 8, U"ABCDEFGHIJ", U"ABCDEFGH", 0},
        CasFrappe{"passeRetourArriere", Passe, U"Ab", false, 8, U"\bc", U"Ac", 0}),
    [](const auto& info) { return std::string(info.param.nom); });

// --- The properties dialog, with real keys ---------------------------------------------------

class DialogueProprietes : public ::testing::Test {
protected:
    // The level is filled before show(), because showing the dialog is what copies the level into
    // the fields. show() also returns at once, so the tests act on the dialog directly, with no
    // nested event loop.
    DialogueProprietes() : banc({niveauSimple("Premier")}), d(banc.programme().frmConfNiv()) {
        e.niveau().titre = "Titre";
        e.niveau().motDePasse = "ABC";
        e.niveau().tpsNiveau = 60;
        d.show();
    }
    // Hidden while the program that owns it still exists: the body of the destructor runs before
    // banc is destroyed.
    ~DialogueProprietes() override { d.hide(); }

    // Must stay declared first: e and d refer to objects of its program, and members are
    // initialised in the order of declaration.
    Banc banc;
    TfrmEditeur& e = banc.programme().editeur();
    TfrmConfNiv& d;
};

TEST_F(DialogueProprietes, DispositionEtRemplissage) {
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Propriétés du niveau"));
    // The fields sit right of the widest label, whose text shows whole on one line.
    EXPECT_GE(d.width(), 404);
    // The note on 255 under the time field moves the buttons down by its height.
    const int note = d.lblNoteTemps->height();
    EXPECT_EQ(d.height(), 153 + note);
    // Label widths depend on the font of the machine, so they are checked against the measured
    // text and the field's position rather than against fixed numbers.
    for (QLabel* l : {d.lblTitre, d.lblPasse, d.Label1}) {
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()));
        EXPECT_LT(l->geometry().right(), d.edtTitre->x());
        EXPECT_LE(l->geometry().right(), d.width());
    }
    // The three fields share this column, which moves right when a label needs more room but never
    // starts before 192.
    const int x = d.edtTitre->x();
    EXPECT_GE(x, 192);
    EXPECT_EQ(d.edtTitre->geometry(), QRect(x, 8, 201, 21));
    EXPECT_EQ(d.edtPasse->geometry(), QRect(x, 40, 201, 21));
    EXPECT_EQ(d.edtTpsNiv->geometry(), QRect(x, 72, 201, 21));
    EXPECT_LE(d.edtTitre->geometry().right(), d.width());
    EXPECT_EQ(d.btnOk->geometry(), QRect(96, 112 + note, 89, 33));
    EXPECT_EQ(d.btnAnnuler->geometry(), QRect(224, 112 + note, 97, 33));
    EXPECT_EQ(d.lblTitre->text(), QStringLiteral("Titre : "));
    EXPECT_EQ(d.lblPasse->text(), QStringLiteral("Mot de passe :"));
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Temps en secondes (255 = infini) :"));
    EXPECT_TRUE(d.btnOk->isDefault());
    EXPECT_EQ(suivantAuTab(d.edtTitre), d.edtPasse);
    EXPECT_EQ(suivantAuTab(d.edtPasse), d.edtTpsNiv);
    EXPECT_EQ(d.edtTitre->text(), QStringLiteral("Titre"));
    EXPECT_EQ(d.edtPasse->text(), QStringLiteral("ABC"));
    EXPECT_EQ(d.edtTpsNiv->text(), QStringLiteral("60"));
}

TEST_F(DialogueProprietes, TempsDuNiveauAuClavier) {
    // Counts the refusals from here on; the totals below are cumulative.
    QSignalSpy bips(d.edtTpsNiv, &ChampFiltre::frappeRefusee);
    // With the 60 selected, the first digit replaces it; the 9 is then the one key refused, as
    // 2559 exceeds 255.
    d.edtTpsNiv->selectAll();
    taper(d.edtTpsNiv, QStringLiteral("2559"));
    EXPECT_EQ(d.edtTpsNiv->text(), QStringLiteral("255"));
    EXPECT_EQ(bips.count(), 1);

    // Backspace anywhere turns the whole field into "0" and deletes nothing.
    d.edtTpsNiv->setCursorPosition(1);
    QTest::keyClick(d.edtTpsNiv, Qt::Key_Backspace);
    EXPECT_EQ(d.edtTpsNiv->text(), QStringLiteral("0"));
    // The digits land after the 0, which shows that the caret was put at the end when Backspace
    // replaced the text.
    taper(d.edtTpsNiv, QStringLiteral("255"));
    EXPECT_EQ(d.edtTpsNiv->text(), QStringLiteral("0255"));
    taper(d.edtTpsNiv, QStringLiteral("a :;-+"));
    EXPECT_EQ(d.edtTpsNiv->text(), QStringLiteral("0255"));
    // The six characters just typed are all refused: 1 + 6 = 7.
    EXPECT_EQ(bips.count(), 7);
    // Arrows and Delete type nothing and are not filtered.
    QTest::keyClick(d.edtTpsNiv, Qt::Key_Home);
    // From the start of the field Delete takes away the leading 0, so 0255 becomes 255 with no new
    // refusal.
    QTest::keyClick(d.edtTpsNiv, Qt::Key_Delete);
    EXPECT_EQ(d.edtTpsNiv->text(), QStringLiteral("255"));
    EXPECT_EQ(bips.count(), 7);

    cliquer(d.btnOk);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(e.TpsNiveau(), 255);
}

// The digit is judged where it lands: at the start of "20", a 6 would make 620.
TEST_F(DialogueProprietes, LeChiffreEstJugeLaOuIlSInsere) {
    QSignalSpy bips(d.edtTpsNiv, &ChampFiltre::frappeRefusee);
    d.edtTpsNiv->setText(QStringLiteral("20"));
    // setText leaves the caret at the end, where a 6 would give 206 and be accepted; it has to be
    // moved to the start for this case.
    d.edtTpsNiv->setCursorPosition(0);
    taper(d.edtTpsNiv, QStringLiteral("6"));
    EXPECT_EQ(d.edtTpsNiv->text(), QStringLiteral("20"));
    EXPECT_EQ(bips.count(), 1);
    // The refused 6 has not moved the caret, so the 1 also lands in front: 120 is within 255.
    taper(d.edtTpsNiv, QStringLiteral("1"));
    EXPECT_EQ(d.edtTpsNiv->text(), QStringLiteral("120"));
    EXPECT_EQ(bips.count(), 1);
}

TEST_F(DialogueProprietes, UneSelectionLaissePasserLeChiffreEtOkGardeLOctetBas) {
    d.edtTpsNiv->setText(QStringLiteral("200"));
    // Selects just the 2 of 200. With a selection the filter lets the digit through without
    // judging the result, and the box shows 300.
    d.edtTpsNiv->setSelection(0, 1);
    taper(d.edtTpsNiv, QStringLiteral("3"));
    EXPECT_EQ(d.edtTpsNiv->text(), QStringLiteral("300"));
    cliquer(d.btnOk);
    // The level keeps the time in one byte: 300 - 256 = 44.
    EXPECT_EQ(e.TpsNiveau(), 300 % 256);
}

// An empty time is not an error in this dialog: OK writes 0 in the field and in the level. The
// laser dialog treats the same case as a failed conversion.
TEST_F(DialogueProprietes, TempsVideDevientZero) {
    d.edtTpsNiv->clear();
    cliquer(d.btnOk);
    EXPECT_EQ(d.edtTpsNiv->text(), QStringLiteral("0"));
    EXPECT_EQ(e.TpsNiveau(), 0);
}

TEST_F(DialogueProprietes, TempsNonNumeriqueSignaleEtGardeLeDialogue) {
    // Clears the recorded boxes so that the count of 1 below can only come from OK.
    banc.dialogues().oublierBoites();
    d.edtTpsNiv->setText(QStringLiteral("12a")); // pasted: no filter saw it
    cliquer(d.btnOk);
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(banc.dialogues().boites()[0].genre, BoiteMessage::Genre::Erreur);
    EXPECT_EQ(banc.dialogues().boites()[0].texte,
              QStringLiteral("« 12a » n'est pas une valeur entière correcte."));
    EXPECT_TRUE(d.isVisible());
    // The level still has the fixture's 60: a time that cannot be converted is not stored, and the
    // dialog stays open for correction.
    EXPECT_EQ(e.TpsNiveau(), 60);
    EXPECT_EQ(e.Titre(), QStringLiteral("Titre"));
}

TEST_F(DialogueProprietes, MotDePasseEtTitreAuClavier) {
    QSignalSpy bips(d.edtPasse, &ChampFiltre::frappeRefusee);
    d.edtPasse->clear();
    // Refused are the é, the space, the hyphen and the exclamation mark, hence 4 beeps and Zo1x
    // left.
    taper(d.edtPasse, QStringLiteral("Zoé 1-x!"));
    EXPECT_EQ(d.edtPasse->text(), QStringLiteral("Zo1x"));
    EXPECT_EQ(bips.count(), 4);
    // Four characters are there already, so A to D fill the eight places and E and F are dropped.
    taper(d.edtPasse, QStringLiteral("ABCDEF"));
    EXPECT_EQ(d.edtPasse->text(), QStringLiteral("Zo1xABCD"));
    // The keyboard cannot paste past the filter.
    QGuiApplication::clipboard()->setText(QStringLiteral("é!"));
    // Selecting everything first makes a paste visible: had it gone through, it would have
    // replaced the whole password.
    QTest::keyClick(d.edtPasse, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(d.edtPasse, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d.edtPasse->text(), QStringLiteral("Zo1xABCD"));

    d.edtTitre->clear();
    // The title has no such character filter: accents, quotation marks and the euro sign all pass.
    taper(d.edtTitre, QStringLiteral("Été : 2 «ÿ» !?€"));
    EXPECT_EQ(d.edtTitre->text(), QStringLiteral("Été : 2 «ÿ» !?€"));
    taper(d.edtTitre, QStringLiteral("abcdefgh"));
    // Fifteen characters are in place, so five of the eight letters fit before the limit of 20,
    // which gives the ending abcde checked after OK.
    EXPECT_EQ(d.edtTitre->text().size(), 20);

    cliquer(d.btnOk);
    EXPECT_EQ(e.MotDePasse(), QStringLiteral("Zo1xABCD"));
    EXPECT_EQ(e.Titre(), QStringLiteral("Été : 2 «ÿ» !?€abcde"));
}

TEST_F(DialogueProprietes, AnnulerEtEchapNeChangentRien) {
    d.edtTitre->setText(QStringLiteral("Autre"));
    d.edtTpsNiv->setText(QStringLiteral("9"));
    cliquer(d.btnAnnuler);
    EXPECT_FALSE(d.isVisible());
    // Shown again after Cancel, so the test sees both that the level was left alone and that the
    // abandoned entries do not come back.
    d.show();
    // Every showing refills the fields from the board.
    EXPECT_EQ(d.edtTitre->text(), QStringLiteral("Titre"));
    d.edtPasse->setText(QStringLiteral("ZZZ"));
    QTest::keyClick(d.edtPasse, Qt::Key_Escape);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(e.Titre(), QStringLiteral("Titre"));
    EXPECT_EQ(e.MotDePasse(), QStringLiteral("ABC"));
    EXPECT_EQ(e.TpsNiveau(), 60);
}

// --- The laser dialog ------------------------------------------------------------------------

TEST(DialogueLaser, DispositionImagesEtFiltre) {
    Banc banc(niveauxSimples(1));
    TfrmChoixLaser& d = banc.programme().frmChoixLaser();
    EXPECT_EQ(d.windowTitle(), QStringLiteral("Choix de l'orientation du laser"));
    EXPECT_GE(d.width(), 300);
    // The note on 255 under the time field moves the buttons down by its height.
    const int note = d.lblNoteTemps->height();
    EXPECT_EQ(d.height(), 142 + note);
    // The buttons are 57 wide but 56 apart, so neighbours share one column of pixels.
    const int gauches[] = {32, 88, 144, 200};
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        QToolButton* b = d.bouton(n);
        EXPECT_EQ(b->geometry(), QRect(gauches[n - 1], 8, 57, 57));
        EXPECT_TRUE(b->autoRaise());
        const QPixmap image = b->icon().pixmap(41, 41);
        ASSERT_FALSE(image.isNull());
        // Black is transparent: the corners show the button, the emitter itself stays.
        const QImage vue = image.toImage();
        // One point at the corner and one near the middle of the 41-pixel picture are enough to
        // tell a transparent background from a picture that vanished altogether.
        EXPECT_EQ(qAlpha(vue.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(vue.pixel(20, 20)), 255);
    }
    EXPECT_TRUE(d.btnLaser1->isChecked());
    EXPECT_EQ(d.Label1->text(), QStringLiteral("Temps en secondes (255 = infini) :"));
    // The label shows whole on one line, the field right of it.
    EXPECT_GE(d.Label1->width(), d.Label1->fontMetrics().horizontalAdvance(d.Label1->text()));
    EXPECT_EQ(d.Label1->height(), 17);
    EXPECT_LT(d.Label1->geometry().right(), d.edtTpsLaser->x());
    // The field may move right for a wide label but not left of 208: with a smaller x the maximum
    // stays 208 and the comparison fails.
    EXPECT_EQ(d.edtTpsLaser->geometry(), QRect(std::max(208, d.edtTpsLaser->x()), 72, 49, 21));
    EXPECT_LE(d.edtTpsLaser->geometry().right(), d.width());
    EXPECT_EQ(d.edtTpsLaser->text(), QStringLiteral("0"));
    EXPECT_EQ(d.btnOk->geometry(), QRect(56, 104 + note, 81, 33));
    EXPECT_EQ(d.btnAnnuler->geometry(), QRect(152, 104 + note, 81, 33));
    EXPECT_TRUE(d.btnOk->isDefault());
    // Tab goes from OK to Cancel and then to the time, although the time sits above the buttons.
    EXPECT_EQ(suivantAuTab(d.btnOk), d.btnAnnuler);
    EXPECT_EQ(suivantAuTab(d.btnAnnuler), d.edtTpsLaser);

    d.show();
    QSignalSpy bips(d.edtTpsLaser, &ChampFiltre::frappeRefusee);
    d.edtTpsLaser->selectAll();
    taper(d.edtTpsLaser, QStringLiteral("2569x"));
    EXPECT_EQ(d.edtTpsLaser->text(), QStringLiteral("25"));
    // After 25, the 6 would make 256 and the 9 would make 259; with the x, that is three refusals.
    EXPECT_EQ(bips.count(), 3);
    // Unlike the level time, where Backspace writes 0, here it deletes one character.
    QTest::keyClick(d.edtTpsLaser, Qt::Key_Backspace);
    EXPECT_EQ(d.edtTpsLaser->text(), QStringLiteral("2"));
    d.hide();
}

class DialogueLaserSurLEmetteur : public ::testing::Test {
protected:
    // The emitter is stored with orientation 3 and time 42, which the tests below read back as the
    // fourth button, an angle of 270 and 42 seconds.
    DialogueLaserSurLEmetteur() : banc({niveau("Un", "UN", 60, {100, 200, 3, 42}, {600, 200, 0})}) {
        ouvrirEditeur(banc);
        banc.dialogues().oublierBoites();
    }

    // Double-clicks the emitter and runs `action` in the dialog it opens.
    void doubleCliquer(std::function<void(TfrmChoixLaser&)> action) {
        // Has to exist before the double click, which does not return until the dialog closes: the
        // action runs from a timer inside the dialog's own loop. The action must therefore close
        // the dialog itself.
        PendantModale<TfrmChoixLaser> modale(std::move(action));
        QTest::mouseDClick(e.zone(), Qt::LeftButton, Qt::NoModifier,
                           surPiece(laser(e), QPoint(20, 20)));
        // Proves that the dialog did open; otherwise the action would never have run and the
        // checks inside it would be skipped unnoticed.
        ASSERT_EQ(modale.vue(), 1);
    }

    Banc banc;
    TfrmEditeur& e = banc.programme().editeur();
};

TEST_F(DialogueLaserSurLEmetteur, LeDialogueMontreLEtatDeLEmetteur) {
    // The state is copied out while the dialog is up and compared once it has closed.
    bool bouton4 = false;
    QString temps;
    doubleCliquer([&](TfrmChoixLaser& d) {
        bouton4 = d.btnLaser4->isChecked();
        temps = d.edtTpsLaser->text();
        d.btnAnnuler->click();
    });
    EXPECT_TRUE(bouton4);
    EXPECT_EQ(temps, QStringLiteral("42"));
}

TEST_F(DialogueLaserSurLEmetteur, AnnulerEchapEtFermetureLaissentLEmetteur) {
    // Three ways out without accepting, each after a change to the orientation or the time, so
    // that a change wrongly kept would show.
    const std::function<void(TfrmChoixLaser&)> sorties[] = {
        [](TfrmChoixLaser& d) {
            d.btnLaser2->setChecked(true);
            d.btnAnnuler->click();
        },
        [](TfrmChoixLaser& d) {
            d.btnLaser3->setChecked(true);
            QTest::keyClick(&d, Qt::Key_Escape);
        },
        [](TfrmChoixLaser& d) {
            d.edtTpsLaser->setText(QStringLiteral("7"));
            d.close();
        },
    };
    // The same emitter serves for all three, so a later pass would also reveal something left
    // behind by an earlier one.
    for (const auto& sortie : sorties) {
        doubleCliquer(sortie);
        EXPECT_EQ(banc.programme().frmChoixLaser().resultat(), -1);
        EXPECT_EQ(laser(e)->Angle(), 270);
        EXPECT_EQ(laser(e)->Temps(), 42);
    }
    EXPECT_TRUE(banc.dialogues().boites().empty());
}

TEST_F(DialogueLaserSurLEmetteur, TroisiemeBoutonEtOkTournentVersLaGauche) {
    doubleCliquer([](TfrmChoixLaser& d) {
        cliquer(d.btnLaser3);
        d.edtTpsLaser->selectAll();
        taper(d.edtTpsLaser, QStringLiteral("90"));
        cliquer(d.btnOk);
    });
    // The result is the number of the chosen button, and the angle follows by quarter turns: (3 -
    // 1) * 90 = 180.
    EXPECT_EQ(banc.programme().frmChoixLaser().resultat(), 3);
    EXPECT_EQ(laser(e)->Angle(), 180);
    EXPECT_EQ(laser(e)->Temps(), 90);
    // The picture on the board must follow the new angle too, so it is compared with the one that
    // the image bank holds for 180.
    const QImage laser3 =
        banc.programme().images().image(QString::fromStdString(nomImageLaser(180)));
    EXPECT_EQ(e.Laser->image(), laser3);
    EXPECT_TRUE(e.Retracer());
}

TEST_F(DialogueLaserSurLEmetteur, TempsVideEchoueALaConversion) {
    doubleCliquer([](TfrmChoixLaser& d) {
        cliquer(d.btnLaser1);
        // The field holds 42 with the caret after the 2, so two Backspaces empty it. Return then
        // acts as the default button, OK.
        d.edtTpsLaser->setCursorPosition(2);
        QTest::keyClick(d.edtTpsLaser, Qt::Key_Backspace);
        QTest::keyClick(d.edtTpsLaser, Qt::Key_Backspace);
        ASSERT_TRUE(d.edtTpsLaser->text().isEmpty());
        QTest::keyClick(d.edtTpsLaser, Qt::Key_Return);
    });
    // The dialog itself was accepted, with button 1; it is the conversion of the empty time
    // afterwards that fails. The error box appears and neither the angle nor the time is applied,
    // so the emitter stays at 270 and 42.
    EXPECT_EQ(banc.programme().frmChoixLaser().resultat(), 1);
    ASSERT_EQ(banc.dialogues().boites().size(), 1u);
    EXPECT_EQ(banc.dialogues().boites()[0].genre, BoiteMessage::Genre::Erreur);
    EXPECT_EQ(laser(e)->Angle(), 270);
    EXPECT_EQ(laser(e)->Temps(), 42);
}

} // namespace
} // namespace brivanto::test
