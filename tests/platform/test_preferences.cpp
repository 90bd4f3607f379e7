// The player's settings: every write checked. Settings that cannot be kept (their file or
// folder cannot be written, or their path is one Qt cannot carry) are told once, and the game
// goes on with them in memory.

#include "platform/Preferences.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace brivanto;
namespace fs = std::filesystem;

namespace {

struct CasEcriture {
    const char* nom;
    // Makes the settings file `fichier` impossible to write; false when it cannot here.
    std::function<bool(const fs::path& fichier)> empecher;
};

class EcritureImpossible : public ::testing::TestWithParam<CasEcriture> {};

TEST_P(EcritureImpossible, SeDitUneFoisEtLaPartieContinue) {
    QTemporaryDir dossier;
    const fs::path fichier = fs::path(dossier.path().toStdString()) / "brivanto" / "brivanto.conf";
    if (!GetParam().empecher(fichier))
        GTEST_SKIP() << "impossible à préparer ici";
    Preferences p(fichier);
    QSignalSpy dit(&p, &Preferences::ecritureImpossible);
    p.setMusique(false);
    p.noterAtteint("/niveaux.dat", QStringLiteral("c3"));
    p.setBruitages(false);
    // The immutable file is made writable again, so that its folder can go.
    std::system(("chattr -i '" + fichier.string() + "' 2>/dev/null").c_str());
    ASSERT_EQ(dit.count(), 1);
    const QString message = dit.front().front().toString();
    EXPECT_NE(message.indexOf(QString::fromStdString(fichier.string())), -1)
        << message.toStdString();
    EXPECT_NE(message.indexOf(QStringLiteral("ne seront pas gardés")), -1);
    EXPECT_EQ(p.probleme(), message);
    // This run still remembers.
    EXPECT_FALSE(p.musique());
    EXPECT_FALSE(p.bruitages());
    EXPECT_EQ(p.clesAtteintes("/niveaux.dat"), QSet<QString>{QStringLiteral("c3")});
}

INSTANTIATE_TEST_SUITE_P(
    Cas, EcritureImpossible,
    ::testing::Values(CasEcriture{"fichierDossier",
                                  [](const fs::path& f) { return fs::create_directories(f); }},
                      CasEcriture{"dossierFichier",
                                  [](const fs::path& f) {
                                      std::ofstream(f.parent_path()) << "un fichier";
                                      return fs::is_regular_file(f.parent_path());
                                  }},
                      CasEcriture{"fichierImmuable",
                                  [](const fs::path& f) {
                                      fs::create_directories(f.parent_path());
                                      std::ofstream(f) << "[sons]\n";
                                      const std::string commande =
                                          "chattr +i '" + f.string() + "' 2>/dev/null";
                                      return std::system(commande.c_str()) == 0;
                                  }}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST(Preferences, UnCheminQueQtNePortePasSeDitAvecSaVariable) {
    QTemporaryDir dossier;
    const fs::path home = fs::path(dossier.path().toStdString()) / "d\xE9j\xE0";
    Preferences p(home / ".config" / "brivanto" / "brivanto.conf", QStringLiteral("HOME"));
    QSignalSpy dit(&p, &Preferences::ecritureImpossible);
    p.setMusique(false);
    p.setMusique(true);
    ASSERT_EQ(dit.count(), 1);
    EXPECT_NE(dit.front().front().toString().indexOf(QStringLiteral("variable HOME")), -1);
    EXPECT_TRUE(p.musique());
    EXPECT_FALSE(fs::exists(home)) << "nothing made in a folder of another name either";
}

TEST(Preferences, DesEcrituresReussiesNeDisentRien) {
    QTemporaryDir dossier;
    const fs::path fichier = fs::path(dossier.path().toStdString()) / "brivanto" / "brivanto.conf";
    {
        Preferences p(fichier);
        QSignalSpy dit(&p, &Preferences::ecritureImpossible);
        p.setMusique(false);
        p.noterGagne("/niveaux.dat", QStringLiteral("c2"));
        EXPECT_EQ(dit.count(), 0);
        EXPECT_TRUE(p.probleme().isEmpty());
    }
    Preferences relues(fichier);
    EXPECT_FALSE(relues.musique());
    EXPECT_EQ(relues.clesGagnees("/niveaux.dat"), QSet<QString>{QStringLiteral("c2")});
}

// What the game reads of its settings is bounded: a file far larger than settings ever are, or
// one that never ends (a device, a pipe), is neither read (it would take the game's memory) nor
// written over; the game goes on with its settings in memory and says so once.
struct CasTaille {
    const char* nom;
    // Puts at `fichier` settings whose music is off; false when it cannot here.
    std::function<bool(const fs::path& fichier)> preparer;
    bool lu;
};

void PrintTo(const CasTaille& cas, std::ostream* sortie) {
    *sortie << cas.nom;
}

class TailleDesReglages : public ::testing::TestWithParam<CasTaille> {};

// Settings of exactly `taille` bytes, the music off at their head.
bool reglagesDe(const fs::path& fichier, std::uintmax_t taille) {
    const std::string tete = "[sons]\nmusique=false\n[remplissage]\nx=";
    std::ofstream(fichier) << tete << std::string(taille - tete.size() - 1, 'y') << '\n';
    return fs::file_size(fichier) == taille;
}

TEST_P(TailleDesReglages, AuDelaDeSaLimiteLeFichierNEstNiLuNiEcrit) {
    QTemporaryDir dossier;
    const fs::path fichier = fs::path(dossier.path().toStdString()) / "brivanto.conf";
    if (!GetParam().preparer(fichier))
        GTEST_SKIP() << "impossible à préparer ici";
    const auto avant = fs::status(fichier).type() == fs::file_type::regular ? fs::file_size(fichier)
                                                                            : std::uintmax_t{0};
    Preferences p(fichier);
    QSignalSpy dit(&p, &Preferences::ecritureImpossible);
    EXPECT_EQ(p.musique(), !GetParam().lu);
    p.setBruitages(false);
    p.noterAtteint("/niveaux.dat", QStringLiteral("c3"));
    EXPECT_FALSE(p.bruitages());
    if (GetParam().lu) {
        EXPECT_EQ(dit.count(), 0);
        return;
    }
    ASSERT_EQ(dit.count(), 1);
    const QString message = dit.front().front().toString();
    EXPECT_NE(message.indexOf(QString::fromStdString(fichier.string())), -1)
        << message.toStdString();
    EXPECT_NE(message.indexOf(QStringLiteral("ne seront pas gardés")), -1);
    if (avant > 0) {
        EXPECT_EQ(fs::file_size(fichier), avant) << "left as it was";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cas, TailleDesReglages,
    ::testing::Values(
        CasTaille{"aLaLimite",
                  [](const fs::path& f) { return reglagesDe(f, Preferences::TailleMaxReglages); },
                  true},
        CasTaille{
            "auDela",
            [](const fs::path& f) { return reglagesDe(f, Preferences::TailleMaxReglages + 1); },
            false},
        CasTaille{"sansFin",
                  [](const fs::path& f) {
                      std::error_code e;
                      fs::create_symlink("/dev/zero", f, e);
                      return !e && fs::exists("/dev/zero");
                  },
                  false},
        CasTaille{"tuyau", [](const fs::path& f) { return ::mkfifo(f.c_str(), 0600) == 0; },
                  false}),
    [](const auto& info) { return std::string(info.param.nom); });

} // namespace
