// The level file on a byte image.

#include "core/FichierNiveaux.h"
#include "donnees/exemple_niveaux.h"
#include "banc_erreur.h"

#include <gtest/gtest.h>

namespace brivanto {
namespace {

namespace fs = std::filesystem;
using banc::niveauExemple;
using banc::niveauVide;
using banc::octetsDeuxNiveaux;
using banc::octetsExemple;
using banc::placer;

using Sorte = ErreurNiveaux::Sorte;
using banc::sorteLevee;

// ---------------------------------------------------------------------------------------------

TEST(ExempleFichier, EcritUnNiveauDansUnFichierNeufOctetPourOctet) {
    // The smallest file is its count byte alone. Adding only reserves the index entry, here 511;
    // the write then fills the gap with zeros, puts the record there and sets the count to its
    // last argument.
    Octets f = {0};
    ajouterNiveau(f);
    EXPECT_EQ(f[0], 0) << "l'ajout ne touche pas au compte";
    ecrireNiveau(f, 1, niveauExemple(), 1);
    EXPECT_EQ(f, octetsExemple());
}

// The position comes from the index entry already in the file, 0x01FF = 511, high byte first. The
// file ends exactly there, so the record is appended without padding.
TEST(ExempleFichier, EcritLeNiveauLaOuPointeLIndex) {
    Octets f(511, 0);
    f[1] = 0x01;
    f[2] = 0xFF;
    ecrireNiveau(f, 1, niveauExemple(), 1);
    EXPECT_EQ(f, octetsExemple());
}

// 511 is the count byte plus 255 entries of 2 bytes. The record's 47 bytes are the 42 of a level
// without pieces plus 5 for one mirror, so this file ends at 558.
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

// Adding and saving are two steps. The add points level 2 at the end of the file, 558 = 0x022E,
// and leaves the count alone, so a reader ignores the level until its first save raises the count.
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

    // The save appends 42 bytes at the reserved position, ending at 600. Apart from the count in
    // byte 0, the bytes that were there do not change.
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

// Texts fill the first 28 bytes: 8 for the password and 20 for the title. Bytes 29 and 30 are the
// mirror and obstacle counts, both 0 here, so the fields after them follow at once.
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
    // The lengths cover empty, partial and full fields. The accented title holds single bytes
    // above 0x7F, which must come back unchanged.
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
        // Unused bytes of a text field must be zero, since that is how the reader tells them from
        // text. The password starts at 511 and the title 8 bytes later, at 519.
        for (size_t i = motDePasse.size(); i < 8; ++i) {
            EXPECT_EQ(f[511 + i], 0) << "octet " << i << " du mot de passe " << motDePasse;
        }
        for (size_t i = titre.size(); i < 20; ++i) {
            EXPECT_EQ(f[519 + i], 0) << "octet " << i << " du titre " << titre;
        }
    }
}

// 1 * 256 + 244 = 500. Read low byte first, the same entry would give 62465. A position below 511
// is accepted too.
TEST(CasLimitesFichier, EntreeDIndexHautPuisBas) {
    Octets f(600, 0);
    f[0] = 1;
    f[1] = 1;
    f[2] = 244;
    EXPECT_EQ(positionNiveau(f, 1), 500);
}

// A zero does not end a text: the reader skips it and keeps the other bytes of the field. With B
// erased and Z put in the last byte, ABC reads as ACZ. The field keeps its fixed width, so what
// follows does not shift.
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

// The changed level still has one mirror, so it still takes 47 bytes and is rewritten in place at
// 511 to 557. The index and level 2 must not move.
TEST(CasLimitesFichier, ReecritureDeMemeLongueurNeToucheQueLEnregistrementEtLeCompte) {
    const Octets avant = octetsDeuxNiveaux();
    Niveau n = niveauExemple();
    n.titre = "Autre";
    n.miroirs[0] = {1, 2, 3};
    n.emetteur.temps = 12;
    Octets f = avant;
    // Lowered first, so that the write is seen to set the count to 2.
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

// A number outside 1 to 255 is a caller's mistake, not a damaged file, so it raises
// std::out_of_range instead of ErreurNiveaux. The write checks it before it changes a byte.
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
    // Sizes 1 and 2 cut the index entry, 3 to 511 leave the entry but no record, 540 stops before
    // the mirror count, 544 inside the mirror, 546 before the obstacle count, and 557 lacks just
    // the last byte.
    for (const size_t taille :
         {0, 1, 2, 3, 300, 511, 518, 530, 539, 540, 544, 546, 550, 553, 557}) {
        const Octets complet = octetsExemple();
        const Octets f(complet.begin(), complet.begin() + static_cast<std::ptrdiff_t>(taille));
        EXPECT_EQ(sorteLevee([&] { lireNiveau(f, 1); }), Sorte::FinDeFichier) << taille;
    }
    EXPECT_EQ(sorteLevee([] { nombreNiveaux({}); }), Sorte::FinDeFichier);
}

// Headers need only the texts, yet the records must be whole: at 586 both texts of level 2 are
// present (558 + 28) and the reading still fails. The list stays empty even when level 1 could be
// read.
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
    // These two go straight into the record's count bytes, so they can exceed what a level may
    // hold.
    int miroirs;
    int obstacles;
    bool accepte;
    // Empty when the counts are accepted.
    const char* mot; // what the message names
};

// The record is put together by hand because encoderNiveau refuses counts over the limits. Ten
// mirrors and 100 obstacles are the most accepted; one more is an error, never a level with the
// surplus dropped.
TEST(NiveauInvalide, TropDePiecesEstRefuseEtNonCoupe) {
    const CasPieces cas[] = {
        {10, 0, true, ""},  {11, 0, false, "11 miroirs"},     {255, 0, false, "255 miroirs"},
        {0, 100, true, ""}, {0, 101, false, "101 obstacles"}, {10, 100, true, ""},
    };
    for (const CasPieces& c : cas) {
        // The counts as the file would hold them, with enough bytes behind for any count.
        Octets enregistrement = encoderNiveau(niveauVide());
        Octets corps;
        // The first 29 bytes are those before the mirror count. Each piece then takes 5 bytes, and
        // the filler differs between mirrors and obstacles.
        corps.insert(corps.end(), enregistrement.begin(), enregistrement.begin() + 29);
        corps.push_back(static_cast<uint8_t>(c.miroirs));
        corps.insert(corps.end(), 5 * static_cast<size_t>(c.miroirs), 7);
        corps.push_back(static_cast<uint8_t>(c.obstacles));
        corps.insert(corps.end(), 5 * static_cast<size_t>(c.obstacles), 1);
        // Offset 31 skips the empty level's own two counts, replaced above. The tail must come
        // after the pieces, wherever their number puts it.
        corps.insert(corps.end(), enregistrement.begin() + 31, enregistrement.end());
        Octets f = {1};
        placer(f, 1, 511, corps);
        if (c.accepte) {
            const Niveau n = lireNiveau(f, 1);
            EXPECT_EQ(n.miroirs.size(), static_cast<size_t>(c.miroirs));
            EXPECT_EQ(n.obstacles.size(), static_cast<size_t>(c.obstacles));
            // The emitter is stored after the pieces, so it reads correctly only if the right
            // number of bytes was passed over.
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

// Each level breaks one limit by one: 11 mirrors, 101 obstacles, a 9-byte password, a 21-byte
// title. Encoding must succeed before the file is touched, so a refused write leaves it as it was.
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
    // The text depends only on the kind of error. A detail, when given, follows it in what() after
    // a line break, and detail() returns it alone.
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
    // One more mirror and one more obstacle take the record from 47 to 57 bytes, which would run
    // into level 2 at 558. It goes to the end, 600 = 0x0258, and only its index entry changes; the
    // old bytes stay, no longer pointed to.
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

// Level 2 ends where the file ends, so nothing lies behind it to overwrite: it grows from 42 to 52
// bytes without moving.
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
    // Twelve zeros now follow the record, so it no longer ends the file. Five more bytes would fit
    // in them, but the level moves to 570.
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
    // The new record takes 42 bytes, 511 to 552. Bytes 553 to 557 keep their old values, and the
    // file is not cut since level 2 lies behind them.
    ecrireNiveau(f, 1, niveauVide("Court"), 2);
    EXPECT_EQ(f.size(), avant.size());
    EXPECT_EQ(positionNiveau(f, 1), 511);
    EXPECT_EQ(lireNiveau(f, 1), niveauVide("Court"));
    EXPECT_TRUE(std::equal(avant.begin() + 553, avant.end(), f.begin() + 553))
        << "les 5 derniers octets de l'ancien enregistrement et le niveau 2 restent";
}

// The 42 bytes between the old end, 558, and the record at 600 are filled with zeros, then the
// record brings the file to 642.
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
    // A 2-byte entry reaches 65535 at most, so a record cannot start at the end of a file of 65536
    // bytes. The refusal comes before the index or the record changes.
    f.resize(LimitePositions, 0);
    f.back() = 1;
    const Octets avant = f;
    Niveau plusLong = niveauExemple();
    plusLong.miroirs.push_back({1, 2, 3});
    EXPECT_EQ(sorteLevee([&] { ecrireNiveau(f, 1, plusLong, 1); }), Sorte::CapaciteDepassee);
    EXPECT_EQ(f, avant);

    // The limit is on where a record starts, not on where it ends: this one runs 52 bytes past
    // 65535.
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
    // Position 0 would put the record over the count and the index. A position inside them is
    // therefore refused, and the file keeps its bytes.
    EXPECT_EQ(sorteLevee([&] { ecrireNiveau(f, 3, niveauVide(), 3); }), Sorte::NiveauInvalide);
    EXPECT_EQ(f, avant);
}

TEST(EcritureDUnNiveau, EntreeDIndexHorsDuFichier) {
    // Only the first half of level 1's entry is present. The write does not complete the index
    // itself: it fails and leaves the two bytes alone.
    Octets f = {1, 0x01};
    EXPECT_EQ(sorteLevee([&] { ecrireNiveau(f, 1, niveauVide(), 1); }), Sorte::FinDeFichier);
    EXPECT_EQ(f, (Octets{1, 0x01}));
}

// ---------------------------------------------------------------------------------------------

// A file of `nombre` empty levels laid out one after the other from `debut`.
Octets fichierDe(int nombre, size_t debut = PositionPremierNiveau) {
    // The count is set directly, and the records follow every 42 bytes, the length of an empty
    // level. From 511, 254 levels end at 511 + 254 * 42 = 11179.
    Octets f = {static_cast<uint8_t>(nombre)};
    for (int k = 1; k <= nombre; ++k) {
        placer(f, k, debut + 42 * static_cast<size_t>(k - 1), encoderNiveau(niveauVide()));
    }
    return f;
}

// The entry of level 255 takes bytes 509 and 510, the last before 511. With a count of 255,
// another add fails although the file is far below 65536 bytes.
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
    // Level 3's entry would take bytes 5 and 6, which this record now covers, although level 1
    // starts at 600.
    placer(f, 2, 5, encoderNiveau(niveauVide()));
    EXPECT_EQ(sorteLevee([&] { ajouterNiveau(f); }), Sorte::CapaciteDepassee);
}

// The new level would start at the file's size. 65535 still fits in an entry as 0xFFFF; 65536 does
// not.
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
    // The entry says 511 though the file has 3 bytes: adding does not lengthen the file up to that
    // position, the later write does.
    EXPECT_EQ(f, (Octets{0, 0x01, 0xFF}));

    f = octetsExemple();
    // The new level goes to the end of the file or to 511, whichever is further. A count of 0 does
    // not make the existing bytes free.
    f[0] = 0; // no level, but bytes up to 558
    ajouterNiveau(f);
    EXPECT_EQ(positionNiveau(f, 1), 558);
}

// Reserves the entry and writes the record in one call, returning the new level's number. The
// count goes up too, so the level can be read at once.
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
    // Starts at byte 7, after the count and three entries, since byte 0 and the entry of level 3
    // do change.
    EXPECT_TRUE(std::equal(avant.begin() + 1 + 2 * 3, avant.end(), f.begin() + 1 + 2 * 3));

    Octets vide = {0};
    EXPECT_EQ(ajouterNiveauALaFin(vide, nouveau), 1);
    EXPECT_EQ(lireNiveau(vide, 1), nouveau);
}

// The call either adds the whole level or leaves the file byte for byte as it was, whichever of
// its steps fails.
TEST(AjoutDUnNiveau, AjouterALaFinRefuseSansRienChanger) {
    Niveau tropDeMiroirs = niveauVide();
    // One mirror over the limit: the file has room for the level, so the failure comes only when
    // the record is encoded.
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
        // Each case works on a copy, so the comparison below covers the index and the count as
        // well as the records.
        Octets f = c.fichier;
        EXPECT_EQ(sorteLevee([&] { ajouterNiveauALaFin(f, c.niveau); }), c.sorte) << c.nom;
        EXPECT_EQ(f, c.fichier) << c.nom;
    }
}

// ---------------------------------------------------------------------------------------------

} // namespace
} // namespace brivanto
