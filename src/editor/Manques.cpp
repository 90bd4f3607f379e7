/*
 * Builds the caption and text of the error box for a lack found in a level. texteManque chooses a
 * caption and a sentence by the kind of lack, and impossible supplies the closing line for the
 * refused action. The French literals serve as translation keys in the context "Manques", looked
 * up at each call, so the box follows the language installed at that moment.
 */
#include "editor/Manques.h"

#include <QCoreApplication>

namespace brivanto {

namespace {

// A text marked below with QT_TRANSLATE_NOOP, in the language the program speaks.
QString traduire(const char* texte) {
    // The context has to match the one in the QT_TRANSLATE_NOOP marks: the macro only marks a
    // literal for extraction, and the lookup happens here.
    return QCoreApplication::translate("Manques", texte);
}

// The last line of the box: a sentence of its own, so that each language says it its way.
QString impossible(ActionEmpechee action) {
    switch (action) {
    case ActionEmpechee::Enregistrer:
        return QCoreApplication::translate("Manques", "Impossible d'enregistrer.");
    case ActionEmpechee::Verifier:
        return QCoreApplication::translate("Manques", "Impossible de vérifier.");
    case ActionEmpechee::Essayer:
        return QCoreApplication::translate("Manques", "Impossible d'essayer.");
    // Copier shares the return after the switch, so every path returns a sentence.
    case ActionEmpechee::Copier:
        break;
    }
    return QCoreApplication::translate("Manques", "Impossible de copier.");
}

} // namespace

TexteManque texteManque(const ManqueNiveau& m, ActionEmpechee action) {
    const char* titre = nullptr;
    const char* phrase = nullptr;
    switch (m.manque) {
    case Manque::Titre:
        titre = QT_TRANSLATE_NOOP("Manques", "Titre manquant");
        phrase = QT_TRANSLATE_NOOP("Manques", "Vous n'avez pas spécifié le titre du niveau.");
        break;
    case Manque::MotDePasse:
        titre = QT_TRANSLATE_NOOP("Manques", "Mot de passe manquant");
        phrase =
            QT_TRANSLATE_NOOP("Manques", "Vous n'avez pas spécifié le mot de passe du niveau.");
        break;
    case Manque::TempsNiveau:
        titre = QT_TRANSLATE_NOOP("Manques", "Temps de jeu manquant");
        phrase =
            QT_TRANSLATE_NOOP("Manques", "Vous n'avez pas spécifié le temps de jeu du niveau.");
        break;
    case Manque::Emetteur:
        titre = QT_TRANSLATE_NOOP("Manques", "Laser manquant");
        phrase = QT_TRANSLATE_NOOP("Manques", "Vous n'avez pas placé le Laser.");
        break;
    case Manque::Cible:
        titre = QT_TRANSLATE_NOOP("Manques", "Cible manquante");
        phrase = QT_TRANSLATE_NOOP("Manques", "Vous n'avez pas placé la cible.");
        break;
    // These two quote the offending character, so titre stays null and they are worded after the
    // switch.
    case Manque::CaractereTitre:
    case Manque::CaractereMotDePasse:
        break;
    }
    // For example, Cible with Verifier gives "Vous n'avez pas placé la cible." and, on the next
    // line, "Impossible de vérifier."
    if (titre)
        return {traduire(titre), traduire(phrase) + QLatin1Char('\n') + impossible(action)};
    const QString caractere = QString::fromStdString(m.caractere);
    const QString lecture =
        m.manque == Manque::CaractereTitre
            ? QCoreApplication::translate(
                  "Manques", "Le titre contient le caractère « %1 », que le fichier de niveaux ne "
                             "sait pas enregistrer.")
            : QCoreApplication::translate(
                  "Manques", "Le mot de passe contient le caractère « %1 », que le fichier de "
                             "niveaux ne sait pas enregistrer.");
    // The character is put in after translation, since the lookup needs the text with its %1.
    return {QCoreApplication::translate("Manques", "Caractère non enregistrable"),
            lecture.arg(caractere) + QLatin1Char('\n') + impossible(action)};
}

} // namespace brivanto
