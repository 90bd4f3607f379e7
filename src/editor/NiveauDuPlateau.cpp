/*
 * Reads the level to be saved straight from the widgets of a game board. A first pass looks for
 * what would prevent the save and returns the message for it; a second builds the stored level
 * from the visible pieces. The second pass dereferences the emitter and the target without a test,
 * so it may run only after the first has returned nothing. Both passes use the same notion of a
 * present piece.
 */
#include "editor/NiveauDuPlateau.h"

#include "board/TFeuilleJeu.h"
#include "core/Cp1252.h"
#include "core/NiveauEdite.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"

#include <algorithm>

namespace brivanto {

namespace {

// isHidden() tells whether the piece itself was hidden. isVisible() would also be false for a
// placed piece whose window is not on screen, and the piece would be lost from the level. A null
// slot counts as absent.
bool present(const QWidget* piece) {
    return piece && !piece->isHidden();
}

Manque manque(const char* titre, const char* phrase) {
    return {QString::fromUtf8(titre),
            QString::fromUtf8(phrase) + QStringLiteral("\nImpossible d'enregistrer.")};
}

// The first character of `texte` that the file cannot store: one Windows-1252 lacks, or the
// zero that ends a text field.
std::optional<QString> caractereRefuse(const QString& texte) {
    // Code points, not UTF-16 units, so that a character made of two units is converted and quoted
    // whole.
    for (char32_t c : texte.toUcs4()) {
        const QString caractere = QString::fromUcs4(&c, 1);
        bool perte = false;
        utf8VersCp1252(caractere.toStdString(), &perte);
        if (perte || c == 0)
            return caractere;
    }
    return std::nullopt;
}

std::string versFichier(const QString& texte) {
    return utf8VersCp1252(texte.toStdString());
}

// `valeur` must already be in its stored form and fit in a byte, as the cast keeps only the low
// eight bits.
PieceStockee stockee(const PieceJeu& piece, int valeur) {
    return {coordonneeStockee(piece.Left()), coordonneeStockee(piece.Top()),
            static_cast<uint8_t>(valeur)};
}

} // namespace

std::optional<Manque> premierManque(const TFeuilleJeu& p) {
    if (p.Titre.isEmpty())
        return manque("Titre manquant", "Vous n'avez pas spécifié le titre du niveau.");
    if (p.MotDePasse.isEmpty())
        return manque("Mot de passe manquant",
                      "Vous n'avez pas spécifié le mot de passe du niveau.");
    if (p.TpsNiveau == 0)
        return manque("Temps de jeu manquant",
                      "Vous n'avez pas spécifié le temps de jeu du niveau.");
    if (!present(p.Laser))
        return manque("Laser manquant", "Vous n'avez pas placé le Laser.");
    if (!present(p.Cible))
        return manque("Cible manquante", "Vous n'avez pas placé la cible.");
    // Pointers to the board's own strings, which spare a copy and stay valid for the whole loop.
    const std::pair<const QString*, const char*> textes[] = {{&p.Titre, "Le titre"},
                                                             {&p.MotDePasse, "Le mot de passe"}};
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

Niveau niveauDuPlateau(const TFeuilleJeu& p) {
    Niveau n;
    n.motDePasse = versFichier(p.MotDePasse);
    n.titre = versFichier(p.Titre);
    n.tpsNiveau = p.TpsNiveau;
    // Hidden slots are skipped and the rest close up: with slots 0 and 2 visible, the level gets
    // mirrors 0 and 1. An angle of 45 is stored as 9.
    for (int i = 0; i < p.NbMiroirs; ++i)
        if (present(p.Miroirs[i]))
            n.miroirs.push_back(stockee(*p.Miroirs[i], p.Miroirs[i]->Angle / 5));
    for (int i = 0; i < p.NbObstacles; ++i)
        if (present(p.Obstacles[i]))
            n.obstacles.push_back(stockee(*p.Obstacles[i], p.Obstacles[i]->Sorte));
    const TLaser& laser = *p.Laser;
    // The emitter also carries its time, which stockee() has no room for. An angle of 270 is
    // stored as 3.
    n.emetteur = {coordonneeStockee(laser.Left()), coordonneeStockee(laser.Top()),
                  static_cast<uint8_t>(laser.Angle / 90), laser.Temps};
    n.cible = stockee(*p.Cible, p.Cible->Sorte);
    return n;
}

} // namespace brivanto
