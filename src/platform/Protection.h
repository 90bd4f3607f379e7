#pragma once
// An error that escapes an event handler is shown in a message box and abandons the rest of
// that handler, as the player expects of a desktop program; the program goes on.

#include <exception>
#include <utility>

namespace brivanto {

void signalerErreur(const std::exception& e);

template <class F> void proteger(F&& f) {
    try {
        std::forward<F>(f)();
    } catch (const std::exception& e) {
        signalerErreur(e);
    }
}

} // namespace brivanto
