#pragma once
// A sound file that cannot be opened or played. what() is the French text shown to the user:
// what failed, naming the file, then on a second line the reason given by the sound system.

#include <stdexcept>
#include <string>

namespace brivanto {

class ErreurMedia : public std::runtime_error {
public:
    explicit ErreurMedia(const std::string& texte) : std::runtime_error(texte) {}
};

} // namespace brivanto
