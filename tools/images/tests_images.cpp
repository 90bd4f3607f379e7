// Checks what the build drew: every file the game and its resources open, at its size,
// with the properties the program relies on.
#include <QColor>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <gtest/gtest.h>

namespace {

struct Attendu {
    QString nom;
    int largeur;
    int hauteur;
};

QString cheminImage(const QString& nom) {
    return QString(BRIVANTO_DOSSIER_IMAGES) + "/" + nom;
}

std::vector<Attendu> imagesDuJeu() {
    std::vector<Attendu> attendus{
        {"Laser1.bmp", 40, 40}, {"Laser2.bmp", 40, 40}, {"Laser3.bmp", 40, 40},
        {"Laser4.bmp", 40, 40}, {"cible1.bmp", 40, 40}, {"cible2.bmp", 40, 40},
        {"cible3.bmp", 40, 40}, {"Obs1.bmp", 30, 30},   {"Obs2.bmp", 30, 30},
    };
    for (int n = 2; n <= 21; ++n)
        attendus.push_back({QString("expl%1.bmp").arg(n, 2, 10, QChar('0')), 30, 30});
    return attendus;
}

TEST(ImagesDuJeu, ChaqueFichierEstUnBmpALaBonneTaille) {
    for (const Attendu& attendu : imagesDuJeu()) {
        SCOPED_TRACE(attendu.nom.toStdString());
        QImageReader lecteur(cheminImage(attendu.nom));
        EXPECT_EQ(lecteur.format(), "bmp");
        const QImage image = lecteur.read();
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(attendu.largeur, attendu.hauteur));
    }
}

// The board is black: the corners of the round pieces must blend into it.
TEST(ImagesDuJeu, LesPiecesRondesSontSurFondNoir) {
    for (const QString nom :
         {"Laser1.bmp", "Laser2.bmp", "Laser3.bmp", "Laser4.bmp", "cible1.bmp", "cible3.bmp"}) {
        SCOPED_TRACE(nom.toStdString());
        const QImage image(cheminImage(nom));
        ASSERT_FALSE(image.isNull());
        for (const QPoint coin : {QPoint(0, 0), QPoint(39, 0), QPoint(0, 39), QPoint(39, 39)})
            EXPECT_EQ(image.pixel(coin) & 0xFFFFFF, 0u);
    }
}

// The beam leaves the emitter's centre: the nozzle must reach the edge it points to,
// and the picture must stay dark at that edge away from the centre line.
TEST(ImagesDuJeu, LEmetteurSortSurLeBordVise) {
    const struct {
        QString nom;
        QPoint surAxe;
        QPoint horsAxe;
    } cas[] = {
        {"Laser1.bmp", {38, 20}, {38, 4}},
        {"Laser2.bmp", {20, 1}, {4, 1}},
        {"Laser3.bmp", {1, 20}, {1, 4}},
        {"Laser4.bmp", {20, 38}, {4, 38}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        const QImage image(cheminImage(c.nom));
        ASSERT_FALSE(image.isNull());
        EXPECT_GT(qGray(image.pixel(c.surAxe)), 60);
        EXPECT_EQ(image.pixel(c.horsAxe) & 0xFFFFFF, 0u);
    }
}

TEST(ImagesDuJeu, LaDerniereImageDExplosionEstPresqueNoire) {
    const QImage premiere(cheminImage("expl02.bmp"));
    const QImage derniere(cheminImage("expl21.bmp"));
    ASSERT_FALSE(premiere.isNull());
    ASSERT_FALSE(derniere.isNull());
    const auto moyenne = [](const QImage& image) {
        long somme = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                somme += qGray(image.pixel(x, y));
        return somme / (image.width() * image.height());
    };
    EXPECT_LT(moyenne(derniere), 12);
    EXPECT_GT(moyenne(premiere), 60);
}

std::vector<Attendu> ressources() {
    std::vector<Attendu> attendus;
    for (const QString nom :
         {"curlaser", "curtrnMir", "curcible", "curobs1", "curobs2", "curgomme", "curmiroir"})
        attendus.push_back({":/curseurs/" + nom + ".png", 32, 32});
    for (const int cote : {16, 32, 48, 256})
        attendus.push_back({QString(":/icone/brivanto%1.png").arg(cote), cote, cote});
    for (const QString nom :
         {"fleche", "miroir", "emetteur", "cible", "obsdestruct", "obsindes", "gomme"}) {
        attendus.push_back({":/palette/" + nom + ".png", 20, 20});
        attendus.push_back({":/palette/inactif/" + nom + ".png", 16, 16});
    }
    for (int n = 1; n <= 4; ++n)
        attendus.push_back({QString(":/choixlaser/laser%1.png").arg(n), 41, 41});
    return attendus;
}

// Linking brivanto_ressources must be enough for the program to find its pictures.
TEST(Ressources, ChaqueImageEstDansLeProgrammeALaBonneTaille) {
    for (const Attendu& attendu : ressources()) {
        SCOPED_TRACE(attendu.nom.toStdString());
        ASSERT_TRUE(QFile::exists(attendu.nom));
        const QImage image(attendu.nom);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(attendu.largeur, attendu.hauteur));
    }
}

// Each cursor is registered with these hot spots: its tip must be drawn there, and its
// background must let the board show through.
TEST(Ressources, LaPointeDeChaqueCurseurEstSurSonPointChaud) {
    const struct {
        QString nom;
        QPoint pointChaud;
    } cas[] = {
        {"curlaser", {16, 10}}, {"curtrnMir", {15, 10}}, {"curcible", {17, 12}},
        {"curobs1", {16, 12}},  {"curobs2", {18, 12}},   {"curgomme", {11, 16}},
        {"curmiroir", {10, 9}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom.toStdString());
        const QImage image(":/curseurs/" + c.nom + ".png");
        ASSERT_FALSE(image.isNull());
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(c.pointChaud)), 255);
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(image.pixel(31, 0)), 0);
    }
}

TEST(Ressources, LesBoutonsInactifsSontGris) {
    for (const QString nom :
         {"fleche", "miroir", "emetteur", "cible", "obsdestruct", "obsindes", "gomme"}) {
        SCOPED_TRACE(nom.toStdString());
        const QImage actif(":/palette/" + nom + ".png");
        const QImage inactif(":/palette/inactif/" + nom + ".png");
        ASSERT_FALSE(actif.isNull());
        ASSERT_FALSE(inactif.isNull());
        EXPECT_EQ(qAlpha(actif.pixel(0, 0)), 0);
        bool visible = false;
        for (int y = 0; y < inactif.height(); ++y) {
            for (int x = 0; x < inactif.width(); ++x) {
                const QRgb p = inactif.pixel(x, y);
                if (qAlpha(p) == 0)
                    continue;
                visible = true;
                const QColor couleur = QColor::fromRgba(p);
                EXPECT_EQ(couleur.red(), couleur.green());
                EXPECT_EQ(couleur.green(), couleur.blue());
            }
        }
        EXPECT_TRUE(visible);
    }
}

// The laser dialog keys out pure black: the background must be exactly black and the
// emitter itself must not be.
TEST(Ressources, LesEmetteursDuDialogueSontSurNoirPur) {
    for (int n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        const QImage image(QString(":/choixlaser/laser%1.png").arg(n));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.pixel(0, 0) & 0xFFFFFF, 0u);
        EXPECT_EQ(image.pixel(40, 40) & 0xFFFFFF, 0u);
        EXPECT_NE(image.pixel(20, 20) & 0xFFFFFF, 0u);
    }
}

} // namespace
