#pragma once
// A text the core composes for the player, kept as its French source and what fills it, so that
// the window showing it can render it in the language in use. The French is the code's own text
// (enFrancais); another language comes through a Traducteur, which the Qt layer backs with Qt's
// translations.
//
// PHRASE("Contexte", "texte") marks a French source for Qt's lupdate (an alias of
// QT_TRANSLATE_NOOP) and is the text itself; the same context is given to the Phrase:
//   Phrase(Contexte, PHRASE("Verification", "il en a %1"), secondes)
// Placeholders %1 to %9 take the arguments in order: data shown as is (numbers, names, paths,
// level titles) or other phrases, rendered in the same language. A sentence is always one
// source with its placeholders, never fragments put in French order.

#include <string>
#include <type_traits>
#include <vector>

#define PHRASE(contexte, texte) texte

namespace brivanto {

// Turns a French source into the language shown.
class Traducteur {
public:
    virtual ~Traducteur() = default;
    // The text (UTF-8) for `source` in `contexte`; the source itself when it has none.
    virtual std::string traduire(const char* contexte, const char* source) const = 0;
    // Whether `n` of something takes the singular in this language.
    virtual bool singulier(long long n) const = 0;
};

class Phrase {
public:
    // Nothing: renders as an empty text.
    Phrase() = default;

    // A source marked with PHRASE (a literal: only its address is kept), filled with
    // `arguments`: phrases, std::string data, or integers.
    template <class... Arguments>
    Phrase(const char* contexte, const char* source, const Arguments&... arguments)
        : sorte_(Sorte::Texte), contexte_(contexte), source_(source) {
        (ajouter(arguments), ...);
    }

    // A text shown as is, in every language.
    static Phrase donnee(std::string texte);

    // Two sources, the language choosing by its rule for `n`; %1 is `n`, the arguments follow
    // as %2, %3...
    template <class... Arguments>
    static Phrase pluriel(const char* contexte, const char* singulier, const char* pluriel,
                          long long n, const Arguments&... arguments) {
        Phrase p(contexte, singulier, n, arguments...);
        p.sorte_ = Sorte::Pluriel;
        p.sourcePluriel_ = pluriel;
        p.nombre_ = n;
        return p;
    }

    // The parts one after the other, `separateur` between two (a phrase too: punctuation
    // differs between languages).
    static Phrase joindre(std::vector<Phrase> parties, Phrase separateur);
    // One part a line: joined by "\n".
    static Phrase lignes(std::vector<Phrase> lignes);

    // Whether it renders as nothing in any language (no source, no data).
    bool vide() const;

    friend std::string rendre(const Phrase& phrase, const Traducteur& traducteur);

private:
    enum class Sorte : unsigned char { Donnee, Texte, Pluriel, Jointure };

    void ajouter(const Phrase& p) { parties_.push_back(p); }
    void ajouter(const std::string& d) { parties_.push_back(donnee(d)); }
    // A French literal as an argument would never be translated: make it a Phrase, or a
    // std::string when it is data.
    void ajouter(const char*) = delete;
    // (enable_if rather than a concept: Qt's moc reads this header and knows no concepts)
    template <class N, std::enable_if_t<std::is_integral_v<N>, int> = 0> void ajouter(N n) {
        parties_.push_back(donnee(std::to_string(n)));
    }

    Sorte sorte_ = Sorte::Donnee;
    const char* contexte_ = "";
    const char* source_ = "";
    const char* sourcePluriel_ = "";
    long long nombre_ = 0;
    std::string donnee_;          // the data
    std::vector<Phrase> parties_; // arguments, or a jointure's separator then its parts
};

// The phrase in the translator's language.
std::string rendre(const Phrase& phrase, const Traducteur& traducteur);

// The phrase in French, as the code writes it.
std::string enFrancais(const Phrase& phrase);

// French itself: every source as written, the singular up to 1.
class TraducteurFrancais : public Traducteur {
public:
    std::string traduire(const char* contexte, const char* source) const override;
    bool singulier(long long n) const override { return n <= 1; }
};

} // namespace brivanto
