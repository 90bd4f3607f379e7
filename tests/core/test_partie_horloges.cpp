// The mid-end's clocks: every input first brings the level to its own instant, so no clock
// gains or loses time around an input, a switching of the emitter or a box; the table of what
// each box does; the pause; and any schedule of the same inputs and instants gives the same
// game to the millisecond, passed in one call, beat by beat, or as the planned timer beats.

#include "core/Partie.h"

#include "core/Alea.h"
#include "core/TableDialogues.h"

#include "fabrique_niveau.h"
#include "banc_frontal_nul.h"

#include <gtest/gtest.h>
#include <set>

namespace brivanto {
namespace {

using banc::FrontalNul;
using banc::non;
using banc::oui;

// Emitter at (100, 200) pointing right, a mirror at (600, 200) that lets the beam through at 0,
// and on the beam a brick at (200, 205); the target far above.
Niveau niveauAMur(uint8_t temps = 60, uint8_t tempsLaser = TempsIllimite) {
    return Fabrique(100, 200, 0, 600, 20)
        .miroir(600, 200, 0)
        .obstacle(200, 205, Destructible)
        .temps(temps, tempsLaser);
}

// Emitter and target only, the beam leaving the board.
Niveau niveauNu(uint8_t temps, uint8_t tempsLaser = TempsIllimite) {
    return Fabrique(100, 200, 0, 600, 20).miroir(600, 400, 0).temps(temps, tempsLaser);
}

struct Horloges : ::testing::Test {
    std::unique_ptr<FrontalNul> f;
    void demarrer(const Niveau& n, bool bruitages = false) {
        f = std::make_unique<FrontalNul>(std::vector<Niveau>{n, n}, bruitages);
        f->charger(1);
    }
    Partie& p() { return f->partie(); }
    const ModeleJeu& m() { return f->modele(); }
    // Passes time until the level's clock next shows one second less: how long that took.
    int jusquALaSecondeSuivante() {
        const int avant = m().tempsNiveauRestant();
        for (int ms = 1; ms <= 2000; ++ms) {
            f->passer(1);
            if (m().tempsNiveauRestant() != avant)
                return ms;
        }
        return -1;
    }
};

// An input comes at its own instant, wherever the last beat was: the emitter switched on
// 730 ms after the start is traced at the next redraw tick, the brick under the beam burns
// for two seconds exactly, and an emitter of 3 s holds its beam three whole seconds.
TEST_F(Horloges, UnAllumageEntreDeuxBattementsCommenceASonInstant) {
    for (const bool parBattements : {false, true}) {
        SCOPED_TRACE(parBattements);
        demarrer(niveauAMur(60, 3));
        const auto passer = [&](int ms) { return parBattements ? f->battre(ms) : f->passer(ms); };
        passer(730);
        f->cliquerEmetteur();
        passer(20);
        EXPECT_EQ(m().dernierTir(), rrObstacle) << "traced at the redraw tick of 750 ms";
        passer(1999);
        EXPECT_TRUE(m().plateau().obstacles[0].visible);
        passer(1);
        EXPECT_FALSE(m().plateau().obstacles[0].visible) << "two seconds after the trace";
        // The emitter's seconds run from its switching on: 1730, 2730, 3730 ms.
        passer(979);
        EXPECT_EQ(m().tempsEmetteur(), 1);
        passer(1);
        EXPECT_EQ(m().tempsEmetteur(), 0);
        EXPECT_EQ(f->vues.size(), 1u) << "told at the level's next second, 4000 ms";
        passer(270);
        EXPECT_EQ(f->vues.back().dialogue, Dialogue::Perdu);
        EXPECT_EQ(f->vues.back().instant, 4000);
    }
}

// The level clock is its own: no switching of the emitter moves it.
TEST_F(Horloges, AllumerEtEteindreNeToucheJamaisLHorlogeDuNiveau) {
    for (const int rythme : {600, 900, 999, 1000, 1001}) {
        SCOPED_TRACE(rythme);
        demarrer(niveauNu(8));
        while (f->vues.size() == 1 && f->t < 20'000) {
            f->passer(rythme);
            f->cliquerEmetteur();
            f->cliquerEmetteur();
        }
        ASSERT_EQ(f->vues.back().dialogue, Dialogue::Perdu);
        EXPECT_EQ(f->vues.back().instant, 8000);
    }
}

// Every box and dialog that stops the level clock starts it again with a whole second to its
// next tick; the help, which holds every clock, lets it go on from where it stood.
TEST_F(Horloges, ApresChaqueDialogueLaSecondeSuivanteEstEntiere) {
    struct Cas {
        const char* nom;
        Commande commande;
        int attendu; // ms from the closing to the next second
    };
    for (const Cas& c : {Cas{"nouvelle partie annulée", Commande::NouvellePartie, 1000},
                         Cas{"recommencer, non", Commande::Recommencer, 1000},
                         Cas{"ouvrir des niveaux, annulé", Commande::OuvrirJeu, 1000},
                         Cas{"niveau inédit, annulé", Commande::NiveauInedit, 1000},
                         Cas{"aide", Commande::Aide, 100}}) {
        SCOPED_TRACE(c.nom);
        demarrer(niveauNu(8));
        f->passer(900);
        f->sansRepondre([&] { return f->commande(c.commande); });
        f->sansRepondre([&] { return f->passer(3000); });
        EXPECT_EQ(m().tempsNiveauRestant(), 8) << "stood while the dialog was open";
        f->script = {non()};
        f->repondreALaRequete();
        EXPECT_EQ(jusquALaSecondeSuivante(), c.attendu);
    }
}

// Four such dialogs on a level of 8 seconds: it is lost after 8 seconds of play, each dialog's
// part of a second spared to the player, never taken from them.
TEST_F(Horloges, QuatreDialoguesNeVolentPasDeTempsAuJoueur) {
    demarrer(niveauNu(8));
    int jeu = 0;
    for (const Commande c : {Commande::NouvellePartie, Commande::Recommencer, Commande::OuvrirJeu,
                             Commande::NiveauInedit}) {
        f->passer(700);
        jeu += 700;
        f->commande(c);
        f->passer(0);
    }
    while (f->vues.back().dialogue != Dialogue::Perdu && jeu < 20'000) {
        f->passer(100);
        jeu += 100;
    }
    EXPECT_EQ(jeu, 8000 + 4 * 700);
}

TEST_F(Horloges, UnNiveauCommenceUneSecondeEntiereApresSonDebut) {
    // Effects off: no sound waited for, the first second a whole second after the load.
    demarrer(niveauNu(8));
    EXPECT_EQ(jusquALaSecondeSuivante(), 1000);
    // Effects on: the start sound holds the game; the second counts from its end.
    f = std::make_unique<FrontalNul>(std::vector<Niveau>{niveauNu(8)}, true);
    f->sansRepondre([&] { return f->charger(1); });
    f->sansRepondre([&] { return f->repondreALaRequete(); }); // its password screen
    ASSERT_TRUE(p().requete());
    EXPECT_EQ(p().requete()->dialogue, Dialogue::SonAttendu);
    EXPECT_EQ(p().requete()->son, Son::Debut);
    f->sansRepondre([&] { return f->passer(2500); });
    EXPECT_EQ(m().tempsNiveauRestant(), 8);
    f->repondreALaRequete();
    EXPECT_EQ(jusquALaSecondeSuivante(), 1000);
}

// Once the level is won, the emitter left on spends its time second by second, and the bar
// and the status line show that one figure.
TEST_F(Horloges, ApresUneVictoireLEmetteurContinueDeCompter) {
    Niveau n = Fabrique(100, 200, 0, 300, 20).miroir(300, 200, 0).temps(60, 12);
    demarrer(n);
    f->tourner(0, 225);
    f->cliquerEmetteur();
    f->script = {non()};
    f->passer(IntervalleDessinMs);
    ASSERT_EQ(f->vues.back().dialogue, Dialogue::NiveauSuivant);
    ASSERT_FALSE(m().horlogeEnMarche());
    f->passer(3000);
    EXPECT_EQ(m().tempsEmetteur(), 9);
    EXPECT_NE(enFrancais(p().ligneEtat()).find("émetteur : 9 s"), std::string::npos)
        << enFrancais(p().ligneEtat());
    EXPECT_NE(enFrancais(p().bulleTempsEmetteur()).find("9 s sur 12"), std::string::npos);
}

// The emitter spends its time while it is on, however briefly: five taps of 0.4 s are two
// seconds of beam.
TEST_F(Horloges, DesAllumagesBrefsDepensentLeTempsDeLEmetteur) {
    demarrer(niveauNu(TempsIllimite, 3));
    for (int tape = 0; tape < 5; ++tape) {
        f->cliquerEmetteur();
        f->passer(400);
        f->cliquerEmetteur();
        f->passer(250);
    }
    EXPECT_EQ(m().tempsEmetteur(), 1);
}

// --- The pause ------------------------------------------------------------------------------

TEST_F(Horloges, LaPauseArreteToutEtRepartOuToutEtait) {
    demarrer(niveauAMur(30, 10));
    f->cliquerEmetteur();
    f->passer(IntervalleDessinMs + 650); // 0.7 s into the level, the brick at 7 steps of 20
    ASSERT_EQ(m().compteur(0), PasExplosion - 6);
    f->commande(Commande::Pause);
    EXPECT_TRUE(p().enPause());
    EXPECT_EQ(p().prochainChangement(), -1);
    f->passer(60'000);
    EXPECT_EQ(m().tempsNiveauRestant(), 30);
    EXPECT_EQ(m().tempsEmetteur(), 10);
    EXPECT_EQ(m().compteur(0), PasExplosion - 6);
    // Nothing on the board answers, no hint is given, and the board is hidden.
    EXPECT_FALSE(p().disponible(Commande::Indice));
    EXPECT_EQ(f->cliquerEmetteur().refus, Refus::Indisponible);
    EXPECT_EQ(f->touche(Touche::Suivant).refus, Refus::Indisponible);
    // The help opened and closed during the pause leaves every clock as it stood.
    f->commande(Commande::Aide);
    EXPECT_TRUE(p().enPause());
    f->commande(Commande::Pause);
    EXPECT_FALSE(p().enPause());
    EXPECT_EQ(jusquALaSecondeSuivante(), 300) << "the level's second goes on where it stood";
}

TEST_F(Horloges, UnNiveauChargeFinitLaPause) {
    demarrer(niveauNu(30));
    f->commande(Commande::Pause);
    f->script = {oui()};
    f->commande(Commande::Recommencer);
    EXPECT_FALSE(p().enPause());
    EXPECT_TRUE(m().horlogeEnMarche());
    EXPECT_EQ(jusquALaSecondeSuivante(), 1000);
}

// --- The table ------------------------------------------------------------------------------

TEST(TableDialogues, ChaqueDialogueASaLigne) {
    // The dialogs that stop the level clock put it back as it was; the others leave it alone.
    std::vector<Dialogue> suspendus;
    for (int d = 0; d <= static_cast<int>(Dialogue::SonAttendu); ++d) {
        const EffetDialogue& e = effetDialogue(static_cast<Dialogue>(d));
        if (e.horloge == EffetDialogue::Horloge::Suspendue)
            suspendus.push_back(static_cast<Dialogue>(d));
        EXPECT_FALSE(e.rallumeEmetteur && !e.eteintEmetteur) << d;
    }
    EXPECT_EQ(suspendus, (std::vector<Dialogue>{Dialogue::NouvellePartie, Dialogue::NiveauInedit,
                                                Dialogue::OuvrirJeu, Dialogue::Recommencer}));
    EXPECT_TRUE(effetDialogue(Dialogue::SonAttendu).toutSArrete);
    EXPECT_TRUE(effetDialogue(Dialogue::Aide).toutSArrete);
    EXPECT_FALSE(effetDialogue(Dialogue::Perdu).toutSArrete) << "the emitter runs on behind";
    EXPECT_TRUE(effetDialogue(Dialogue::Quitter).rallumeEmetteur);
}

// --- Any schedule, the same game -------------------------------------------------------------

// What a game shows at one instant, to the millisecond of its clocks.
struct Photo {
    Instant t;
    int tempsNiveau, tempsEmetteur;
    bool actif, horloge, pause;
    std::vector<int> compteurs, angles;
    std::vector<bool> obstacles;
    int dernierTir, numero;
    std::optional<Dialogue> requete;
    Instant instantRequete;
    int vues;
    bool operator==(const Photo&) const = default;
};

Photo photo(FrontalNul& f) {
    const ModeleJeu& m = f.modele();
    Photo ph{f.t,
             m.tempsNiveauRestant(),
             m.tempsEmetteur(),
             m.actif(),
             m.horlogeEnMarche(),
             f.partie().enPause(),
             {},
             m.anglesActuels(),
             {},
             m.dernierTir(),
             f.partie().session().numNiveau(),
             std::nullopt,
             0,
             static_cast<int>(f.vues.size())};
    for (int i = 0; i < m.plateau().nbObstacles; ++i) {
        ph.compteurs.push_back(m.compteur(i));
        ph.obstacles.push_back(m.plateau().obstacles[static_cast<std::size_t>(i)].visible);
    }
    if (const std::optional<Requete>& r = f.partie().requete()) {
        ph.requete = r->dialogue;
        ph.instantRequete = r->instant;
    }
    return ph;
}

enum class Geste : uint8_t {
    Emetteur,
    Gauche,
    Droite,
    Roue,
    Viser, // the first mirror turned towards the target, five degrees at a time
    Aide,
    Nouvelle,
    Recommencer,
    Pause,
};

struct Evenement {
    Instant t;
    Geste geste;
};

// A level with two mirrors, two bricks and a steel block, where the beam can win, break the
// emitter, blow up bricks or leave the board; short clocks, so that losses come too.
Niveau niveauMele(uint8_t temps, uint8_t tempsLaser) {
    return Fabrique(100, 200, 0, 300, 20)
        .miroir(300, 200, 0)
        .miroir(500, 400, 45)
        .obstacle(200, 205, Destructible)
        .obstacle(305, 100, Destructible)
        .obstacle(650, 205, Indestructible)
        .temps(temps, tempsLaser);
}

// Plays `programme` on a fresh game: the requests open at an event's instant are answered
// first (No, cancelled, closed), then the event; between events time passes the way `mode`
// says. A photo after each event and at the end.
enum class Mode { UnAppel, BattementsReguliers, BattementsPlanifies };

struct Deroulement {
    std::vector<Photo> photos;
    std::vector<Dialogue> dialogues; // every request answered, in order
    bool operator==(const Deroulement&) const = default;
};

Deroulement jouer(const Niveau& n, const std::vector<Evenement>& programme, Mode mode,
                  uint32_t graine) {
    FrontalNul f({n, n});
    f.repondreAussitot = false;
    f.charger(1);
    Alea alea(graine);
    std::vector<Photo> photos;
    const auto allerA = [&](Instant cible) {
        if (mode == Mode::UnAppel) {
            f.passer(static_cast<int>(cible - f.t));
            return;
        }
        while (f.t < cible) {
            Instant pas = cible;
            if (mode == Mode::BattementsReguliers)
                pas = std::min(cible, f.t + 1 + alea.entre(0, 120));
            else if (const Instant prochain = f.partie().prochainChangement();
                     prochain >= 0 && prochain < cible)
                pas = std::max(f.t + 1, prochain);
            f.passer(static_cast<int>(pas - f.t));
        }
    };
    for (const Evenement& ev : programme) {
        allerA(ev.t);
        while (f.partie().requete())
            f.repondreALaRequete();
        switch (ev.geste) {
        case Geste::Emetteur:
            f.cliquerEmetteur();
            break;
        case Geste::Gauche:
            f.touche(Touche::Suivant);
            f.touche(Touche::Gauche);
            break;
        case Geste::Droite:
            f.touche(Touche::Droite, true);
            break;
        case Geste::Roue:
            f.suivre(f.partie().roue(f.t, 1, 3));
            break;
        case Geste::Viser:
            f.tourner(0, 225);
            break;
        case Geste::Aide:
            f.commande(Commande::Aide);
            break;
        case Geste::Nouvelle:
            f.commande(Commande::NouvellePartie);
            break;
        case Geste::Recommencer:
            f.commande(Commande::Recommencer);
            break;
        case Geste::Pause:
            f.commande(Commande::Pause);
            break;
        }
        photos.push_back(photo(f));
    }
    return {photos, f.dialogues()};
}

TEST(PartieHoraire, ToutProgrammeDonneLeMemeJeuQuelleQueSoitLaCadence) {
    std::set<Dialogue> vus;
    bool briques = false;
    for (uint32_t graine = 1; graine <= 150; ++graine) {
        SCOPED_TRACE(graine);
        Alea alea(graine);
        const Niveau n = niveauMele(static_cast<uint8_t>(alea.entre(3, 20)),
                                    alea.entre(0, 3) == 0 ? TempsIllimite
                                                          : static_cast<uint8_t>(alea.entre(1, 9)));
        std::vector<Evenement> programme;
        Instant t = 0;
        const int nombre = alea.entre(10, 60);
        for (int i = 0; i < nombre; ++i) {
            t += alea.entre(0, 1500);
            programme.push_back({t, static_cast<Geste>(alea.entre(0, 8))});
        }
        const Deroulement unAppel = jouer(n, programme, Mode::UnAppel, graine);
        ASSERT_EQ(jouer(n, programme, Mode::BattementsReguliers, graine), unAppel);
        ASSERT_EQ(jouer(n, programme, Mode::BattementsPlanifies, graine), unAppel);
        vus.insert(unAppel.dialogues.begin(), unAppel.dialogues.end());
        for (const Photo& ph : unAppel.photos)
            briques |= ph.obstacles.size() == 3 && !ph.obstacles[0];
    }
    // The programmes met what matters: wins, losses, the breaking emitter, blown bricks.
    for (const Dialogue d : {Dialogue::NiveauSuivant, Dialogue::Perdu, Dialogue::Recommencer,
                             Dialogue::NouvellePartie})
        EXPECT_TRUE(vus.count(d)) << static_cast<int>(d);
    EXPECT_TRUE(briques);
}

// --- What the mid-end refuses ---------------------------------------------------------------

TEST_F(Horloges, UneEntreeQuiNeSAppliquePasEstRefuseeEtNeChangeRien) {
    demarrer(niveauAMur(30));
    f->cliquerEmetteur();
    f->passer(500);
    const Photo avant = photo(*f);
    struct Cas {
        const char* nom;
        std::function<Evenements()> entree;
        Refus refus;
    };
    const Instant t = f->t;
    const Cas cas[] = {
        {"un instant passé", [&] { return p().avancer(t - 1); }, Refus::TempsRecule},
        {"un clic à un instant passé",
         [&] {
             return p().cliquer(t - 1, {SortePiece::Emetteur, 0});
         },
         Refus::TempsRecule},
        {"un miroir qui n'existe pas", [&] { return p().tournerMiroir(t, 7, 45); },
         Refus::PieceAbsente},
        {"un appui sur un obstacle d'un autre niveau",
         [&] {
             return p().appuyer(t, Bouton::Gauche, RefPiece{SortePiece::Obstacle, 40});
         },
         Refus::PieceAbsente},
        {"la roue sur un miroir absent", [&] { return p().roue(t, -1, 1); }, Refus::PieceAbsente},
        {"une réponse sans question", [&] { return p().repondre(t, true); }, Refus::SansRequete},
        {"un niveau choisi sans la liste", [&] { return p().choisirNiveau(t, 2); },
         Refus::SansRequete},
        {"Échap hors d'un essai", [&] { return p().touche(t, Touche::Echap, false); },
         Refus::Indisponible},
        {"garder un niveau qui n'est pas inédit",
         [&] { return p().commande(t, Commande::GarderInedit); }, Refus::Indisponible},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(c.entree().refus, c.refus);
        EXPECT_EQ(photo(*f), avant);
    }
    // A destroyed brick is no longer on the board.
    f->passer(2000);
    EXPECT_EQ(p().appuyer(f->t, Bouton::Gauche, RefPiece{SortePiece::Obstacle, 0}).refus,
              Refus::PieceAbsente);
}

TEST(PartieRefus, SansNiveauNiPendantLEcranDuMotDePasse) {
    FrontalNul f({niveauNu(30)});
    EXPECT_EQ(f.commande(Commande::Indice).refus, Refus::Indisponible) << "no level yet";
    EXPECT_EQ(f.commande(Commande::Pause).refus, Refus::Indisponible);
    EXPECT_EQ(f.touche(Touche::Suivant).refus, Refus::Indisponible);
    f.sansRepondre([&] { return f.charger(1); });
    ASSERT_TRUE(f.partie().requete());
    ASSERT_EQ(f.partie().requete()->dialogue, Dialogue::EcranNiveau);
    EXPECT_EQ(f.partie().commande(f.t, Commande::Pause).refus, Refus::Indisponible);
    EXPECT_EQ(f.partie().commande(f.t, Commande::NouvellePartie).refus, Refus::Indisponible);
    EXPECT_EQ(f.partie().chargerNiveau(f.t, 1).refus, Refus::Indisponible);
    EXPECT_FALSE(f.partie().enPause());
}

} // namespace
} // namespace brivanto
