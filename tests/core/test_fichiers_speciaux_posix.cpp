// A level set read from what is no regular file: a named pipe, a device, a socket. Each is
// refused at once with a message naming it and what it is; none is opened in a way that could
// wait for a writer or a device (each is read in a child process given five seconds).

#include "banc_dossier.h"
#include "banc_enfant.h"
#include "banc_erreur.h"
#include "core/JeuNiveaux.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace brivanto {
namespace {

namespace fs = std::filesystem;
using banc::DossierTemporaire;

// "sorte|message" of the ErreurNiveaux lireJeu throws, or what it did instead.
std::string refusDeLireJeu(const fs::path& chemin) {
    try {
        lireJeu(chemin);
        return "lu";
    } catch (const ErreurNiveaux& e) {
        return std::to_string(static_cast<int>(e.sorte())) + "|" + e.what();
    }
}

TEST(FichiersSpeciaux, UnTubeUnPeripheriqueUneSocketSontRefusesSansAttendre) {
    DossierTemporaire dossier;
    const fs::path tube = dossier / "tube.brivanto";
    ASSERT_EQ(::mkfifo(tube.c_str(), 0644), 0);
    const fs::path prise = dossier / "prise.dat";
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(s, 0);
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    std::strncpy(adresse.sun_path, prise.c_str(), sizeof adresse.sun_path - 1);
    ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse), 0);
    // A link to a device: what it leads to is refused, under the name it was given.
    const fs::path lienPeripherique = dossier / "zero.niv";
    fs::create_symlink("/dev/zero", lienPeripherique);
    const struct {
        fs::path chemin;
        const char* sorte;
    } cas[] = {
        {tube, "c'est un tube nommé"},
        {"/dev/null", "c'est un périphérique"},
        {lienPeripherique, "c'est un périphérique"},
        {prise, "c'est une socket"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.chemin.string());
        const std::string refus = banc::dansUnEnfant([&] { return refusDeLireJeu(c.chemin); }, 5);
        const std::string attendu =
            std::to_string(static_cast<int>(ErreurNiveaux::Sorte::FichierSpecial)) + "|";
        EXPECT_EQ(refus.rfind(attendu, 0), 0u) << refus;
        EXPECT_NE(refus.find("« " + c.chemin.string() + " » n'est pas un fichier ordinaire"),
                  std::string::npos)
            << refus;
        EXPECT_NE(refus.find(c.sorte), std::string::npos) << refus;
    }
    ::close(s);
    // Nothing was made or changed beside them.
    EXPECT_EQ(dossier.noms(), (std::vector<std::string>{"prise.dat", "tube.brivanto", "zero.niv"}));
}

} // namespace
} // namespace brivanto
