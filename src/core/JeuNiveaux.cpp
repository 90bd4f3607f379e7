#include "core/JeuNiveaux.h"

#include "core/TexteNiveaux.h"
#include "core/TexteUnNiveau.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace brivanto {

namespace {

bool utf8Valide(const Octets& octets) {
    size_t i = 0;
    while (i < octets.size()) {
        const uint8_t c = octets[i];
        size_t suite = 0;
        uint32_t point = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            suite = 1;
            point = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            suite = 2;
            point = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            suite = 3;
            point = c & 0x07;
        } else {
            return false;
        }
        if (i + suite >= octets.size()) {
            return false;
        }
        for (size_t k = 1; k <= suite; ++k) {
            if ((octets[i + k] & 0xC0) != 0x80) {
                return false;
            }
            point = (point << 6) | (octets[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and points beyond Unicode are no UTF-8.
        static constexpr uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (point < minimum[suite] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        i += suite + 1;
    }
    return true;
}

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

ErreurNiveaux pasUnJeu(const std::string& raison) {
    return ErreurNiveaux(ErreurNiveaux::Sorte::PasUnJeu, raison);
}

} // namespace

FormatJeu formatDuContenu(const Octets& contenu) {
    return std::find(contenu.begin(), contenu.end(), uint8_t{0}) != contenu.end()
               ? FormatJeu::Fichier
               : FormatJeu::Texte;
}

FormatJeu formatDuNom(const std::filesystem::path& chemin) {
    std::string extension = chemin.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ExtensionTexte ? FormatJeu::Texte : FormatJeu::Fichier;
}

JeuNiveaux jeuDuContenu(const Octets& contenu) {
    if (contenu.empty()) {
        throw pasUnJeu("Le fichier est vide.");
    }
    if (formatDuContenu(contenu) == FormatJeu::Fichier) {
        verifierFichier(contenu);
        return {contenu, FormatJeu::Fichier};
    }
    if (!utf8Valide(contenu)) {
        throw pasUnJeu("Ce n'est ni un fichier de niveaux ni un texte de niveaux en UTF-8.");
    }
    const std::string texte(contenu.begin(), contenu.end());
    try {
        return {importerTexte(texte), FormatJeu::Texte};
    } catch (const ErreurTexteNiveaux& e) {
        if (!annonceUnNiveau(texte)) {
            throw pasUnJeu("Ce n'est ni un fichier de niveaux ni un texte de niveaux : aucune "
                           "ligne « niveau ».");
        }
        throw ErreurNiveaux(ErreurNiveaux::Sorte::TexteInvalide, e.what());
    }
}

JeuNiveaux lireJeu(const std::filesystem::path& chemin) {
    // The longer of the two forms bounds what is read.
    return jeuDuContenu(lireFichier(chemin, std::max(TailleMaxFichier, TailleMaxTexte)));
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
