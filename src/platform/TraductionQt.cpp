#include "platform/TraductionQt.h"

#include "core/ErreurPhrase.h"

#include <QCoreApplication>
#include <QLocale>

namespace brivanto {

std::string TraducteurQt::traduire(const char* contexte, const char* source) const {
    return QCoreApplication::translate(contexte, source).toStdString();
}

bool TraducteurQt::singulier(long long n) const {
    return QLocale().language() == QLocale::French ? n <= 1 : n == 1;
}

QString traduire(const Phrase& phrase) {
    return QString::fromStdString(rendre(phrase, TraducteurQt{}));
}

QString texteErreur(const std::exception& e) {
    if (const auto* p = dynamic_cast<const ErreurPhrase*>(&e))
        return traduire(p->phrase());
    return QString::fromUtf8(e.what());
}

} // namespace brivanto
