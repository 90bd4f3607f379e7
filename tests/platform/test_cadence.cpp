// The window's one timer, planned: it sleeps until the beat that can change something, none
// while nothing can, and a beat that comes long after the last one, as planned, passes on all
// the time since. No test waits: the timer's own wait is read.

#include "platform/Cadence.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <gtest/gtest.h>
#include <limits>

namespace brivanto {
namespace {

struct CadencePlanifiee : ::testing::Test {
    Cadence cadence{50};
    int delai = 700;
    void SetUp() override {
        cadence.planifier([this] { return delai; });
        cadence.setEnabled(true);
    }
};

TEST_F(CadencePlanifiee, ElleDortJusquAuBattementUtile) {
    struct Cas {
        int delai;
        int attenduMin, attenduMax; // the timer's wait, ms
    };
    for (const Cas& c : {Cas{700, 600, 700}, Cas{0, 0, 0}, Cas{120, 20, 120}, Cas{-1, -1, -1}}) {
        SCOPED_TRACE(c.delai);
        delai = c.delai;
        cadence.replanifier();
        EXPECT_GE(cadence.delaiAvantBattement(), c.attenduMin);
        EXPECT_LE(cadence.delaiAvantBattement(), c.attenduMax);
        EXPECT_TRUE(cadence.Enabled()) << "nothing to beat for is not stopped";
    }
}

TEST_F(CadencePlanifiee, LaBoucleReplanifieAvantDeDormir) {
    delai = -1;
    cadence.replanifier();
    ASSERT_EQ(cadence.delaiAvantBattement(), -1);
    delai = 300;
    emit QAbstractEventDispatcher::instance()->aboutToBlock();
    EXPECT_GT(cadence.delaiAvantBattement(), 200);
}

TEST_F(CadencePlanifiee, ArreteeOuALaMainElleNeBatPas) {
    cadence.setManuelle(true);
    EXPECT_EQ(cadence.delaiAvantBattement(), -1);
    cadence.replanifier();
    EXPECT_EQ(cadence.delaiAvantBattement(), -1);
    cadence.setManuelle(false);
    EXPECT_GT(cadence.delaiAvantBattement(), 600);
    cadence.setEnabled(false);
    cadence.replanifier();
    EXPECT_EQ(cadence.delaiAvantBattement(), -1);
}

// A beat planned long after the last one passes on all the time up to it; only past its own
// time by more than an unplanned beat may be is it late, and cut.
TEST(Cadence, UnBattementPlanifieLoinPasseToutLeTempsJusquALui) {
    struct Cas {
        int echeance, plafond;
    };
    const int marge = Cadence::PasMaxMs - 50;
    for (const Cas& c :
         {Cas{700, 700 + marge}, Cas{50, Cadence::PasMaxMs}, Cas{0, Cadence::PasMaxMs},
          Cas{3000, 3000 + marge}, Cas{-1, std::numeric_limits<int>::max()}}) {
        SCOPED_TRACE(c.echeance);
        EXPECT_EQ(Cadence::plafondPas(c.echeance, 50), c.plafond);
    }
}

} // namespace
} // namespace brivanto
