// What the real program and its level tool leave when they are killed half way is swept at the
// next start, once no living process owns it: the tune's rendering begun in the cache, a save's
// whole copy beside the set. Run as a player (root becomes one), the set in a folder shared by
// its sticky bit, where a neighbour's leftover is not the player's to remove.

#include "../core/banc_dossier.h"
#include "banc_programme.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using brivanto::banc::DossierTemporaire;
using brivanto::banc::Identite;

// The files of `dossier` whose names hold `morceau`.
std::vector<fs::path> fichiersAvec(const fs::path& dossier, const std::string& morceau) {
    std::vector<fs::path> f;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dossier, ec))
        if (e.path().filename().string().find(morceau) != std::string::npos)
            f.push_back(e.path());
    std::sort(f.begin(), f.end());
    return f;
}

bool attendre(const std::function<bool()>& condition, std::chrono::seconds delai) {
    const auto debut = std::chrono::steady_clock::now();
    while (!condition()) {
        if (std::chrono::steady_clock::now() - debut > delai)
            return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

// Ends the program as a desktop does at logout.
void arreter(pid_t pid) {
    ::kill(pid, SIGTERM);
    if (!brivanto::banc::finDans(pid, 10s)) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}

// A folder of the player's, below the test's.
fs::path dossierDuJoueur(const fs::path& chemin, const std::optional<Identite>& joueur) {
    fs::create_directories(chemin);
    if (joueur)
        brivanto::banc::donner(chemin, *joueur);
    return chemin;
}

TEST(RestesDuProgramme, UnRenduTueEstBalayeAuDemarrageSuivantUnRenduVivantReste) {
    DossierTemporaire dossier;
    ::chmod(dossier.chemin().c_str(), 0755);
    const fs::path programme = brivanto::banc::copierProgramme(dossier / "programme");
    const std::optional<Identite> joueur = brivanto::banc::joueurSiRoot();
    const fs::path maison = dossierDuJoueur(dossier / "maison", joueur);
    const fs::path cache = maison / "cache" / "brivanto";
    const fs::path journal = maison / "journal";
    const auto lancer = [&] {
        return brivanto::banc::lancerProgramme(programme, maison, journal, {}, joueur);
    };
    const auto entames = [&] { return fichiersAvec(cache, ".wav."); };

    // A first start, killed while it renders the tune.
    const pid_t premier = lancer();
    ASSERT_TRUE(attendre([&] { return entames().size() == 1; }, 60s)) << "aucun rendu entamé";
    ::kill(premier, SIGKILL);
    ::waitpid(premier, nullptr, 0);
    ASSERT_EQ(entames().size(), 1u);
    const fs::path laisse = entames().front();
    EXPECT_GT(fs::file_size(laisse), 0u);

    // The next start sweeps it and renders anew; stopped there, it holds its own file...
    const pid_t second = lancer();
    EXPECT_TRUE(attendre(
        [&] {
            const auto e = entames();
            return e.size() == 1 && e.front() != laisse;
        },
        60s))
        << "ce que le rendu tué a laissé reste";
    ::kill(second, SIGSTOP);
    ASSERT_EQ(entames().size(), 1u);
    const fs::path sien = entames().front();

    // ... which a third start, rendering to its end meanwhile, leaves alone.
    const pid_t troisieme = lancer();
    const bool rendu = attendre(
        [&] {
            return !fichiersAvec(cache, ".wav").empty() &&
                   fs::exists(fs::path(sien).replace_extension());
        },
        60s);
    EXPECT_TRUE(rendu);
    EXPECT_TRUE(fs::exists(sien)) << "le rendu suspendu est encore le sien";
    arreter(troisieme);
    ::kill(second, SIGCONT);
    EXPECT_TRUE(attendre([&] { return !fs::exists(sien); }, 60s)) << "le rendu repris s'achève";
    arreter(second);
    EXPECT_EQ(fichiersAvec(cache, "air-").size(), 1u);
}

TEST(RestesDuProgramme, LaCopieDUneSauvegardeTueeEstBalayeeAuDemarrageSuivant) {
    DossierTemporaire dossier;
    ::chmod(dossier.chemin().c_str(), 0755);
    const fs::path programme = brivanto::banc::copierProgramme(dossier / "programme");
    const std::optional<Identite> joueur = brivanto::banc::joueurSiRoot();
    const fs::path maison = dossierDuJoueur(dossier / "maison", joueur);
    const fs::path partage = dossier / "partage";
    fs::create_directory(partage);
    ASSERT_EQ(::chmod(partage.c_str(), 01777), 0);
    const fs::path jeu = partage / "jeu.niv";
    const fs::path texte = dossier / "niveaux.txt";

    // The shipped levels as text, for the tool to import.
    const pid_t export_ = brivanto::banc::lancer(
        BRIVANTO_OUTIL_NIVEAUX, "brivanto-niveaux",
        {"exporter", (dossier / "programme" / "niveaux.dat").string()}, {}, texte);
    ASSERT_EQ(brivanto::banc::finDans(export_, 30s), std::optional<int>(0));
    ::chmod(texte.c_str(), 0644);
    const auto importer = [&](const std::string& arret) {
        return brivanto::banc::lancer(
            BRIVANTO_OUTIL_NIVEAUX, "brivanto-niveaux", {"importer", texte.string(), jeu.string()},
            {{"LD_PRELOAD", BRIVANTO_ARRET_SAUVEGARDE}, {"BRIVANTO_ARRET", arret}},
            maison / "journal-outil", joueur);
    };
    const auto copies = [&] { return fichiersAvec(partage, ".brivanto-"); };
    ASSERT_EQ(brivanto::banc::finDans(importer(""), 30s), std::optional<int>(0));
    const auto avant = fs::last_write_time(jeu);

    // A save killed once its copy is whole, and one stopped there, alive.
    const pid_t tue = importer("tuer");
    int etat = 0;
    ::waitpid(tue, &etat, 0);
    ASSERT_TRUE(WIFSIGNALED(etat) && WTERMSIG(etat) == SIGKILL);
    ASSERT_EQ(copies().size(), 1u);
    const fs::path laisse = copies().front();
    const pid_t suspendu = importer("suspendre");
    ASSERT_EQ(::waitpid(suspendu, &etat, WUNTRACED), suspendu);
    ASSERT_TRUE(WIFSTOPPED(etat));
    std::vector<fs::path> vivantes = copies();
    vivantes.erase(std::remove(vivantes.begin(), vivantes.end(), laisse), vivantes.end());
    ASSERT_EQ(vivantes.size(), 1u);
    const fs::path vivante = vivantes.front();
    // A neighbour's, left by a save of theirs: the sticky bit keeps it from the player.
    const fs::path voisine = partage / ".brivanto-cafecafe";
    if (joueur) {
        std::ofstream(voisine) << "niveaux du voisin";
        ASSERT_EQ(::chown(voisine.c_str(), 4323, 4322), 0);
    }

    const pid_t jeuLance = brivanto::banc::lancerProgramme(programme, maison, maison / "journal",
                                                           {jeu.string()}, joueur);
    EXPECT_TRUE(attendre([&] { return !fs::exists(laisse); }, 30s))
        << "la copie de la sauvegarde tuée reste";
    EXPECT_TRUE(fs::exists(vivante)) << "une sauvegarde en cours garde sa copie";
    EXPECT_EQ(fs::last_write_time(jeu), avant);
    if (joueur) {
        EXPECT_TRUE(fs::exists(voisine));
    }
    ::kill(jeuLance, SIGTERM);
    const std::optional<int> fin = brivanto::banc::finDans(jeuLance, 10s);
    ASSERT_TRUE(fin);
    EXPECT_TRUE(WIFEXITED(*fin) && WEXITSTATUS(*fin) == 128 + SIGTERM);

    // The stopped save goes on to its end, its copy in the set's place.
    ::kill(suspendu, SIGCONT);
    EXPECT_EQ(brivanto::banc::finDans(suspendu, 30s), std::optional<int>(0));
    EXPECT_FALSE(fs::exists(vivante));
}

} // namespace
