#pragma once
// A MIDI tune rendered ahead of time, exactly as SDL_mixer's FluidSynth decoder renders it while
// it plays: the same synthesiser settings and gain, the same soundfont (cut down the same way),
// the same number of frames per call (the player times its events per call). The bytes are
// those the decoder would mix, so a tune played from its rendering is heard as it would be
// played live, without the synthesiser running during the game.

#include "core/LectureMidi.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <stop_token>
#include <string>
#include <thread>
#include <vector>

namespace brivanto {

struct DemandeRendu {
    std::vector<std::uint8_t> midi;
    std::string police;                  // the whole General MIDI soundfont
    std::vector<Instrument> instruments; // what the font is cut down to, as for the decoder
    int frequence = 44100;               // the mixer's output, in frames per second
    int tramesParAppel = 1024;           // the mixer's buffer, which the decoder fills per call
    long long tramesMax = 0;             // a bound on the rendering's length
};

// Writes the rendering to `fichier` as a 16-bit stereo WAVE file (core/EnteteWav.h), through a
// temporary file beside it renamed at the end: until the decoder would stop (the tune's last
// note rung out), at most `tramesMax` frames. False, and nothing left behind, if it cannot or
// `arret` asks it to stop.
bool ecrireAirRendu(const DemandeRendu& demande, const std::filesystem::path& fichier,
                    std::stop_token arret = {});

// The same on a thread of its own, at the lowest priority: the game goes on meanwhile. Once
// written, the other renderings in the folder (older tunes, fonts or versions) are removed.
class RenduEnFond {
public:
    RenduEnFond(DemandeRendu demande, std::filesystem::path fichier);
    // Stops the rendering if it still runs, and waits for it: at most one call's worth.
    ~RenduEnFond() = default;
    RenduEnFond(const RenduEnFond&) = delete;
    RenduEnFond& operator=(const RenduEnFond&) = delete;

    bool fini() const { return fini_; }
    bool reussi() const { return reussi_; }
    const std::filesystem::path& fichier() const { return fichier_; }

private:
    std::filesystem::path fichier_;
    std::atomic<bool> fini_{false};
    std::atomic<bool> reussi_{false};
    std::jthread fil_; // last: it stops and joins before the rest goes
};

} // namespace brivanto
