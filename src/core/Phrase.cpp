/*
 * Builds texts as small trees of phrases and turns them into one string in the translator's
 * language. rendre walks a tree depth first: data comes out as stored, a join renders its parts
 * with the separator between them, and a source is translated before remplir puts its rendered
 * arguments in. The same translator goes down the whole tree, so nested phrases share one
 * language.
 */
#include "core/Phrase.h"

#include <utility>

namespace brivanto {

namespace {

// `modele` with %1 to %9 replaced by the rendered arguments, in one pass: a placeholder inside
// an argument stays as written. A placeholder without its argument stays too.
std::string remplir(const std::string& modele, const std::vector<std::string>& arguments) {
    std::string texte;
    texte.reserve(modele.size());
    for (std::size_t i = 0; i < modele.size(); ++i) {
        if (modele[i] == '%' && i + 1 < modele.size() && modele[i + 1] >= '1' &&
            modele[i + 1] <= '9') {
            // '%3' gives n = 2. With only two arguments the '%' is copied below and the '3' on the
            // next turn. One digit is read, so "%12" is argument 1 followed by a "2".
            const auto n = static_cast<std::size_t>(modele[i + 1] - '1');
            if (n < arguments.size()) {
                texte += arguments[n];
                ++i;
                continue;
            }
        }
        texte += modele[i];
    }
    return texte;
}

} // namespace

Phrase Phrase::donnee(std::string texte) {
    Phrase p;
    p.donnee_ = std::move(texte);
    return p;
}

Phrase Phrase::joindre(std::vector<Phrase> parties, Phrase separateur) {
    Phrase p;
    p.sorte_ = Sorte::Jointure;
    p.parties_.reserve(parties.size() + 1);
    // The separator takes index 0 even when there are no parts, which is why vide and rendre start
    // their loops at 1.
    p.parties_.push_back(std::move(separateur));
    for (Phrase& partie : parties) {
        p.parties_.push_back(std::move(partie));
    }
    return p;
}

Phrase Phrase::lignes(std::vector<Phrase> lignes) {
    return joindre(std::move(lignes), donnee("\n"));
}

bool Phrase::vide() const {
    switch (sorte_) {
    case Sorte::Donnee:
        return donnee_.empty();
    case Sorte::Jointure:
        for (std::size_t i = 1; i < parties_.size(); ++i) {
            if (!parties_[i].vide()) {
                return false;
            }
        }
        // All parts are empty here, but two of them (size 3) still render the separator between
        // them: two empty lines give "\n", which is not empty.
        return parties_.size() < 3 || parties_[0].vide();
    case Sorte::Texte:
    case Sorte::Pluriel:
        break;
    }
    return false;
}

std::string rendre(const Phrase& phrase, const Traducteur& traducteur) {
    switch (phrase.sorte_) {
    case Phrase::Sorte::Donnee:
        return phrase.donnee_;
    case Phrase::Sorte::Jointure: {
        std::string texte;
        const std::string separateur =
            phrase.parties_.size() > 2 ? rendre(phrase.parties_[0], traducteur) : std::string();
        for (std::size_t i = 1; i < phrase.parties_.size(); ++i) {
            if (i > 1) {
                texte += separateur;
            }
            texte += rendre(phrase.parties_[i], traducteur);
        }
        return texte;
    }
    case Phrase::Sorte::Texte:
    case Phrase::Sorte::Pluriel:
        break;
    }
    // The number picks the source before translation, so the translator looks up the chosen form.
    // In French 0 and 1 take the singular, 2 the plural.
    const char* source =
        phrase.sorte_ == Phrase::Sorte::Pluriel && !traducteur.singulier(phrase.nombre_)
            ? phrase.sourcePluriel_
            : phrase.source_;
    std::vector<std::string> arguments;
    arguments.reserve(phrase.parties_.size());
    // For a plural, parties_[0] is the number itself, hence %1.
    for (const Phrase& p : phrase.parties_) {
        arguments.push_back(rendre(p, traducteur));
    }
    return remplir(traducteur.traduire(phrase.contexte_, source), arguments);
}

std::string TraducteurFrancais::traduire(const char*, const char* source) const {
    return source;
}

std::string enFrancais(const Phrase& phrase) {
    return rendre(phrase, TraducteurFrancais{});
}

} // namespace brivanto
