// The readable text of a level file, and the Windows-1252 texts it carries.

#include "core/Cp1252.h"
#include "core/TexteNiveaux.h"
#include "donnees/exemple_niveaux.h"

#include <gtest/gtest.h>

#include <functional>

namespace brivanto {
namespace {

using banc::niveauExemple;
using banc::niveauVide;
using banc::octetsExemple;
using banc::placer;

// --- Windows-1252 ----------------------------------------------------------------------------

TEST(Cp1252, Les256OctetsFontLAllerRetour) {
    std::string tous;
    for (int c = 1; c < 256; ++c) {
        tous += static_cast<char>(c);
    }
    // std::string keeps a zero byte, so the comparison covers 256 bytes; a conversion that stopped
    // at the zero would give 255 and fail.
    tous += '\0';
    // Starts at true so that the check below proves the conversion writes false itself, and does
    // not merely leave the flag alone.
    bool perte = true;
    EXPECT_EQ(utf8VersCp1252(cp1252VersUtf8(tous), &perte), tous);
    EXPECT_FALSE(perte);
}

TEST(Cp1252, TableDesCaracteres) {
    // Left is Windows-1252, right its UTF-8 form. The last row holds the five bytes the code page
    // leaves without a character: they pass through as the code points of the same number, 0x81 as
    // U+0081 (C2 81), and so survive the way there and back.
    const std::pair<const char*, const char*> cas[] = {
        {"A", "A"},
        {"\x80", "€"},
        {"\x8C\x9C", "Œœ"},
        {"\x92", "’"},
        {"\x9F", "Ÿ"},
        {"\xE9\xE8\xE0\xE7\xC9", "éèàçÉ"},
        {"\xA0", "\xC2\xA0"},
        {"\xFF", "ÿ"},
        {"\x81\x8D\x8F\x90\x9D", "\xC2\x81\xC2\x8D\xC2\x8F\xC2\x90\xC2\x9D"}, // undefined
    };
    for (const auto& [octets, utf8] : cas) {
        EXPECT_EQ(cp1252VersUtf8(octets), utf8);
        bool perte = true;
        EXPECT_EQ(utf8VersCp1252(utf8, &perte), octets);
        EXPECT_FALSE(perte) << utf8;
    }
}

TEST(Cp1252, CeQueWindows1252NeConnaitPasDevientUnPointDInterrogation) {
    // A valid character that Windows-1252 lacks gives one question mark, whatever its length: the
    // four-byte emoji gives one. Malformed bytes give one each: C0 AF gives two, ED A0 80 three.
    // U+0080 has to count as a loss, because byte 80 would read back as €. The literal is cut
    // before "b" because b is a hexadecimal digit and would be taken into the escape.
    const std::pair<std::string, std::string> cas[] = {
        {"漢字", "??"},
        {"a\xC2\x80"
         "b",
         "a?b"},                 // a C1 code point whose byte Windows-1252 gives to €
        {"x\xC3", "x?"},         // sequence cut short
        {"\xC0\xAF", "??"},      // over-long form of '/'
        {"\xED\xA0\x80", "???"}, // surrogate
        {"🙂!", "?!"},
    };
    for (const auto& [utf8, octets] : cas) {
        bool perte = false;
        EXPECT_EQ(utf8VersCp1252(utf8, &perte), octets) << utf8;
        EXPECT_TRUE(perte) << utf8;
    }
    EXPECT_EQ(utf8VersCp1252("\xE9"), "?") << "sans témoin de perte";
}

// --- Export ----------------------------------------------------------------------------------

TEST(ExportTexte, LExempleSeLitSansRienDeTechnique) {
    EXPECT_EQ(exporterTexte(octetsExemple()),
              "# Fichier de niveaux Brivanto\n"
              "# Temps en secondes, angles en degrés, positions en pixels.\n"
              "\n"
              "niveau 1\n"
              "  titre \"Essai\"\n"
              "  mot de passe \"ABC\"\n"
              "  temps 60\n"
              "  miroir gauche 300 haut 200 angle 225\n"
              "  emetteur gauche 100 haut 200 angle 0 temps illimité\n"
              "  cible gauche 500 haut 100 sorte 0\n");
}

TEST(ExportTexte, CeQueLesNiveauxNeDisentPasEstDonneEnClair) {
    Octets f = octetsExemple();
    // The new level is only reserved: its index entry is filled in but the count stays at 1. Entry
    // 2 takes bytes 3 and 4, high byte first, and 02 2E is 558, the end of level 1 (511 + 47). As
    // no counted level owns these bytes, the text has to carry them raw.
    ajouterNiveau(f);
    const std::string texte = exporterTexte(f);
    EXPECT_NE(texte.find("\noctets 3 : 02 2E\n"), std::string::npos) << texte;

    // A level 2 left out of the count, and zeros after it.
    f = octetsExemple();
    placer(f, 2, 558, encoderNiveau(niveauVide()));
    // The record ends at 600 (558 + 42). The hundred zeros after it get no line of their own, so
    // only the total size keeps them.
    f.resize(700);
    const std::string horsDuCompte = exporterTexte(f);
    EXPECT_NE(horsDuCompte.find("\ntaille 700\n"), std::string::npos) << horsDuCompte;
    EXPECT_NE(horsDuCompte.find("\noctets 3 : 02 2E\n"), std::string::npos) << horsDuCompte;
    // Zeros are skipped between raw runs. The password field takes 8 bytes and the title follows
    // it, so the second run starts at 558 + 8 = 566.
    EXPECT_NE(horsDuCompte.find("\noctets 558 : 56 49 44 45\noctets 566 : 56 69 64 65\n"),
              std::string::npos)
        << horsDuCompte;
}

TEST(ExportTexte, ChampsEtValeursHorsDuCommun) {
    Niveau n = niveauExemple();
    n.miroirs[0].valeur = 72; // 360 degrees
    n.emetteur.orientation = 4;
    n.emetteur.temps = 0;
    n.tpsNiveau = 255;
    n.titre = "Il dit \"non\" \\ \xE9t\xE9";
    Octets f = {1};
    placer(f, 1, 511, encoderNiveau(n));
    // The record begins with the password, so 512 is its second letter. A zero with another letter
    // after it has no form between quotes, hence the hexadecimal bytes.
    f[512] = 0; // password A, zero, C
    const std::string texte = exporterTexte(f);
    for (const char* ligne : {
             "  titre \"Il dit \\\"non\\\" \\\\ été\"\n",
             "  mot de passe octets 41 00 43\n",
             "  temps illimité\n",
             "  miroir gauche 300 haut 200 angle octet 48\n",
             "  emetteur gauche 100 haut 200 angle octet 04 temps 0\n",
         }) {
        EXPECT_NE(texte.find(ligne), std::string::npos) << ligne << "\n" << texte;
    }
}

TEST(ExportTexte, FichierIllisibleRefuse) {
    Octets tronque = octetsExemple();
    tronque.pop_back();
    Octets chevauchement = octetsExemple();
    placer(chevauchement, 2, 540, encoderNiveau(niveauVide()));
    // The count is raised by hand: placer leaves it alone, and an uncounted level 2 would not be
    // read as a level that overlaps level 1 (511 to 557).
    chevauchement[0] = 2;
    Octets dansLIndex = octetsExemple();
    dansLIndex[1] = 0;
    dansLIndex[2] = 2; // a readable record of zeros, but over the index entry itself
    for (const Octets& f : {Octets{}, tronque, chevauchement, dansLIndex}) {
        EXPECT_THROW(exporterTexte(f), ErreurNiveaux);
    }
}

// --- Round trips -----------------------------------------------------------------------------

struct CasAllerRetour {
    const char* nom;
    // A function rather than the bytes themselves, so each file is built inside the test that asks
    // for it and not while static data is set up.
    std::function<Octets()> fichier;
};

// The largest level: 10 mirrors and 100 obstacles at 5 bytes each, on top of the 42 fixed bytes,
// give 592. The last mirror value is 7 × 9 = 63, or 315 degrees, so no mirror needs the raw form.
Niveau niveauPlein() {
    Niveau n = niveauVide("Plein");
    for (int i = 0; i < MaxMiroirs; ++i) {
        n.miroirs.push_back({static_cast<uint16_t>(40 * i), 65535, static_cast<uint8_t>(7 * i)});
    }
    for (int i = 0; i < MaxObstacles; ++i) {
        n.obstacles.push_back({static_cast<uint16_t>(i), static_cast<uint16_t>(1000 + i),
                               static_cast<uint8_t>(i % 3)});
    }
    return n;
}

// Layouts the text must carry back byte for byte. By default level 1 starts at 511 and each later
// level at the end of the one numbered before it; any other place needs a position, and nonzero
// bytes outside the levels need an "octets" line.
const CasAllerRetour CasFichiers[] = {
    {"exemple", [] { return octetsExemple(); }},
    {"ajout réservé",
     [] {
         Octets f = octetsExemple();
         ajouterNiveau(f);
         return f;
     }},
    {"ajout puis sauvegarde",
     [] {
         Octets f = octetsExemple();
         ajouterNiveau(f);
         ecrireNiveau(f, 2, niveauVide(), 2);
         return f;
     }},
    {"ordre inverse",
     [] {
         Octets f = {2};
         placer(f, 2, 511, encoderNiveau(niveauVide()));
         placer(f, 1, 600, encoderNiveau(niveauExemple()));
         return f;
     }},
    {"trous et zéros en fin",
     [] {
         Octets f = {2};
         placer(f, 1, 700, encoderNiveau(niveauExemple()));
         placer(f, 2, 900, encoderNiveau(niveauVide()));
         f.resize(1000);
         return f;
     }},
    {"index serré",
     [] {
         Octets f = {1};
         // With a single level the index ends at byte 2, so 3 is the lowest place a record can
         // have.
         placer(f, 1, 3, encoderNiveau(niveauExemple()));
         return f;
     }},
    {"niveau agrandi déplacé",
     [] {
         Octets f = octetsExemple();
         ajouterNiveau(f);
         ecrireNiveau(f, 2, niveauVide(), 2);
         Niveau plus = niveauExemple();
         plus.obstacles.push_back({5, 6, 0});
         // One more obstacle takes 5 bytes: the 52 no longer fit in the 47 before level 2, so the
         // save cannot leave both records where they were.
         ecrireNiveau(f, 1, plus, 2);
         return f;
     }},
    {"deux ajouts réservés non sauvés",
     [] {
         Octets f = octetsExemple();
         ajouterNiveau(f);
         // Bytes 5 and 6 are the entry of level 3. It holds 0x0300, or 768, belongs to no counted
         // level, and must still come back unchanged.
         f[5] = 0x03; // an entry left behind by an older add
         f[6] = 0x00;
         return f;
     }},
    {"textes bizarres",
     [] {
         Niveau n = niveauExemple();
         n.titre = "\"Été\" à l'\x9Cuvre \\";
         n.motDePasse = "\x01\x7F\x81Z";
         Octets f = {2};
         placer(f, 1, 511, encoderNiveau(n));
         // Exactly 20 bytes of title and 8 of password: both fields are full, with no zero left to
         // mark their end.
         n.titre = "Vingt caracteres ok!";
         n.motDePasse = "HUITHUIT";
         placer(f, 2, 558, encoderNiveau(n));
         f[522] = 0;   // zero in the middle of the first title
         // The password has four bytes, so 515 and 516 are zero before this Q; reading only up to
         // the first zero would lose it.
         f[517] = 'Q'; // a byte after the password's zeros
         return f;
     }},
    {"octets hors des plages",
     [] {
         Niveau n = niveauExemple();
         n.miroirs = {{0, 0, 71}, {65535, 65535, 72}, {1, 1, 255}};
         n.obstacles = {{1, 2, 9}, {3, 4, 255}};
         n.emetteur = {65535, 0, 200, 0};
         n.cible = {1, 2, 255};
         n.tpsNiveau = 0;
         Octets f = {1};
         placer(f, 1, 511, encoderNiveau(n));
         return f;
     }},
    {"niveau en haut du fichier",
     [] {
         Octets f = {1};
         // The highest start a two-byte index entry can hold. The record itself may run beyond it,
         // here to a file of 65582 bytes.
         placer(f, 1, 65535, encoderNiveau(niveauExemple()));
         return f;
     }},
    {"dix miroirs et cent obstacles",
     [] {
         Octets f = {2};
         placer(f, 1, 511, encoderNiveau(niveauPlein()));
         placer(f, 2, 511 + 592, encoderNiveau(niveauExemple()));
         return f;
     }},
    {"255 niveaux",
     [] {
         // 255 levels fill the index completely: 1 + 255 × 2 = 511, the place of the first record.
         // Odd levels take 47 bytes and even ones 42, so a mistake in chaining the default
         // positions would show.
         Octets f = {255};
         size_t position = PositionPremierNiveau;
         for (int k = 1; k <= 255; ++k) {
             const Octets enregistrement =
                 encoderNiveau(k % 2 ? niveauExemple() : niveauVide(std::to_string(k)));
             placer(f, k, position, enregistrement);
             position += enregistrement.size();
         }
         return f;
     }},
};

TEST(AllerRetourTexte, ChaqueFichierRevientOctetPourOctet) {
    for (const CasAllerRetour& cas : CasFichiers) {
        const Octets f = cas.fichier();
        const std::string texte = exporterTexte(f);
        try {
            EXPECT_EQ(importerTexte(texte), f) << cas.nom << "\n" << texte;
            EXPECT_EQ(exporterTexte(importerTexte(texte)), texte) << cas.nom;
        } catch (const ErreurTexteNiveaux& e) {
            ADD_FAILURE() << cas.nom << " : " << e.what() << "\n" << texte;
        }
    }
}

TEST(AllerRetourTexte, LesPositionsParDefautNeSontPasEcrites) {
    for (const char* nom : {"exemple", "ajout puis sauvegarde", "255 niveaux"}) {
        const auto cas = std::find_if(std::begin(CasFichiers), std::end(CasFichiers),
                                      [&](const CasAllerRetour& c) { return c.nom == nom; });
        const std::string texte = exporterTexte(cas->fichier());
        // The space after the word matters: the heading of each text says "positions en pixels",
        // which a search without it would find.
        EXPECT_EQ(texte.find(" position "), std::string::npos) << nom;
        EXPECT_EQ(texte.find("octets"), std::string::npos) << nom;
        EXPECT_EQ(texte.find("taille"), std::string::npos) << nom;
    }
}

// --- Import ----------------------------------------------------------------------------------

const char* const NiveauMinimal = "  titre \"T\"\n"
                                  "  mot de passe \"P\"\n"
                                  "  temps 10\n"
                                  "  emetteur gauche 0 haut 0 angle 0 temps 5\n"
                                  "  cible gauche 1 haut 1 sorte 0\n";

TEST(ImportTexte, PositionsParDefautEtFormesAdmises) {
    // Forms a person may type: a byte order mark, CR LF mixed with LF, tabs and double spaces,
    // "illimite" without its accent and "émetteur" with one, and fields in any order.
    const std::string texte = "\xEF\xBB\xBF# commentaire\r\n"
                              "niveau 1\r\n"
                              "  titre \"Éclat\"\n"
                              "\t mot  de passe \"X1\"\n"
                              "  temps illimite\n"
                              "  miroir angle 355 haut 2 gauche 1\n"
                              "  émetteur temps illimité gauche 3 haut 4 angle 270\n"
                              "  cible gauche 5 haut 6 sorte 2\n"
                              "\n"
                              "niveau 2\n" +
                              std::string(NiveauMinimal) + "niveau 3 position 9000\n" +
                              NiveauMinimal + "niveau 4\n" + NiveauMinimal;
    const Octets f = importerTexte(texte);
    EXPECT_EQ(nombreNiveaux(f), 4);
    EXPECT_EQ(positionNiveau(f, 1), 511);
    EXPECT_EQ(positionNiveau(f, 2), 511 + 47);
    EXPECT_EQ(positionNiveau(f, 3), 9000);
    // The default follows the level numbered just before, even when that one was moved: 9000 + 42,
    // not the free room after level 2.
    EXPECT_EQ(positionNiveau(f, 4), 9042);
    EXPECT_EQ(f.size(), 9084u);

    Niveau attendu;
    // The c is written \x63 because it is itself a hexadecimal digit and would be swallowed by the
    // escape before it.
    attendu.titre = "\xC9\x63lat";
    attendu.motDePasse = "X1";
    attendu.tpsNiveau = 255;
    attendu.miroirs = {{1, 2, 71}};
    attendu.emetteur = {3, 4, 3, 255};
    attendu.cible = {5, 6, 2};
    EXPECT_EQ(lireNiveau(f, 1), attendu);
    // Four levels use 1 + 4 × 2 = 9 bytes of index; the entries from there to 510 are free.
    EXPECT_TRUE(std::all_of(f.begin() + 9, f.begin() + 511, [](uint8_t c) { return c == 0; }))
        << "l'index libre reste à zéro";
}

TEST(ExportTexte, UnFichierSansNiveauNeSEcritPasEnTexte) {
    Octets restes = octetsExemple();
    restes[0] = 0;
    for (const Octets& f : {Octets{0}, restes}) {
        try {
            exporterTexte(f);
            ADD_FAILURE() << "exporté";
        } catch (const ErreurNiveaux& e) {
            EXPECT_EQ(e.sorte(), ErreurNiveaux::Sorte::AucunNiveau);
        }
    }
}

TEST(ImportTexte, UnTexteSansNiveauEstRefuse) {
    for (const char* texte : {"", "\n\n \t\n", "# Fichier de niveaux Brivanto\n# rien\n",
                              "# rien\ntaille 4\noctets 2 : 7\n"}) {
        try {
            importerTexte(texte);
            ADD_FAILURE() << "accepté : " << texte;
        } catch (const ErreurTexteNiveaux& e) {
            EXPECT_EQ(e.ligne(), 0) << texte;
            EXPECT_NE(e.message().find("aucun niveau"), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()), e.message()) << "le texte entier, sans ligne";
        }
    }
}

// Old Macintosh texts end their lines with CR alone: read as line ends, not as one long comment.
TEST(ImportTexte, FinsDeLigneCrSeules) {
    for (const CasAllerRetour& cas : CasFichiers) {
        const Octets f = cas.fichier();
        std::string texte = exporterTexte(f);
        std::replace(texte.begin(), texte.end(), '\n', '\r');
        EXPECT_EQ(importerTexte(texte), f) << cas.nom;
    }
    try {
        importerTexte("niveau 1\r  temps 60\r\n  temps 300\r");
        FAIL();
    } catch (const ErreurTexteNiveaux& e) {
        EXPECT_EQ(e.ligne(), 3) << "CR, CR LF and LF each end one line: " << e.what();
    }
}

TEST(ImportTexte, TitreDeVingtLettresAccentuees) {
    // 40 bytes of UTF-8, 20 in Windows-1252.
    std::string titre;
    for (int i = 0; i < 20; ++i) {
        titre += "é";
    }
    const Octets f = importerTexte("niveau 1\n  titre \"" + titre +
                                   "\"\n  mot de passe \"P\"\n  temps 1\n"
                                   "  emetteur gauche 0 haut 0 angle 0 temps 5\n"
                                   "  cible gauche 1 haut 1 sorte 0\n");
    EXPECT_EQ(lireNiveau(f, 1).titre, std::string(20, '\xE9'));
}

struct CasErreur {
    std::string texte;
    int ligne;
    const char* extrait;
};

std::string niveauAvec(const std::string& ligneEnPlus) {
    return std::string("niveau 1\n") + NiveauMinimal + ligneEnPlus + "\n";
}

std::string repeter(const std::string& ligne, int fois) {
    std::string sortie;
    for (int i = 0; i < fois; ++i) {
        sortie += ligne;
    }
    return sortie;
}

TEST(ImportTexte, ErreursAvecLeurLigne) {
    const std::string unNiveau = std::string("niveau 1\n") + NiveauMinimal;
    // Level 1 takes bytes 511 to 552 here, and the line of level 2 is the seventh. Position 540
    // falls inside level 1; position 4 is the last byte of an index for two levels (1 + 2 × 2 = 5
    // bytes).
    const std::string deux = unNiveau + "niveau 2 position ";
    const CasErreur cas[] = {
        {niveauAvec("  soleil 3"), 7, "mot inconnu « soleil »"},
        {niveauAvec("  miroir gauche 1 haut 2 angle 47"), 7, "multiple de 5"},
        {niveauAvec("  miroir gauche 1 haut 2 angle 360"), 7, "de 0 à 355"},
        {niveauAvec("  miroir gauche 1 haut 2 angle octet 1G"), 7, "hexadécimal"},
        {niveauAvec("  miroir gauche 1 haut 2"), 7, "il manque « angle »"},
        {niveauAvec("  miroir gauche 1 haut 2 angle 5 gauche 3"), 7, "deux fois"},
        {niveauAvec("  miroir gauche 1 haut 2 angle 5 sorte 0"), 7, "« sorte » inconnu"},
        {niveauAvec("  obstacle gauche 70000 haut 2 sorte 0"), 7, "de 0 à 65535"},
        {niveauAvec("  obstacle gauche -5 haut 2 sorte 0"), 7, "n'est pas un nombre"},
        {niveauAvec("  obstacle gauche 1 haut 2 sorte 256"), 7, "de 0 à 255"},
        {niveauAvec(repeter("  miroir gauche 1 haut 2 angle 5\n", 11)), 17, "10 miroirs au plus"},
        {niveauAvec(repeter("  obstacle gauche 1 haut 2 sorte 0\n", 101)), 107,
         "100 obstacles au plus"},
        {niveauAvec("  titre \"Deux\""), 7, "déjà un titre"},
        {"niveau 1\n  temps 60 70\n", 2, "« 70 » en trop"},
        {"niveau 1\n  titre \"Vingt-et-un caractère\"\n", 2, "21 octets en Windows-1252"},
        {"niveau 1\n  titre \"漢\"\n", 2, "Windows-1252 ne connaît pas"},
        {"niveau 1\n  titre \"ouvert\n", 2, "guillemet fermant manquant"},
        {"niveau 1\n  titre \"a\\n\"\n", 2, "seuls"},
        {"niveau 1\n  titre Essai\n", 2, "entre guillemets"},
        {"niveau 1\n  titre octets 1 2 3 4 5 6 7 8 9 A B C D E F 10 11 12 13 14 15\n", 2,
         "plus de 20 octets"},
        {"niveau 1\n  mot de passe \"NEUFNEUF9\"\n", 2, "9 octets"},
        {"niveau 1\n  mot passe \"X\"\n", 2, "« de » attendu"},
        {"niveau 1\n  temps 300\n", 2, "de 0 à 255"},
        {"niveau 1\n  emetteur gauche 0 haut 0 angle 45 temps 1\n", 2, "0, 90, 180 ou 270"},
        {"niveau 1\n  emetteur gauche 0 haut 0 angle 360 temps 1\n", 2, "0, 90, 180 ou 270"},
        {"# début\n  miroir gauche 1 haut 2 angle 5\n", 2, "hors de tout niveau"},
        {"niveau 2\n", 1, "niveau 1 attendu"},
        {unNiveau + "niveau 3\n", 7, "niveau 2 attendu"},
        {"niveau 1 position 65536\n", 1, "de 0 à 65535"},
        {"\n\nniveau 1\n  titre \"T\"\n  temps 1\n", 3, "il manque le mot de passe au niveau 1"},
        {deux + "540\n" + NiveauMinimal, 7, "le niveau 2 empiète sur le niveau 1"},
        {deux + "4\n" + NiveauMinimal, 7, "dans l'index"},
        {unNiveau + "octets 520 : 01\n", 7, "la ligne « octets » empiète sur le niveau 1"},
        {unNiveau + "octets 2 : 01\n", 7, "l'octet de compte et l'index"},
        {"octets 9 : 01 02\noctets 10 : 03\n", 2, "empiète sur la ligne « octets »"},
        {"octets 9 : \n", 1, "un octet en hexadécimal attendu"},
        {"taille 10\noctets 20 : 01\n", 1, "taille 10 trop petite"},
        {unNiveau + "taille 500\n", 7, "trop petite : le contenu s'étend sur 553 octets"},
        {"taille 1\ntaille 2\n", 2, "déjà donnée à la ligne 1"},
        {"octets 66126 : 01 02\n", 1, "taille la plus grande"},
        {"\"niveau\" 1\n", 1, "un mot attendu"},
    };
    for (const CasErreur& c : cas) {
        try {
            importerTexte(c.texte);
            ADD_FAILURE() << "accepté :\n" << c.texte;
        } catch (const ErreurTexteNiveaux& e) {
            EXPECT_EQ(e.ligne(), c.ligne) << e.what() << "\n" << c.texte;
            EXPECT_NE(e.message().find(c.extrait), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()),
                      "Ligne " + std::to_string(c.ligne) + " : " + e.message());
        }
    }
}

TEST(ImportTexte, Au256eNiveauLeTexteEstRefuse) {
    std::string texte;
    for (int k = 1; k <= 255; ++k) {
        texte += "niveau " + std::to_string(k) + "\n" + NiveauMinimal;
    }
    const Octets f = importerTexte(texte);
    EXPECT_EQ(nombreNiveaux(f), 255);
    EXPECT_EQ(positionNiveau(f, 255), 511 + 254 * 42);
    try {
        importerTexte(texte + "niveau 256\n" + NiveauMinimal);
        FAIL();
    } catch (const ErreurTexteNiveaux& e) {
        EXPECT_EQ(e.ligne(), 255 * 6 + 1);
        EXPECT_NE(e.message().find("255 niveaux au plus"), std::string::npos) << e.what();
    }
}

TEST(ImportTexte, UnNiveauQuiCommenceraitApres65535EstRefuse) {
    // Level 1 may start at 65535, the last place an index entry can hold, but level 2 would then
    // start by default at 65535 + 42 = 65577. No position was typed for it, so the line that opens
    // level 2 is the one blamed.
    const std::string texte =
        std::string("niveau 1 position 65535\n") + NiveauMinimal + "niveau 2\n" + NiveauMinimal;
    try {
        importerTexte(texte);
        FAIL();
    } catch (const ErreurTexteNiveaux& e) {
        EXPECT_EQ(e.ligne(), 7);
        EXPECT_NE(e.message().find("65577"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace brivanto
