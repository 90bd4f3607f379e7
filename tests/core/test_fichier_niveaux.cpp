// The level file on a byte image and on disk.

#include "core/FichierNiveaux.h"
#include "donnees/exemple_niveaux.h"
#include "banc_dossier.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace brivanto {
namespace {

namespace fs = std::filesystem;
using banc::niveauExemple;
using banc::niveauVide;
using banc::octetsDeuxNiveaux;
using banc::octetsExemple;
using banc::placer;

using Sorte = ErreurNiveaux::Sorte;

// Runs `action` and returns the kind of ErreurNiveaux it threw; fails if it threw none.
template <class Action> Sorte sorteLevee(Action action) {
    try {
        action();
    } catch (const ErreurNiveaux& e) {
        return e.sorte();
    }
    ADD_FAILURE() << "aucune ErreurNiveaux levée";
    return Sorte::Introuvable;
}

// ---------------------------------------------------------------------------------------------

TEST(ExempleFichier, EcritUnNiveauDansUnFichierNeufOctetPourOctet) {
    Octets f = {0};
    ajouterNiveau(f);
    EXPECT_EQ(f[0], 0) << "l'ajout ne touche pas au compte";
    ecrireNiveau(f, 1, niveauExemple(), 1);
    EXPECT_EQ(f, octetsExemple());
}

TEST(ExempleFichier, EcritLeNiveauLaOuPointeLIndex) {
    Octets f(511, 0);
    f[1] = 0x01;
    f[2] = 0xFF;
    ecrireNiveau(f, 1, niveauExemple(), 1);
    EXPECT_EQ(f, octetsExemple());
}

TEST(ExempleFichier, SeRelitTelQuel) {
    const Octets f = octetsExemple();
    EXPECT_EQ(nombreNiveaux(f), 1);
    EXPECT_EQ(positionNiveau(f, 1), 511);
    EXPECT_EQ(lireNiveau(f, 1), niveauExemple());
    EXPECT_EQ(niveauExemple().longueurEnregistrement(), 47);
    std::vector<EnTeteNiveau> entetes;
    lireEnTetes(f, entetes);
    EXPECT_EQ(entetes, (std::vector<EnTeteNiveau>{{"ABC", "Essai"}}));
}

TEST(ExempleFichier, AjoutPuisPremiereSauvegarde) {
    Octets f = octetsExemple();
    ajouterNiveau(f);
    Octets attendu = octetsExemple();
    attendu[3] = 0x02;
    attendu[4] = 0x2E;
    EXPECT_EQ(f, attendu) << "seule l'entrée du niveau 2 est écrite, le compte reste 1";
    EXPECT_EQ(nombreNiveaux(f), 1);
    std::vector<EnTeteNiveau> entetes;
    lireEnTetes(f, entetes);
    EXPECT_EQ(entetes.size(), 1u) << "le niveau réservé reste invisible";

    ecrireNiveau(f, 2, niveauVide(), 2);
    EXPECT_EQ(f.size(), 558u + 42u);
    EXPECT_EQ(f[0], 2);
    EXPECT_EQ(lireNiveau(f, 2), niveauVide());
    EXPECT_TRUE(std::equal(attendu.begin() + 1, attendu.end(), f.begin() + 1));
}

// ---------------------------------------------------------------------------------------------

TEST(CasLimitesFichier, CompteZeroNeDonneAucunNiveau) {
    const Octets f = {0};
    EXPECT_EQ(nombreNiveaux(f), 0);
    std::vector<EnTeteNiveau> entetes;
    lireEnTetes(f, entetes);
    EXPECT_TRUE(entetes.empty());
}

TEST(CasLimitesFichier, NiveauSansMiroirNiObstacleOccupe42Octets) {
    const Niveau n = niveauVide();
    const Octets enregistrement = encoderNiveau(n);
    ASSERT_EQ(enregistrement.size(), 42u);
    EXPECT_EQ(Octets(enregistrement.begin() + 28, enregistrement.end()),
              (Octets{90, 0, 0, 0, 10, 0, 20, 3, 30, 0x02, 0xBC, 0x01, 0x90, 1}));
    Octets f = {0, 0x01, 0xFF}; // as an add leaves a file without levels
    ecrireNiveau(f, 1, n, 1);
    EXPECT_EQ(f.size(), 511u + 42u);
    EXPECT_EQ(lireNiveau(f, 1), n);
}

TEST(CasLimitesFichier, TextesCourtsEtPleinsFontLAllerRetour) {
    const std::vector<std::pair<std::string, std::string>> cas = {
        {"A", "T"},
        {"", ""},
        {"ABCDEFGH", "Vingt caracteres ok!"}, // both fields full, no zero after them
        {"Z9", "\xC9t\xE9 \xE0 l'\x9C uvre"},
    };
    for (const auto& [motDePasse, titre] : cas) {
        Niveau n = niveauExemple();
        n.motDePasse = motDePasse;
        n.titre = titre;
        Octets f = {0, 0x01, 0xFF}; // as an add leaves a file without levels
        ecrireNiveau(f, 1, n, 1);
        EXPECT_EQ(lireNiveau(f, 1), n) << titre;
        for (size_t i = motDePasse.size(); i < 8; ++i) {
            EXPECT_EQ(f[511 + i], 0) << "octet " << i << " du mot de passe " << motDePasse;
        }
        for (size_t i = titre.size(); i < 20; ++i) {
            EXPECT_EQ(f[519 + i], 0) << "octet " << i << " du titre " << titre;
        }
    }
}

TEST(CasLimitesFichier, EntreeDIndexHautPuisBas) {
    Octets f(600, 0);
    f[0] = 1;
    f[1] = 1;
    f[2] = 244;
    EXPECT_EQ(positionNiveau(f, 1), 500);
}

TEST(CasLimitesFichier, ZeroAuMilieuDUnChampNeCoupePasLaLecture) {
    Octets f = octetsExemple();
    f[512] = 0;   // A_C
    f[518] = 'Z'; // last password byte, after zeros
    f[521] = 0;   // Es_ai
    f[538] = '!'; // last title byte
    const Niveau n = lireNiveau(f, 1);
    EXPECT_EQ(n.motDePasse, "ACZ");
    EXPECT_EQ(n.titre, "Esai!");
    EXPECT_EQ(n.tpsNiveau, 60) << "les champs suivants restent à leur place";
    EXPECT_EQ(n.miroirs, niveauExemple().miroirs);
    std::vector<EnTeteNiveau> entetes;
    lireEnTetes(f, entetes);
    EXPECT_EQ(entetes, (std::vector<EnTeteNiveau>{{"ACZ", "Esai!"}}));
}

TEST(CasLimitesFichier, ReecritureDeMemeLongueurNeToucheQueLEnregistrementEtLeCompte) {
    const Octets avant = octetsDeuxNiveaux();
    Niveau n = niveauExemple();
    n.titre = "Autre";
    n.miroirs[0] = {1, 2, 3};
    n.emetteur.temps = 12;
    Octets f = avant;
    f[0] = 1;
    ecrireNiveau(f, 1, n, 2);
    ASSERT_EQ(f.size(), avant.size());
    EXPECT_EQ(f[0], 2);
    for (size_t i = 1; i < f.size(); ++i) {
        if (i < 511 || i >= 558) {
            EXPECT_EQ(f[i], avant[i]) << "octet " << i;
        }
    }
    EXPECT_EQ(lireNiveau(f, 1), n);
    EXPECT_EQ(lireNiveau(f, 2), niveauVide());

    // A count claiming a level the file does not hold would make a damaged file.
    const Octets ecrit = f;
    EXPECT_EQ(sorteLevee([&] { ecrireNiveau(f, 1, n, 3); }), Sorte::NiveauInvalide);
    EXPECT_EQ(f, ecrit);
}

TEST(CasLimitesFichier, NumeroHorsDe1A255) {
    Octets f = octetsExemple();
    EXPECT_THROW(positionNiveau(f, 0), std::out_of_range);
    EXPECT_THROW(lireNiveau(f, 256), std::out_of_range);
    EXPECT_THROW(ecrireNiveau(f, 0, niveauExemple(), 1), std::out_of_range);
    EXPECT_EQ(f, octetsExemple());
}

// ---------------------------------------------------------------------------------------------

// Cut points of the reference file, from the count byte to the target's last byte.
TEST(FichierTronque, LectureAuDelaDeLaFin) {
    for (const size_t taille :
         {0, 1, 2, 3, 300, 511, 518, 530, 539, 540, 544, 546, 550, 553, 557}) {
        const Octets complet = octetsExemple();
        const Octets f(complet.begin(), complet.begin() + static_cast<std::ptrdiff_t>(taille));
        EXPECT_EQ(sorteLevee([&] { lireNiveau(f, 1); }), Sorte::FinDeFichier) << taille;
    }
    EXPECT_EQ(sorteLevee([] { nombreNiveaux({}); }), Sorte::FinDeFichier);
}

TEST(FichierTronque, LesEnTetesNeSeLisentQueDUnFichierEntier) {
    const Octets complet = octetsDeuxNiveaux();
    for (const size_t taille : {size_t{540}, size_t{560}, size_t{586}, size_t{599}}) {
        const Octets f(complet.begin(), complet.begin() + static_cast<std::ptrdiff_t>(taille));
        std::vector<EnTeteNiveau> entetes;
        EXPECT_EQ(sorteLevee([&] { lireEnTetes(f, entetes); }), Sorte::FinDeFichier) << taille;
        EXPECT_TRUE(entetes.empty()) << taille;
    }
    std::vector<EnTeteNiveau> entetes;
    lireEnTetes(complet, entetes);
    EXPECT_EQ(entetes, (std::vector<EnTeteNiveau>{{"ABC", "Essai"}, {"VIDE", "Vide"}}));
}

// ---------------------------------------------------------------------------------------------

struct CasPieces {
    int miroirs;
    int obstacles;
    bool accepte;
    const char* mot; // what the message names
};

TEST(NiveauInvalide, TropDePiecesEstRefuseEtNonCoupe) {
    const CasPieces cas[] = {
        {10, 0, true, ""},  {11, 0, false, "11 miroirs"},     {255, 0, false, "255 miroirs"},
        {0, 100, true, ""}, {0, 101, false, "101 obstacles"}, {10, 100, true, ""},
    };
    for (const CasPieces& c : cas) {
        // The counts as the file would hold them, with enough bytes behind for any count.
        Octets enregistrement = encoderNiveau(niveauVide());
        Octets corps;
        corps.insert(corps.end(), enregistrement.begin(), enregistrement.begin() + 29);
        corps.push_back(static_cast<uint8_t>(c.miroirs));
        corps.insert(corps.end(), 5 * static_cast<size_t>(c.miroirs), 7);
        corps.push_back(static_cast<uint8_t>(c.obstacles));
        corps.insert(corps.end(), 5 * static_cast<size_t>(c.obstacles), 1);
        corps.insert(corps.end(), enregistrement.begin() + 31, enregistrement.end());
        Octets f = {1};
        placer(f, 1, 511, corps);
        if (c.accepte) {
            const Niveau n = lireNiveau(f, 1);
            EXPECT_EQ(n.miroirs.size(), static_cast<size_t>(c.miroirs));
            EXPECT_EQ(n.obstacles.size(), static_cast<size_t>(c.obstacles));
            EXPECT_EQ(n.emetteur, niveauVide().emetteur);
            EXPECT_EQ(encoderNiveau(n), corps);
        } else {
            try {
                lireNiveau(f, 1);
                ADD_FAILURE() << c.mot << " accepté";
            } catch (const ErreurNiveaux& e) {
                EXPECT_EQ(e.sorte(), Sorte::NiveauInvalide);
                EXPECT_NE(e.detail().find(c.mot), std::string::npos) << e.what();
            }
        }
    }
}

TEST(NiveauInvalide, EncoderRefuseCeQuUnEnregistrementNePeutTenir) {
    Niveau miroirs = niveauVide();
    miroirs.miroirs.resize(11);
    Niveau obstacles = niveauVide();
    obstacles.obstacles.resize(101);
    Niveau motDePasse = niveauVide();
    motDePasse.motDePasse = "NEUFNEUF9";
    Niveau titre = niveauVide();
    titre.titre = std::string(21, 'x');
    for (const Niveau& n : {miroirs, obstacles, motDePasse, titre}) {
        Octets f = octetsExemple();
        EXPECT_EQ(sorteLevee([&] { encoderNiveau(n); }), Sorte::NiveauInvalide);
        EXPECT_EQ(sorteLevee([&] { ecrireNiveau(f, 1, n, 1); }), Sorte::NiveauInvalide);
        EXPECT_EQ(f, octetsExemple());
    }
}

// ---------------------------------------------------------------------------------------------

TEST(TextesDErreur, TexteFixeDeChaqueSortePuisDetail) {
    const std::pair<Sorte, const char*> cas[] = {
        {Sorte::Introuvable, "Fichier introuvable"},
        {Sorte::AccesRefuse, "Accès au fichier refusé"},
        {Sorte::FinDeFichier, "Lecture au delà de la fin de fichier"},
        {Sorte::NiveauInvalide, "Niveau invalide"},
        {Sorte::CapaciteDepassee, "Fichier de niveaux plein"},
        {Sorte::EcritureImpossible, "Écriture du fichier impossible"},
        {Sorte::TropGrand, "Fichier trop grand"},
        {Sorte::AucunNiveau, "Aucun niveau"},
    };
    for (const auto& [sorte, texte] : cas) {
        const ErreurNiveaux sans(sorte);
        EXPECT_EQ(sans.texte(), texte);
        EXPECT_STREQ(sans.what(), texte);
        const ErreurNiveaux avec(sorte, "/jeu/niveaux.dat");
        EXPECT_EQ(avec.detail(), "/jeu/niveaux.dat");
        EXPECT_EQ(std::string(avec.what()), std::string(texte) + "\n/jeu/niveaux.dat");
    }
}

// ---------------------------------------------------------------------------------------------

TEST(EcritureDUnNiveau, UnNiveauQuiGranditVaEnFinDeFichier) {
    Octets f = octetsDeuxNiveaux();
    const Octets avant = f;
    Niveau plusLong = niveauExemple();
    plusLong.miroirs.push_back({400, 300, 9});
    plusLong.obstacles.push_back({50, 60, 1});
    ecrireNiveau(f, 1, plusLong, 2);

    ASSERT_EQ(f.size(), 600u + 57u);
    EXPECT_EQ(positionNiveau(f, 1), 600);
    EXPECT_EQ(f[1], 0x02);
    EXPECT_EQ(f[2], 0x58);
    EXPECT_EQ(lireNiveau(f, 1), plusLong);
    EXPECT_EQ(lireNiveau(f, 2), niveauVide());
    EXPECT_TRUE(std::equal(avant.begin() + 3, avant.end(), f.begin() + 3))
        << "l'ancien enregistrement et son voisin restent intacts";
}

TEST(EcritureDUnNiveau, LeDernierEnregistrementGranditSurPlace) {
    Octets f = octetsDeuxNiveaux();
    Niveau plusLong = niveauVide();
    plusLong.miroirs = {{1, 1, 1}, {2, 2, 2}};
    ecrireNiveau(f, 2, plusLong, 2);
    EXPECT_EQ(positionNiveau(f, 2), 558);
    EXPECT_EQ(f.size(), 558u + 52u);
    EXPECT_EQ(lireNiveau(f, 2), plusLong);
    EXPECT_EQ(lireNiveau(f, 1), niveauExemple());
}

TEST(EcritureDUnNiveau, UnNiveauSuiviDOctetsNulsVaAussiEnFin) {
    // Bytes after a record are never assumed free, even zeros.
    Octets f = octetsExemple();
    f.resize(570, 0);
    Niveau plusLong = niveauExemple();
    plusLong.miroirs.push_back({1, 2, 3});
    ecrireNiveau(f, 1, plusLong, 1);
    EXPECT_EQ(positionNiveau(f, 1), 570);
    EXPECT_EQ(f.size(), 570u + 52u);
}

TEST(EcritureDUnNiveau, UnNiveauQuiRaccourcitResteEnPlaceSansRaccourcirLeFichier) {
    Octets f = octetsDeuxNiveaux();
    const Octets avant = f;
    ecrireNiveau(f, 1, niveauVide("Court"), 2);
    EXPECT_EQ(f.size(), avant.size());
    EXPECT_EQ(positionNiveau(f, 1), 511);
    EXPECT_EQ(lireNiveau(f, 1), niveauVide("Court"));
    EXPECT_TRUE(std::equal(avant.begin() + 553, avant.end(), f.begin() + 553))
        << "les 5 derniers octets de l'ancien enregistrement et le niveau 2 restent";
}

TEST(EcritureDUnNiveau, UnNiveauNeufAuDelaDeLaFinEstPrecedeDeZeros) {
    Octets f = octetsExemple();
    f[3] = 0x02;
    f[4] = 0x58; // 600, past the end at 558
    ecrireNiveau(f, 2, niveauVide(), 2);
    ASSERT_EQ(f.size(), 642u);
    EXPECT_TRUE(std::all_of(f.begin() + 558, f.begin() + 600, [](uint8_t c) { return c == 0; }));
    EXPECT_EQ(lireNiveau(f, 2), niveauVide());
}

TEST(EcritureDUnNiveau, UnDeplacementAuDelaDe65535EstRefuse) {
    Octets f = octetsExemple();
    f.resize(LimitePositions, 0);
    f.back() = 1;
    const Octets avant = f;
    Niveau plusLong = niveauExemple();
    plusLong.miroirs.push_back({1, 2, 3});
    EXPECT_EQ(sorteLevee([&] { ecrireNiveau(f, 1, plusLong, 1); }), Sorte::CapaciteDepassee);
    EXPECT_EQ(f, avant);

    f.pop_back(); // 65535 bytes: the record may still start at 65535
    ecrireNiveau(f, 1, plusLong, 1);
    EXPECT_EQ(positionNiveau(f, 1), 65535);
    EXPECT_EQ(lireNiveau(f, 1), plusLong);
}

TEST(EcritureDUnNiveau, UneEntreeJamaisReserveeNEcrasePasLIndex) {
    // A second add before the first save: level 3's entry was never written and reads as 0.
    Octets f = octetsExemple();
    ajouterNiveau(f);
    const Octets avant = f;
    EXPECT_EQ(sorteLevee([&] { ecrireNiveau(f, 3, niveauVide(), 3); }), Sorte::NiveauInvalide);
    EXPECT_EQ(f, avant);
}

TEST(EcritureDUnNiveau, EntreeDIndexHorsDuFichier) {
    Octets f = {1, 0x01};
    EXPECT_EQ(sorteLevee([&] { ecrireNiveau(f, 1, niveauVide(), 1); }), Sorte::FinDeFichier);
    EXPECT_EQ(f, (Octets{1, 0x01}));
}

// ---------------------------------------------------------------------------------------------

// A file of `nombre` empty levels laid out one after the other from `debut`.
Octets fichierDe(int nombre, size_t debut = PositionPremierNiveau) {
    Octets f = {static_cast<uint8_t>(nombre)};
    for (int k = 1; k <= nombre; ++k) {
        placer(f, k, debut + 42 * static_cast<size_t>(k - 1), encoderNiveau(niveauVide()));
    }
    return f;
}

TEST(AjoutDUnNiveau, Refus256eNiveau) {
    Octets f = fichierDe(254);
    ajouterNiveau(f);
    EXPECT_EQ(positionNiveau(f, 255), static_cast<int>(f.size()));
    ecrireNiveau(f, 255, niveauVide(), 255);
    const Octets avant = f;
    EXPECT_EQ(sorteLevee([&] { ajouterNiveau(f); }), Sorte::CapaciteDepassee);
    EXPECT_EQ(f, avant);
}

TEST(AjoutDUnNiveau, RefusQuandLIndexEstPlein) {
    // Level 1 at `debut`: the entry of level 2 (bytes 3 and 4) must end before it.
    const std::pair<size_t, bool> cas[] = {{3, false}, {4, false}, {5, true}, {511, true}};
    for (const auto& [debut, accepte] : cas) {
        Octets f = fichierDe(1, debut);
        const Octets avant = f;
        if (accepte) {
            ajouterNiveau(f);
            EXPECT_EQ(positionNiveau(f, 2), static_cast<int>(avant.size())) << debut;
        } else {
            EXPECT_EQ(sorteLevee([&] { ajouterNiveau(f); }), Sorte::CapaciteDepassee) << debut;
            EXPECT_EQ(f, avant) << debut;
        }
    }
    // The lowest record counts, whatever its level number.
    Octets f = fichierDe(2, 600);
    placer(f, 2, 5, encoderNiveau(niveauVide()));
    EXPECT_EQ(sorteLevee([&] { ajouterNiveau(f); }), Sorte::CapaciteDepassee);
}

TEST(AjoutDUnNiveau, RefusQuandLeFichierAtteint65536Octets) {
    Octets f = octetsExemple();
    f.resize(LimitePositions - 1);
    ajouterNiveau(f);
    EXPECT_EQ(positionNiveau(f, 2), 65535);

    f = octetsExemple();
    f.resize(LimitePositions);
    const Octets avant = f;
    EXPECT_EQ(sorteLevee([&] { ajouterNiveau(f); }), Sorte::CapaciteDepassee);
    EXPECT_EQ(f, avant);
}

TEST(AjoutDUnNiveau, UnFichierSansNiveauGardeDeLaPlacePour255Entrees) {
    Octets f = {0};
    ajouterNiveau(f);
    EXPECT_EQ(f, (Octets{0, 0x01, 0xFF}));

    f = octetsExemple();
    f[0] = 0; // no level, but bytes up to 558
    ajouterNiveau(f);
    EXPECT_EQ(positionNiveau(f, 1), 558);
}

TEST(AjoutDUnNiveau, AjouterALaFinDonneLeDernierNumeroEtLaisseLesAutres) {
    const Octets avant = octetsDeuxNiveaux();
    Octets f = avant;
    Niveau nouveau = niveauExemple();
    nouveau.titre = "Ajout";
    EXPECT_EQ(ajouterNiveauALaFin(f, nouveau), 3);
    EXPECT_EQ(nombreNiveaux(f), 3);
    EXPECT_EQ(lireNiveau(f, 3), nouveau);
    for (int k = 1; k <= 2; ++k)
        EXPECT_EQ(lireNiveau(f, k), lireNiveau(avant, k)) << k;
    // The old bytes stay where they were; the record goes after them.
    EXPECT_EQ(positionNiveau(f, 3), static_cast<int>(avant.size()));
    EXPECT_TRUE(std::equal(avant.begin() + 1 + 2 * 3, avant.end(), f.begin() + 1 + 2 * 3));

    Octets vide = {0};
    EXPECT_EQ(ajouterNiveauALaFin(vide, nouveau), 1);
    EXPECT_EQ(lireNiveau(vide, 1), nouveau);
}

TEST(AjoutDUnNiveau, AjouterALaFinRefuseSansRienChanger) {
    Niveau tropDeMiroirs = niveauVide();
    tropDeMiroirs.miroirs.assign(MaxMiroirs + 1, {10, 10, 0});
    Octets fichierPlein = fichierDe(255);
    Octets finDeFichier = octetsExemple();
    finDeFichier.resize(LimitePositions);
    const struct {
        const char* nom;
        Octets fichier;
        Niveau niveau;
        Sorte sorte;
    } cas[] = {
        {"255 niveaux", fichierPlein, niveauVide(), Sorte::CapaciteDepassee},
        {"65536 octets", finDeFichier, niveauVide(), Sorte::CapaciteDepassee},
        // The index entry is reserved first: it must not stay behind.
        {"enregistrement impossible", octetsExemple(), tropDeMiroirs, Sorte::NiveauInvalide},
        {"fichier abîmé", Octets{2, 0x01}, niveauVide(), Sorte::FinDeFichier},
    };
    for (const auto& c : cas) {
        Octets f = c.fichier;
        EXPECT_EQ(sorteLevee([&] { ajouterNiveauALaFin(f, c.niveau); }), c.sorte) << c.nom;
        EXPECT_EQ(f, c.fichier) << c.nom;
    }
}

// ---------------------------------------------------------------------------------------------

using banc::DossierTemporaire;

void ecrireBrut(const fs::path& chemin, const Octets& contenu) {
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(contenu.data()),
               static_cast<std::streamsize>(contenu.size()));
}

TEST(FichierSurDisque, FichierAbsentEstIntrouvable) {
    DossierTemporaire dossier;
    const fs::path chemin = dossier / "niveaux.dat";
    try {
        lireFichier(chemin);
        FAIL();
    } catch (const ErreurNiveaux& e) {
        EXPECT_EQ(e.sorte(), Sorte::Introuvable);
        EXPECT_EQ(e.detail(), chemin.string());
    }
}

TEST(FichierSurDisque, AccesRefuse) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "les droits d'un fichier n'arrêtent pas root";
    }
    DossierTemporaire dossier;
    ecrireBrut(dossier / "niveaux.dat", octetsExemple());
    fs::permissions(dossier / "niveaux.dat", fs::perms::none);
    EXPECT_EQ(sorteLevee([&] { lireFichier(dossier / "niveaux.dat"); }), Sorte::AccesRefuse);
}

struct stat etatDe(const fs::path& chemin) {
    struct stat etat {};
    EXPECT_EQ(::stat(chemin.c_str(), &etat), 0) << chemin;
    return etat;
}

TEST(FichierSurDisque, EcritRemplaceEtGardeLesDroits) {
    DossierTemporaire dossier;
    const fs::path chemin = dossier / "niveaux.dat";
    ecrireFichierAtomique(chemin, octetsExemple());
    EXPECT_EQ(lireFichier(chemin), octetsExemple());

    ::chmod(chemin.c_str(), 0640);
    const ino_t ancien = etatDe(chemin).st_ino;
    ecrireFichierAtomique(chemin, octetsDeuxNiveaux());
    EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
    const struct stat etat = etatDe(chemin);
    EXPECT_EQ(etat.st_mode & 07777, 0640u);
    EXPECT_NE(etat.st_ino, ancien) << "un fichier ordinaire est remplacé d'un coup, par un autre";
    EXPECT_EQ(dossier.noms(), std::vector<std::string>{"niveaux.dat"});
}

// The temporary file's name must fit beside a file whose name is as long as a name can be.
TEST(FichierSurDisque, UnNomDeLaPlusGrandeLongueurSEnregistre) {
    DossierTemporaire dossier;
    for (const size_t longueur : {238, 255}) {
        SCOPED_TRACE(longueur);
        const std::string nom = std::string(longueur - 4, 'n') + ".dat";
        ecrireFichierAtomique(dossier / nom, octetsExemple());
        ecrireFichierAtomique(dossier / nom, octetsDeuxNiveaux());
        EXPECT_EQ(lireFichier(dossier / nom), octetsDeuxNiveaux());
        EXPECT_EQ(dossier.noms(), std::vector<std::string>{nom});
        fs::remove(dossier / nom);
    }
}

// A rename would leave the other names on the old file: all names must see the new levels, the
// shorter content as the longer one.
TEST(FichierSurDisque, LesNomsDUnMemeFichierRestentDAccord) {
    DossierTemporaire dossier;
    const fs::path premier = dossier / "niveaux.dat";
    const fs::path second = dossier / "copie.dat";
    ecrireBrut(premier, octetsDeuxNiveaux());
    fs::create_hard_link(premier, second);
    for (const Octets& contenu : {octetsExemple(), octetsDeuxNiveaux()}) {
        ecrireFichierAtomique(second, contenu);
        EXPECT_EQ(lireFichier(premier), contenu);
        EXPECT_EQ(lireFichier(second), contenu);
        EXPECT_EQ(fs::hard_link_count(premier), 2u);
    }
    EXPECT_EQ(dossier.noms(), (std::vector<std::string>{"copie.dat", "niveaux.dat"}));
}

// The users and groups the tests give files to; no account needs to exist for these numbers.
constexpr uid_t Joueur = 4321;
constexpr gid_t GroupeDuJoueur = 4324;
constexpr uid_t Voisin = 4323;
constexpr gid_t Equipe = 4322;

// An ACL as the kernel holds it in system.posix_acl_access: the owner, `utilisateur` and the
// mask may read and write, the group and the others read.
std::string aclPour(uid_t utilisateur) {
    std::string acl;
    const auto ajouter = [&](uint32_t valeur, int octets) {
        for (int i = 0; i < octets; ++i) {
            acl += static_cast<char>((valeur >> (8 * i)) & 0xFF);
        }
    };
    const uint32_t aucun = 0xFFFFFFFF;
    ajouter(2, 4); // version
    const uint32_t entrees[][3] = {
        {0x01, 6, aucun}, {0x02, 6, utilisateur}, {0x04, 4, aucun},
        {0x10, 6, aucun}, {0x20, 4, aucun},
    };
    for (const auto& [sorte, droits, qui] : entrees) {
        ajouter(sorte, 2);
        ajouter(droits, 2);
        ajouter(qui, 4);
    }
    return acl;
}

// What a user set on the file beyond its mode stays, and the file is still replaced in one step
// (the attributes are given to the new file first).
TEST(FichierSurDisque, LesAttributsEtendusEtLesAclRestent) {
    const std::pair<const char*, std::string> cas[] = {
        {"user.brivanto.auteur", "Zoé"},
        {"system.posix_acl_access", aclPour(Voisin)},
    };
    int essayes = 0;
    for (const auto& [nom, valeur] : cas) {
        SCOPED_TRACE(nom);
        DossierTemporaire dossier;
        const fs::path chemin = dossier / "niveaux.dat";
        ecrireBrut(chemin, octetsExemple());
        ::chmod(chemin.c_str(), 0644);
        if (::setxattr(chemin.c_str(), nom, valeur.data(), valeur.size(), 0) != 0) {
            EXPECT_EQ(errno, ENOTSUP) << "le système de fichiers refuse l'attribut autrement";
            continue;
        }
        ++essayes;
        const struct stat avant = etatDe(chemin);
        ecrireFichierAtomique(chemin, octetsDeuxNiveaux());
        EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
        std::string lu(valeur.size() + 16, '\0');
        const ssize_t taille = ::getxattr(chemin.c_str(), nom, lu.data(), lu.size());
        if (taille < 0) {
            ADD_FAILURE() << "l'attribut est perdu";
            continue;
        }
        lu.resize(static_cast<size_t>(taille));
        EXPECT_EQ(lu, valeur);
        const struct stat apres = etatDe(chemin);
        EXPECT_EQ(apres.st_mode, avant.st_mode);
        EXPECT_NE(apres.st_ino, avant.st_ino);
        EXPECT_EQ(dossier.noms(), std::vector<std::string>{"niveaux.dat"});
    }
    if (essayes == 0) {
        GTEST_SKIP() << "le système de fichiers des essais n'a pas d'attributs étendus";
    }
}

// A folder's default ACL gives each new file an ACL: the file replaced, which had none, gets
// none.
TEST(FichierSurDisque, LAclParDefautDuDossierNePassePasAuFichierRemplace) {
    DossierTemporaire dossier;
    const std::string acl = aclPour(Voisin);
    if (::setxattr(dossier.chemin().c_str(), "system.posix_acl_default", acl.data(), acl.size(),
                   0) != 0) {
        GTEST_SKIP() << "le système de fichiers des essais n'a pas d'ACL";
    }
    const fs::path chemin = dossier / "niveaux.dat";
    ecrireFichierAtomique(chemin, octetsExemple());
    ASSERT_GT(::getxattr(chemin.c_str(), "system.posix_acl_access", nullptr, 0), 0)
        << "un fichier neuf prend l'ACL par défaut";
    ASSERT_EQ(::removexattr(chemin.c_str(), "system.posix_acl_access"), 0);
    const struct stat avant = etatDe(chemin);

    ecrireFichierAtomique(chemin, octetsDeuxNiveaux());
    EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
    EXPECT_LT(::getxattr(chemin.c_str(), "system.posix_acl_access", nullptr, 0), 0);
    EXPECT_EQ(etatDe(chemin).st_mode, avant.st_mode);
}

// Saves `contenu` to `chemin` in a child process as the user `uid` with the groups `groupes`
// (the first one primary): root, whom no folder stops, does not meet what a user meets. Run as
// root, the child becomes that user; run as anyone else, it stays who it is, which `uid` must
// be. Returns what the save threw, empty when it saved.
std::string enregistrerEnTantQue(uid_t uid, const std::vector<gid_t>& groupes,
                                 const fs::path& chemin, const Octets& contenu) {
    int tube[2];
    if (::pipe(tube) != 0) {
        return "tube impossible";
    }
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::close(tube[0]);
        std::string texte;
        if (::geteuid() == 0 && (::setgroups(groupes.size(), groupes.data()) != 0 ||
                                 ::setgid(groupes.front()) != 0 || ::setuid(uid) != 0)) {
            texte = "changement d'utilisateur impossible";
        } else {
            try {
                ecrireFichierAtomique(chemin, contenu);
            } catch (const std::exception& e) {
                texte = e.what();
            }
        }
        ::_exit(::write(tube[1], texte.data(), texte.size()) < 0 ? 1 : 0);
    }
    ::close(tube[1]);
    std::string texte;
    char tampon[256];
    for (ssize_t lus; (lus = ::read(tube[0], tampon, sizeof tampon)) > 0;) {
        texte.append(tampon, static_cast<size_t>(lus));
    }
    ::close(tube[0]);
    ::waitpid(enfant, nullptr, 0);
    return texte;
}

// The user's own file, which its mode lets them write, in a folder they may not write: no new
// file can go beside it, so it is written in place, and stays theirs with its mode. The mode
// still refuses where it refuses.
TEST(FichierSurDisque, UnFichierPermisDansUnDossierEnLectureSeuleSEcritSurPlace) {
    const bool root = ::geteuid() == 0;
    const uid_t joueur = root ? Joueur : ::geteuid();
    const gid_t groupe = root ? GroupeDuJoueur : ::getegid();
    DossierTemporaire dossier;
    ::chmod(dossier.chemin().c_str(), 0755); // the player must reach inside
    const fs::path ferme = dossier / "ferme";
    const fs::path chemin = ferme / "niveaux.dat";
    fs::create_directory(ferme);
    ecrireBrut(chemin, octetsExemple());
    ASSERT_EQ(::chown(ferme.c_str(), joueur, groupe), 0);
    ASSERT_EQ(::chown(chemin.c_str(), joueur, groupe), 0);
    ::chmod(chemin.c_str(), 0644);
    ::chmod(ferme.c_str(), 0555);
    const ino_t inoeud = etatDe(chemin).st_ino;

    EXPECT_EQ(enregistrerEnTantQue(joueur, {groupe}, chemin, octetsDeuxNiveaux()), "");
    EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
    const struct stat etat = etatDe(chemin);
    EXPECT_EQ(etat.st_ino, inoeud);
    EXPECT_EQ(etat.st_uid, joueur);
    EXPECT_EQ(etat.st_gid, groupe);
    EXPECT_EQ(etat.st_mode & 07777, 0644u);

    ::chmod(chemin.c_str(), 0444);
    const std::string refus = enregistrerEnTantQue(joueur, {groupe}, chemin, octetsExemple());
    EXPECT_EQ(refus.rfind("Accès au fichier refusé\n", 0), 0u) << refus;
    EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
    ::chmod(ferme.c_str(), 0755); // so that the folder can go
}

// A file of a neighbour that the player's group (or anyone) may write, in a folder shared by
// set-group-id or sticky: the player may not give a new file to the neighbour, nor, in a sticky
// folder, replace the neighbour's file. It is written in place and stays the neighbour's.
TEST(FichierSurDisque, LeFichierDUnVoisinDansUnDossierPartageResteLeSien) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "il faut root pour donner des fichiers au joueur et à son voisin";
    }
    struct Cas {
        const char* nom;
        mode_t modeDossier;
        gid_t groupeDossier;
        mode_t modeFichier;
    };
    const Cas cas[] = {
        {"setgid", 02775, Equipe, 0664},
        {"collant", 01777, 0, 0664},
        {"collant-ouvert-a-tous", 01777, 0, 0666},
    };
    DossierTemporaire dossier;
    ::chmod(dossier.chemin().c_str(), 0755);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const fs::path partage = dossier / c.nom;
        const fs::path chemin = partage / "niveaux.dat";
        fs::create_directory(partage);
        ASSERT_EQ(::chown(partage.c_str(), 0, c.groupeDossier), 0);
        ASSERT_EQ(::chmod(partage.c_str(), c.modeDossier), 0);
        ecrireBrut(chemin, octetsExemple());
        ASSERT_EQ(::chown(chemin.c_str(), Voisin, Equipe), 0);
        ASSERT_EQ(::chmod(chemin.c_str(), c.modeFichier), 0);
        const ino_t inoeud = etatDe(chemin).st_ino;

        EXPECT_EQ(
            enregistrerEnTantQue(Joueur, {GroupeDuJoueur, Equipe}, chemin, octetsDeuxNiveaux()),
            "");
        EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
        const struct stat etat = etatDe(chemin);
        EXPECT_EQ(etat.st_ino, inoeud);
        EXPECT_EQ(etat.st_uid, Voisin);
        EXPECT_EQ(etat.st_gid, Equipe);
        EXPECT_EQ(etat.st_mode & 07777, c.modeFichier);
        EXPECT_EQ(fs::directory_iterator(partage)->path().filename(), "niveaux.dat");
        EXPECT_EQ(std::distance(fs::directory_iterator(partage), fs::directory_iterator()), 1)
            << "aucun fichier temporaire ne reste";
    }
}

TEST(FichierSurDisque, UnEchecAvantLeRenommageLaisseLAncienFichier) {
    // Root ignores file modes, so each failure here is one that root meets too.
    DossierTemporaire dossier;
    const fs::path ancien = dossier / "niveaux.dat";
    ecrireBrut(ancien, octetsExemple());

    // The parent "folder" is a regular file.
    EXPECT_EQ(
        sorteLevee([&] { ecrireFichierAtomique(ancien / "niveaux.dat", octetsDeuxNiveaux()); }),
        Sorte::EcritureImpossible);

    // The target is a folder that is not empty: the final rename fails.
    fs::create_directories(dossier / "occupe" / "dedans");
    EXPECT_EQ(sorteLevee([&] { ecrireFichierAtomique(dossier / "occupe", octetsDeuxNiveaux()); }),
              Sorte::EcritureImpossible);

    EXPECT_EQ(lireFichier(ancien), octetsExemple());
    EXPECT_EQ(dossier.noms(), (std::vector<std::string>{"niveaux.dat", "occupe"}))
        << "aucun fichier temporaire ne reste";
}

TEST(FichierSurDisque, UneEcritureCoupeeEnRouteLaisseLAncienFichier) {
    // A file size limit makes write() fail part way, for root as for anyone; it is set in a
    // child process so that this test process keeps its own limits.
    DossierTemporaire dossier;
    const fs::path chemin = dossier / "niveaux.dat";
    ecrireBrut(chemin, octetsExemple());
    Octets grand = octetsDeuxNiveaux();
    grand.resize(20000, 0x55);

    const pid_t enfant = ::fork();
    ASSERT_GE(enfant, 0);
    if (enfant == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite{};
        ::getrlimit(RLIMIT_FSIZE, &limite);
        limite.rlim_cur = 1000;
        ::setrlimit(RLIMIT_FSIZE, &limite);
        try {
            ecrireFichierAtomique(chemin, grand);
        } catch (const ErreurNiveaux& e) {
            ::_exit(e.sorte() == Sorte::EcritureImpossible ? 0 : 1);
        }
        ::_exit(2);
    }
    int etat = 0;
    ASSERT_EQ(::waitpid(enfant, &etat, 0), enfant);
    ASSERT_TRUE(WIFEXITED(etat));
    EXPECT_EQ(WEXITSTATUS(etat), 0) << "1 : autre erreur, 2 : aucune erreur";
    EXPECT_EQ(lireFichier(chemin), octetsExemple());
    EXPECT_EQ(dossier.noms(), std::vector<std::string>{"niveaux.dat"});
}

// Runs `action` in a child process whose memory and time are bounded, so that a reader that
// never stops fails the test instead of exhausting the machine; returns its exit code, or -1
// when it was killed.
int dansUnEnfantBorne(const std::function<int()>& action) {
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::alarm(30);
        // A gigabyte more than the child already holds (a sanitizer reserves much up front).
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        rlimit limite{};
        limite.rlim_cur = limite.rlim_max =
            static_cast<rlim_t>(pages) * static_cast<rlim_t>(::sysconf(_SC_PAGESIZE)) + (1u << 30);
        ::setrlimit(RLIMIT_AS, &limite);
        ::_exit(action());
    }
    int etat = 0;
    ::waitpid(enfant, &etat, 0);
    return WIFEXITED(etat) ? WEXITSTATUS(etat) : -1;
}

TEST(FichierSurDisque, UnFichierTropLongEstRefuseSansEtreLu) {
    DossierTemporaire dossier;
    // 100 MB that take no room on disk.
    const fs::path enorme = dossier / "enorme.dat";
    ecrireBrut(enorme, octetsExemple());
    fs::resize_file(enorme, 100'000'000);
    const auto refuse = [](const fs::path& chemin) {
        return [chemin] {
            try {
                lireFichier(chemin);
            } catch (const ErreurNiveaux& e) {
                return e.sorte() == Sorte::TropGrand ? 0 : 1;
            }
            return 2;
        };
    };
    EXPECT_EQ(dansUnEnfantBorne(refuse(enorme)), 0) << "1 : autre erreur, 2 : aucune erreur";
    EXPECT_EQ(dansUnEnfantBorne(refuse("/dev/zero")), 0) << "un fichier sans fin";

    // Up to the limit, a file reads whole.
    const fs::path juste = dossier / "juste.dat";
    ecrireBrut(juste, Octets(TailleMaxFichier, 7));
    EXPECT_EQ(lireFichier(juste).size(), TailleMaxFichier);
    fs::resize_file(juste, TailleMaxFichier + 1);
    EXPECT_EQ(sorteLevee([&] { lireFichier(juste); }), Sorte::TropGrand);
    EXPECT_EQ(lireFichier(juste, TailleMaxFichier + 1).size(), TailleMaxFichier + 1);
}

TEST(FichierSurDisque, EcritAuTraversDesLiensSymboliques) {
    DossierTemporaire dossier;
    fs::create_directory(dossier / "ailleurs");
    const fs::path vrai = dossier / "ailleurs" / "niveaux.dat";
    ecrireBrut(vrai, octetsExemple());
    ::chmod(vrai.c_str(), 0604);
    fs::create_symlink("ailleurs/niveaux.dat", dossier / "relatif.dat");
    fs::create_symlink(dossier / "relatif.dat", dossier / "absolu.dat"); // a chain of two

    for (const char* lien : {"relatif.dat", "absolu.dat"}) {
        SCOPED_TRACE(lien);
        Octets contenu = octetsDeuxNiveaux();
        contenu.push_back(static_cast<uint8_t>(lien[0]));
        ecrireFichierAtomique(dossier / lien, contenu);
        EXPECT_TRUE(fs::is_symlink(dossier / lien)) << "le lien reste un lien";
        EXPECT_EQ(lireFichier(vrai), contenu) << "le fichier lié reçoit le contenu";
        struct stat etat {};
        ASSERT_EQ(::stat(vrai.c_str(), &etat), 0);
        EXPECT_EQ(etat.st_mode & 07777, 0604u);
    }
    EXPECT_EQ(dossier.noms(), (std::vector<std::string>{"absolu.dat", "ailleurs", "relatif.dat"}));

    // A link to nothing yet: the file it names is created.
    fs::create_symlink("ailleurs/nouveau.dat", dossier / "pendant.dat");
    ecrireFichierAtomique(dossier / "pendant.dat", octetsExemple());
    EXPECT_TRUE(fs::is_symlink(dossier / "pendant.dat"));
    EXPECT_EQ(lireFichier(dossier / "ailleurs" / "nouveau.dat"), octetsExemple());

    // A link to itself is refused, nothing written.
    fs::create_symlink("boucle.dat", dossier / "boucle.dat");
    EXPECT_EQ(sorteLevee([&] { ecrireFichierAtomique(dossier / "boucle.dat", octetsExemple()); }),
              Sorte::EcritureImpossible);
    EXPECT_TRUE(fs::is_symlink(dossier / "boucle.dat"));
}

// Each mode the owner of the file cannot write through is refused, root included: the
// permission bits are read, not the kernel's leave to root.
TEST(FichierSurDisque, UnFichierSansDroitDEcritureEstRefuse) {
    DossierTemporaire dossier;
    const fs::path chemin = dossier / "niveaux.dat";
    for (const mode_t mode : {0444, 0400, 0000, 0077}) {
        SCOPED_TRACE(mode);
        ecrireBrut(chemin, octetsExemple());
        ::chmod(chemin.c_str(), mode);
        try {
            ecrireFichierAtomique(chemin, octetsDeuxNiveaux());
            ADD_FAILURE() << "écrit";
        } catch (const ErreurNiveaux& e) {
            EXPECT_EQ(e.sorte(), Sorte::AccesRefuse);
            EXPECT_EQ(std::string(e.what()).rfind("Accès au fichier refusé\n", 0), 0u) << e.what();
        }
        ::chmod(chemin.c_str(), 0600);
        EXPECT_EQ(lireFichier(chemin), octetsExemple());
        EXPECT_EQ(dossier.noms(), std::vector<std::string>{"niveaux.dat"});
        // Through a link, the target's own mode decides.
        ::chmod(chemin.c_str(), mode);
        fs::create_symlink("niveaux.dat", dossier / "lien.dat");
        EXPECT_EQ(
            sorteLevee([&] { ecrireFichierAtomique(dossier / "lien.dat", octetsDeuxNiveaux()); }),
            Sorte::AccesRefuse);
        fs::remove(dossier / "lien.dat");
        fs::remove(chemin);
    }
}

// Another user's file: only root can make one here.
TEST(FichierSurDisque, LeFichierDUnAutreGardeSonProprietaireOuEstRefuse) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "il faut root pour donner un fichier à un autre utilisateur";
    }
    DossierTemporaire dossier;
    const fs::path chemin = dossier / "niveaux.dat";
    const uid_t autre = 4321;
    const gid_t groupe = 4322;

    // Writable by others: written, and it stays theirs with its mode.
    ecrireBrut(chemin, octetsExemple());
    ASSERT_EQ(::chown(chemin.c_str(), autre, groupe), 0);
    ASSERT_EQ(::chmod(chemin.c_str(), 02666), 0);
    ecrireFichierAtomique(chemin, octetsDeuxNiveaux());
    EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
    struct stat etat {};
    ASSERT_EQ(::stat(chemin.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_uid, autre);
    EXPECT_EQ(etat.st_gid, groupe);
    EXPECT_EQ(etat.st_mode & 07777, 02666u) << "the set-group-id bit survives the change of owner";

    // Writable by its owner only: refused, even to root.
    ASSERT_EQ(::chmod(chemin.c_str(), 0644), 0);
    EXPECT_EQ(sorteLevee([&] { ecrireFichierAtomique(chemin, octetsExemple()); }),
              Sorte::AccesRefuse);
    EXPECT_EQ(lireFichier(chemin), octetsDeuxNiveaux());
    EXPECT_EQ(dossier.noms(), std::vector<std::string>{"niveaux.dat"});
}

} // namespace
} // namespace brivanto
