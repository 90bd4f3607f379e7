/*
 * Gives the core's phrases and errors their text through two translators behind one interface. One
 * asks the running application and the default QLocale at each call; the other relies on the file
 * it loaded when built. An error that carries a phrase takes the first path.
 */
#include "platform/TraductionQt.h"

#include "core/ErreurPhrase.h"
#include "platform/Chemins.h"

#include <QCoreApplication>
#include <QLocale>

namespace brivanto {

std::string TraducteurQt::traduire(const char* contexte, const char* source) const {
    return QCoreApplication::translate(contexte, source).toStdString();
}

bool TraducteurQt::singulier(long long n) const {
    // Zero tells the rules apart: singular in French, plural otherwise.
    return QLocale().language() == QLocale::French ? n <= 1 : n == 1;
}

std::optional<QString> fichierTraduction(Langue langue,
                                         const std::filesystem::path& dossierTraductions) {
    return cheminPourQt(dossierTraductions /
                        ("brivanto_" + std::string(codeLangue(langue)) + ".qm"));
}

TraducteurFichier::TraducteurFichier(Langue langue,
                                     const std::filesystem::path& dossierTraductions) {
    const std::optional<QString> fichier = fichierTraduction(langue, dossierTraductions);
    // The language changes only once its file has loaded, so wording and plural rule stay matched:
    // after a failed load, 0 still counts as singular, as the French sources expect.
    if (langue != Langue::Francais && fichier && traduction_.load(*fichier))
        langue_ = langue;
}

std::string TraducteurFichier::traduire(const char* contexte, const char* source) const {
    if (langue_ == Langue::Francais)
        return source;
    const QString texte = traduction_.translate(contexte, source);
    // QTranslator returns an empty string for a text it lacks.
    return texte.isEmpty() ? std::string(source) : texte.toStdString();
}

bool TraducteurFichier::singulier(long long n) const {
    return langue_ == Langue::Francais ? n <= 1 : n == 1;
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
