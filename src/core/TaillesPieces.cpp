/*
 * Finds the pixel sizes of the pictures one level shows, through a source that reads each BMP
 * header once and remembers it by name. lireTaillesPieces builds such a source for a single call,
 * so what it remembers ends with that call.
 */
#include "core/TaillesPieces.h"

#include "core/NomsImages.h"

namespace brivanto {

TailleImage TaillesBmp::taille(const std::string& nom) {
    const auto trouvee = lues_.find(nom);
    if (trouvee != lues_.end()) {
        return trouvee->second;
    }
    // The names are written with "/": the path, and the messages that name it, take the
    // system's own separator.
    const TailleImage t = lireTailleBmp((dossier_ / nom).make_preferred());
    lues_.emplace(nom, t);
    return t;
}

TaillesPieces taillesDuNiveau(SourceTailles& source, const Niveau& niveau) {
    TaillesPieces t;
    t.laser = source.taille(nomImageLaser(niveau.emetteur.orientation * 90));
    t.cible = source.taille(nomImageCible(niveau.cible.valeur));
    t.obstacles.clear();
    for (const PieceStockee& o : niveau.obstacles) {
        if (t.obstacles.size() <= o.valeur) {
            t.obstacles.resize(o.valeur + 1u);
        }
        TailleImage& taille = t.obstacles[o.valeur];
        // A default entry means not asked yet: a kind used by several obstacles keeps the size
        // found first, and kinds the level skips stay default.
        if (taille == TailleImage{}) {
            taille = source.taille(nomImageObstacle(o.valeur));
        }
    }
    return t;
}

TaillesPieces lireTaillesPieces(const std::filesystem::path& dossierProgramme,
                                const Niveau& niveau) {
    TaillesBmp source(dossierProgramme);
    return taillesDuNiveau(source, niveau);
}

} // namespace brivanto
