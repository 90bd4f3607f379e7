#pragma once
// The application object: its title, the language it speaks (French by default, with Qt's own
// texts in French), and the error box for any error that escapes an event handler (the handler
// is abandoned, the program goes on).

#include "core/Langue.h"
#include "platform/Dialogues.h"

#include <QApplication>
#include <exception>
#include <filesystem>

class QTranslator;

namespace brivanto {

class ApplicationBrivanto : public QApplication {
    Q_OBJECT
public:
    ApplicationBrivanto(int& argc, char** argv);
    ~ApplicationBrivanto() override;

    static ApplicationBrivanto* instance();

    Dialogues& dialogues() { return dialogues_; }
    // Shows the error's text in an error box titled with the application's title.
    void signalerErreur(const std::exception& e);
    // Whether Qt's French translations were found and installed.
    bool traductionsFrancaises() const { return traduction_ != nullptr; }

    // Speaks `langue` in every window made from now on: French is the code's own texts with
    // Qt's French; English is the game's translation, read from `dossierTraductions`
    // (brivanto_en.qm), with Qt's own English. Returns false, and stays French, when the
    // translation cannot be read.
    bool parler(Langue langue, const std::filesystem::path& dossierTraductions);
    Langue langue() const { return langue_; }

    bool notify(QObject* receveur, QEvent* evenement) override;

private:
    Dialogues dialogues_;
    QTranslator* traduction_ = nullptr;    // Qt's French
    QTranslator* traductionJeu_ = nullptr; // the game's English
    Langue langue_ = Langue::Francais;
};

} // namespace brivanto
