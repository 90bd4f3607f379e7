#include "editor/Manques.h"

namespace brivanto {

namespace {

TexteManque manque(const char* titre, const char* phrase, const QString& action) {
    return {QString::fromUtf8(titre),
            QString::fromUtf8(phrase) + QStringLiteral("\nImpossible ") + action + '.'};
}

} // namespace

TexteManque texteManque(const ManqueNiveau& m, const QString& action) {
    switch (m.manque) {
    case Manque::Titre:
        return manque("Titre manquant", "Vous n'avez pas spécifié le titre du niveau.", action);
    case Manque::MotDePasse:
        return manque("Mot de passe manquant",
                      "Vous n'avez pas spécifié le mot de passe du niveau.", action);
    case Manque::TempsNiveau:
        return manque("Temps de jeu manquant",
                      "Vous n'avez pas spécifié le temps de jeu du niveau.", action);
    case Manque::Emetteur:
        return manque("Laser manquant", "Vous n'avez pas placé le Laser.", action);
    case Manque::Cible:
        return manque("Cible manquante", "Vous n'avez pas placé la cible.", action);
    case Manque::CaractereTitre:
    case Manque::CaractereMotDePasse:
        break;
    }
    const QString nom = m.manque == Manque::CaractereTitre ? QStringLiteral("Le titre")
                                                           : QStringLiteral("Le mot de passe");
    return {QStringLiteral("Caractère non enregistrable"),
            QStringLiteral("%1 contient le caractère « %2 », que le fichier de niveaux ne sait "
                           "pas enregistrer.\nImpossible %3.")
                .arg(nom, QString::fromStdString(m.caractere), action)};
}

} // namespace brivanto
