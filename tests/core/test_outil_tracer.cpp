// brivanto-niveaux tracer run as a process on the reference board, with its own pictures.

#include "banc_bmp.h"
#include "core/Bmp.h"
#include "core/FichierNiveaux.h"

#include "banc_outil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace brivanto {
namespace {

namespace fs = std::filesystem;
using namespace banc;

// A temporary game folder: niveaux.dat beside an `images` folder with the pieces' pictures
// (emitter and target 40 x 40, obstacles 30 x 30).
class OutilTracer : public testing::Test {
protected:
    void SetUp() override {
        EXIGER_PROCESSUS();
        banc::ecrireImagesDesPieces(dossier_.chemin());
    }

    // The reference board as one level: emitter at (100, 200) towards the right, a mirror at
    // (300, 200) stored with `octetAngle` (angle / 5), the target far from the path.
    static Niveau exemple(uint8_t octetAngle) {
        Niveau n;
        n.motDePasse = "ESSAI";
        n.titre = "Exemple";
        n.tpsNiveau = 60;
        n.miroirs = {{300, 200, octetAngle}};
        n.emetteur = {100, 200, 0, 255};
        n.cible = {700, 500, 0};
        return n;
    }

    fs::path ecrireNiveau(const Niveau& niveau) {
        Octets octets{1, 0, 3}; // one level, whose record starts at byte 3
        const Octets enregistrement = encoderNiveau(niveau);
        octets.insert(octets.end(), enregistrement.begin(), enregistrement.end());
        const fs::path chemin = dossier_ / "niveaux.dat";
        ecrireFichierAtomique(chemin, octets);
        return chemin;
    }

    Execution lancer(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "tracer");
        return lancerOutil(dossier_.chemin(), arguments);
    }

    banc::DossierTemporaire dossier_;
};

// A loaded mirror starts at angle 1 and turns through the face rule: stored 45 stays 45, but
// stored 225 becomes 45 too, so the game never plays the reflection of a mirror at 225 here;
// stored 315 and 135 (which becomes 315) reflect the beam down and off the board.
TEST_F(OutilTracer, ExempleSelonLAngleStocke) {
    struct Cas {
        int angleStocke;
        std::vector<std::string> options;
        std::string attendu;
    };
    const Cas cas[] = {
        {45, {}, "rrMiroir\n120 220\n320 220\n"},
        {225, {}, "rrMiroir\n120 220\n320 220\n"},
        {315, {}, "rrSortie\n120 220\n320 220\n320 601\n"},
        {135, {}, "rrSortie\n120 220\n320 220\n320 601\n"},
        {315, {"--hauteur", "400"}, "rrSortie\n120 220\n320 220\n320 401\n"},
        {0, {"--largeur", "500"}, "rrSortie\n120 220\n320 220\n501 220\n"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("angle stocké " + std::to_string(c.angleStocke));
        const fs::path fichier = ecrireNiveau(exemple(static_cast<uint8_t>(c.angleStocke / 5)));
        std::vector<std::string> arguments{fichier.string(), "1"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const Execution e = lancer(arguments);
        EXPECT_EQ(e.code, 0) << e.erreurs;
        EXPECT_EQ(e.sortie, c.attendu);
        EXPECT_EQ(e.erreurs, "");
    }
}

// The obstacle's size comes from its picture, Obs2.bmp for kind 1.
TEST_F(OutilTracer, ObstacleALaTailleDeSonImage) {
    Niveau n = exemple(9);
    n.obstacles = {{200, 205, 1}};
    const fs::path fichier = ecrireNiveau(n);
    EXPECT_EQ(lancer({fichier.string(), "1"}).sortie, "rrObstacle\n120 220\n201 220\n");

    banc::ecrireOctets(dossier_ / "images" / "Obs2.bmp", banc::octetsBmp(10, 10));
    EXPECT_EQ(lancer({fichier.string(), "1"}).sortie, "rrMiroir\n120 220\n320 220\n");
}

TEST_F(OutilTracer, Echecs) {
    const fs::path fichier = ecrireNiveau(exemple(9));
    Niveau sansImage = exemple(9);
    sansImage.cible.valeur = 2; // cible3.bmp is not there
    const fs::path autre = dossier_ / "autre.dat";
    {
        Octets octets{1, 0, 3};
        const Octets e = encoderNiveau(sansImage);
        octets.insert(octets.end(), e.begin(), e.end());
        ecrireFichierAtomique(autre, octets);
    }
    struct Cas {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Cas cas[] = {
        {{(dossier_ / "absent.dat").string(), "1"}, "Fichier introuvable"},
        {{fichier.string(), "2"}, "pas de niveau 2"},
        {{autre.string(), "1"}, "cible3.bmp"},
        {{fichier.string()}, "Usage : brivanto-niveaux tracer"},
        {{fichier.string(), "0"}, "Usage : brivanto-niveaux tracer"},
        {{fichier.string(), "un"}, "Usage : brivanto-niveaux tracer"},
        {{fichier.string(), "1", "--largeur"}, "Usage : brivanto-niveaux tracer"},
        {{fichier.string(), "1", "--hauteur", "-5"}, "Usage : brivanto-niveaux tracer"},
    };
    for (const Cas& c : cas) {
        const Execution e = lancer(c.arguments);
        EXPECT_NE(e.code, 0);
        EXPECT_EQ(e.sortie, "");
        EXPECT_NE(e.erreurs.find(c.message), std::string::npos) << e.erreurs;
    }
}

// A picture whose pixels are missing is one the game cannot load: the tool refuses it too,
// naming it, and takes the same picture once it is whole.
TEST_F(OutilTracer, UneImageSansSesPixelsEstRefusee) {
    const fs::path fichier = ecrireNiveau(exemple(9));
    const fs::path cible = dossier_ / "images" / "cible1.bmp";
    std::vector<uint8_t> enTeteSeul = banc::octetsBmp(40, 40);
    enTeteSeul.resize(TailleDebutBmp);
    banc::ecrireOctets(cible, enTeteSeul);
    const Execution refus = lancer({fichier.string(), "1"});
    EXPECT_EQ(refus.code, 1);
    EXPECT_EQ(refus.sortie, "");
    EXPECT_EQ(refus.erreurs, "brivanto-niveaux : Image illisible\n" + cible.string() +
                                 " : pixels absents ou incomplets : le fichier compte 54 octets, "
                                 "l'image en demande 4854\n");

    banc::ecrireOctets(cible, banc::octetsBmp(40, 40));
    const Execution e = lancer({fichier.string(), "1"});
    EXPECT_EQ(e.code, 0) << e.erreurs;
    EXPECT_EQ(e.sortie, "rrMiroir\n120 220\n320 220\n");
}

} // namespace
} // namespace brivanto
