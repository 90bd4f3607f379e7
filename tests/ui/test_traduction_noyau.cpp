// The core's texts in the game's real English translation (brivanto_en.qm, as the build makes
// it): a verification, a level file's error and a solution come out English with their numbers
// in place, and French again once the application speaks French.

#include "core/JeuNiveaux.h"
#include "core/TempsSaisi.h"
#include "core/TexteSolution.h"
#include "core/Verification.h"
#include "platform/ApplicationBrivanto.h"
#include "platform/TraductionQt.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

namespace brivanto::test {
namespace {

// A level whose emitter has 8 s where its cheapest win needs 12: mirror 1 turned, obstacle 2
// blown up; mirror 3 sticks out of the board.
Verification verificationEssai(Niveau& niveau) {
    // These two times give the margins in the expected text: 8 - 12 = -4 s for the emitter, 30 -
    // 15 = 15 s for the level.
    niveau.emetteur.temps = 8;
    niveau.tpsNiveau = 30;
    Verification v;
    v.verdict = Verdict::TempsEmetteur;
    // Indices count from 0 and the texts from 1: index 2 comes out as "mirror 3". The target is
    // written without a number.
    v.horsPlateau = {{SortePiece::Miroir, 2}, {SortePiece::Cible, 0}};
    EtapeSolution etape;
    // The flag tells a mirror to be turned from one already at its angle: mirror 2 is listed as
    // "already in place" and stays out of the count of changes, which is 1.
    etape.miroirs = {{0, 45, true}, {1, 90, false}};
    // Kept in order of destruction, not sorted: the text must say obstacle 2, then obstacle 1.
    etape.obstaclesDetruits = {1, 0};
    etape.gagnante = true;
    etape.secondesRayon = 12;
    etape.secondesJoueur = 3;
    // Solvable although the verdict is a refusal: the report then adds the "With enough time"
    // part, with the stages.
    v.solution.resoluble = true;
    v.solution.etapes = {etape};
    v.solution.changements = 1;
    v.solution.secondesRayon = 12;
    // 12 s of beam plus the player's 3 s.
    v.solution.secondesNiveau = 15;
    return v;
}

// The text of the error `f` raises, as the error box shows it.
QString texteDeLErreur(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return texteErreur(e);
    }
    // Not fatal, so the function still returns; the empty text then fails the caller's comparison
    // as well, under the name of the case.
    ADD_FAILURE() << "aucune erreur";
    return {};
}

Octets octets(const std::string& texte) {
    return {texte.begin(), texte.end()};
}

// The text is held as a function, not a string, because it has to be produced again in whichever
// language the application speaks at the time of the call. The two expected texts are fixed.
struct Cas {
    const char* nom;
    std::function<QString()> texte;
    QString francais;
    QString anglais;
};

std::vector<Cas> cas() {
    return {
        {"vérification",
         [] {
             Niveau n;
             // Fills in the times of `n` as well, so it must run before the sentence is built from
             // both.
             const Verification v = verificationEssai(n);
             return traduire(phraseVerification(v, n));
         },
         QStringLiteral(
             "Hors du plateau de 800 x 600 : le miroir 3, la cible. Le joueur ne la verrait pas "
             "en entier.\n"
             "Ce niveau ne peut pas être gagné : le temps de l'émetteur ne suffit pas (il lui "
             "faut plus de 12 s, il en a 8).\n"
             "Avec assez de temps : 1 étape, 1 miroir à tourner.\n"
             "  Étape 1 : miroir 1 → 45°, miroir 2 → 90° (déjà en place) ; détruit l'obstacle 2 "
             "puis l'obstacle 1 ; atteint la cible ; rayon 12 s\n"
             "  Émetteur : 12 s de rayon, temps 8 s (marge -4 s)\n"
             "  Niveau : 12 s de rayon + 3 s de manœuvres = 15 s, temps 30 s (marge 15 s)\n"),
         QStringLiteral(
             "Off the 800 x 600 board: mirror 3, the target. The player would not see it whole.\n"
             "This level cannot be won: the emitter time is not enough (it needs more than 12 s, "
             "it has 8).\n"
             "With enough time: 1 stage, 1 mirror to turn.\n"
             "  Stage 1: mirror 1 → 45°, mirror 2 → 90° (already in place); destroys obstacle 2 "
             "then obstacle 1; reaches the target; beam 12 s\n"
             "  Emitter: 12 s of beam, time 8 s (margin -4 s)\n"
             "  Level: 12 s of beam + 3 s of moves = 15 s, time 30 s (margin 15 s)\n")},
        {"fichier de niveaux abîmé",
         [] {
             // A count of 2 and one byte of index: level 1's entry runs past the end.
             return texteDeLErreur([] { jeuDuContenu({2, 0}); });
         },
         QStringLiteral("Lecture au delà de la fin de fichier\nL'entrée d'index du niveau 1 "
                        "(octets 1 et 2) dépasse la fin du fichier (2 octets)."),
         QStringLiteral("Read past the end of the file\nThe index entry of level 1 (bytes 1 and "
                        "2) lies past the end of the file (2 bytes).")},
        {"texte de niveaux fautif",
         [] {
             return texteDeLErreur([] {
                 jeuDuContenu(octets("niveau 1\n  titre \"Essai\"\n  miroir gauche 1 haut 2\n"));
             });
         },
         QStringLiteral("Texte de niveaux invalide\nLigne 3 : il manque « angle » à un miroir"),
         QStringLiteral("Invalid level text\nLine 3: a mirror lacks “angle”")},
        {"solution sans miroir",
         [] {
             // One default stage and an untouched count of changes. Zero separates the two plural
             // rules: French keeps the singular, "0 miroir", where English takes the plural, "0
             // mirrors".
             ResultatSolveur r;
             r.etapes.resize(1);
             return traduire(phraseResumeSolution(r));
         },
         QStringLiteral("1 étape, 0 miroir à tourner"),
         QStringLiteral("1 stage, 0 mirrors to turn")},
        {"solution de deux miroirs",
         [] {
             ResultatSolveur r;
             r.etapes.resize(1);
             // Only the count is set, the stage's own list of mirrors being left alone: the
             // summary takes its number from here.
             r.changements = 2;
             return traduire(phraseResumeSolution(r));
         },
         QStringLiteral("1 étape, 2 miroirs à tourner"),
         QStringLiteral("1 stage, 2 mirrors to turn")},
        {"temps saisi", [] { return texteDeLErreur([] { tempsSaisi("abc"); }); },
         QStringLiteral("« abc » n'est pas une valeur entière correcte."),
         QStringLiteral("“abc” is not a valid whole number.")},
    };
}

// Back to French whatever a test left.
struct EnFrancaisALaFin {
    // The application object is shared by the tests of the process, so a failed ASSERT, which
    // leaves the test at once, would otherwise leave English on for the next ones.
    ~EnFrancaisALaFin() { ApplicationBrivanto::instance()->parler(Langue::Francais, {}); }
};

TEST(TraductionNoyau, LesTextesDuNoyauSuiventLaLangueDeLApplication) {
    ApplicationBrivanto* app = ApplicationBrivanto::instance();
    const EnFrancaisALaFin retour;
    // This first pass relies on the application speaking French when the test begins.
    for (const Cas& c : cas()) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(c.texte(), c.francais);
    }
    ASSERT_TRUE(app->parler(Langue::Anglais,
                            std::filesystem::path(BRIVANTO_DOSSIER_DONNEES) / "traductions"));
    // The same cases are produced afresh, so a text still in French here would mean the language
    // was not looked up at the time of the call.
    for (const Cas& c : cas()) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(c.texte(), c.anglais);
    }
    // Switched by hand, although `retour` would do it too, because the destructor runs too late
    // for the last pass to check that the English texts are gone.
    ASSERT_TRUE(app->parler(Langue::Francais, {}));
    for (const Cas& c : cas()) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(c.texte(), c.francais);
    }
}

} // namespace
} // namespace brivanto::test
