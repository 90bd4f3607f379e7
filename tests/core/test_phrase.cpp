// Phrases: a French source filled in French, or through a translator that changes the words,
// their order and the plural rule.
#include "core/ErreurPhrase.h"
#include "core/Phrase.h"

#include <gtest/gtest.h>
#include <map>
#include <utility>

using namespace brivanto;

namespace {

constexpr const char* Ctx = "Essai";

// English of a few sources, with the English plural (singular for 1 alone); every other
// source stays as written, as Qt's translator does.
class AnglaisEssai : public Traducteur {
public:
    std::string traduire(const char* contexte, const char* source) const override {
        const auto it = mots_.find({contexte, source});
        return it == mots_.end() ? source : it->second;
    }
    bool singulier(long long n) const override { return n == 1; }

private:
    std::map<std::pair<std::string, std::string>, std::string> mots_ = {
        {{Ctx, "le miroir %1"}, "mirror %1"},
        {{Ctx, "%1 étape"}, "%1 stage"},
        {{Ctx, "%1 étapes"}, "%1 stages"},
        // The order of the placeholders changes.
        {{Ctx, "il faut %1 s, il en a %2"}, "it has %2, it takes %1 s"},
        {{Ctx, "Hors du plateau : %1."}, "Off the board: %1."},
        {{Ctx, " ; "}, "; "},
        // The same source in another context is another text.
        {{"Autre", "le miroir %1"}, "the other mirror %1"},
    };
};

struct Cas {
    const char* nom;
    Phrase phrase;
    std::string francais;
    std::string anglais;
};

std::vector<Cas> cas() {
    const Phrase miroir3(Ctx, PHRASE("Essai", "le miroir %1"), 3);
    return {
        {"sans argument", Phrase(Ctx, PHRASE("Essai", "la cible")), "la cible", "la cible"},
        {"donnée telle quelle", Phrase::donnee("niveaux.dat %1"), "niveaux.dat %1",
         "niveaux.dat %1"},
        {"nombre", miroir3, "le miroir 3", "mirror 3"},
        {"contexte distinct", Phrase("Autre", PHRASE("Autre", "le miroir %1"), 3), "le miroir 3",
         "the other mirror 3"},
        {"ordre changé", Phrase(Ctx, PHRASE("Essai", "il faut %1 s, il en a %2"), 12, 8),
         "il faut 12 s, il en a 8", "it has 8, it takes 12 s"},
        {"phrase imbriquée", Phrase(Ctx, PHRASE("Essai", "Hors du plateau : %1."), miroir3),
         "Hors du plateau : le miroir 3.", "Off the board: mirror 3."},
        // A placeholder written in an argument is not filled again; one without its argument
        // stays; %0 and a lone % are no placeholders.
        {"argument contenant %2",
         Phrase(Ctx, PHRASE("Essai", "%1 et %2 puis %3, %0 à 100 %"), std::string("%2"), 7),
         "%2 et 7 puis %3, %0 à 100 %", "%2 et 7 puis %3, %0 à 100 %"},
        {"chiffre après un argument", Phrase(Ctx, PHRASE("Essai", "%12"), 5), "52", "52"},
        {"pluriel 0", Phrase::pluriel(Ctx, "%1 étape", "%1 étapes", 0), "0 étape", "0 stages"},
        {"pluriel 1", Phrase::pluriel(Ctx, "%1 étape", "%1 étapes", 1), "1 étape", "1 stage"},
        {"pluriel 2", Phrase::pluriel(Ctx, "%1 étape", "%1 étapes", 2), "2 étapes", "2 stages"},
        {"pluriel et arguments suivants",
         Phrase::pluriel(Ctx, PHRASE("Essai", "%1 miroir sur %2"),
                         PHRASE("Essai", "%1 miroirs sur %2"), 4, 10),
         "4 miroirs sur 10", "4 miroirs sur 10"},
        {"jointure traduite",
         Phrase::joindre({miroir3, Phrase(Ctx, PHRASE("Essai", "la cible"))},
                         Phrase(Ctx, PHRASE("Essai", " ; "))),
         "le miroir 3 ; la cible", "mirror 3; la cible"},
        {"jointure d'une seule partie",
         Phrase::joindre({miroir3}, Phrase(Ctx, PHRASE("Essai", " ; "))), "le miroir 3",
         "mirror 3"},
        {"lignes", Phrase::lignes({miroir3, Phrase::pluriel(Ctx, "%1 étape", "%1 étapes", 1)}),
         "le miroir 3\n1 étape", "mirror 3\n1 stage"},
        {"lignes finies par un saut", Phrase::lignes({miroir3, Phrase::donnee("")}),
         "le miroir 3\n", "mirror 3\n"},
        {"rien", Phrase(), "", ""},
    };
}

} // namespace

TEST(Phrase, RendueEnFrancaisEtParUnTraducteur) {
    const AnglaisEssai anglais;
    for (const Cas& c : cas()) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(enFrancais(c.phrase), c.francais);
        EXPECT_EQ(rendre(c.phrase, anglais), c.anglais);
    }
}

TEST(Phrase, VideSeulementQuandElleNeRendRienDansAucuneLangue) {
    EXPECT_TRUE(Phrase().vide());
    EXPECT_TRUE(Phrase::donnee("").vide());
    EXPECT_TRUE(Phrase::lignes({}).vide());
    EXPECT_FALSE(Phrase::lignes({Phrase(), Phrase::donnee("")}).vide())
        << "deux parties vides font un saut de ligne";
    EXPECT_FALSE(Phrase::donnee(" ").vide());
    // A source is never empty in some language even when its French could be.
    EXPECT_FALSE(Phrase(Ctx, PHRASE("Essai", "%1"), std::string()).vide());
}

TEST(Phrase, UneErreurGardeSonFrancaisEtSaPhrase) {
    const ErreurPhrase e(Phrase(Ctx, PHRASE("Essai", "il faut %1 s, il en a %2"), 12, 8));
    EXPECT_STREQ(e.what(), "il faut 12 s, il en a 8");
    EXPECT_EQ(rendre(e.phrase(), AnglaisEssai{}), "it has 8, it takes 12 s");
}
