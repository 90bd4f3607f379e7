// Brivanto: finds its data and its level file, then runs until the play window closes, or until
// SIGTERM, SIGINT or SIGHUP ends it.

#include "core/ArgumentsJeu.h"
#include "core/Emplacements.h"
#include "demarrage/ProgrammeBrivanto.h"
#include "game/TfrmBrivanto.h"
#include "game/TfrmPresent.h"
#include "platform/ApplicationBrivanto.h"
#include "platform/ArretParSignal.h"
#include "platform/CacheAir.h"
#include "platform/Preferences.h"
#include "platform/TraductionQt.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

// Fontconfig reads its whole configuration the first time text is laid out, which is on the
// splash. Read on the other core while the application starts up, it no longer delays the
// splash. The library is already loaded (Qt draws its text with it); without it, nothing is done.
std::thread prechargerPolices() {
    return std::thread([] {
        if (auto* initialiser = reinterpret_cast<int (*)()>(::dlsym(RTLD_DEFAULT, "FcInit")))
            initialiser();
    });
}

// An environment variable's bytes, as the system holds them (empty when unset).
std::string variable(const char* nom) {
    const char* valeur = std::getenv(nom);
    return valeur ? valeur : "";
}

// The folder of the running program, as bytes: Qt's answer is text, which cannot hold every
// name a folder may have.
std::filesystem::path dossierDuProgramme() {
    std::error_code erreur;
    const std::filesystem::path programme = std::filesystem::read_symlink("/proc/self/exe", erreur);
    if (erreur)
        return QCoreApplication::applicationDirPath().toStdString();
    return programme.parent_path();
}

// Run from the build tree, everything sits beside the program; installed, see Emplacements.h.
brivanto::Emplacements emplacementsDuProgramme() {
    const brivanto::VariablesUtilisateur variables{variable("HOME"), variable("XDG_DATA_HOME")};
    return brivanto::trouverEmplacements(dossierDuProgramme(), BRIVANTO_DONNEES_INSTALLEES,
                                         variables);
}

// The language asked for this run, else the one chosen in the options.
brivanto::Langue langueDemandee(const brivanto::ArgumentsJeu& arguments,
                                const brivanto::EmplacementPreferences& preferences) {
    if (arguments.langue)
        return *arguments.langue;
    return brivanto::Preferences(preferences.fichier, preferences.variable).langue();
}

// The command line's help or error, in the language asked, on its stream.
void dire(const brivanto::Phrase& texte, const brivanto::ArgumentsJeu& arguments, FILE* flux) {
    std::filesystem::path traductions;
    try {
        traductions = emplacementsDuProgramme().donnees / "traductions";
    } catch (const brivanto::ErreurEmplacement&) {
        // No data folder to be found: French, which needs none.
    }
    const brivanto::TraducteurFichier traduction(
        langueDemandee(arguments, brivanto::Preferences::emplacementParDefaut()), traductions);
    std::fputs(brivanto::rendre(texte, traduction).c_str(), flux);
}

} // namespace

int main(int argc, char** argv) {
    // The help needs no screen: it is answered before the windowing starts.
    {
        const brivanto::ArgumentsJeu arguments =
            brivanto::analyserArguments(std::vector<std::string>(argv + 1, argv + argc));
        if (arguments.aide) {
            dire(brivanto::usageJeu(), arguments, stdout);
            return 0;
        }
    }
    std::thread polices = prechargerPolices();
    brivanto::ApplicationBrivanto app(argc, argv);
    // What is left once Qt has taken its own options out, as the system's bytes.
    const brivanto::ArgumentsJeu arguments =
        brivanto::analyserArguments(std::vector<std::string>(argv + 1, argv + argc));
    if (arguments.aide || !arguments.erreur.vide()) {
        polices.join();
        if (!arguments.erreur.vide()) {
            const brivanto::Phrase erreur("ArgumentsJeu", PHRASE("ArgumentsJeu", "brivanto : %1"),
                                          arguments.erreur);
            dire(brivanto::Phrase::lignes({erreur, brivanto::usageJeu()}), arguments, stderr);
            return 2;
        }
        dire(brivanto::usageJeu(), arguments, stdout);
        return 0;
    }
    // A signal leaves every event loop at once: no question is asked, nothing is saved; the
    // windows and the sound are closed on the way out.
    brivanto::ArretParSignal arret;
    QObject::connect(&arret, &brivanto::ArretParSignal::arret, &app,
                     [] { QCoreApplication::exit(); });
    const brivanto::EmplacementPreferences preferences =
        brivanto::Preferences::emplacementParDefaut();
    brivanto::Emplacements e;
    try {
        e = emplacementsDuProgramme();
    } catch (const std::exception& erreur) {
        polices.join();
        app.signalerErreur(erreur);
        return 1;
    }
    // The language comes before the first window: the one asked for this run, else the one
    // chosen in the options. Without its translation the game speaks French.
    const brivanto::Langue langue = langueDemandee(arguments, preferences);
    app.parler(langue, e.donnees / "traductions");
    // The splash first: building the program (seven windows, the sound device, the tune's
    // soundfont) takes longer than a player should wait for a sign of life.
    polices.join();
    auto splash = std::make_unique<brivanto::TfrmPresent>(nullptr);
    splash->montrerAussitot();
    std::unique_ptr<brivanto::ProgrammeBrivanto> programme;
    try {
        brivanto::preparerFichierNiveaux(e);
        programme = std::make_unique<brivanto::ProgrammeBrivanto>(
            e.donnees, e.fichierNiveaux, preferences, app.dialogues(),
            brivanto::ProgrammeBrivanto::SortieSon::Peripherique, std::move(splash),
            brivanto::dossierRendusParDefaut());
    } catch (const std::exception& erreur) {
        // Without its level file or its play window the program cannot run.
        app.signalerErreur(erreur);
        return 1;
    }
    programme->fenetreJeu().montrerLangue(app.langue(), e.donnees / "traductions");
    QObject::connect(&programme->fenetreJeu(), &brivanto::TfrmBrivanto::fin, &app,
                     &QCoreApplication::quit);
    programme->demarrer();
    if (!arret.signalRecu())
        programme->ouvrirAuDemarrage(arguments.fichier, arguments.editeur);
    // A signal taken during the splash has ended its loop already; the main one must not start.
    const int code = arret.signalRecu() ? 0 : app.exec();
    programme.reset();
    // The status a shell gives a program that a signal ended.
    return arret.signalRecu() ? 128 + arret.signalRecu() : code;
}
