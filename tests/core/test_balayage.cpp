// What saves killed half way leave beside a set: their new files, which no living process
// holds any more, go; nothing else in the folder is touched, whatever its name.

#include "banc_dossier.h"
#include "banc_erreur.h"
#include "core/Disque.h"
#include "donnees/exemple_niveaux.h"

#include <gtest/gtest.h>

namespace brivanto {
namespace {

namespace fs = std::filesystem;
using banc::DossierTemporaire;
using banc::ecrireBrut;

TEST(Balayage, SeulCeQuUneSauvegardeTueeALaisseSEnVa) {
    DossierTemporaire dossier;
    // Left as a killed save leaves them: a whole copy of the set, or what it had written.
    ecrireBrut(dossier / ".brivanto-0123abcd", banc::octetsExemple());
    ecrireBrut(dossier / ".brivanto-ffffffff", {});
    const std::vector<std::string> autres = {
        ".brivanto-4567CDEF",     ".brivanto-0123abc", ".brivanto-0123abcde", ".brivanto-0123abcg",
        ".brivanto-01234567.txt", "brivanto-01234567", "niveaux.dat",
    };
    for (const std::string& nom : autres) {
        ecrireBrut(dossier / nom, banc::octetsExemple());
    }
    fs::create_directory(dossier / ".brivanto-00000000");
    ecrireBrut(dossier / ".brivanto-00000000" / "dedans", {});

    balayerAbandonnes(dossier.chemin(), nomDeSauvegardeEnCours);
    std::vector<std::string> restes = autres;
    restes.push_back(".brivanto-00000000");
    std::sort(restes.begin(), restes.end());
    EXPECT_EQ(dossier.noms(), restes);
    EXPECT_TRUE(fs::exists(dossier / ".brivanto-00000000" / "dedans"));
    EXPECT_EQ(lireFichier(dossier / "niveaux.dat"), banc::octetsExemple());
}

TEST(Balayage, UnDossierAbsentNeDitRien) {
    DossierTemporaire dossier;
    balayerAbandonnes(dossier / "absent", nomDeSauvegardeEnCours);
    EXPECT_EQ(dossier.noms(), std::vector<std::string>{});
}

} // namespace
} // namespace brivanto
