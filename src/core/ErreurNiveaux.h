#pragma once
// The bytes of a file handled whole, and every failure of the level file, on a byte image or on
// disk.

#include "core/ErreurPhrase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace brivanto {

using Octets = std::vector<uint8_t>;

// Every failure of the level file. what() is the French text shown to the user: the fixed text
// of the kind, then, on a second line, the detail (file name, level number...) when there is one;
// phrase() the same for another language.
class ErreurNiveaux : public ErreurPhrase {
public:
    enum class Sorte {
        Introuvable,        // "Fichier introuvable"
        AccesRefuse,        // "Accès au fichier refusé"
        FinDeFichier,       // "Lecture au delà de la fin de fichier"
        NiveauInvalide,     // a level declares more pieces than a board holds
        CapaciteDepassee,   // 256th level, index area full, record beyond 65535
        EcritureImpossible, // the new file could not be written whole
        TropGrand,          // longer than any file of its kind can be
        AucunNiveau,        // a file without levels where one is needed
        PasUnJeu,           // neither a level file nor a level text
        TexteInvalide,      // a level text with a faulty line
        FichierSpecial,     // a named pipe, a device, a socket: no file a set is kept in
    };
    explicit ErreurNiveaux(Sorte sorte, Phrase detail = {});
    // A detail shown as is in every language (a path).
    ErreurNiveaux(Sorte sorte, const std::string& detail);
    Sorte sorte() const { return sorte_; }
    const std::string& texte() const { return texte_; } // fixed text of the kind, in French
    Phrase phraseTexte() const;
    const std::string& detail() const { return detail_; } // in French; may be empty
    const Phrase& phraseDetail() const { return phraseDetail_; }

private:
    Sorte sorte_;
    std::string texte_;
    std::string detail_;
    Phrase phraseDetail_;
};

} // namespace brivanto
