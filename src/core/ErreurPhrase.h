#pragma once
// An error the player reads: what() is its French, phrase() the same text for the window to
// render in the language in use.

#include "core/Phrase.h"

#include <stdexcept>

namespace brivanto {

class ErreurPhrase : public std::runtime_error {
public:
    explicit ErreurPhrase(Phrase phrase)
        : std::runtime_error(enFrancais(phrase)), phrase_(std::move(phrase)) {}
    const Phrase& phrase() const { return phrase_; }

private:
    Phrase phrase_;
};

} // namespace brivanto
