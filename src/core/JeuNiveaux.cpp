#include "core/JeuNiveaux.h"

#include "core/Cp1252.h"
#include "core/TexteNiveaux.h"
#include "core/TexteUnNiveau.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace brivanto {

namespace {

// Whether some line of the text begins a level ("niveau N"): a text that has none was never
// meant as a level text.
bool annonceUnNiveau(const std::string& texte) {
    size_t debut = 0;
    while (debut < texte.size()) {
        size_t fin = texte.find_first_of("\r\n", debut);
        if (fin == std::string::npos) {
            fin = texte.size();
        }
        std::string_view ligne(texte.data() + debut, fin - debut);
        const size_t premier = ligne.find_first_not_of(" \t");
        if (premier != std::string_view::npos && ligne.substr(premier).starts_with("niveau")) {
            return true;
        }
        debut = fin + 1;
    }
    return false;
}

ErreurNiveaux pasUnJeu(const char* raison) {
    return ErreurNiveaux(ErreurNiveaux::Sorte::PasUnJeu, Phrase("JeuNiveaux", raison));
}

} // namespace

FormatJeu formatDuContenu(const Octets& contenu) {
    if (std::find(contenu.begin(), contenu.end(), uint8_t{0}) == contenu.end()) {
        return FormatJeu::Texte;
    }
    try {
        verifierFichier(contenu);
        return FormatJeu::Fichier;
    } catch (const ErreurNiveaux&) {
        // A damaged level file, or a text with a stray zero: one that reads as a level text is
        // judged as one, so that its reader names the zero, as the level tool's import does.
    }
    const std::string texte(contenu.begin(), contenu.end());
    return utf8Valide(texte) && annonceUnNiveau(texte) ? FormatJeu::Texte : FormatJeu::Fichier;
}

FormatJeu formatDuNom(const std::filesystem::path& chemin) {
    std::string extension = chemin.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ExtensionTexte ? FormatJeu::Texte : FormatJeu::Fichier;
}

JeuNiveaux jeuDuContenu(const Octets& contenu) {
    if (contenu.empty()) {
        throw pasUnJeu(PHRASE("JeuNiveaux", "Le fichier est vide."));
    }
    if (formatDuContenu(contenu) == FormatJeu::Fichier) {
        verifierFichier(contenu);
        return {contenu, FormatJeu::Fichier};
    }
    const std::string texte(contenu.begin(), contenu.end());
    if (!utf8Valide(texte)) {
        throw pasUnJeu(PHRASE(
            "JeuNiveaux", "Ce n'est ni un fichier de niveaux ni un texte de niveaux en UTF-8."));
    }
    try {
        return {importerTexte(texte), FormatJeu::Texte};
    } catch (const ErreurTexteNiveaux& e) {
        if (!annonceUnNiveau(texte)) {
            throw pasUnJeu(PHRASE("JeuNiveaux", "Ce n'est ni un fichier de niveaux ni un texte de "
                                                "niveaux : aucune ligne « niveau »."));
        }
        throw ErreurNiveaux(ErreurNiveaux::Sorte::TexteInvalide, e.phrase());
    }
}

JeuNiveaux lireJeu(const std::filesystem::path& chemin) {
    // The longer of the two forms bounds what is read.
    return jeuDuContenu(lireFichierOrdinaire(chemin, std::max(TailleMaxFichier, TailleMaxTexte)));
}

Octets contenuDuJeu(const Octets& octets, FormatJeu format) {
    if (format == FormatJeu::Fichier) {
        return octets;
    }
    const std::string texte = exporterTexte(octets);
    return Octets(texte.begin(), texte.end());
}

void ecrireJeu(const std::filesystem::path& chemin, const JeuNiveaux& jeu) {
    ecrireFichierAtomique(chemin, contenuDuJeu(jeu.octets, jeu.format));
}

Octets nouveauJeu() {
    Niveau niveau;
    niveau.titre = "Nouveau niveau";
    niveau.motDePasse = "NOUVEAU";
    niveau.tpsNiveau = 60;
    niveau.emetteur = {60, 280, 0, 30};
    niveau.cible = {680, 280, 0};
    return importerTexte(texteFichierDUnNiveau(niveau));
}

} // namespace brivanto
