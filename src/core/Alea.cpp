/*
 * Advances a 256-bit state by shifts, xors and rotations; whole numbers and reals are both made
 * from the output of suivant, so their order of calls decides the results.
 */
#include "core/Alea.h"

namespace brivanto {

namespace {
// k must stay within 1 to 63, as a shift by 64 is undefined.
constexpr uint64_t tourner(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

uint64_t splitmix64(uint64_t& etat) {
    etat += 0x9e3779b97f4a7c15;
    uint64_t z = etat;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
    z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
    return z ^ (z >> 31);
}

Alea::Alea(uint64_t graine) {
    for (uint64_t& e : etat_) {
        e = splitmix64(graine);
    }
}

uint64_t Alea::suivant() {
    const uint64_t resultat = tourner(etat_[1] * 5, 7) * 9;
    const uint64_t t = etat_[1] << 17;
    etat_[2] ^= etat_[0];
    etat_[3] ^= etat_[1];
    etat_[1] ^= etat_[2];
    etat_[0] ^= etat_[3];
    etat_[2] ^= t;
    etat_[3] = tourner(etat_[3], 45);
    return resultat;
}

int Alea::entre(int a, int b) {
    // Widened to 64 bits first: the full int range gives n = 2^32 without overflow.
    const uint64_t n = static_cast<uint64_t>(static_cast<int64_t>(b) - a) + 1;
    // The draws below the threshold are refused: the rest, a multiple of n, fall evenly.
    const uint64_t seuil = (uint64_t{0} - n) % n;
    uint64_t x = suivant();
    while (x < seuil) {
        x = suivant();
    }
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(x % n));
}

double Alea::reel(double a, double b) {
    // The top 53 bits fit a double exactly, so u stays below 1.
    const double u = static_cast<double>(suivant() >> 11) * 0x1.0p-53;
    return a + (b - a) * u;
}

} // namespace brivanto
