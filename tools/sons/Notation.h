#pragma once
// The little notation the tune is written in.
//   A bar of melody: "E5:2 G5:1 r:1 ..." — note name with octave (C4 = middle C, sharps '#',
//   flats 'b'), colon, length in eighth notes; "r" is a rest.
//   A bar of harmony: "C", "Am", "G7", "G/B", or two chords sharing the bar: "Dm G7".
// Mistakes in the written tune are programming errors: they throw std::logic_error.

#include <string_view>
#include <vector>

namespace brivanto::sons {

inline constexpr int Silence = -1;

struct NoteEcrite {
    int hauteur; // MIDI note number, or Silence
    int croches; // length in eighth notes
};

int hauteurNote(std::string_view nom); // "C4" -> 60, "F#5" -> 78, "Bb3" -> 58
std::vector<NoteEcrite> lireMelodie(std::string_view mesure);

struct Accord {
    int fondamentale;         // pitch class 0-11 (C = 0)
    std::vector<int> classes; // pitch classes of its tones, root first
    int basse;                // pitch class of its bass note (the root unless "/X")
    int croches;              // its share of the bar
};

std::vector<Accord> lireAccords(std::string_view mesure, int crochesParMesure);

} // namespace brivanto::sons
