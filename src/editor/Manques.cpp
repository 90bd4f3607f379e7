/*
 * Finds the first reason why the edited level cannot be saved and words it for an error box. The
 * plain absences are tested first, then the pieces, and last the characters of the two texts, so
 * an empty text is reported as missing before its contents are looked at. The test of the pieces
 * stands on its own because other actions than saving need it too, each with its own ending to the
 * message.
 */
#include "editor/Manques.h"

#include "core/Cp1252.h"
#include "core/NiveauEdite.h"

#include <QList>

namespace brivanto {

namespace {

Manque manque(const char* titre, const char* phrase,
              const QString& action = QStringLiteral("d'enregistrer")) {
    return {QString::fromUtf8(titre),
            QString::fromUtf8(phrase) + QStringLiteral("\nImpossible ") + action + '.'};
}

// The first character of `texte` that the file cannot store: one Windows-1252 lacks, or the
// zero that ends a text field.
std::optional<QString> caractereRefuse(const QString& texte) {
    // Going by code points keeps a character beyond the first 65536 whole, so the message shows it
    // rather than half of a surrogate pair.
    for (char32_t c : texte.toUcs4()) {
        const QString caractere = QString::fromUcs4(&c, 1);
        bool perte = false;
        utf8VersCp1252(caractere.toStdString(), &perte);
        // Zero has its own test, so it is refused whatever the conversion says of it.
        if (perte || c == 0)
            return caractere;
    }
    return std::nullopt;
}

} // namespace

std::optional<Manque> premierManque(const NiveauEdite& n) {
    const QString titre = QString::fromStdString(n.titre);
    const QString motDePasse = QString::fromStdString(n.motDePasse);
    if (titre.isEmpty())
        return manque("Titre manquant", "Vous n'avez pas spécifié le titre du niveau.");
    if (motDePasse.isEmpty())
        return manque("Mot de passe manquant",
                      "Vous n'avez pas spécifié le mot de passe du niveau.");
    if (n.tpsNiveau == 0)
        return manque("Temps de jeu manquant",
                      "Vous n'avez pas spécifié le temps de jeu du niveau.");
    // The pieces come before the unstorable characters: a level with no target and a bad title is
    // told about the target first.
    if (const auto m = pieceManquante(n, QStringLiteral("d'enregistrer")))
        return m;
    const std::pair<const QString*, const char*> textes[] = {{&titre, "Le titre"},
                                                             {&motDePasse, "Le mot de passe"}};
    for (const auto& [texte, nom] : textes) {
        if (const auto c = caractereRefuse(*texte))
            return Manque{QStringLiteral("Caractère non enregistrable"),
                          QStringLiteral("%1 contient le caractère « %2 », que le fichier de "
                                         "niveaux ne sait pas enregistrer.\nImpossible "
                                         "d'enregistrer.")
                              .arg(QString::fromUtf8(nom), *c)};
    }
    return std::nullopt;
}

// `action` ends the sentence "Impossible ...", so it must be a French infinitive with its "de" or
// "d'". When both pieces are missing, only the emitter is reported.
std::optional<Manque> pieceManquante(const NiveauEdite& n, const QString& action) {
    if (!n.emetteurPresent())
        return manque("Laser manquant", "Vous n'avez pas placé le Laser.", action);
    if (!n.ciblePresente())
        return manque("Cible manquante", "Vous n'avez pas placé la cible.", action);
    return std::nullopt;
}

} // namespace brivanto
