// Brivanto: starts the program in its own folder and runs until the play window closes.

#include "game/ProgrammeBrivanto.h"
#include "game/TfrmBrivanto.h"
#include "platform/ApplicationBrivanto.h"

#include <QCoreApplication>
#include <memory>

int main(int argc, char** argv) {
    brivanto::ApplicationBrivanto app(argc, argv);
    std::unique_ptr<brivanto::ProgrammeBrivanto> programme;
    try {
        programme = std::make_unique<brivanto::ProgrammeBrivanto>(
            QCoreApplication::applicationDirPath(), app.dialogues());
    } catch (const std::exception& e) {
        // Without its play window the program cannot run.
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
