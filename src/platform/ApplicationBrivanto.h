#pragma once
// The application object: its title, Qt's own texts in French, and the error box for any
// error that escapes an event handler (the handler is abandoned, the program goes on).

#include "platform/Dialogues.h"

#include <QApplication>
#include <exception>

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

    bool notify(QObject* receveur, QEvent* evenement) override;

private:
    Dialogues dialogues_;
    QTranslator* traduction_ = nullptr;
};

} // namespace brivanto
