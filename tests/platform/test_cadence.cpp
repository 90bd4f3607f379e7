// The window's clock and its one timer: the timer sleeps until the instant the mid-end names,
// none while nothing can change; the clock never goes back, whichever way it runs. No test
// waits: the timer's own wait is read.

#include "platform/Cadence.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <gtest/gtest.h>

namespace brivanto {
namespace {

struct CadencePlanifiee : ::testing::Test {
    Cadence cadence;
    Instant prochain = 700;
    void SetUp() override {
        cadence.planifier([this] { return prochain; });
    }
};

TEST_F(CadencePlanifiee, ElleDortJusquALInstantDit) {
    struct Cas {
        Instant prochain;
        int attenduMin, attenduMax; // the timer's wait, ms
    };
    cadence.passer(1000); // so that an instant already gone is one of the clock's
    const Instant t = cadence.maintenant();
    for (const Cas& c : {Cas{t + 700, 600, 700}, Cas{t, 0, 0}, Cas{t - 500, 0, 0},
                         Cas{t + 120, 20, 120}, Cas{-1, -1, -1}}) {
        SCOPED_TRACE(c.prochain - t);
        prochain = c.prochain;
        cadence.replanifier();
        EXPECT_GE(cadence.delaiAvantBattement(), c.attenduMin);
        EXPECT_LE(cadence.delaiAvantBattement(), c.attenduMax);
    }
}

TEST_F(CadencePlanifiee, LaBoucleReplanifieAvantDeDormir) {
    prochain = -1;
    cadence.replanifier();
    ASSERT_EQ(cadence.delaiAvantBattement(), -1);
    prochain = cadence.maintenant() + 300;
    emit QAbstractEventDispatcher::instance()->aboutToBlock();
    EXPECT_GT(cadence.delaiAvantBattement(), 200);
}

TEST_F(CadencePlanifiee, ALaMainElleNeBatPasEtSonHeureAttend) {
    cadence.setManuelle(true);
    EXPECT_EQ(cadence.delaiAvantBattement(), -1);
    const Instant avant = cadence.maintenant();
    cadence.passer(250);
    EXPECT_EQ(cadence.maintenant(), avant + 250) << "by hand, only what is passed counts";
    prochain = avant + 1000;
    cadence.replanifier();
    EXPECT_EQ(cadence.delaiAvantBattement(), -1);
    // Running again, the clock goes on from where it stood: it never goes back.
    cadence.setManuelle(false);
    EXPECT_GE(cadence.maintenant(), avant + 250);
    EXPECT_LT(cadence.maintenant(), avant + 250 + 200);
    EXPECT_GT(cadence.delaiAvantBattement(), 500);
}

} // namespace
} // namespace brivanto
