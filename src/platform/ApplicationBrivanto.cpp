#include "platform/ApplicationBrivanto.h"

#include "platform/Protection.h"
#include "platform/TraductionQt.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QProxyStyle>
#include <QTranslator>
#include <QtDebug>
#include <memory>
#include <string>

namespace brivanto {

namespace {
// Buttons read their word alone in the boxes Qt builds (input boxes, file dialogs), as in the
// program's own dialogs, whatever icons the desktop's theme would add.
class StyleBrivanto : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override {
        if (hint == QStyle::SH_DialogButtonBox_ButtonsHaveIcons)
            return 0;
        return QProxyStyle::styleHint(hint, option, widget, retour);
    }
};
} // namespace

ApplicationBrivanto::ApplicationBrivanto(int& argc, char** argv) : QApplication(argc, argv) {
    // The name the desktop shows for the program. No display name: Qt would add it to every
    // window's caption.
    setApplicationName(QStringLiteral("Brivanto"));
    // Lets the desktop tie the windows to the installed menu entry and its icon.
    setDesktopFileName(QStringLiteral("org.brivanto.Brivanto"));
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    setStyle(new StyleBrivanto);
    auto* traduction = new QTranslator(this);
    if (traduction->load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(traduction);
        traduction_ = traduction;
    } else {
        delete traduction;
    }
}

ApplicationBrivanto::~ApplicationBrivanto() = default;

bool ApplicationBrivanto::parler(Langue langue, const std::filesystem::path& dossierTraductions) {
    if (langue == langue_)
        return true;
    if (langue == Langue::Anglais) {
        auto traduction = std::make_unique<QTranslator>(this);
        const std::optional<QString> fichier = fichierTraduction(langue, dossierTraductions);
        if (!fichier || !traduction->load(*fichier))
            return false;
        if (traduction_)
            removeTranslator(traduction_);
        installTranslator(traduction.get());
        traductionJeu_ = traduction.release();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    } else {
        if (traductionJeu_) {
            removeTranslator(traductionJeu_);
            delete traductionJeu_;
            traductionJeu_ = nullptr;
        }
        if (traduction_)
            installTranslator(traduction_);
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    }
    langue_ = langue;
    return true;
}

ApplicationBrivanto* ApplicationBrivanto::instance() {
    return qobject_cast<ApplicationBrivanto*>(QCoreApplication::instance());
}

void ApplicationBrivanto::signalerErreur(const std::exception& e) {
    dialogues_.erreur(activeWindow(), texteErreur(e), applicationDisplayName());
}

bool ApplicationBrivanto::notify(QObject* receveur, QEvent* evenement) {
    // Last resort: the handlers of the program protect themselves, this catches the rest.
    try {
        return QApplication::notify(receveur, evenement);
    } catch (const std::exception& e) {
        signalerErreur(e);
        return false;
    }
}

void signalerErreur(const std::exception& e) {
    if (ApplicationBrivanto* app = ApplicationBrivanto::instance())
        app->signalerErreur(e);
    else
        qCritical("%s", e.what());
}

} // namespace brivanto
