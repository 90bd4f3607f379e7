// Brivanto: finds its data and its level file, then runs until the play window closes.

#include "core/Emplacements.h"
#include "game/ProgrammeBrivanto.h"
#include "game/TfrmBrivanto.h"
#include "platform/ApplicationBrivanto.h"

#include <QCoreApplication>
#include <memory>

namespace {

// Run from the build tree, everything sits beside the program; installed, see Emplacements.h.
brivanto::Emplacements emplacementsDuProgramme() {
    const brivanto::VariablesUtilisateur variables{
        qEnvironmentVariable("HOME").toStdString(),
        qEnvironmentVariable("XDG_DATA_HOME").toStdString()};
    brivanto::Emplacements e =
        brivanto::trouverEmplacements(QCoreApplication::applicationDirPath().toStdString(),
                                      BRIVANTO_DONNEES_INSTALLEES, variables);
    brivanto::preparerFichierNiveaux(e);
    return e;
}

} // namespace

int main(int argc, char** argv) {
    brivanto::ApplicationBrivanto app(argc, argv);
    std::unique_ptr<brivanto::ProgrammeBrivanto> programme;
    try {
        const brivanto::Emplacements e = emplacementsDuProgramme();
        programme = std::make_unique<brivanto::ProgrammeBrivanto>(
            QString::fromStdString(e.donnees.string()),
            QString::fromStdString(e.fichierNiveaux.string()),
            brivanto::Preferences::fichierParDefaut(), app.dialogues());
    } catch (const std::exception& e) {
        // Without its level file or its play window the program cannot run.
        app.signalerErreur(e);
        return 1;
    }
    QObject::connect(&programme->jeu(), &brivanto::TfrmBrivanto::fin, &app,
                     &QCoreApplication::quit);
    programme->demarrer();
    const int code = app.exec();
    programme.reset();
    return code;
}
