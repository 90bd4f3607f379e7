/*
 * Builds the help dialog entirely in its constructor: a sentence on the goal across the top, the
 * pieces with their pictures on the left, the table of keys on the right, and an OK button below.
 * Two helpers make the fixed-size pictures and the fixed-width texts, so the layout knows each
 * height and can settle the window's size by itself. Texts are marked for translation where they
 * are listed and translated when their widget is made.
 */
#include "game/TfrmAide.h"

#include "pieces/TMiroir.h"
#include "platform/BanqueImages.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brivanto {

namespace {

// Two columns, the pieces and the keys, so that the window fits a screen of 800 x 600: their
// widths, and the side of a piece's picture.
constexpr int LargeurPieces = 380;
constexpr int LargeurTouches = 330;
// Sets the label's side, not a scaling: a picture is shown at its own size, centred, and one
// larger than 56 pixels would be cut.
constexpr int CoteImage = 56;
constexpr int Espace = 8;

// The text is the untranslated source string; the loop that fills the grid passes it to tr.
struct Piece {
    QImage image;
    const char* texte;
};

// A picture on the board's black, as the player sees it.
QLabel* image(const QImage& i, QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setPixmap(QPixmap::fromImage(i));
    l->setFixedSize(CoteImage, CoteImage);
    l->setAlignment(Qt::AlignCenter);
    // A label paints no background of its own by default, so without this the black set below
    // would not show.
    l->setAutoFillBackground(true);
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Qt::black);
    l->setPalette(p);
    return l;
}

// Wrapped text at a set width, whose height is then known to the layout: a window sized from
// its layout alone would be too short for wrapped lines, and pictures and text would overlap.
QLabel* texte(const QString& t, QWidget* parent, int largeur) {
    auto* l = new QLabel(t, parent);
    l->setWordWrap(true);
    l->setTextFormat(Qt::RichText);
    l->setFixedWidth(largeur);
    // The height is computed for the very width fixed above; changing one without the other would
    // cut the text or leave a gap.
    l->setMinimumHeight(l->heightForWidth(largeur));
    return l;
}

} // namespace

TfrmAide::TfrmAide(BanqueImages& images, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAide"));
    setWindowTitle(tr("Aide"));
    auto* fenetre = new QVBoxLayout(this);
    // Spans both columns and the gap between them: 380 + 16 + 330 = 726 pixels, which leaves room
    // for the margins on a screen 800 wide.
    fenetre->addWidget(texte(tr("<b>Amenez le rayon de l'émetteur jusqu'à la cible</b> "
                                "en tournant les miroirs, avant que le temps du "
                                "niveau ou l'énergie de l'émetteur ne s'épuise."),
                             this, LargeurPieces + 2 * Espace + LargeurTouches));
    auto* colonnes = new QHBoxLayout;
    colonnes->setSpacing(2 * Espace);
    fenetre->addLayout(colonnes);
    auto* colonne = new QVBoxLayout;
    colonnes->addLayout(colonne);
    // The order here is the order of the rows on screen. QT_TR_NOOP only marks a string for the
    // translators and returns it unchanged.
    const Piece pieces[] = {
        {images.image(QStringLiteral("images/Laser1.bmp")),
         QT_TR_NOOP(
             "<b>L'émetteur</b> lance le rayon. Un clic (ou Espace) l'allume ou l'éteint ; allumé, "
             "il use son énergie (la barre jaune).")},
        {TMiroir::dessin(30, 1.0),
         QT_TR_NOOP(
             "<b>Le miroir</b> tourne par pas de 5° : tirez-le à la souris, ou tournez la molette "
             "dessus. Seule sa face blanche renvoie le rayon ; son dos l'arrête.")},
        {images.image(QStringLiteral("images/cible1.bmp")),
         QT_TR_NOOP("<b>La cible</b> : le rayon qui l'atteint gagne le niveau.")},
        {images.image(QStringLiteral("images/Obs1.bmp")),
         QT_TR_NOOP(
             "<b>Le mur de briques</b> explose après deux secondes sous le rayon, puis le laisse "
             "passer.")},
        {images.image(QStringLiteral("images/Obs2.bmp")),
         QT_TR_NOOP("<b>Le bloc d'acier</b> arrête le rayon et ne cède jamais.")},
    };
    auto* grille = new QGridLayout;
    grille->setHorizontalSpacing(Espace);
    grille->setColumnStretch(1, 1);
    int ligne = 0;
    for (const Piece& p : pieces) {
        grille->addWidget(image(p.image, this), ligne, 0);
        // The text gets what the picture and the gap leave of the column: 380 - 56 - 8 = 316
        // pixels.
        grille->addWidget(texte(tr(p.texte), this, LargeurPieces - CoteImage - Espace), ligne, 1);
        ++ligne;
    }
    colonne->addLayout(grille);

    colonne->addWidget(
        texte(tr("<b>Attention :</b> un rayon renvoyé dans l'émetteur le casse, et le "
                 "niveau est perdu. Éteignez l'émetteur avant de faire passer un miroir "
                 "par une position qui renverrait le rayon : émetteur éteint, tourner les "
                 "miroirs ne risque rien."),
              this, LargeurPieces));

    // Pairs of key and role. Names such as F2 or Ctrl+R are not marked for translation; they still
    // go through tr below, which returns a string unchanged when it has no translation.
    const char* touches[][2] = {
        {QT_TR_NOOP("Tab, Maj+Tab"), QT_TR_NOOP("choisir un miroir (un anneau bleu le marque)")},
        {QT_TR_NOOP("Gauche, Droite"),
         QT_TR_NOOP("tourner le miroir choisi de 5° (avec Maj, de 45°)")},
        {QT_TR_NOOP("Espace"), QT_TR_NOOP("allumer ou éteindre l'émetteur")},
        {"F2", QT_TR_NOOP("nouvelle partie")},
        {"Ctrl+R", QT_TR_NOOP("recommencer le niveau")},
        {"Ctrl+I", QT_TR_NOOP("indice : tourne le prochain miroir de la solution")},
        {"P", QT_TR_NOOP("pause : le temps s'arrête, le plateau se cache")},
        {"Ctrl+O", QT_TR_NOOP("ouvrir d'autres niveaux")},
        {"Ctrl+U", QT_TR_NOOP("niveau inédit, tiré d'une graine")},
        {"Ctrl+M, Ctrl+B", QT_TR_NOOP("musique, bruitages")},
        {"Ctrl+E", QT_TR_NOOP("éditeur de niveaux")},
        {QT_TR_NOOP("Échap"), QT_TR_NOOP("finir l'essai d'un niveau de l'éditeur")},
        {"F1", QT_TR_NOOP("cette aide")},
        {"Ctrl+Q", QT_TR_NOOP("quitter")},
    };
    QString table = tr("<b>Touches</b><table cellspacing='2'>");
    // Both strings enter the table as rich text, so a less-than sign or an ampersand in a new row
    // must be written as an HTML entity. The two-argument arg replaces both places in one pass, so
    // a percent sign and digit inside a key's text is not taken for a place to fill.
    for (const auto& [touche, role] : touches)
        table += QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>")
                     .arg(tr(touche), tr(role));
    table += QStringLiteral("</table>");
    auto* droite = new QVBoxLayout;
    droite->addWidget(texte(table, this, LargeurTouches));
    // Takes up the spare height when the left column is the taller, so the table stays at the top.
    droite->addStretch(1);
    colonnes->addLayout(droite);

    btnOk = new QPushButton(tr("OK"), this);
    // As the default button it also answers the Enter key.
    btnOk->setDefault(true);
    connect(btnOk, &QPushButton::clicked, this, &QDialog::accept);
    auto* boutons = new QHBoxLayout;
    boutons->addStretch(1);
    boutons->addWidget(btnOk);
    fenetre->addLayout(boutons);
    // The dialog takes exactly the size its layout asks for and cannot be resized, which suits
    // texts whose widths are fixed. A longer translation therefore makes the window taller, not
    // wider.
    fenetre->setSizeConstraint(QLayout::SetFixedSize);
}

} // namespace brivanto
