// The mirror's picture: black until its first angle, then ring, pivot, bar and white edge.

#include "Banc.h"

#include "core/Miroir.h"
#include "game/TfrmBrivanto.h"
#include "pieces/TMiroir.h"

#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

// Pixels are compared with these colours exactly, so an antialiased line or a slightly different
// shade breaks the counts below.
const QColor Anneau(199, 106, 37), Barre(75, 44, 154), Blanc(255, 255, 255);

// Scans row by row and keeps exact matches only; the result is empty when the colour is absent.
std::vector<QPoint> pixelsDe(const QImage& image, QColor couleur) {
    std::vector<QPoint> points;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) == couleur)
                points.push_back({x, y});
    return points;
}

class DessinMiroir : public ::testing::TestWithParam<int> {};

TEST_P(DessinMiroir, BarreEtBordBlancAuxAnglesDesAxes) {
    Banc banc({niveau("Un", "UN", 60, {20, 20, 0, 255}, {700, 20, 0}, {{300, 200, 2}})});
    TfrmBrivanto& jeu = banc.fenetreJeu();
    jeu.ChargeNiveau(1);
    TMiroir* m = miroir(jeu, 0);
    // Reach the angle in quarter turns at most, so that the face rule keeps it.
    for (int a = 10; a != GetParam() + 5; a = (a + 5) % 360)
        m->MAJAngle(a);
    m->MAJAngle(GetParam());
    ASSERT_EQ(m->Angle(), GetParam());
    const QImage& image = m->image();
    ASSERT_EQ(image.size(), QSize(41, 41));

    const TraitsMiroir t = traitsMiroir(GetParam());
    const QPoint de(t.bordDe.x, t.bordDe.y), a(t.bordA.x, t.bordA.y);
    const std::vector<QPoint> blancs = pixelsDe(image, Blanc);
    EXPECT_EQ(blancs.size(), 37u);
    for (const QPoint& p : blancs)
        EXPECT_TRUE((p.x() == de.x() && p.x() == a.x()) || (p.y() == de.y() && p.y() == a.y()))
            << "white pixel off the edge at " << p.x() << "," << p.y();
    EXPECT_EQ(image.pixelColor(de), Blanc);
    EXPECT_EQ(image.pixelColor(a), Blanc);
    // The bar runs between its endpoints (a line's last point is not drawn).
    for (double f : {0.25, 0.5, 0.75}) {
        const QPoint p(qRound(t.barreDe.x + f * (t.barreA.x - t.barreDe.x)),
                       qRound(t.barreDe.y + f * (t.barreA.y - t.barreDe.y)));
        EXPECT_EQ(image.pixelColor(p), Barre) << p.x() << "," << p.y();
    }
    // The ring touches the four edges; the corners stay black like the board.
    for (QPoint p : {QPoint(20, 0), QPoint(0, 20), QPoint(40, 20), QPoint(20, 40)})
        EXPECT_EQ(image.pixelColor(p), Anneau) << p.x() << "," << p.y();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(Axes, DessinMiroir, ::testing::Values(0, 90, 180, 270));

TEST(Miroir, NoirJusquASonPremierDessin) {
    Banc banc({niveau("Un", "UN", 60, {100, 200, 0, 255}, {600, 100, 0}, {{300, 200, 0}})});
    TMiroir neuf(banc.fenetreJeu(), 0);
    EXPECT_EQ(neuf.image().size(), QSize(41, 41));
    EXPECT_EQ(pixelsDe(neuf.image(), Qt::black).size(), 41u * 41u);
    banc.fenetreJeu().ChargeNiveau(1);
    TMiroir* m = miroir(banc.fenetreJeu(), 0);
    EXPECT_EQ(m->Angle(), 0);
    EXPECT_EQ(m->size(), QSize(41, 41));
    EXPECT_EQ(pixelsDe(m->image(), Blanc).size(), 37u);
}

TEST(Miroir, MemeDroiteNeChangeRien) {
    Banc banc({niveau("Un", "UN", 60, {100, 200, 0, 255}, {600, 100, 0}, {{300, 200, 45}})});
    banc.fenetreJeu().ChargeNiveau(1);
    TMiroir& m = *miroir(banc.fenetreJeu(), 0);
    ASSERT_EQ(m.Angle(), 45);
    const QImage avant = m.image().copy();
    for (int n : {45, 225}) {
        banc.fenetreJeu().setRetracer(false);
        m.MAJAngle(n);
        EXPECT_EQ(m.Angle(), 45);
        EXPECT_FALSE(banc.fenetreJeu().Retracer());
        EXPECT_EQ(m.image(), avant);
    }
    m.MAJAngle(90);
    EXPECT_EQ(m.Angle(), 90);
    EXPECT_TRUE(banc.fenetreJeu().Retracer());
}

// Enlarged, the reflecting face is a white band two level pixels wide, on the edge's side of the
// bar, where a one-pixel hairline was hard to tell from the bar.
TEST(Miroir, AgrandiLaFaceResteLisible) {
    for (const int angle : {0, 90, 180, 270}) {
        for (const qreal echelle : {2.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << angle << "° x" << echelle);
            const QImage image = TMiroir::dessin(angle, echelle);
            const TraitsMiroir t = traitsMiroir(angle);
            const bool horizontal = t.bordDe.y == t.bordA.y;
            // Across the face, through the middle of the picture.
            const int milieu = image.width() / 2;
            int blancs = 0, premier = -1;
            for (int k = 0; k < image.width(); ++k) {
                const QColor c =
                    horizontal ? image.pixelColor(milieu, k) : image.pixelColor(k, milieu);
                if (c.lightness() > 230) {
                    ++blancs;
                    premier = premier < 0 ? k : premier;
                }
            }
            EXPECT_GE(blancs, qRound(2 * echelle) - 1);
            EXPECT_LE(blancs, qRound(2 * echelle) + 1);
            // On the side of the edge the game reflects from.
            const int bord = qRound((horizontal ? t.bordDe.y : t.bordDe.x) * echelle);
            EXPECT_LE(std::abs(premier - bord), qRound(2 * echelle)) << premier << " " << bord;
        }
    }
    // At the game's own size the picture is the hairline it always was.
    EXPECT_EQ(pixelsDe(TMiroir::dessin(0, 1.0), Blanc).size(), 37u);
}

// Shrunk (a board on a small screen), the face stays a line of pure white pixels at every
// angle, diagonals included (a diagonal covers fewer pixels than its length): smoothed, it faded to
// a pale trace.
TEST(Miroir, RetreciLaFaceResteBlanche) {
    for (const int angle : {0, 45, 90, 135, 200, 315}) {
        for (const qreal echelle : {0.87, 0.6}) {
            SCOPED_TRACE(testing::Message() << angle << "° x" << echelle);
            const QImage image = TMiroir::dessin(angle, echelle);
            EXPECT_GE(static_cast<int>(pixelsDe(image, Blanc).size()), qRound(37 * echelle / 2));
        }
    }
}

} // namespace
} // namespace brivanto::test
