// The one way a level goes into a set: what stands against the editor's save, its new level and
// a proposed level kept, in the order the user is told; nothing written before ecrire(), and a
// write that fails leaving the old file as it was.

#include "core/EcritureNiveau.h"

#include "banc_dossier.h"
#include "banc_systeme.h"
#include "fabrique_niveau.h"
#include "fichier_presque_plein.h"
#include "limite_fichiers.h"

#include <functional>
#include <gtest/gtest.h>
#include <iterator>

namespace brivanto {
namespace {

using banc::DossierTemporaire;
using banc::LimiteTailleFichiers;
using S = SorteObjection;

// The sizes of the shipped pictures, by name.
class TaillesLivrees : public SourceTailles {
public:
    TailleImage taille(const std::string& nom) override {
        return nom.find("Obs") != std::string::npos ? TailleImage{30, 30} : TailleImage{40, 40};
    }
};

// A beam straight into its target: won at the first switching on.
Niveau gagnable(const std::string& titre, const std::string& motDePasse) {
    Niveau n = Fabrique(20, 200, 0, 600, 200);
    n.titre = titre;
    n.motDePasse = motDePasse;
    return n;
}

Octets fichierDe(const std::vector<Niveau>& niveaux) {
    Octets f{0};
    for (const Niveau& n : niveaux)
        ajouterNiveauALaFin(f, n);
    return f;
}

Octets troisNiveaux() {
    return fichierDe({gagnable("Un", "UN"), gagnable("Deux", "DEUX"), gagnable("Trois", "TROIS")});
}

// Level 2 moved near the end of the 16-bit positions: a record of level 1 that grows can go
// nowhere.
Octets presquePlein() {
    return banc::deuxiemeNiveauAuBout(fichierDe({gagnable("Un", "UN"), gagnable("Deux", "DEUX")}));
}

std::vector<std::pair<S, int>> sortes(const EcritureNiveau& e) {
    std::vector<std::pair<S, int>> s;
    for (const Objection& o : e.objections())
        s.emplace_back(o.sorte, o.numero);
    return s;
}

struct Banc {
    DossierTemporaire dossier;
    std::filesystem::path jeu = dossier / "niveaux.dat";
    TaillesLivrees tailles;

    explicit Banc(const Octets& octets, FormatJeu format = FormatJeu::Fichier) {
        ecrireJeu(jeu, {octets, format});
    }
    Octets surDisque() const { return lireFichier(jeu, 1 << 20); }
    // Level `numero` of the set on disk, as the editor shows it.
    NiveauEdite edite(int numero) const {
        NiveauEdite n;
        n.charger(lireNiveau(lireJeu(jeu).octets, numero), TaillesPieces{});
        return n;
    }
    EcritureNiveau enregistrer(const NiveauEdite& n, int numero, const Octets* lu = nullptr,
                               std::optional<std::filesystem::path> copie = {}) {
        return EcritureNiveau::enregistrement(
            n, {.jeu = jeu, .numero = numero, .copie = copie, .lu = lu}, tailles);
    }
};

// --- The editor's save -------------------------------------------------------------------------

TEST(EcritureNiveau, LesObjectionsDUnEnregistrementDansLeurOrdre) {
    const Octets autre = fichierDe({gagnable("Ailleurs", "AILLEURS")});
    struct Cas {
        const char* nom;
        Octets fichier;
        int numero;
        std::function<void(NiveauEdite&)> changer;
        bool change; // the set on disk is not the one the editor read
        std::vector<std::pair<S, int>> attendues;
        bool bloque;
    };
    const auto perdu = [](NiveauEdite& n) { n.plateau().cible.haut = 450; };
    const auto deTrois = [](NiveauEdite& n) { n.motDePasse = "trois"; };
    const auto agrandi = [](NiveauEdite& n) {
        TaillesLivrees t;
        n.relacher(OutilObsIndes, true, 300, 500, false, t);
    };
    const Cas cas[] = {
        {"rien", troisNiveaux(), 1, [](NiveauEdite& n) { n.titre = "Autre"; }, false, {}, false},
        {"aucun niveau", troisNiveaux(), 0, perdu, true, {{S::AucunNiveau, 0}}, true},
        // What a level lacks comes first, alone.
        {"un manque d'abord",
         troisNiveaux(),
         1,
         [&](NiveauEdite& n) {
             perdu(n);
             deTrois(n);
             n.titre.clear();
         },
         true,
         {{S::Manque, 0}},
         true},
        {"les trois questions",
         troisNiveaux(),
         1,
         [&](NiveauEdite& n) {
             perdu(n);
             deTrois(n);
         },
         true,
         {{S::JeuChange, 0}, {S::MotDePassePris, 3}, {S::NonGagnable, 0}},
         false},
        {"le mot de passe seul",
         troisNiveaux(),
         2,
         deTrois,
         false,
         {{S::MotDePassePris, 3}},
         false},
        {"les questions puis le fichier plein",
         presquePlein(),
         1,
         [&](NiveauEdite& n) {
             perdu(n);
             agrandi(n);
             n.motDePasse = "Deux";
         },
         true,
         {{S::JeuChange, 0}, {S::MotDePassePris, 2}, {S::NonGagnable, 0}, {S::FichierPlein, 0}},
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc banc(c.fichier);
        NiveauEdite n = banc.edite(std::max(c.numero, 1));
        c.changer(n);
        const Octets lu = c.change ? autre : c.fichier;
        const EcritureNiveau e = banc.enregistrer(n, c.numero, &lu);
        EXPECT_EQ(sortes(e), c.attendues);
        EXPECT_EQ(e.bloquante() != nullptr, c.bloque);
        for (const Objection& o : e.objections())
            EXPECT_EQ(o.bloque(), o.sorte == S::AucunNiveau || o.sorte == S::Manque ||
                                      o.sorte == S::FichierPlein);
        EXPECT_EQ(banc.surDisque(), c.fichier) << "nothing is written before ecrire()";
    }
}

TEST(EcritureNiveau, UnManqueDitLeQuelEtRienNeLeSuit) {
    Banc banc(troisNiveaux());
    NiveauEdite n = banc.edite(1);
    n.motDePasse = "A→B";
    n.plateau().cible.haut = 450;
    const Octets autre{0};
    const EcritureNiveau e = banc.enregistrer(n, 1, &autre);
    ASSERT_EQ(e.objections().size(), 1u);
    EXPECT_EQ(e.objections()[0].manque.manque, Manque::CaractereMotDePasse);
    EXPECT_EQ(e.objections()[0].manque.caractere, "→");
    EXPECT_THROW(e.ecrire(), std::logic_error);
    EXPECT_EQ(banc.surDisque(), troisNiveaux());
}

TEST(EcritureNiveau, LaVerificationNObjecteQueSiLeNiveauNePeutEtreGagne) {
    struct Cas {
        const char* nom;
        Niveau niveau;
        bool objection;
        Verdict verdict;
        size_t horsPlateau;
    };
    const Cas cas[] = {
        {"gagnable", gagnable("Un", "UN"), false, Verdict::Gagnable, 0},
        {"la cible hors du rayon", Fabrique(20, 200, 0, 600, 450), true, Verdict::AucunChemin, 0},
        // The brick in the way needs two seconds of beam; the emitter has one.
        {"l'émetteur trop court",
         Fabrique(20, 200, 0, 600, 200).obstacle(300, 205, Destructible).temps(255, 1), true,
         Verdict::TempsEmetteur, 0},
        {"un miroir hors du plateau", Fabrique(20, 200, 0, 600, 200).miroir(780, 500), true,
         Verdict::Gagnable, 1},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc banc(fichierDe({c.niveau}));
        const EcritureNiveau e = banc.enregistrer(banc.edite(1), 1);
        ASSERT_EQ(e.objections().size(), c.objection ? 1u : 0u);
        if (!c.objection)
            continue;
        const Objection& o = e.objections()[0];
        EXPECT_EQ(o.sorte, S::NonGagnable);
        EXPECT_FALSE(o.bloque());
        EXPECT_EQ(o.verification.verdict, c.verdict);
        EXPECT_EQ(o.verification.horsPlateau.size(), c.horsPlateau);
    }
}

// The save's check sees the pieces where the editor has them: one past the left or the top edge,
// which the file would store against that edge, is named as one past the right or the bottom
// is, by its number in the level (an erased piece before it counts for none).
TEST(EcritureNiveau, UnePieceHorsDuPlateauEstNommeeDeChaqueCote) {
    struct Cas {
        const char* nom;
        std::function<void(Boite&)> placer;
    };
    const Cas cas[] = {
        {"gauche", [](Boite& b) { b.gauche = -5; }},
        {"haut", [](Boite& b) { b.haut = -5; }},
        {"droite", [](Boite& b) { b.gauche = LargeurPlateau - b.largeur + 5; }},
        {"bas", [](Boite& b) { b.haut = HauteurPlateau - b.hauteur + 5; }},
    };
    Banc banc(fichierDe({Fabrique(20, 200, 0, 600, 200).miroir(300, 100).miroir(400, 100)}));
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        NiveauEdite n = banc.edite(1);
        ASSERT_TRUE(n.cliquer({SortePiece::Miroir, 0}, OutilGomme));
        c.placer(n.plateau().boite({SortePiece::Miroir, 1}));
        const EcritureNiveau e = banc.enregistrer(n, 1);
        ASSERT_EQ(sortes(e), (std::vector<std::pair<S, int>>{{S::NonGagnable, 0}}));
        const Verification& v = e.objections()[0].verification;
        EXPECT_EQ(v.verdict, Verdict::Gagnable);
        EXPECT_EQ(v.horsPlateau, (std::vector<RefPiece>{{SortePiece::Miroir, 0}}));
    }
}

TEST(EcritureNiveau, UnMotDePasseDejaPrisAUneCasseOuDesAccentsPres) {
    // The file's texts are Windows-1252: "Été", "straße", "œuvre", "ÿ".
    const Octets fichier = fichierDe({gagnable("Un", "UN"), gagnable("Deux", "\xC9t\xE9"),
                                      gagnable("Trois", "stra\xDF"
                                                        "e"),
                                      gagnable("Quatre", "\x9Cuvre"), gagnable("Cinq", "\xFF")});
    struct Cas {
        const char* motDePasse; // as the editor holds it, in UTF-8
        int autre;
    };
    const Cas cas[] = {
        {"éTÉ", 2},
        {"ÉTÉ", 2},
        {"ete", 0},
        {"ETE", 0},
        {"STRASSE", 3},
        {"Straße", 3},
        {"STRASE", 0},
        {"ŒUVRE", 4},
        {"Ÿ", 5},
        {"Y", 0},
        // Its own password is no other level's.
        {"un", 0},
    };
    Banc banc(fichier);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.motDePasse);
        NiveauEdite n = banc.edite(1);
        n.motDePasse = c.motDePasse;
        const EcritureNiveau e = banc.enregistrer(n, 1);
        if (c.autre == 0) {
            EXPECT_TRUE(e.objections().empty());
        } else {
            EXPECT_EQ(sortes(e), (std::vector<std::pair<S, int>>{{S::MotDePassePris, c.autre}}));
        }
    }
}

TEST(EcritureNiveau, LEnregistrementEcritLeJeuEntierDansSaForme) {
    for (const FormatJeu format : {FormatJeu::Fichier, FormatJeu::Texte}) {
        SCOPED_TRACE(format == FormatJeu::Fichier ? "fichier" : "texte");
        Banc banc(troisNiveaux(), format);
        NiveauEdite n = banc.edite(2);
        n.titre = "Changé";
        const EcritureNiveau e = banc.enregistrer(n, 2);
        ASSERT_TRUE(e.objections().empty());
        e.ecrire();
        const JeuNiveaux relu = lireJeu(banc.jeu);
        EXPECT_EQ(relu.format, format);
        EXPECT_EQ(relu.octets, e.jeu().octets);
        EXPECT_EQ(nombreNiveaux(relu.octets), 3);
        EXPECT_EQ(lireNiveau(relu.octets, 2), n.versNiveau());
        EXPECT_EQ(lireNiveau(relu.octets, 1), lireNiveau(troisNiveaux(), 1));
        EXPECT_EQ(lireNiveau(relu.octets, 3), lireNiveau(troisNiveaux(), 3));
    }
}

// What can become of the set on disk while the editor holds it.
struct Devenir {
    const char* nom;
    std::function<void(const std::filesystem::path& jeu)> changer;
};

const Devenir Disparitions[] = {
    {"efface", [](const std::filesystem::path& jeu) { std::filesystem::remove(jeu); }},
    {"deplace",
     [](const std::filesystem::path& jeu) {
         std::filesystem::rename(jeu, jeu.parent_path() / "ailleurs.dat");
     }},
    {"un dossier a sa place",
     [](const std::filesystem::path& jeu) {
         std::filesystem::remove(jeu);
         std::filesystem::create_directory(jeu);
     }},
    {"abime",
     [](const std::filesystem::path& jeu) {
         ecrireFichierAtomique(jeu, Octets{5, 0});
     }},
    {"plus un jeu",
     [](const std::filesystem::path& jeu) {
         ecrireFichierAtomique(jeu, Octets{'B', 'o', 'n', 'j', 'o', 'u', 'r', '\n'});
     }},
};

// Three levels as the editor read them, level `numero` retitled on its board, then the set on
// disk become what `devenir` makes of it.
struct JeuTenu {
    JeuTenu(int numero, const Devenir& devenir) : lu(banc.surDisque()), n(banc.edite(numero)) {
        n.titre = "Retouché";
        devenir.changer(banc.jeu);
    }
    Banc banc{troisNiveaux()};
    Octets lu;
    NiveauEdite n;
};

// A copy is the set as the editor holds it: every level it read, the edited one saved in it,
// in the form the copy's name says. The set itself, whatever became of it, is neither read nor
// asked about, nor written.
TEST(EcritureNiveau, UneCopieEstLeJeuQueLEditeurTientQuoiQuIlSoitDevenu) {
    std::vector<Devenir> devenirs = {
        {"intact", [](const std::filesystem::path&) {}},
        {"change ailleurs",
         [](const std::filesystem::path& jeu) {
             ecrireJeu(jeu, {fichierDe({gagnable("Ailleurs", "AILLEURS")}), FormatJeu::Fichier});
         }},
    };
    devenirs.insert(devenirs.end(), std::begin(Disparitions), std::end(Disparitions));
    for (const Devenir& d : devenirs) {
        SCOPED_TRACE(d.nom);
        JeuTenu t(2, d);
        const std::vector<std::string> avant = t.banc.dossier.noms();
        const std::filesystem::path copie = t.banc.dossier / "copie.brivanto";
        const EcritureNiveau e = t.banc.enregistrer(t.n, 2, &t.lu, copie);
        EXPECT_TRUE(e.objections().empty());
        EXPECT_EQ(e.destination(), copie);
        e.ecrire();
        const JeuNiveaux relu = lireJeu(copie);
        EXPECT_EQ(relu.format, FormatJeu::Texte);
        Octets attendu = t.lu;
        ecrireNiveau(attendu, 2, t.n.versNiveau(), 3);
        EXPECT_EQ(relu.octets, attendu);
        std::vector<std::string> apres = t.banc.dossier.noms();
        std::erase(apres, "copie.brivanto");
        EXPECT_EQ(apres, avant);
    }
}

// A set gone from its place, or no longer sound, cannot take the level: the save says why, as
// its reading does, and writes nothing there, not even a new file where the set was.
TEST(EcritureNiveau, UnJeuQuiNeSeLitPlusBloqueLEnregistrementEnDisantPourquoi) {
    for (const Devenir& d : Disparitions) {
        SCOPED_TRACE(d.nom);
        JeuTenu t(1, d);
        std::string raison;
        try {
            lireJeu(t.banc.jeu);
        } catch (const ErreurNiveaux& erreur) {
            raison = erreur.what();
        }
        ASSERT_FALSE(raison.empty());
        const std::vector<std::string> avant = t.banc.dossier.noms();

        const EcritureNiveau e = t.banc.enregistrer(t.n, 1, &t.lu);
        EXPECT_EQ(sortes(e), (std::vector<std::pair<S, int>>{{S::JeuIllisible, 0}}));
        ASSERT_NE(e.bloquante(), nullptr);
        EXPECT_EQ(enFrancais(e.bloquante()->detail), raison);
        EXPECT_THROW(e.ecrire(), std::logic_error);
        EXPECT_EQ(t.banc.dossier.noms(), avant);
    }
}

// Another program added a level since the editor read the set: the question says the other
// levels stay as that program left them, so a save accepted keeps the new one.
TEST(EcritureNiveau, UnJeuAgrandiAilleursGardeSesNiveaux) {
    Banc banc(troisNiveaux());
    const Octets lu = banc.surDisque();
    NiveauEdite n = banc.edite(1);
    Octets agrandi = troisNiveaux();
    ajouterNiveauALaFin(agrandi, gagnable("Quatre", "QUATRE"));
    ecrireJeu(banc.jeu, {agrandi, FormatJeu::Fichier});

    n.titre = "Ici";
    const EcritureNiveau e = banc.enregistrer(n, 1, &lu);
    EXPECT_EQ(sortes(e), (std::vector<std::pair<S, int>>{{S::JeuChange, 0}}));
    e.ecrire();
    const Octets apres = banc.surDisque();
    ASSERT_EQ(nombreNiveaux(apres), 4);
    EXPECT_EQ(lireNiveau(apres, 4).titre, "Quatre");
    EXPECT_EQ(lireNiveau(apres, 1).titre, "Ici");
}

// The editor's new level: its index entry first, then the level saved as the last one.
TEST(EcritureNiveau, LeNiveauAjouteSEnregistreApresLeDernier) {
    Banc banc(troisNiveaux());
    const EcritureNiveau reserve = EcritureNiveau::reservation(banc.jeu, nullptr);
    EXPECT_TRUE(reserve.objections().empty());
    EXPECT_EQ(reserve.numero(), 4);
    reserve.ecrire();
    const Octets apresReserve = banc.surDisque();
    EXPECT_EQ(nombreNiveaux(apresReserve), 3) << "the count waits for the level's save";
    EXPECT_EQ(positionNiveau(apresReserve, 4), static_cast<int>(apresReserve.size()));

    NiveauEdite n;
    n.charger(gagnable("Quatre", "QUATRE"), TaillesPieces{});
    const EcritureNiveau e = banc.enregistrer(n, 4, &apresReserve);
    ASSERT_TRUE(e.objections().empty());
    e.ecrire();
    const Octets apres = banc.surDisque();
    EXPECT_EQ(nombreNiveaux(apres), 4);
    EXPECT_EQ(lireNiveau(apres, 4), gagnable("Quatre", "QUATRE"));
}

TEST(EcritureNiveau, LaReservationDemandePourUnJeuChangeEtBloqueSurUnFichierPlein) {
    {
        Banc banc(troisNiveaux());
        const Octets autre{0};
        const EcritureNiveau e = EcritureNiveau::reservation(banc.jeu, &autre);
        EXPECT_EQ(sortes(e), (std::vector<std::pair<S, int>>{{S::JeuChange, 0}}));
        EXPECT_EQ(e.bloquante(), nullptr);
    }
    const Octets plein = fichierDe(std::vector<Niveau>(255, gagnable("N", "N")));
    Banc banc(plein);
    const EcritureNiveau e = EcritureNiveau::reservation(banc.jeu, &plein);
    EXPECT_EQ(sortes(e), (std::vector<std::pair<S, int>>{{S::FichierPlein, 0}}));
    ASSERT_NE(e.bloquante(), nullptr);
    EXPECT_THROW(e.ecrire(), std::logic_error);
    EXPECT_EQ(banc.surDisque(), plein);
}

// --- A proposed level kept -------------------------------------------------------------------

TEST(EcritureNiveau, UnNiveauGardeVaEnFinDeJeuAvecSonNumero) {
    for (const FormatJeu format : {FormatJeu::Fichier, FormatJeu::Texte}) {
        SCOPED_TRACE(format == FormatJeu::Fichier ? "fichier" : "texte");
        Banc banc(troisNiveaux(), format);
        const Niveau propose = Fabrique(20, 300, 0, 600, 300).miroir(300, 100, 45);
        const EcritureNiveau e = EcritureNiveau::ajoutEnFin(banc.jeu, propose);
        ASSERT_EQ(e.bloquante(), nullptr);
        EXPECT_TRUE(e.objections().empty());
        EXPECT_EQ(e.numero(), 4);
        EXPECT_EQ(banc.surDisque(), contenuDuJeu(troisNiveaux(), format));
        e.ecrire();
        const JeuNiveaux relu = lireJeu(banc.jeu);
        EXPECT_EQ(relu.format, format);
        ASSERT_EQ(nombreNiveaux(relu.octets), 4);
        EXPECT_EQ(lireNiveau(relu.octets, 4), propose);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(lireNiveau(relu.octets, k), lireNiveau(troisNiveaux(), k));
    }
}

TEST(EcritureNiveau, UnNiveauGardeDejaLaOuDansUnFichierPleinNEcritRien) {
    struct Cas {
        const char* nom;
        Octets fichier;
        Niveau niveau;
        std::vector<std::pair<S, int>> attendues;
        const char* detail; // what the full file's objection says is full
    };
    const Cas cas[] = {
        {"déjà le niveau 2", troisNiveaux(), gagnable("Deux", "DEUX"), {{S::DejaDansLeJeu, 2}}, ""},
        {"255 niveaux",
         fichierDe(std::vector<Niveau>(255, gagnable("N", "N"))),
         gagnable("Nouveau", "NEUF"),
         {{S::FichierPlein, 0}},
         "déjà 255 niveaux"},
        {"au delà de 65535",
         presquePlein(),
         gagnable("Nouveau", "NEUF"),
         {{S::FichierPlein, 0}},
         "atteint 65542 octets"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Banc banc(c.fichier);
        const EcritureNiveau e = EcritureNiveau::ajoutEnFin(banc.jeu, c.niveau);
        EXPECT_EQ(sortes(e), c.attendues);
        ASSERT_NE(e.bloquante(), nullptr);
        EXPECT_NE(enFrancais(e.bloquante()->detail).find(c.detail), std::string::npos)
            << enFrancais(e.bloquante()->detail);
        EXPECT_THROW(e.ecrire(), std::logic_error);
        EXPECT_EQ(banc.surDisque(), c.fichier);
    }
}

// --- A write that fails ----------------------------------------------------------------------

TEST(EcritureNiveau, UneEcritureQuiEchoueLaisseLAncienFichier) {
    EXIGER_LIMITE_TAILLE();
    Banc banc(troisNiveaux());
    NiveauEdite n = banc.edite(1);
    n.titre = "Perdu";
    const EcritureNiveau enregistrement = banc.enregistrer(n, 1);
    const EcritureNiveau garde = EcritureNiveau::ajoutEnFin(banc.jeu, gagnable("Neuf", "NEUF"));
    for (const EcritureNiveau* e : {&enregistrement, &garde}) {
        ASSERT_EQ(e->bloquante(), nullptr);
        const LimiteTailleFichiers limite(100);
        try {
            e->ecrire();
            ADD_FAILURE() << "written beyond the limit";
        } catch (const ErreurNiveaux& erreur) {
            EXPECT_EQ(erreur.sorte(), ErreurNiveaux::Sorte::EcritureImpossible);
        }
    }
    EXPECT_EQ(banc.surDisque(), troisNiveaux());
    EXPECT_EQ(banc.dossier.noms(), std::vector<std::string>{"niveaux.dat"});
}

} // namespace
} // namespace brivanto
