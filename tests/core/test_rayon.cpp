#include "core/Rayon.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace brivanto {
namespace {

MiroirRayon miroir(int gauche, int haut, int angle, bool visible = true) {
    return {{gauche, haut, 41, 41, visible}, angle};
}

Boite obstacle(int gauche, int haut, bool visible = true) {
    return {gauche, haut, 30, 30, visible};
}

// A small board by its piece lists; the default emitter and target are those of the worked
// example, the target far from its path.
struct Plateau {
    int largeur = 800;
    int hauteur = 600;
    Boite laser{100, 200, 40, 40, true};
    Boite cible{700, 500, 40, 40, true};
    std::vector<MiroirRayon> miroirs;
    std::vector<Boite> obstacles;

    TraceRayon tracer(int x, int y, int angle) const {
        GeometriePlateau g;
        g.largeur = largeur;
        g.hauteur = hauteur;
        g.laser = laser;
        g.cible = cible;
        g.miroirs = miroirs.data();
        g.nbMiroirs = static_cast<int>(miroirs.size());
        g.obstacles = obstacles.data();
        g.nbObstacles = static_cast<int>(obstacles.size());
        TraceRayon t;
        tracerRayon(g, x, y, angle, t);
        return t;
    }
};

using Trait = std::array<int, 4>; // x, y of the start, x, y of the end

std::vector<Trait> traits(const TraceRayon& t) {
    std::vector<Trait> r;
    for (int i = 0; i < t.nbSegments; ++i) {
        const Segment& s = t.segments[static_cast<std::size_t>(i)];
        r.push_back({s.depart.x, s.depart.y, s.arrivee.x, s.arrivee.y});
    }
    return r;
}

struct CasRayon {
    std::string nom;
    Plateau plateau;
    Point depart;
    int angle;
    TResultatRayon resultat;
    std::vector<Trait> chemin;
    int obstacleTouche = -1;
};

void PrintTo(const CasRayon& cas, std::ostream* os) {
    *os << cas.nom;
}

Plateau avecMiroirs(std::vector<MiroirRayon> m) {
    Plateau p;
    p.miroirs = std::move(m);
    return p;
}

Plateau avecObstacles(std::vector<Boite> o) {
    Plateau p;
    p.obstacles = std::move(o);
    return p;
}

Plateau avecCible(Boite cible) {
    Plateau p;
    p.cible = cible;
    return p;
}

// Mirror centre (320, 220) on the target's left column: the step that reflects the beam back
// towards the emitter ends on the target, whatever the reflected segment found.
Plateau miroirDansCible() {
    Plateau p = avecMiroirs({miroir(300, 200, 270)});
    p.cible = {320, 200, 40, 40, true};
    return p;
}

// Mirror centre (320, 220) on the top edge of obstacle 1; the reflected beam, going up,
// leaves that obstacle at once and strikes obstacle 0.
Plateau miroirSurObstacle(bool autreObstacle) {
    Plateau p = avecMiroirs({miroir(300, 200, 225)});
    p.obstacles = {obstacle(305, 100, autreObstacle), obstacle(305, 220)};
    return p;
}

// Beam going up from (320, 500) onto a mirror whose centre (320, 220) lies inside the emitter.
Plateau miroirDansLaser(bool cibleSurLaser) {
    Plateau p = avecMiroirs({miroir(300, 200, 315)});
    p.laser = {320, 200, 40, 40, true};
    if (cibleSurLaser) {
        p.cible = {330, 210, 40, 40, true}; // holds the emitter's centre (340, 220)
    }
    return p;
}

std::vector<CasRayon> casRayon() {
    std::vector<CasRayon> c;
    // The reference board: emitter at (100, 200), one mirror at (300, 200).
    c.push_back({"ExempleMiroir45",
                 avecMiroirs({miroir(300, 200, 45)}),
                 {120, 220},
                 0,
                 rrMiroir,
                 {{120, 220, 320, 220}}});
    c.push_back({"ExempleMiroir225",
                 avecMiroirs({miroir(300, 200, 225)}),
                 {120, 220},
                 0,
                 rrSortie,
                 {{120, 220, 320, 220}, {320, 220, 320, -1}}});

    c.push_back({"LibreVersLaDroite", {}, {120, 220}, 0, rrSortie, {{120, 220, 801, 220}}});
    // x = W and y = H are still on the board.
    c.push_back({"BordDroitSurLePlateau", {}, {119, 220}, 0, rrSortie, {{119, 220, 805, 220}}});
    c.push_back({"BordBasSurLePlateau", {}, {400, 119}, 270, rrSortie, {{400, 119, 400, 605}}});
    c.push_back({"VersLeHaut", {}, {400, 300}, 90, rrSortie, {{400, 300, 400, -1}}});
    c.push_back({"VersLaGauche", {}, {400, 300}, 180, rrSortie, {{400, 300, -1, 300}}});
    // Steps of trunc(d * 7071 / 10000), rounded toward zero on the negative side too.
    c.push_back({"Oblique45", {}, {100, 500}, 45, rrSortie, {{100, 500, 602, -2}}});
    c.push_back({"Oblique135", {}, {700, 450}, 135, rrSortie, {{700, 450, 247, -3}}});

    // Mirrors are tested from d = 51 on: a box ending at x = 166 is crossed unseen, one ending
    // at x = 171 is hit on its edge by the sample d = 51.
    c.push_back({"MiroirAvantLePremierTest",
                 avecMiroirs({miroir(125, 200, 45)}),
                 {120, 220},
                 0,
                 rrSortie,
                 {{120, 220, 801, 220}}});
    c.push_back({"MiroirAuPremierTest",
                 avecMiroirs({miroir(130, 200, 45)}),
                 {120, 220},
                 0,
                 rrMiroir,
                 {{120, 220, 150, 220}}});
    c.push_back({"MiroirCache",
                 avecMiroirs({miroir(300, 200, 45, false)}),
                 {120, 220},
                 0,
                 rrSortie,
                 {{120, 220, 801, 220}}});
    // The first visible mirror in slot order wins.
    c.push_back(
        {"MiroirsSuperposes",
         avecMiroirs({miroir(300, 200, 45, false), miroir(300, 200, 225), miroir(300, 200, 45)}),
         {120, 220},
         0,
         rrSortie,
         {{120, 220, 320, 220}, {320, 220, 320, -1}}});

    // Sent straight back from a mirror at 270: the last segment ends at the emitter's centre.
    c.push_back({"RetourDansLeLaser",
                 avecMiroirs({miroir(300, 200, 270)}),
                 {120, 220},
                 0,
                 rrLaser,
                 {{120, 220, 320, 220}, {320, 220, 120, 220}}});
    {
        Plateau p = avecMiroirs({miroir(300, 200, 270)});
        p.laser.visible = false;
        c.push_back({"RetourDansLeLaserCache",
                     p,
                     {120, 220},
                     0,
                     rrLaser,
                     {{120, 220, 320, 220}, {320, 220, 120, 220}}});
    }
    {
        // An emitter within 60 pixels of the mirror's centre is passed through on the way back.
        Plateau p = avecMiroirs({miroir(300, 200, 270)});
        p.laser = {265, 210, 20, 20, true};
        c.push_back({"LaserTropPresDuMiroir",
                     p,
                     {275, 220},
                     0,
                     rrSortie,
                     {{275, 220, 320, 220}, {320, 220, -1, 220}}});
    }

    c.push_back({"Obstacle",
                 avecObstacles({obstacle(400, 205)}),
                 {120, 220},
                 0,
                 rrObstacle,
                 {{120, 220, 401, 220}},
                 0});
    c.push_back({"ObstacleBordGauche",
                 avecObstacles({obstacle(401, 205)}),
                 {120, 220},
                 0,
                 rrObstacle,
                 {{120, 220, 401, 220}},
                 0});
    c.push_back({"ObstacleCachePuisVisible",
                 avecObstacles({obstacle(400, 205, false), obstacle(400, 205)}),
                 {120, 220},
                 0,
                 rrObstacle,
                 {{120, 220, 401, 220}},
                 1});
    c.push_back({"ObstacleCache",
                 avecObstacles({obstacle(400, 205, false)}),
                 {120, 220},
                 0,
                 rrSortie,
                 {{120, 220, 801, 220}}});
    // Obstacles are not tested on a sample that left the board.
    c.push_back({"ObstacleHorsDuPlateau",
                 avecObstacles({obstacle(801, 205)}),
                 {120, 220},
                 0,
                 rrSortie,
                 {{120, 220, 801, 220}}});

    // Target: left column in, top row, right column and bottom row out.
    c.push_back({"CibleColonneGauche",
                 avecCible({400, 300, 40, 40, true}),
                 {400, 100},
                 270,
                 rrCible,
                 {{400, 100, 420, 320}}});
    c.push_back({"CibleColonneDroite",
                 avecCible({360, 300, 40, 40, true}),
                 {400, 100},
                 270,
                 rrSortie,
                 {{400, 100, 400, 601}}});
    c.push_back({"CibleLigneHaut",
                 avecCible({400, 220, 40, 40, true}),
                 {120, 220},
                 0,
                 rrSortie,
                 {{120, 220, 801, 220}}});
    c.push_back({"CibleLigneBas",
                 avecCible({400, 180, 40, 40, true}),
                 {120, 220},
                 0,
                 rrSortie,
                 {{120, 220, 801, 220}}});
    c.push_back({"CibleLigneSousLeHaut",
                 avecCible({400, 219, 40, 40, true}),
                 {120, 220},
                 0,
                 rrCible,
                 {{120, 220, 420, 239}}});
    c.push_back({"CibleCachee",
                 avecCible({400, 200, 40, 40, false}),
                 {120, 220},
                 0,
                 rrCible,
                 {{120, 220, 420, 220}}});
    // The target is tested from the first sample, and even off the board.
    c.push_back({"CibleDesLePremierPas",
                 avecCible({100, 200, 40, 40, true}),
                 {120, 220},
                 0,
                 rrCible,
                 {{120, 220, 120, 220}}});
    c.push_back({"CibleHorsDuPlateau",
                 avecCible({801, 200, 40, 40, true}),
                 {120, 220},
                 0,
                 rrCible,
                 {{120, 220, 821, 220}}});
    {
        // Target over an obstacle: the target wins, the obstacle is still recorded.
        Plateau p = avecCible({400, 200, 40, 40, true});
        p.obstacles = {obstacle(400, 205)};
        c.push_back({"ObstacleSurLaCible", p, {120, 220}, 0, rrCible, {{120, 220, 420, 220}}, 0});
    }

    // The tests after the mirror's still run on its centre once the reflected path is traced.
    c.push_back({"CentreMiroirDansLaCible",
                 miroirDansCible(),
                 {120, 220},
                 0,
                 rrCible,
                 {{120, 220, 340, 220}, {320, 220, 120, 220}}});
    c.push_back({"CentreMiroirSurObstacle",
                 miroirSurObstacle(false),
                 {120, 220},
                 0,
                 rrObstacle,
                 {{120, 220, 320, 220}, {320, 220, 320, -1}},
                 1});
    c.push_back({"CentreMiroirSurObstacleApresUnAutre",
                 miroirSurObstacle(true),
                 {120, 220},
                 0,
                 rrObstacle,
                 {{120, 220, 320, 220}, {320, 220, 320, 129}},
                 1});
    c.push_back({"CentreMiroirDansLeLaser",
                 miroirDansLaser(false),
                 {320, 500},
                 90,
                 rrLaser,
                 {{320, 500, 340, 220}, {320, 220, -1, 220}}});
    c.push_back({"CentreMiroirDansLeLaserPuisLaCible",
                 miroirDansLaser(true),
                 {320, 500},
                 90,
                 rrCible,
                 {{320, 500, 350, 230}, {320, 220, -1, 220}}});
    return c;
}

class TableRayon : public testing::TestWithParam<CasRayon> {};

TEST_P(TableRayon, CheminEtResultat) {
    const CasRayon& cas = GetParam();
    const TraceRayon t = cas.plateau.tracer(cas.depart.x, cas.depart.y, cas.angle);
    EXPECT_STREQ(nomResultat(t.resultat), nomResultat(cas.resultat));
    EXPECT_EQ(traits(t), cas.chemin);
    EXPECT_EQ(t.obstacleTouche, cas.obstacleTouche);
    EXPECT_FALSE(t.borne);
}

INSTANTIATE_TEST_SUITE_P(Cas, TableRayon, testing::ValuesIn(casRayon()),
                         [](const testing::TestParamInfo<CasRayon>& i) { return i.param.nom; });

// Four axis beams against the eight principal mirror angles, through a real mirror centred on
// (400, 300): a stop ends there, a reflection is read from where the beam leaves the board.
TEST(RegleMiroir, AxesContreAnglesPrincipaux) {
    constexpr int Arret = -1;
    const int angles[8] = {0, 45, 90, 135, 180, 225, 270, 315};
    const int attendu[4][8] = {
        {0, Arret, Arret, Arret, 0, 90, 180, 270},
        {270, 0, Arret, Arret, Arret, Arret, 90, 180},
        {180, 270, 0, 90, 180, 270, 0, 90},
        {Arret, Arret, 270, 0, 90, 180, 270, Arret},
    };
    const Point departs[4] = {{200, 300}, {400, 500}, {600, 300}, {400, 100}};
    const Point sorties[4] = {{801, 300}, {400, -1}, {-1, 300}, {400, 601}};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 8; ++j) {
            const int a = 90 * i;
            SCOPED_TRACE("faisceau " + std::to_string(a) + ", miroir " + std::to_string(angles[j]));
            Plateau p = avecMiroirs({miroir(380, 280, angles[j])});
            p.laser = {0, 0, 40, 40, true};
            p.cible = {740, 540, 40, 40, true};
            const TraceRayon t = p.tracer(departs[i].x, departs[i].y, a);
            const int r = attendu[i][j];
            if (r == Arret) {
                EXPECT_EQ(t.resultat, rrMiroir);
                EXPECT_EQ(traits(t), (std::vector<Trait>{{departs[i].x, departs[i].y, 400, 300}}));
                EXPECT_TRUE(miroirArrete(a, angles[j]));
            } else {
                EXPECT_EQ(t.resultat, rrSortie);
                const Point s = sorties[r / 90];
                EXPECT_EQ(traits(t), (std::vector<Trait>{{departs[i].x, departs[i].y, 400, 300},
                                                         {400, 300, s.x, s.y}}));
                EXPECT_FALSE(miroirArrete(a, angles[j]));
                EXPECT_EQ(angleReflechi(a, angles[j]), r);
            }
        }
    }
}

// The stop rule away from the axes, where it is not the plain face rule.
TEST(RegleMiroir, ArretHorsDesAxes) {
    struct Cas {
        int a, m;
        bool arrete;
    };
    const Cas cas[] = {
        {30, 31, true},    {30, 30, false},  {30, 209, true},   {30, 210, false},
        {135, 90, true},   {135, 135, true}, {135, 314, true},  {135, 315, false},
        {135, 85, false},  {200, 201, true}, {200, 19, true},   {200, 20, false},
        {200, 200, false}, {359, 178, true}, {359, 179, false}, {90, 269, true},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(miroirArrete(c.a, c.m), c.arrete) << "faisceau " << c.a << ", miroir " << c.m;
    }
}

// Two facing mirrors send the beam back and forth until the bound: the last segment ends at
// the centre of the mirror that would have made one reflection too many.
TEST(BorneReflexions, MiroirsFaceAFace) {
    Plateau p = avecMiroirs({miroir(100, 200, 90), miroir(400, 200, 270)});
    p.laser = {600, 400, 40, 40, true};
    p.cible = {700, 50, 40, 40, true};
    const TraceRayon t = p.tracer(200, 220, 0);
    EXPECT_EQ(t.resultat, rrMiroir);
    EXPECT_TRUE(t.borne);
    EXPECT_EQ(t.obstacleTouche, -1);
    ASSERT_EQ(t.nbSegments, MaxReflexions + 1);
    const std::vector<Trait> chemin = traits(t);
    EXPECT_EQ(chemin.front(), (Trait{200, 220, 420, 220}));
    for (std::size_t i = 1; i < chemin.size(); ++i) {
        const Trait attendu = i % 2 == 1 ? Trait{420, 220, 120, 220} : Trait{120, 220, 420, 220};
        ASSERT_EQ(chemin[i], attendu) << "segment " << i;
    }
}

// A staircase of mirrors, right then up, each reflection on a face: with MaxReflexions mirrors
// the beam goes through all of them and leaves the board; one mirror more reaches the bound.
Plateau escalier(int nbMiroirs) {
    constexpr int y0 = 3160;
    Plateau p;
    p.largeur = 3300;
    p.hauteur = 3300;
    p.laser = {3200, 0, 40, 40, true};
    p.cible = {0, 3250, 40, 40, true};
    for (int i = 0; i < nbMiroirs; ++i) {
        const int k = i / 2;
        const int cx = 160 + 60 * k;
        const int cy = i % 2 == 0 ? y0 - 60 * k : y0 - 60 * (k + 1);
        p.miroirs.push_back(miroir(cx - 20, cy - 20, i % 2 == 0 ? 225 : 45));
    }
    return p;
}

TEST(BorneReflexions, JusteSousLaBorne) {
    const TraceRayon t = escalier(MaxReflexions).tracer(100, 3160, 0);
    EXPECT_EQ(t.resultat, rrSortie);
    EXPECT_FALSE(t.borne);
    ASSERT_EQ(t.nbSegments, MaxReflexions + 1);
    EXPECT_EQ(traits(t).back(), (Trait{3100, 160, 3301, 160}));
}

TEST(BorneReflexions, UneReflexionDeTrop) {
    const TraceRayon t = escalier(MaxReflexions + 1).tracer(100, 3160, 0);
    EXPECT_EQ(t.resultat, rrMiroir);
    EXPECT_TRUE(t.borne);
    ASSERT_EQ(t.nbSegments, MaxReflexions + 1);
    EXPECT_EQ(traits(t).back(), (Trait{3100, 160, 3160, 160}));
}

// The caller keeps one TraceRayon and traces into it again and again.
TEST(TraceReutilisee, RienNeResteDeLaTracePrecedente) {
    Plateau p = avecMiroirs({miroir(100, 200, 90), miroir(400, 200, 270)});
    p.laser = {600, 400, 40, 40, true};
    p.cible = {700, 50, 40, 40, true};
    GeometriePlateau g;
    g.largeur = p.largeur;
    g.hauteur = p.hauteur;
    g.laser = p.laser;
    g.cible = p.cible;
    g.miroirs = p.miroirs.data();
    g.nbMiroirs = 2;
    const Boite obs[] = {obstacle(250, 205)};
    g.obstacles = obs;
    g.nbObstacles = 1;
    TraceRayon t;
    tracerRayon(g, 200, 220, 0, t);
    ASSERT_EQ(t.obstacleTouche, 0);

    g.nbObstacles = 0;
    tracerRayon(g, 200, 220, 0, t);
    ASSERT_TRUE(t.borne);
    EXPECT_EQ(t.obstacleTouche, -1);

    g.nbMiroirs = 0;
    tracerRayon(g, 200, 220, 0, t);
    EXPECT_FALSE(t.borne);
    EXPECT_EQ(t.resultat, rrSortie);
    EXPECT_EQ(traits(t), (std::vector<Trait>{{200, 220, 801, 220}}));
}

// A path over several mirrors, each reflection on a face: right, up, left, down into the target.
TEST(CheminReflechi, QuatreMiroirsJusquALaCible) {
    Plateau p = avecMiroirs(
        {miroir(500, 200, 225), miroir(500, 50, 315), miroir(200, 50, 45), miroir(200, 400, 135)});
    p.cible = {400, 400, 40, 40, true};
    const TraceRayon t = p.tracer(120, 220, 0);
    EXPECT_EQ(t.resultat, rrCible);
    EXPECT_EQ(traits(t), (std::vector<Trait>{{120, 220, 520, 220},
                                             {520, 220, 520, 70},
                                             {520, 70, 220, 70},
                                             {220, 70, 220, 420},
                                             {220, 420, 420, 420}}));
}

// The tracer written the plain recursive way: one call per reflection, the remaining tests
// of the reflecting step run once the call returns, segments drawn innermost first.
class TraceurRecursif {
public:
    explicit TraceurRecursif(const Plateau& p) : p_(p) {}

    TResultatRayon tracer(int x, int y, int angle, int reflexions = 0) {
        const double r = angle * std::numbers::pi / 180.0;
        const int kx = static_cast<int>(10000 * std::cos(r));
        const int ky = -static_cast<int>(10000 * std::sin(r));
        TResultatRayon resultat = rrSortie;
        Point q;
        for (int d = 1;; d += 5) {
            q = {x + d * kx / 10000, y + d * ky / 10000};
            bool fin = false;
            bool reflechi = false;
            bool apres = false; // a test after the mirror's matched
            const bool dehors = q.x > p_.largeur || q.x < 0 || q.y > p_.hauteur || q.y < 0;
            if (dehors) {
                resultat = rrSortie;
                fin = true;
            }
            if (d > 50) {
                for (const MiroirRayon& m : p_.miroirs) {
                    const Boite& b = m.boite;
                    if (b.visible && b.gauche <= q.x && q.x <= b.gauche + b.largeur &&
                        b.haut <= q.y && q.y <= b.haut + b.hauteur) {
                        const Point c{static_cast<int>(std::trunc(b.gauche + b.largeur / 2.0)),
                                      static_cast<int>(std::trunc(b.haut + b.hauteur / 2.0))};
                        if (miroirArrete(angle, m.angle)) {
                            resultat = rrMiroir;
                        } else if (reflexions == MaxReflexions) {
                            resultat = rrMiroir;
                            borne = true;
                        } else {
                            resultat =
                                tracer(c.x, c.y, (2 * m.angle - angle + 360) % 360, reflexions + 1);
                            reflechi = true;
                        }
                        q = c;
                        fin = true;
                        break;
                    }
                }
            }
            if (!dehors) {
                for (std::size_t i = 0; i < p_.obstacles.size(); ++i) {
                    const Boite& b = p_.obstacles[i];
                    if (b.visible && b.gauche <= q.x && q.x <= b.gauche + b.largeur &&
                        b.haut <= q.y && q.y <= b.haut + b.hauteur) {
                        resultat = rrObstacle;
                        obstacleTouche = static_cast<int>(i);
                        fin = true;
                        apres = true;
                        break;
                    }
                }
            }
            const Boite& l = p_.laser;
            if (d > 60 && l.gauche <= q.x && q.x <= l.gauche + l.largeur && l.haut <= q.y &&
                q.y <= l.haut + l.hauteur) {
                resultat = rrLaser;
                q = {l.gauche + l.largeur / 2, l.haut + l.hauteur / 2};
                fin = true;
                apres = true;
            }
            const Boite& c = p_.cible;
            if (c.gauche <= q.x && q.x < c.gauche + c.largeur && c.haut < q.y &&
                q.y < c.haut + c.hauteur) {
                resultat = rrCible;
                q = {c.gauche + c.largeur / 2, c.haut + c.hauteur / 2};
                fin = true;
                apres = true;
            }
            surcharges += reflechi && apres;
            if (fin) {
                break;
            }
        }
        dessines.push_back({x, y, q.x, q.y});
        return resultat;
    }

    std::vector<Trait> dessines; // in drawing order: the last segment of the path first
    int obstacleTouche = -1;
    bool borne = false;
    int surcharges = 0; // reflecting steps whose later tests matched

private:
    const Plateau& p_;
};

// A random board whose mirrors mostly lie along the beam's path, crowded with obstacles, with
// the target or an obstacle often over a mirror's centre (where the tests after a reflection
// come into play) and sometimes two facing mirrors that trap the beam.
struct PlateauAleatoire {
    Plateau plateau;
    Point depart;
    int angle = 0;
};

PlateauAleatoire plateauAleatoire(std::mt19937& alea) {
    auto entre = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(alea); };
    PlateauAleatoire r;
    Plateau& p = r.plateau;
    p.largeur = entre(200, 600);
    p.hauteur = entre(200, 600);
    auto boite = [&](int l, int h) {
        return Boite{entre(-20, p.largeur), entre(-20, p.hauteur), l, h, entre(0, 9) > 1};
    };
    auto miroirEn = [&](Point c, int angle) {
        return MiroirRayon{{c.x - 20, c.y - 20, 41, 41, entre(0, 9) > 0}, angle};
    };
    p.laser = boite(40, 40);
    p.cible = boite(entre(20, 60), entre(20, 60));
    r.depart = {p.laser.gauche + p.laser.largeur / 2, p.laser.haut + p.laser.hauteur / 2};
    r.angle = entre(0, 1) == 1 ? 90 * entre(0, 3) : 5 * entre(0, 71);

    if (entre(0, 9) == 0) {
        // Facing mirrors across the start point, which is then away from the emitter.
        r.depart = {p.largeur / 2, p.hauteur / 2};
        r.angle = 90 * entre(0, 3);
        const int e = entre(60, 150);
        const int ux = r.angle == 0 ? 1 : r.angle == 180 ? -1 : 0;
        const int uy = r.angle == 270 ? 1 : r.angle == 90 ? -1 : 0;
        p.miroirs.push_back(
            miroirEn({r.depart.x + e * ux, r.depart.y + e * uy}, (r.angle + 270) % 360));
        p.miroirs.push_back(
            miroirEn({r.depart.x - e * ux, r.depart.y - e * uy}, (r.angle + 90) % 360));
    }
    Point ici = r.depart;
    int a = r.angle;
    for (int i = entre(0, 8); i > 0; --i) {
        const int e = entre(50, 180);
        const double rad = a * std::numbers::pi / 180.0;
        ici = {ici.x + static_cast<int>(e * std::cos(rad)),
               ici.y - static_cast<int>(e * std::sin(rad))};
        const int m = 5 * entre(0, 71);
        p.miroirs.push_back(miroirEn(ici, m));
        a = miroirArrete(a, m) ? 5 * entre(0, 71) : angleReflechi(a, m);
    }
    for (int i = entre(0, 2); i > 0; --i) {
        p.miroirs.push_back({boite(41, 41), 5 * entre(0, 71)});
    }
    if (!p.miroirs.empty() && entre(0, 1) == 1) {
        const Boite& m = p.miroirs[static_cast<std::size_t>(entre(0, 9)) % p.miroirs.size()].boite;
        Boite& autour = entre(0, 1) == 1 ? p.cible : p.obstacles.emplace_back();
        autour = {m.gauche + entre(-10, 30), m.haut + entre(-10, 30), 30, 30, true};
    }
    for (int i = entre(0, 30); i > 0; --i) {
        p.obstacles.push_back(boite(30, 30));
    }
    return r;
}

TEST(TraceurIteratif, IdentiqueAuRecursifSurDesPlateauxAleatoires) {
    std::mt19937 alea(20240611);
    int reflexionsVues = 0;
    int surchargesVues = 0;
    int bornesVues = 0;
    for (int essai = 0; essai < 4000; ++essai) {
        const PlateauAleatoire cas = plateauAleatoire(alea);
        TraceurRecursif reference(cas.plateau);
        const TResultatRayon attendu = reference.tracer(cas.depart.x, cas.depart.y, cas.angle);
        const std::vector<Trait> chemin(reference.dessines.rbegin(), reference.dessines.rend());

        const TraceRayon t = cas.plateau.tracer(cas.depart.x, cas.depart.y, cas.angle);
        ASSERT_EQ(t.resultat, attendu) << "essai " << essai;
        ASSERT_EQ(traits(t), chemin) << "essai " << essai;
        ASSERT_EQ(t.obstacleTouche, reference.obstacleTouche) << "essai " << essai;
        ASSERT_EQ(t.borne, reference.borne) << "essai " << essai;
        reflexionsVues += t.nbSegments > 2;
        surchargesVues += reference.surcharges > 0;
        bornesVues += t.borne;
    }
    // The boards must really exercise long paths, the tests after a reflection and the bound.
    EXPECT_GT(reflexionsVues, 150);
    EXPECT_GT(surchargesVues, 50);
    EXPECT_GT(bornesVues, 30);
}

TEST(NomResultat, NomsDesIssues) {
    EXPECT_STREQ(nomResultat(rrSortie), "rrSortie");
    EXPECT_STREQ(nomResultat(rrLaser), "rrLaser");
    EXPECT_STREQ(nomResultat(rrObstacle), "rrObstacle");
    EXPECT_STREQ(nomResultat(rrMiroir), "rrMiroir");
    EXPECT_STREQ(nomResultat(rrCible), "rrCible");
}

} // namespace
} // namespace brivanto
