#pragma once
// The core's phrases in the language the application speaks: Qt's translations, and the plural
// rule of the language in use (QLocale(), which ApplicationBrivanto::parler sets).

#include "core/Langue.h"
#include "core/Phrase.h"

#include <QString>
#include <QTranslator>
#include <exception>
#include <filesystem>
#include <optional>

namespace brivanto {

// Qt's translator behind the core's interface: QCoreApplication::translate, and the singular
// for 1 alone in English, up to 1 in French.
class TraducteurQt : public Traducteur {
public:
    std::string traduire(const char* contexte, const char* source) const override;
    bool singulier(long long n) const override;
};

QString traduire(const Phrase& phrase);

// The file of a language's translation in `dossierTraductions` (brivanto_en.qm), as Qt names
// files; none when Qt cannot carry its path.
std::optional<QString> fichierTraduction(Langue langue,
                                         const std::filesystem::path& dossierTraductions);

// A language's translation read from its file in `dossierTraductions`, for the texts of the
// command line, which come before the application (and without a screen). French, or a file
// that cannot be read, gives the sources as written.
class TraducteurFichier : public Traducteur {
public:
    TraducteurFichier(Langue langue, const std::filesystem::path& dossierTraductions);
    std::string traduire(const char* contexte, const char* source) const override;
    bool singulier(long long n) const override;

private:
    QTranslator traduction_;
    Langue langue_ = Langue::Francais;
};

// The text of an error for a box: its phrase when the core composed it, else what() as is.
QString texteErreur(const std::exception& e);

} // namespace brivanto
