// The game's command line: a level set, the editor, the language of one run, the help, and
// what it refuses.

#include "core/ArgumentsJeu.h"

#include <gtest/gtest.h>

namespace brivanto {
namespace {

// One command line and what it must give. With `erreur` set, the other expected fields are not
// compared.
struct CasArguments {
    std::vector<std::string> arguments;
    std::optional<std::filesystem::path> fichier;
    bool editeur = false;
    std::optional<Langue> langue;
    bool erreur = false;
};

TEST(ArgumentsJeu, LigneDeCommande) {
    const CasArguments cas[] = {
        {{}, std::nullopt, false, std::nullopt, false},
        {{"jeu.brivanto"}, "jeu.brivanto", false, std::nullopt, false},
        {{"--editeur", "jeu.niv"}, "jeu.niv", true, std::nullopt, false},
        {{"--langue", "en"}, std::nullopt, false, Langue::Anglais, false},
        {{"--langue=fr", "jeu.niv"}, "jeu.niv", false, Langue::Francais, false},
        {{"jeu.niv", "--langue", "en", "--editeur"}, "jeu.niv", true, Langue::Anglais, false},
        // After "--", a name that looks like an option is a file.
        {{"--", "--langue"}, "--langue", false, std::nullopt, false},
        {{"--langue"}, std::nullopt, false, std::nullopt, true},
        {{"--langue", "de"}, std::nullopt, false, std::nullopt, true},
        {{"--langue="}, std::nullopt, false, std::nullopt, true},
        {{"--langue", "EN"}, std::nullopt, false, std::nullopt, true},
        {{"--couleur"}, std::nullopt, false, std::nullopt, true},
        {{"a.niv", "b.niv"}, "a.niv", false, std::nullopt, true},
    };
    for (const CasArguments& c : cas) {
        std::string ligne;
        // The words joined again, so that a failure shows which row it comes from.
        for (const std::string& a : c.arguments)
            ligne += a + " ";
        const ArgumentsJeu a = analyserArguments(c.arguments);
        // An empty message means the line was accepted; a refused one needs some message, whatever
        // its wording.
        EXPECT_EQ(!a.erreur.empty(), c.erreur) << ligne << a.erreur;
        // What the parser had filled in before refusing is left open: for two files, the "a.niv"
        // of the row is not checked.
        if (c.erreur)
            continue;
        EXPECT_EQ(a.fichier, c.fichier) << ligne;
        EXPECT_EQ(a.editeur, c.editeur) << ligne;
        EXPECT_EQ(a.langue, c.langue) << ligne;
    }
}

// `--aide` is recognised after other options too, and the usage text must name each option as well
// as FICHIER, the word standing for the level set.
TEST(ArgumentsJeu, LAideDitLesOptions) {
    EXPECT_TRUE(analyserArguments({"--langue", "en", "--aide"}).aide);
    for (const char* option : {"--editeur", "--langue", "--aide", "FICHIER"})
        EXPECT_NE(usageJeu().find(option), std::string::npos) << option;
}

} // namespace
} // namespace brivanto
