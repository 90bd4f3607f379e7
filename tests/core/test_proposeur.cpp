// The game's level proposer: for each difficulty, every seed gives a good level whose figure
// lies in the difficulty's range, the same from the same seed, with a title that fits the file
// and a password that leads back to it.

#include "core/Cp1252.h"
#include "core/Proposeur.h"
#include "core/QualiteNiveau.h"
#include "core/TexteUnNiveau.h"

#include "campagne.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <set>
#include <string>
#include <vector>

namespace brivanto {

// The difficulty by its word, in the tests' names and messages.
void PrintTo(DegreDifficulte degre, std::ostream* sortie) {
    *sortie << nomDegre(degre);
}

namespace {

constexpr std::array<DegreDifficulte, NombreDegres> Degres = {
    DegreDifficulte::Facile, DegreDifficulte::Moyen, DegreDifficulte::Difficile,
    DegreDifficulte::Expert};

std::string nomDuCas(const ::testing::TestParamInfo<DegreDifficulte>& info) {
    return nomDegre(info.param);
}

// Seeds 0 to `nombre` - 1 of a difficulty: each level judged on its own, the solver and the
// figure worked out again from the level alone.
void verifierPropositions(DegreDifficulte degre, uint32_t nombre) {
    const PlageDifficulte plage = plageDifficulte(degre);
    for (uint32_t graine = 0; graine < nombre; ++graine) {
        SCOPED_TRACE("graine " + std::to_string(graine));
        const Proposition p = proposer(degre, graine);
        const Niveau& n = p.niveau;
        const ResultatSolveur r = resoudre(n, {});
        const Difficulte d = mesurerDifficulte(n, {}, r);
        std::string defauts;
        for (const DefautNiveau f : defautsNiveau(n, r, d)) {
            defauts += std::string(texteDefaut(f)) + " ; ";
        }
        EXPECT_EQ(defauts, "") << texteDUnNiveau(n);
        EXPECT_TRUE(plage.contient(d.note)) << texteDifficulte(d);
        EXPECT_EQ(d.note, p.difficulte.note);
        EXPECT_EQ(r.changements, p.solution.changements);
        EXPECT_EQ(n.titre, titrePropose(degre, graine));
        EXPECT_EQ(n.motDePasse, motDePassePropose(degre, graine));
        // What the file holds comes back whole.
        EXPECT_EQ(niveauDuTexte(texteDUnNiveau(n)), n);
        if (graine % 16 == 0) {
            EXPECT_EQ(proposer(degre, graine).niveau, n) << "une autre fois";
        }
    }
}

class ProposeurParDegre : public ::testing::TestWithParam<DegreDifficulte> {};

TEST_P(ProposeurParDegre, ChaqueGraineDonneUnBonNiveauDansSaPlage) {
    verifierPropositions(GetParam(), 300);
}

INSTANTIATE_TEST_SUITE_P(Degres, ProposeurParDegre, ::testing::ValuesIn(Degres), nomDuCas);

// The ranges follow one another from the easiest to the hardest, and each holds the figures of
// the shipped group it stands for.
TEST(Proposeur, LesPlagesMontentAvecLaDifficulte) {
    for (int d = 1; d < NombreDegres; ++d) {
        const PlageDifficulte avant = plageDifficulte(static_cast<DegreDifficulte>(d - 1));
        const PlageDifficulte plage = plageDifficulte(static_cast<DegreDifficulte>(d));
        EXPECT_LT(avant.min, plage.min);
        EXPECT_LT(avant.max, plage.max);
        EXPECT_LE(plage.min, avant.max) << "no figure between two ranges";
    }
}

// A change to the proposer changes the levels its seeds give: these are the levels of this
// version, the same on every machine and with every standard library. Update them on purpose
// only.
TEST(Proposeur, LesMemesNiveauxSurToutesLesMachines) {
    const auto empreinte = [](const std::string& texte) {
        uint64_t h = 0xcbf29ce484222325; // FNV-1a
        for (const char c : texte) {
            h = (h ^ static_cast<unsigned char>(c)) * 0x100000001b3;
        }
        return h;
    };
    const std::vector<std::pair<DegreDifficulte, uint64_t>> attendues = {
        {DegreDifficulte::Facile, 13997512971149330137u},
        {DegreDifficulte::Moyen, 13321056256461338356u},
        {DegreDifficulte::Difficile, 8491670801896361665u},
        {DegreDifficulte::Expert, 12975603257545576388u},
    };
    for (const auto& [degre, attendue] : attendues) {
        const Niveau n = proposer(degre, 2026).niveau;
        EXPECT_EQ(empreinte(texteDUnNiveau(n)), attendue) << nomDegre(degre) << "\n"
                                                          << texteDUnNiveau(n);
    }
}

TEST(Proposeur, LesMotsDesDifficultes) {
    for (const DegreDifficulte d : Degres) {
        EXPECT_EQ(degreDuNom(nomDegre(d)), d);
    }
    for (const char* faux : {"", "Facile", "EXPERT", "facile ", "moyenne", "4"}) {
        EXPECT_EQ(degreDuNom(faux), std::nullopt) << faux;
    }
}

// ---------------------------------------------------------------------------------------------
// Titles and passwords

TEST(Proposeur, UnTitreFrancaisQuiTientDansLeFichier) {
    std::set<std::string> titres;
    for (const DegreDifficulte d : Degres) {
        for (uint32_t g = 0; g < 5000; ++g) {
            const std::string titre = titrePropose(d, g);
            ASSERT_FALSE(titre.empty());
            ASSERT_LE(titre.size(), static_cast<std::size_t>(LongueurTitre)) << titre;
            // Every word came through into Windows-1252: none lost a letter to '?'.
            ASSERT_EQ(titre.find('?'), std::string::npos) << cp1252VersUtf8(titre);
            titres.insert(titre);
        }
    }
    EXPECT_GE(titres.size(), 200u) << "too few titles for the seeds";
}

bool formeDeMotDePasse(const std::string& mot) {
    if (mot.size() != static_cast<std::size_t>(LongueurMotDePasse)) {
        return false;
    }
    for (std::size_t i = 0; i < mot.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(mot[i]);
        if (i < 6 ? !std::isupper(c) : !std::isdigit(c)) {
            return false;
        }
    }
    return true;
}

// The password says the difficulty and the seed, and nothing else: two proposed levels never
// share one, and the game finds the level back from it, typed in capitals or not.
TEST(Proposeur, LeMotDePasseRedonneLaDifficulteEtLaGraine) {
    std::set<uint32_t> graines = {65535, 65536, 0x7fffffff, UINT32_MAX - 1, UINT32_MAX};
    for (uint32_t g = 0; g < 20000; ++g) {
        graines.insert(g);
    }
    std::set<std::string> vus;
    for (const DegreDifficulte d : Degres) {
        for (const uint32_t g : graines) {
            const std::string mot = motDePassePropose(d, g);
            ASSERT_TRUE(formeDeMotDePasse(mot)) << mot;
            ASSERT_EQ(propositionDuMotDePasse(mot), (ReferenceProposition{d, g})) << mot;
            vus.insert(mot);
        }
    }
    EXPECT_EQ(vus.size(), Degres.size() * graines.size());

    std::string minuscules = motDePassePropose(DegreDifficulte::Moyen, 42);
    for (char& c : minuscules) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    EXPECT_EQ(propositionDuMotDePasse(minuscules),
              (ReferenceProposition{DegreDifficulte::Moyen, 42}));
}

TEST(Proposeur, UnAutreMotNeMeneANulNiveauPropose) {
    // Six letters and two digits beyond 34 bits; wrong lengths; a digit out of place.
    for (const char* mot :
         {"", "ZZZZZZ99", "ABCDEF1", "ABCDEF123", "ABCDE123", "ABCDEFG1", "ABC-EF12", "ÉBCDEF12"}) {
        EXPECT_EQ(propositionDuMotDePasse(mot), std::nullopt) << mot;
    }
    // Nor does any password of the shipped set.
    for (const Niveau& n : campagne()) {
        EXPECT_EQ(propositionDuMotDePasse(n.motDePasse), std::nullopt) << n.motDePasse;
    }
}

} // namespace
} // namespace brivanto
