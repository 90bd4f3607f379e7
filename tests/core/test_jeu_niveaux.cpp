// A set of levels read from disk whatever its form, told by its content: a level file or a level
// text, each written back in its own form; and everything else refused with the reason.

#include "core/JeuNiveaux.h"
#include "core/TexteNiveaux.h"
#include "core/Verification.h"

#include "banc_dossier.h"
#include "campagne.h"
#include "fabrique_niveau.h"

#include <fstream>
#include <gtest/gtest.h>

namespace brivanto {
namespace {

using Sorte = ErreurNiveaux::Sorte;

// A level file of `nombre` levels, each a beam straight into its target.
Octets fichierDe(int nombre) {
    Octets f{0};
    for (int k = 1; k <= nombre; ++k) {
        Niveau n = Fabrique(20, 200, 0, 600, 200);
        n.titre = "Niveau " + std::to_string(k);
        ajouterNiveau(f);
        ecrireNiveau(f, k, n, static_cast<uint8_t>(k));
    }
    return f;
}

Octets octetsDe(const std::string& texte) {
    return Octets(texte.begin(), texte.end());
}

TEST(JeuNiveaux, LeContenuDitLaForme) {
    const Octets fichier = fichierDe(3);
    const JeuNiveaux binaire = jeuDuContenu(fichier);
    EXPECT_EQ(binaire.format, FormatJeu::Fichier);
    EXPECT_EQ(binaire.octets, fichier);

    const std::string texte = exporterTexte(fichier);
    const JeuNiveaux lu = jeuDuContenu(octetsDe(texte));
    EXPECT_EQ(lu.format, FormatJeu::Texte);
    EXPECT_EQ(lu.octets, fichier);

    // 35 levels: the count byte is '#', the first character of a text; the zeros decide.
    const Octets trenteCinq = fichierDe(35);
    ASSERT_EQ(trenteCinq[0], '#');
    EXPECT_EQ(jeuDuContenu(trenteCinq).format, FormatJeu::Fichier);
}

TEST(JeuNiveaux, CeQuiNEstPasUnJeuEstRefuseAvecSaRaison) {
    struct Cas {
        const char* nom;
        Octets contenu;
        Sorte sorte;
        const char* detail;
    };
    Octets abime = fichierDe(2);
    abime.resize(abime.size() - 5);
    std::string faute = exporterTexte(fichierDe(1));
    faute.insert(faute.find("  titre"), "  couleur bleue\n");
    const Cas cas[] = {
        {"vide", {}, Sorte::PasUnJeu, "vide"},
        {"texte quelconque", octetsDe("Bonjour,\nvoici mes vacances.\n"), Sorte::PasUnJeu,
         "aucune ligne « niveau »"},
        {"pas de l'UTF-8", Octets{'n', 'i', 0xFF, 0xFE, '\n'}, Sorte::PasUnJeu, "UTF-8"},
        {"image", Octets{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13},
         Sorte::FinDeFichier, ""},
        {"fichier coupé", abime, Sorte::FinDeFichier, "niveau 2"},
        {"ligne fautive", octetsDe(faute), Sorte::TexteInvalide, "« couleur »"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        try {
            jeuDuContenu(c.contenu);
            ADD_FAILURE() << "accepted";
        } catch (const ErreurNiveaux& e) {
            EXPECT_EQ(e.sorte(), c.sorte) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.detail), std::string::npos) << e.what();
        }
    }
}

// A level text holding a zero byte is still a text: the set is refused for the fault its
// reading finds there, the very words of the level tool's import, never for a level file's
// damage (a shipped-size text would be "too big" for one).
TEST(JeuNiveaux, UnTexteAUnOctetNulEstJugeCommeUnTexte) {
    const std::string court = exporterTexte(fichierDe(2));
    const Octets campagne = lireFichier(texteCampagne(), TailleMaxTexte);
    const std::string long_(campagne.begin(), campagne.end());
    ASSERT_GT(long_.size(), TailleMaxFichier);
    struct Cas {
        const char* nom;
        std::string texte;
        const char* avant; // the zero goes just before the first place this begins
        const char* raison;
    };
    const Cas cas[] = {
        {"dans le titre d'un texte court", court, "iveau 1\"",
         "le titre contient un caractère nul"},
        {"dans le titre d'un texte long", long_, "reflet\"", "le titre contient un caractère nul"},
        {"hors des guillemets", court, " mot de passe", "mot inconnu"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        std::string texte = c.texte;
        const size_t ou = texte.find(c.avant);
        ASSERT_NE(ou, std::string::npos);
        texte.insert(ou, 1, '\0');
        // Compared whole: what() would stop at a zero the message quotes.
        std::string outil;
        try {
            importerTexte(texte);
        } catch (const ErreurTexteNiveaux& e) {
            outil = enFrancais(e.phrase());
        }
        EXPECT_NE(outil.find(c.raison), std::string::npos) << outil;
        try {
            jeuDuContenu(octetsDe(texte));
            ADD_FAILURE() << "accepted";
        } catch (const ErreurNiveaux& e) {
            EXPECT_EQ(e.sorte(), Sorte::TexteInvalide) << e.what();
            EXPECT_EQ(enFrancais(e.phraseDetail()), outil) << e.what();
        }
    }
}

TEST(JeuNiveaux, ChaqueFormeSEcritCommeElleSeLit) {
    banc::DossierTemporaire dossier;
    const Octets fichier = fichierDe(4);
    const std::string texte = exporterTexte(fichier);
    {
        std::ofstream(dossier / "partage.brivanto", std::ios::binary) << texte;
        std::ofstream(dossier / "jeu.niv", std::ios::binary)
            .write(reinterpret_cast<const char*>(fichier.data()),
                   static_cast<std::streamsize>(fichier.size()));
    }
    for (const char* nom : {"partage.brivanto", "jeu.niv"}) {
        SCOPED_TRACE(nom);
        const Octets avant = lireFichier(dossier / nom, TailleMaxTexte);
        JeuNiveaux jeu = lireJeu(dossier / nom);
        EXPECT_EQ(jeu.octets, fichier);
        // Written back unchanged, the same bytes: a text stays the text the tool exports.
        ecrireJeu(dossier / nom, jeu);
        EXPECT_EQ(lireFichier(dossier / nom, TailleMaxTexte), avant);
        // A level changed and written in the set's own form.
        Niveau n = lireNiveau(jeu.octets, 2);
        n.titre = "Changé";
        ecrireNiveau(jeu.octets, 2, n, 4);
        ecrireJeu(dossier / nom, jeu);
        const JeuNiveaux relu = lireJeu(dossier / nom);
        EXPECT_EQ(relu.format, jeu.format);
        EXPECT_EQ(lireNiveau(relu.octets, 2).titre, "Changé");
    }
    EXPECT_EQ(dossier.noms(), (std::vector<std::string>{"jeu.niv", "partage.brivanto"}));
}

TEST(JeuNiveaux, UnDossierOuUnNomAbsentNeSeLitPas) {
    banc::DossierTemporaire dossier;
    for (const auto& chemin : {dossier.chemin(), dossier / "absent.dat"}) {
        SCOPED_TRACE(chemin);
        try {
            lireJeu(chemin);
            ADD_FAILURE() << "read";
        } catch (const ErreurNiveaux& e) {
            EXPECT_EQ(e.sorte(), Sorte::Introuvable) << e.what();
        }
    }
}

TEST(JeuNiveaux, LaFormeDUnNouveauNomVientDeSonExtension) {
    EXPECT_EQ(formatDuNom("a/mes niveaux.brivanto"), FormatJeu::Texte);
    EXPECT_EQ(formatDuNom("PARTAGE.BRIVANTO"), FormatJeu::Texte);
    EXPECT_EQ(formatDuNom("niveaux.dat"), FormatJeu::Fichier);
    EXPECT_EQ(formatDuNom("brivanto"), FormatJeu::Fichier);
    EXPECT_THROW(contenuDuJeu(Octets{0}, FormatJeu::Texte), ErreurNiveaux);
}

TEST(JeuNiveaux, UnNouveauJeuTientUnNiveauGagnable) {
    const Octets jeu = nouveauJeu();
    ASSERT_EQ(nombreNiveaux(jeu), 1);
    const Niveau n = lireNiveau(jeu, 1);
    EXPECT_EQ(n.titre, "Nouveau niveau");
    EXPECT_FALSE(n.motDePasse.empty());
    EXPECT_EQ(verifierNiveau(n, TaillesPieces{}).verdict, Verdict::Gagnable);
    // Both forms can hold it.
    EXPECT_EQ(jeuDuContenu(contenuDuJeu(jeu, FormatJeu::Texte)).octets, jeu);
}

} // namespace
} // namespace brivanto
