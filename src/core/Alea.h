#pragma once
// A small random generator of the program's own, for what must come out the same from the same
// seed on every machine: the standard library's engines are fixed, but its distributions are
// not, and they differ from one library to the next. xoshiro256** seeded through splitmix64,
// with whole numbers and reals drawn by rules written here.

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace brivanto {

// One step of splitmix64: advances `etat` and returns a well-mixed 64-bit value. Also a good
// way to derive one seed from another.
uint64_t splitmix64(uint64_t& etat);

class Alea {
public:
    explicit Alea(uint64_t graine);

    uint64_t suivant();
    // A whole number from a to b, both included, each as likely as any other (a <= b).
    int entre(int a, int b);
    // A real from a included to b excluded, on a grid of 2^-53 of the width.
    double reel(double a, double b);
    // Every order of `v` as likely as any other.
    template <class T> void melanger(std::vector<T>& v) {
        for (std::size_t i = v.size(); i > 1; --i) {
            const auto j = static_cast<std::size_t>(entre(0, static_cast<int>(i) - 1));
            std::swap(v[i - 1], v[j]);
        }
    }

private:
    std::array<uint64_t, 4> etat_{};
};

} // namespace brivanto
