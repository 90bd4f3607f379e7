// The one rule for damaged level files: whatever reads or rewrites a level file judges it with
// the same check and refuses it with the same error, and every file it accepts reads, rewrites
// and goes through text and back.

#include "core/FichierNiveaux.h"
#include "core/TexteNiveaux.h"
#include "donnees/exemple_niveaux.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace brivanto {
namespace {

using banc::niveauExemple;
using banc::niveauVide;
using banc::octetsDeuxNiveaux;
using banc::octetsExemple;
using banc::placer;
using Sorte = ErreurNiveaux::Sorte;

// Takes the bytes by value, so `changer` edits a private copy and each row of the tables starts
// again from a fresh sample file.
Octets modifie(Octets f, const std::function<void(Octets&)>& changer) {
    changer(f);
    return f;
}

// `sorte` and `mot` together tie a refusal to the intended damage: a file refused for another
// reason fails its case.
struct CasAbime {
    const char* nom;
    Octets fichier;
    Sorte sorte;
    const char* mot; // part of the detail
};

// A count raised to 200 stretches the index to 1 + 2 × 200 = 401 bytes. Level 1, at 511, still
// lies past it, so level 2 is the first at fault: its entry now reads position 0.
std::vector<CasAbime> fichiersAbimes() {
    return {
        {"vide", {}, Sorte::FinDeFichier, "vide"},
        {"entreeHorsDuFichier", {1, 0x01}, Sorte::FinDeFichier, "entrée d'index du niveau 1"},
        {"enregistrementCoupe", modifie(octetsExemple(), [](Octets& f) { f.pop_back(); }),
         Sorte::FinDeFichier, "s'arrête à la fin du fichier"},
        {"compteTropGrand", modifie(octetsExemple(), [](Octets& f) { f[0] = 200; }),
         Sorte::NiveauInvalide, "niveau 2 commence à la position 0, dans l'index"},
        {"dansLIndex",
         modifie(octetsExemple(),
                 [](Octets& f) {
                     // Entries are two bytes, high byte first: 0, 2 gives position 2, inside the
                     // three bytes that the count and one entry take up.
                     f[1] = 0;
                     f[2] = 2;
                 }),
         Sorte::NiveauInvalide, "dans l'index"},
        {"onzeMiroirs", modifie(octetsExemple(), [](Octets& f) { f[511 + 29] = 11; }),
         Sorte::NiveauInvalide, "11 miroirs"},
        {"unEnregistrementPourDeux",
         modifie(octetsDeuxNiveaux(),
                 [](Octets& f) {
                     // 0x01FF is 511, the position level 1 already has.
                     f[3] = 1;
                     f[4] = 0xFF;
                 }),
         Sorte::NiveauInvalide, "niveaux 1 et 2 désignent le même enregistrement"},
        {"chevauchement",
         modifie(octetsExemple(),
                 [](Octets& f) {
                     // Over the last two bytes of level 1, which still reads.
                     placer(f, 2, 556, encoderNiveau(niveauVide()));
                     // Counts level 2 in, so that its entry is judged against level 1.
                     f[0] = 2;
                 }),
         Sorte::NiveauInvalide, "niveaux 1 et 2 se chevauchent"},
        {"tropLong", modifie(octetsExemple(), [](Octets& f) { f.resize(TailleMaxFichier + 1); }),
         Sorte::TropGrand, "66128 octets"},
    };
}

// GoogleTest finds this by the argument's type; without it a failing case would be shown as the
// raw bytes of the struct.
void PrintTo(const CasAbime& cas, std::ostream* sortie) {
    *sortie << cas.nom;
}

class FichierAbime : public testing::TestWithParam<CasAbime> {};

// The text of the error `action` throws; fails unless it is an ErreurNiveaux.
std::string erreur(const std::function<void()>& action) {
    try {
        action();
    } catch (const ErreurNiveaux& e) {
        return e.what();
    }
    // ADD_FAILURE lets the function go on to return a string; FAIL would not compile here, since
    // it returns nothing.
    ADD_FAILURE() << "aucune ErreurNiveaux levée";
    return {};
}

// verifierFichier sets the expected message, then each reader and writer must throw that same
// text. The whole file is judged even when only level 1 is asked for: in "chevauchement" level 1
// still reads, yet lireNiveau(f, 1) must refuse.
TEST_P(FichierAbime, ToutLecteurEtToutEcrivainLeRefuseDeLaMemeFacon) {
    const CasAbime& cas = GetParam();
    // A copy the writers may change, compared at the end with the untouched case.
    Octets f = cas.fichier;
    std::string attendu;
    try {
        verifierFichier(f);
        // FAIL returns from the test, so nothing below runs without an expected message.
        FAIL() << "fichier accepté";
    } catch (const ErreurNiveaux& e) {
        EXPECT_EQ(e.sorte(), cas.sorte) << e.what();
        EXPECT_NE(e.detail().find(cas.mot), std::string::npos) << e.what();
        attendu = e.what();
    }
    EXPECT_EQ(erreur([&] { lireNiveau(f, 1); }), attendu);
    std::vector<EnTeteNiveau> entetes;
    EXPECT_EQ(erreur([&] { lireEnTetes(f, entetes); }), attendu);
    EXPECT_TRUE(entetes.empty()) << "rien n'est lu d'un fichier abîmé";
    EXPECT_EQ(erreur([&] { exporterTexte(f); }), attendu);
    EXPECT_EQ(erreur([&] { ecrireNiveau(f, 1, niveauExemple(), 1); }), attendu);
    EXPECT_EQ(erreur([&] { ajouterNiveau(f); }), attendu);
    EXPECT_EQ(f, cas.fichier) << "rien n'est écrit";
}

// `nom` becomes part of the test name: keep it unique in its table and made of ASCII letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Cas, FichierAbime, testing::ValuesIn(fichiersAbimes()),
                         [](const auto& info) { return std::string(info.param.nom); });

// Files at the edges of the rule, all sound.
struct CasSain {
    const char* nom;
    Octets fichier;
};

// Keep the fullest file last: LeFichierLePlusLongSeLitEtUnOctetDePlusLeRend takes it with back().
std::vector<CasSain> fichiersSains() {
    Niveau plein = niveauExemple();
    plein.miroirs.assign(MaxMiroirs, {65535, 65535, 71});
    plein.obstacles.assign(MaxObstacles, {12345, 54321, 255});
    return {
        {"exemple", octetsExemple()},
        {"deuxNiveaux", octetsDeuxNiveaux()},
        {"enregistrementsEnDesordre", modifie(Octets{2},
                                              [](Octets& f) {
                                                  // Level 1 lies after level 2, with a gap between:
                                                  // records need not follow the order of the index.
                                                  placer(f, 1, 600, encoderNiveau(niveauExemple()));
                                                  placer(f, 2, 511, encoderNiveau(niveauVide()));
                                              })},
        {"niveauJusteApresLIndex",
         modifie(Octets{1}, [](Octets& f) { placer(f, 1, 3, encoderNiveau(niveauVide())); })},
        {"entreeReserveeEtAnciensOctets", modifie(octetsDeuxNiveaux(),
                                                  [](Octets& f) {
                                                      // Level 2's entry and record stay in the file but
                                                      // are no longer counted, so they must survive as
                                                      // plain bytes.
                                                      f[0] = 1;
                                                      f.resize(700, 0xAA);
                                                  })},
        {"dernierEnregistrementPossible", modifie(octetsExemple(),
                                                  [&](Octets& f) {
                                                      // Only the start of a record is bound by
                                                      // LimitePositions; this one runs on past it, up to
                                                      // TailleMaxFichier.
                                                      placer(f, 2, LimitePositions - 1,
                                                             encoderNiveau(plein));
                                                      f[0] = 2;
                                                  })},
    };
}

void PrintTo(const CasSain& cas, std::ostream* sortie) {
    *sortie << cas.nom;
}

class FichierSain : public testing::TestWithParam<CasSain> {};

TEST_P(FichierSain, SeLitSeReecritEtFaitLAllerRetourEnTexte) {
    const Octets& f = GetParam().fichier;
    ASSERT_NO_THROW(verifierFichier(f));
    const int nombre = nombreNiveaux(f);
    std::vector<EnTeteNiveau> entetes;
    lireEnTetes(f, entetes);
    EXPECT_EQ(entetes.size(), static_cast<size_t>(nombre));
    for (int k = 1; k <= nombre; ++k) {
        const Niveau n = lireNiveau(f, k);
        // A fresh copy for each level, so a byte moved by one rewrite can't be hidden by another.
        Octets reecrit = f;
        ecrireNiveau(reecrit, k, n, static_cast<uint8_t>(nombre));
        EXPECT_EQ(reecrit, f) << "niveau " << k << " réécrit tel quel";
    }
    // Equality of all the bytes means the text also carries positions, gaps and uncounted bytes,
    // not just the levels.
    EXPECT_EQ(importerTexte(exporterTexte(f)), f);
}

INSTANTIATE_TEST_SUITE_P(Cas, FichierSain, testing::ValuesIn(fichiersSains()),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST(FichierSain, LeFichierLePlusLongSeLitEtUnOctetDePlusLeRend) {
    const Octets f = fichiersSains().back().fichier;
    // The "tropLong" case, one byte over, reports 66128 bytes, so the limit is 66127.
    EXPECT_EQ(f.size(), TailleMaxFichier);
    Octets plus = f;
    plus.push_back(0);
    EXPECT_THROW(verifierFichier(plus), ErreurNiveaux);
}

TEST(FichierSain, UnFichierSansNiveauSOuvreMaisNeSExportePas) {
    // One byte, a count of zero; with no byte at all the file is refused, as in "vide".
    const Octets f = {0};
    EXPECT_NO_THROW(verifierFichier(f));
    try {
        exporterTexte(f);
        FAIL();
    } catch (const ErreurNiveaux& e) {
        EXPECT_EQ(e.sorte(), Sorte::AucunNiveau);
    }
}

TEST(FichierSain, UnNiveauAuDelaDuCompteNeSeLitPas) {
    Octets f = octetsExemple();
    // Adding alone does not make level 2 readable: here no ecrireNiveau follows to be given the
    // new count.
    ajouterNiveau(f);
    EXPECT_THROW(lireNiveau(f, 2), ErreurNiveaux);
}

} // namespace
} // namespace brivanto
