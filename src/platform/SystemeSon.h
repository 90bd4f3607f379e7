#pragma once
// The sound device shared by every media player of the program: SDL's audio subsystem only
// (Qt owns the windows), SDL_mixer opened on it with its MIDI decoder and the General MIDI
// soundfont. The program creates one and hands it to each LecteurMedia; it must outlive them
// or, if it goes first, it closes them and they can no longer open.
//
// A machine with no usable sound device (no sound server, no card: the device does not open)
// runs silently instead of failing. The system then reports itself silent, and its players
// still check at each open that the file exists, can be read and is a loadable WAV or MIDI
// file, so a missing or damaged sound still raises its error; but plays do nothing, a waited
// play returns at once, and no end notification is ever produced (a tune looped on its
// notification must not restart in a busy loop).

#include <filesystem>
#include <string>

namespace brivanto {

class LecteurMedia;

class SystemeSon {
public:
    // `pilote`: an SDL audio driver to use instead of SDL's own choice (SDL_AUDIODRIVER, else
    // the first that works). Without effect while another SystemeSon holds the device open:
    // SDL has one audio device per process, which both then share. SDL is told to leave the
    // process's signals alone: the program handles SIGINT and SIGTERM itself.
    // `dossierRendus`: where tunes rendered ahead of time are kept (CacheAir.h); empty, tunes
    // always play through the MIDI decoder.
    explicit SystemeSon(const std::string& pilote = {}, std::filesystem::path dossierRendus = {});

    // A system that does not open the device at all: silent as on a machine without sound.
    struct SansPeripherique {};
    explicit SystemeSon(SansPeripherique);
    ~SystemeSon();
    SystemeSon(const SystemeSon&) = delete;
    SystemeSon& operator=(const SystemeSon&) = delete;

    bool silencieux() const { return silencieux_; }
    // Why the device did not open; empty when it did.
    const std::string& raisonSilence() const { return raison_; }
    // The General MIDI soundfont the system gave the MIDI decoder; empty when the user named
    // the soundfonts (SDL_SOUNDFONTS) or none was found.
    const std::string& policeSons() const { return police_; }

    // The mixer's output, and its buffer: the decoder renders that many frames per call.
    int frequence() const { return frequence_; }
    static constexpr int TramesParTampon = 1024;
    // Where tunes are rendered ahead of time; empty when they cannot be: no folder given, a
    // silent system, soundfonts the user chose (SDL_SOUNDFONTS), or an output the renderer
    // does not write (other than 16-bit samples).
    std::filesystem::path dossierRendus() const;

    // While nothing plays, the device is paused: the mixer does not run on silence. Soon after,
    // SDL's audio thread is put to sleep too (it is held on the device's lock from the thread
    // that plays, which must run a Qt event loop). Each play wakes both before its first
    // buffer, so nothing is heard later than it was.
    static bool enVeille();

private:
    friend class LecteurMedia;

    // SDL_mixer's channels, its one music stream and its end hooks belong to the whole
    // process, so the book of which player owns what is kept for the process too; these
    // functions keep it. Each player has a mixer channel of its own for its whole life.
    int inscrire(LecteurMedia* lecteur);
    static void desinscrire(int canal);
    static void commencerLecture(int canal);  // an end notification is now expected
    static void abandonnerLecture(int canal); // none is; one already posted is dropped
    static bool lectureEnCours(int canal);
    static unsigned generation(int canal);
    static void prendreMusique(int canal); // stops whoever plays music now, without notice
    // The tune just started lasts `duree` seconds (0: unknown). Its end is counted on the
    // mixed output: the MIDI decoder goes on for seconds of silence after a tune's last event
    // (notes ringing out, then a fixed grace for reverb), and a looped tune must not wait for
    // that silence.
    static void chronometrerMusique(double duree);
    static bool lacherMusique(int canal); // true if `canal` owned the music stream
    static void reveiller();              // a play has just started
    static void assoupir();               // the device is paused: its thread may sleep

    // SDL's hooks: called on SDL's audio thread, or inside a halt on the calling thread.
    static void surFinCanal(int canal);
    static void surFinMusique();
    static void apresMixage(void*, unsigned char*, int octets);
    static void signalerFin(int canal); // with the book's lock held

    bool silencieux_ = false;
    std::string raison_;
    std::string police_;
    std::filesystem::path dossierRendus_;
    int frequence_ = 0;
    bool seize_ = false; // 16-bit output samples
};

} // namespace brivanto
