#pragma once
// The per-character filters of the editor's edit boxes, with no window: what one typed
// character does to a field, given the field's text and whether part of it is selected.
// Standard C++ only, so that typed sequences can be checked as plain tables.

#include <string>
#include <utility>

namespace brivanto {

inline constexpr char32_t RetourArriere = U'\b';

struct Frappe {
    enum class Sorte {
        Acceptee,  // the edit box handles the character as usual
        Refusee,   // the character is dropped with a beep
        Remplacee, // the field's text becomes `texte` and the character does nothing more
    };
    Sorte sorte = Sorte::Acceptee;
    std::string texte; // UTF-8, for Remplacee

    static Frappe acceptee() { return {Sorte::Acceptee, {}}; }
    static Frappe refusee() { return {Sorte::Refusee, {}}; }
    static Frappe remplacee(std::string t) { return {Sorte::Remplacee, std::move(t)}; }
    bool operator==(const Frappe&) const = default;
};

// Where the caret stands when it is not given: at the end of the text.
inline constexpr std::size_t CurseurEnFin = std::string::npos;

// The level time of the properties dialog: Backspace turns the whole field into "0"; a digit
// is refused when, nothing being selected, the text it would make exceeds 255. That text is
// the digit put in at the caret (the end of the text unless `curseur` says otherwise).
Frappe filtreTempsNiveau(const std::string& texte, bool selection, char32_t caractere,
                         std::size_t curseur = CurseurEnFin);

// The emitter time of the laser dialog: as the level time, but Backspace deletes as usual.
Frappe filtreTempsLaser(const std::string& texte, bool selection, char32_t caractere,
                        std::size_t curseur = CurseurEnFin);

// The level password: Backspace, digits and unaccented letters only.
Frappe filtreMotDePasse(char32_t caractere);

} // namespace brivanto
