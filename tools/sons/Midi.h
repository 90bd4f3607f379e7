#pragma once
// Writing Standard MIDI Files (format 1): one PisteMidi per track, events placed at absolute
// times in ticks and sorted when the track is written.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brivanto::sons {

class PisteMidi {
public:
    void nom(const std::string& texte);
    void tempo(uint32_t tick, double noiresParMinute);
    void mesure(uint32_t tick, int numerateur, int denominateurPuissanceDeDeux);
    void programme(uint32_t tick, int canal, int numero); // General MIDI, 0-based
    void controle(uint32_t tick, int canal, int numero, int valeur);
    void note(uint32_t tick, uint32_t duree, int canal, int hauteur, int velocite);
    void fin(uint32_t tick); // end of track; no event may lie after it

    // The "MTrk" chunk, header included.
    std::vector<uint8_t> octets() const;

private:
    struct Evenement {
        uint32_t tick;
        int rang; // at one tick: meta, then controls, then note-offs, then note-ons
        std::vector<uint8_t> donnees;
    };
    std::vector<Evenement> evenements_;
    uint32_t fin_ = 0;
};

std::vector<uint8_t> fichierMidi(const std::vector<PisteMidi>& pistes, uint16_t ticksParNoire);

} // namespace brivanto::sons
