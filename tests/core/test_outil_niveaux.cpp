// brivanto-niveaux run as a process, and the starter levels it builds.

#include "core/FichierNiveaux.h"
#include "core/QualiteNiveau.h"
#include "core/Rayon.h"
#include "core/TexteNiveaux.h"
#include "donnees/exemple_niveaux.h"

#include "banc_outil_niveaux.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>

namespace brivanto {
namespace {

namespace fs = std::filesystem;
using namespace banc;

// exporter, then importer the text: the bytes must come back.
void verifierAllerRetour(const DossierTemporaire& dossier, const fs::path& fichier) {
    // The process's output is held against the in-process exporterTexte, so the two must agree to
    // the byte. A failed ASSERT here leaves only this helper: the calling test goes on after it.
    const Execution export1 = lancer(dossier, {"exporter", fichier.string()});
    ASSERT_EQ(export1.code, 0) << export1.erreurs;
    EXPECT_TRUE(export1.erreurs.empty()) << export1.erreurs;
    EXPECT_EQ(export1.sortie, exporterTexte(lireFichier(fichier)));
    const fs::path texte = dossier / "exporte.txt";
    // Binary mode keeps line ends as the tool printed them. The unnamed stream closes at the end
    // of this statement, so the text is fully on disk before importer opens it.
    std::ofstream(texte, std::ios::binary) << export1.sortie;

    const fs::path copie = dossier / "copie.dat";
    const Execution import = lancer(dossier, {"importer", texte.string(), copie.string()});
    ASSERT_EQ(import.code, 0) << import.erreurs;
    EXPECT_EQ(lireFichier(copie), lireFichier(fichier));
}

TEST(OutilNiveaux, AllerRetourDuFichierLivre) {
    EXIGER_PROCESSUS();
    DossierTemporaire dossier;
    const fs::path depart = dossier / "niveaux.dat";
    // The level file is built by the tool itself, then compared with what importerTexte makes of
    // the same text in this process. Only then does it serve as the start of the round trip.
    const Execution import = lancer(dossier, {"importer", TexteLivre.string(), depart.string()});
    ASSERT_EQ(import.code, 0) << import.erreurs;
    EXPECT_EQ(lireFichier(depart), importerTexte(lireTexte(TexteLivre)));
    verifierAllerRetour(dossier, depart);
}

TEST(OutilNiveaux, AllerRetourDeLExemple) {
    EXIGER_PROCESSUS();
    DossierTemporaire dossier;
    const fs::path exemple = dossier / "exemple.dat";
    ecrireFichierAtomique(exemple, banc::octetsExemple());
    verifierAllerRetour(dossier, exemple);
}

TEST(OutilNiveaux, ArgumentsIncorrects) {
    EXIGER_PROCESSUS();
    DossierTemporaire dossier;
    // In order: no command, an unknown one, exporter with no file, exporter with one argument too
    // many, importer without its output. Each must fail with the usage on the error stream and
    // nothing on standard output.
    const std::vector<std::vector<std::string>> cas = {
        {}, {"inventer"}, {"exporter"}, {"exporter", "a", "b"}, {"importer", "a"},
    };
    for (const auto& arguments : cas) {
        const Execution e = lancer(dossier, arguments);
        EXPECT_NE(e.code, 0);
        EXPECT_NE(e.erreurs.find("Usage : brivanto-niveaux"), std::string::npos) << e.erreurs;
        EXPECT_TRUE(e.sortie.empty());
    }
    const Execution aide = lancer(dossier, {"--aide"});
    EXPECT_EQ(aide.code, 0);
    EXPECT_NE(aide.sortie.find("importer TEXTE FICHIER"), std::string::npos) << aide.sortie;
}

TEST(OutilNiveaux, ErreursEnFrancaisEtFichierIntact) {
    EXIGER_PROCESSUS();
    DossierTemporaire dossier;
    const fs::path absent = dossier / "absent.dat";
    const Execution introuvable = lancer(dossier, {"exporter", absent.string()});
    EXPECT_NE(introuvable.code, 0);
    EXPECT_NE(introuvable.erreurs.find("Fichier introuvable"), std::string::npos);
    EXPECT_TRUE(introuvable.sortie.empty());

    const fs::path tronque = dossier / "tronque.dat";
    Octets octets = banc::octetsExemple();
    // The example is cut short, so exporter opens the file without trouble and has to fail while
    // reading it.
    octets.resize(540);
    ecrireFichierAtomique(tronque, octets);
    const Execution fin = lancer(dossier, {"exporter", tronque.string()});
    EXPECT_NE(fin.code, 0);
    EXPECT_NE(fin.erreurs.find("Lecture au delà de la fin de fichier"), std::string::npos);

    const fs::path texte = dossier / "faux.txt";
    // 7 is no multiple of 5, and the mirror stands on the third line of the text, hence "ligne 3"
    // in the message expected below.
    std::ofstream(texte) << "niveau 1\n  titre \"A\"\n  miroir gauche 1 haut 2 angle 7\n";
    const fs::path cible = dossier / "niveaux.dat";
    // The target holds a valid level file before the import, so the last check can tell a refused
    // import from one that emptied or half wrote it.
    ecrireFichierAtomique(cible, banc::octetsExemple());
    const Execution faux = lancer(dossier, {"importer", texte.string(), cible.string()});
    EXPECT_NE(faux.code, 0);
    EXPECT_NE(faux.erreurs.find("faux.txt, ligne 3 : "), std::string::npos) << faux.erreurs;
    EXPECT_NE(faux.erreurs.find("multiple de 5"), std::string::npos) << faux.erreurs;
    EXPECT_EQ(lireFichier(cible), banc::octetsExemple());
}

// ---------------------------------------------------------------------------------------------
// What the tool refuses, leaving the level file as it was

TEST(OutilNiveaux, UnTexteSansNiveauNeRemplacePasLeFichier) {
    EXIGER_PROCESSUS();
    DossierTemporaire dossier;
    // A failed `exporter ... > t.txt` leaves an empty text; the rest say nothing of a level.
    const std::pair<const char*, std::string> cas[] = {
        {"vide", ""},
        {"commentaires", "# Fichier de niveaux Brivanto\n# rien d'autre\n"},
        {"octetsSeuls", "taille 600\noctets 3 : 01\n"},
    };
    for (const auto& [nom, contenu] : cas) {
        SCOPED_TRACE(nom);
        const fs::path texte = dossier / (std::string(nom) + ".txt");
        ecrire(texte, contenu);
        verifierImportRefuse(dossier, texte, texte.string() + " : le texte ne décrit aucun niveau");
    }
}

TEST(OutilNiveaux, UnTexteAuxFinsDeLigneCrSeulesSeLit) {
    EXIGER_PROCESSUS();
    DossierTemporaire dossier;
    std::string texte = lireTexte(TexteLivre);
    // No line feed is left in the text, so the reader must end lines on the carriage return alone.
    // The result must equal the import of the unchanged text.
    std::replace(texte.begin(), texte.end(), '\n', '\r');
    ecrire(dossier / "mac.txt", texte);
    const fs::path sortie = dossier / "niveaux.dat";
    const Execution e =
        lancer(dossier, {"importer", (dossier / "mac.txt").string(), sortie.string()});
    ASSERT_EQ(e.code, 0) << e.erreurs;
    EXPECT_EQ(lireFichier(sortie), importerTexte(lireTexte(TexteLivre)));
}

TEST(OutilNiveaux, CeQuExporterAccepteImporterLeRendOctetPourOctet) {
    EXIGER_PROCESSUS();
    DossierTemporaire dossier;
    // The longest level file there can be: its last record starts at 65535.
    Niveau plein = banc::niveauExemple();
    // Filling both lists to their maximum makes the second record as long as it can be. Placed at
    // the last position allowed, LimitePositions - 1, it takes the file to its greatest size.
    plein.miroirs.assign(MaxMiroirs, {1, 2, 3});
    plein.obstacles.assign(MaxObstacles, {4, 5, 1});
    Octets fichier = banc::octetsExemple();
    banc::placer(fichier, 2, LimitePositions - 1, encoderNiveau(plein));
    fichier[0] = 2;
    // Guards the premise: if the example or the limits change and the file is no longer exactly at
    // the maximum, the test stops here instead of passing on a shorter file.
    ASSERT_EQ(fichier.size(), TailleMaxFichier);
    ecrireFichierAtomique(dossier / "plus-long.dat", fichier);
    verifierAllerRetour(dossier, dossier / "plus-long.dat");

    // Longer than that, it is no level file: refused, and no text is given to import.
    Octets trop = banc::octetsExemple();
    // 70000 bytes is past the limit, and the last one, at index 69999, is set to 1 so that the
    // excess is not zeros to its very end.
    trop.resize(70000, 0);
    trop[69999] = 1;
    ecrireFichierAtomique(dossier / "trop.dat", trop);
    const Execution e = lancer(dossier, {"exporter", (dossier / "trop.dat").string()});
    EXPECT_EQ(e.code, 1);
    EXPECT_NE(e.erreurs.find("Fichier trop grand"), std::string::npos) << e.erreurs;
    EXPECT_TRUE(e.sortie.empty());
}

TEST(OutilNiveaux, UneImageAuxDimensionsImpossiblesEstRefuseeEnLaNommant) {
    EXIGER_PROCESSUS();
    DossierTemporaire dossier;
    ecrireImagesDesPieces(dossier.chemin());
    std::vector<uint8_t> geante = octetsBmp(1, 1);
    // BMP sizes are little-endian 32-bit numbers: the bytes FF FF FF 7F read as 0x7FFFFFFF, or
    // 2147483647, the largest signed value. The image itself stays a 1 x 1 file, so only its
    // header makes the claim.
    for (const size_t champ : {18, 22}) { // width, then height: 2^31 - 1 each
        geante[champ] = geante[champ + 1] = geante[champ + 2] = 0xFF;
        geante[champ + 3] = 0x7F;
    }
    // Must come after ecrireImagesDesPieces, which would otherwise put an ordinary image back over
    // this one.
    ecrireOctets(dossier / "images" / "Obs1.bmp", geante);
    const fs::path texte = dossier / "obstacle.txt";
    // The obstacle is of sorte 0, whose image is Obs1.bmp, so tracing this level needs the
    // oversized picture.
    ecrire(texte, "niveau 1\n  titre \"O\"\n  mot de passe \"O\"\n  temps 60\n"
                  "  obstacle gauche 300 haut 200 sorte 0\n"
                  "  emetteur gauche 100 haut 200 angle 0 temps illimité\n"
                  "  cible gauche 500 haut 200 sorte 0\n");
    const fs::path fichier = dossier / "niveaux.dat";
    // Importing succeeds with the bad image already in place; the refusal is expected from the two
    // commands below, which need the size of the pieces.
    ASSERT_EQ(lancer(dossier, {"importer", texte.string(), fichier.string()}).code, 0);
    for (const char* commande : {"tracer", "resoudre"}) {
        SCOPED_TRACE(commande);
        const Execution e = lancer(dossier, {commande, fichier.string(), "1"});
        EXPECT_EQ(e.code, 1);
        EXPECT_NE(e.erreurs.find((dossier / "images" / "Obs1.bmp").string() +
                                 " : dimensions impossibles pour une pièce : 2147483647 x "
                                 "2147483647 pixels"),
                  std::string::npos)
            << e.erreurs;
    }
}

// ---------------------------------------------------------------------------------------------
// The starter levels

Octets fichierDepart() {
    // Built in this process by importerTexte, without running the tool, which is why the tests on
    // these levels do not call EXIGER_PROCESSUS.
    return importerTexte(lireTexte(TexteDepart));
}

bool lettresEtChiffres(const std::string& mot) {
    // isalnum is undefined for negative values, which a plain char can hold for an accented
    // letter, hence the cast. An empty word passes, so the caller checks for emptiness separately.
    return std::all_of(mot.begin(), mot.end(),
                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

TEST(NiveauxDeDepart, CinqNiveauxBienFormes) {
    const Octets f = fichierDepart();
    ASSERT_EQ(nombreNiveaux(f), 5);
    std::set<std::string> motsDePasse;
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("niveau " + std::to_string(k));
        const Niveau n = lireNiveau(f, k);
        EXPECT_FALSE(n.titre.empty());
        EXPECT_FALSE(n.motDePasse.empty());
        EXPECT_TRUE(lettresEtChiffres(n.motDePasse)) << n.motDePasse;
        motsDePasse.insert(n.motDePasse);
        EXPECT_GE(n.tpsNiveau, 60);
        EXPECT_LE(n.tpsNiveau, 120);
        // The first two levels leave the emitter unlimited; from the third on its time must lie
        // between 30 and 60, both included.
        if (k <= 2) {
            EXPECT_EQ(n.emetteur.temps, TempsIllimite);
        } else {
            EXPECT_GE(n.emetteur.temps, 30);
            EXPECT_LE(n.emetteur.temps, 60);
        }
        EXPECT_TRUE(dansLAire(n));
    }
    // A set drops duplicates, so five entries mean that no two levels share a password.
    EXPECT_EQ(motsDePasse.size(), 5u);

    // Gathers the distinct kinds of obstacle in level k, so the checks below ask whether a kind is
    // present, not how many there are. Kind 0 is the one that jouer lets the beam destroy.
    const auto sortes = [&](int k) {
        std::set<int> s;
        for (const PieceStockee& o : lireNiveau(f, k).obstacles) {
            s.insert(o.valeur);
        }
        return s;
    };
    EXPECT_EQ(lireNiveau(f, 1).miroirs.size(), 1u);
    EXPECT_EQ(lireNiveau(f, 2).miroirs.size(), 2u);
    EXPECT_TRUE(sortes(3).count(0));
    EXPECT_TRUE(sortes(4).count(1));
    EXPECT_GE(lireNiveau(f, 5).miroirs.size(), 3u);
    EXPECT_LT(lireNiveau(f, 5).tpsNiveau, lireNiveau(f, 4).tpsNiveau);
}

// Plays level `n` with these mirror angles: the beam is traced again after each destructible
// obstacle it rests on has blown up, as in the game.
TResultatRayon jouer(const Niveau& n, const std::vector<int>& angles) {
    std::vector<MiroirRayon> miroirs;
    for (size_t i = 0; i < n.miroirs.size(); ++i) {
        // Angles are in degrees and matched to mirrors by index: `angles` needs at least one entry
        // per mirror, or this reads past its end.
        miroirs.push_back({{n.miroirs[i].gauche, n.miroirs[i].haut, 41, 41, true}, angles[i]});
    }
    std::vector<Boite> obstacles;
    for (const PieceStockee& o : n.obstacles) {
        obstacles.push_back({o.gauche, o.haut, 30, 30, true});
    }
    GeometriePlateau plateau;
    plateau.largeur = 800;
    plateau.hauteur = 600;
    plateau.laser = {n.emetteur.gauche, n.emetteur.haut, 40, 40, true};
    plateau.cible = {n.cible.gauche, n.cible.haut, 40, 40, true};
    // The board points into the two local vectors. They must not grow or shrink from here on,
    // while a change to an element is seen by the next trace.
    plateau.miroirs = miroirs.data();
    plateau.nbMiroirs = static_cast<int>(miroirs.size());
    plateau.obstacles = obstacles.data();
    plateau.nbObstacles = static_cast<int>(obstacles.size());
    TraceRayon trace;
    for (;;) {
        // The beam leaves from the middle of the 40 x 40 emitter, hence + 20 on both axes. The
        // orientation counts quarter turns: 2 gives 180 degrees.
        tracerRayon(plateau, n.emetteur.gauche + 20, n.emetteur.haut + 20,
                    n.emetteur.orientation * 90, trace);
        // obstacleTouche is read only when the result is rrObstacle, so it is not used as an index
        // after another outcome. An obstacle of a kind other than 0 ends the game there.
        if (trace.resultat != rrObstacle || n.obstacles[trace.obstacleTouche].valeur != 0) {
            return trace.resultat;
        }
        // Each further turn hides one more obstacle, so the loop ends as long as tracerRayon
        // passes through hidden boxes: two destructible obstacles mean three traces at most.
        obstacles[trace.obstacleTouche].visible = false;
    }
}

// Each mirror may load at its angle or the opposite one; both reflect the same way.
std::vector<std::vector<int>> orientations(const std::vector<int>& angles) {
    std::vector<std::vector<int>> toutes;
    // Each bit of the mask says whether one mirror is turned round. For {45, 315}, mask 2 flips
    // the second only: (315 + 180) % 360 gives {45, 135}. Mask 0 keeps the angles as they are, and
    // an empty list yields one empty combination. The shift requires fewer mirrors than an
    // unsigned has bits.
    for (unsigned masque = 0; masque < (1u << angles.size()); ++masque) {
        std::vector<int> a = angles;
        for (size_t i = 0; i < a.size(); ++i) {
            if (masque & (1u << i)) {
                a[i] = (a[i] + 180) % 360;
            }
        }
        toutes.push_back(a);
    }
    return toutes;
}

TEST(NiveauxDeDepart, ChaqueNiveauSeResoutEtNeSeResoutPasToutSeul) {
    // One list per level, one angle per mirror in the order of the file. Adding, removing or
    // reordering mirrors in the starter text means changing the matching list.
    const std::vector<std::vector<int>> solutions = {
        {225}, {45, 315}, {225, 135}, {225, 45, 315}, {315, 45, 225, 135},
    };
    const Octets f = fichierDepart();
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE("niveau " + std::to_string(k));
        const Niveau n = lireNiveau(f, k);
        EXPECT_EQ(jouer(n, solutions[k - 1]), rrCible);

        std::vector<int> depart;
        for (const PieceStockee& m : n.miroirs) {
            // Mirrors are stored in steps of 5 degrees: a stored 45 stands for 225.
            depart.push_back(m.valeur * 5);
        }
        // A mirror may start either way round, so every combination is played: four mirrors give
        // 16. None may win or lose before the player has turned anything.
        for (const std::vector<int>& angles : orientations(depart)) {
            const TResultatRayon r = jouer(n, angles);
            EXPECT_NE(r, rrCible) << "gagné sans rien tourner";
            EXPECT_NE(r, rrLaser) << "perdu dès l'allumage";
        }
    }
}

} // namespace
} // namespace brivanto
