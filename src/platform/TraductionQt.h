#pragma once
// The core's phrases in the language the application speaks: Qt's translations, and the plural
// rule of the language in use (QLocale(), which ApplicationBrivanto::parler sets).

#include "core/Phrase.h"

#include <QString>
#include <exception>

namespace brivanto {

// Qt's translator behind the core's interface: QCoreApplication::translate, and the singular
// for 1 alone in English, up to 1 in French.
class TraducteurQt : public Traducteur {
public:
    std::string traduire(const char* contexte, const char* source) const override;
    bool singulier(long long n) const override;
};

QString traduire(const Phrase& phrase);

// The text of an error for a box: its phrase when the core composed it, else what() as is.
QString texteErreur(const std::exception& e);

} // namespace brivanto
