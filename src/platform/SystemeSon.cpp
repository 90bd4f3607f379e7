#include "platform/SystemeSon.h"

#include "platform/CacheAir.h"
#include "platform/LecteurMedia.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <utility>
#include <vector>

namespace brivanto {

namespace {

constexpr int FrequenceSortie = 44100;
constexpr int CanauxMinimum = 16;

// Debian's General MIDI soundfonts, best first.
constexpr const char* PoliceSons[] = {
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
};

struct Inscription {
    LecteurMedia* lecteur = nullptr; // null: the channel is free
    SystemeSon* systeme = nullptr;
    bool finAttendue = false;
    unsigned generation = 0; // changes whenever the player drops the plays it had started
};

// What SDL's audio thread reads when a sound ends, and what the players change: guarded by
// `verrou`. Lock order: SDL's audio lock, then `verrou`; so SDL is never called with `verrou`
// held.
struct Registre {
    std::mutex verrou;
    std::vector<Inscription> canaux; // indexed by mixer channel
    int proprietaireMusique = -1;    // channel of the player whose music is on
    // The tune's own clock, in output frames: -1 while no end is awaited.
    long long tramesJouees = 0;
    long long tramesFin = -1;
    int frequence = 0;
    int octetsParTrame = 0;
};

Registre& registre() {
    static Registre r;
    return r;
}

// Open systems: the hooks are set by the first one and removed by the last. UI thread only.
int systemesOuverts = 0;

// The device SDL_mixer mixes into, set before the hooks and cleared after them; 0 if unknown.
SDL_AudioDeviceID peripherique = 0;

// Whether the UI thread holds the device's lock to keep SDL's audio thread asleep. UI thread only.
bool assoupi = false;

// SDL_mixer does not tell which device it opened: the one open in this process. SDL numbers
// the devices it opens from 2.
SDL_AudioDeviceID peripheriqueOuvert() {
    for (SDL_AudioDeviceID id = 2; id < 2 + 32; ++id)
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return id;
    return 0;
}

} // namespace

SystemeSon::SystemeSon(SansPeripherique) : silencieux_(true), raison_("son coupé à la demande") {}

SystemeSon::SystemeSon(const std::string& pilote, std::filesystem::path dossierRendus)
    : dossierRendus_(std::move(dossierRendus)) {
    // A rendering killed half way leaves its file, which nothing else would ever take away.
    if (!dossierRendus_.empty())
        balayerRendusEntames(dossierRendus_);
    // Otherwise SDL would catch SIGINT and SIGTERM for an event queue nobody reads, and the
    // program would no longer end on them.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!pilote.empty())
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, pilote.c_str(), SDL_HINT_OVERRIDE);
    const bool sdl = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!pilote.empty())
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!sdl) {
        silencieux_ = true;
        raison_ = SDL_GetError();
        return;
    }
    if (Mix_OpenAudio(FrequenceSortie, MIX_DEFAULT_FORMAT, 2, TramesParTampon) != 0) {
        silencieux_ = true;
        raison_ = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    // Without it no MIDI decoder is loaded; if it fails, the tune's open reports why.
    Mix_Init(MIX_INIT_MID);
    const char* imposee = std::getenv("SDL_SOUNDFONTS");
    if (!imposee || !*imposee) {
        for (const char* police : PoliceSons) {
            std::error_code ec;
            if (std::filesystem::exists(police, ec)) {
                Mix_SetSoundFonts(police);
                police_ = police;
                break;
            }
        }
    }
    int frequence = 0, canauxSortie = 0;
    Uint16 format = 0;
    Mix_QuerySpec(&frequence, &format, &canauxSortie);
    frequence_ = frequence;
    seize_ = format == AUDIO_S16SYS;
    std::size_t canaux;
    {
        Registre& r = registre();
        std::lock_guard verrou(r.verrou);
        canaux = r.canaux.size();
        r.frequence = frequence;
        r.octetsParTrame = std::max(1, SDL_AUDIO_BITSIZE(format) / 8 * canauxSortie);
    }
    Mix_AllocateChannels(std::max<int>(CanauxMinimum, static_cast<int>(canaux)));
    if (systemesOuverts++ == 0) {
        peripherique = peripheriqueOuvert();
        Mix_ChannelFinished(&SystemeSon::surFinCanal);
        Mix_HookMusicFinished(&SystemeSon::surFinMusique);
        Mix_SetPostMix(&SystemeSon::apresMixage, nullptr);
    }
}

SystemeSon::~SystemeSon() {
    std::vector<LecteurMedia*> restants;
    {
        std::lock_guard verrou(registre().verrou);
        for (const Inscription& i : registre().canaux)
            if (i.lecteur && i.systeme == this)
                restants.push_back(i.lecteur);
    }
    for (LecteurMedia* l : restants)
        l->detacher();
    if (silencieux_)
        return;
    // SDL waits for its audio thread as the device closes: the thread must not be held.
    if (assoupi && peripherique) {
        assoupi = false;
        SDL_UnlockAudioDevice(peripherique);
    }
    if (--systemesOuverts == 0) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        Mix_ChannelFinished(nullptr);
        Mix_HookMusicFinished(nullptr);
        Mix_SetPostMix(nullptr, nullptr);
        peripherique = 0;
    }
    Mix_CloseAudio();
    if (systemesOuverts == 0)
        Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::filesystem::path SystemeSon::dossierRendus() const {
    if (silencieux_ || police_.empty() || !seize_)
        return {};
    return dossierRendus_;
}

void SystemeSon::signalerFin(int canal) {
    Registre& r = registre();
    if (canal < 0 || canal >= static_cast<int>(r.canaux.size()))
        return;
    Inscription& i = r.canaux[canal];
    if (!i.lecteur || !i.finAttendue)
        return;
    i.finAttendue = false;
    LecteurMedia* lecteur = i.lecteur;
    const unsigned generation = i.generation;
    // Posted while the player is still registered: its destructor unregisters under the same
    // lock before QObject's destructor discards the events posted to it.
    QMetaObject::invokeMethod(
        lecteur, [lecteur, generation] { lecteur->finDeLecture(generation); },
        Qt::QueuedConnection);
}

int SystemeSon::inscrire(LecteurMedia* lecteur) {
    int canal;
    {
        Registre& r = registre();
        std::lock_guard verrou(r.verrou);
        canal = 0;
        while (canal < static_cast<int>(r.canaux.size()) && r.canaux[canal].lecteur)
            ++canal;
        if (canal == static_cast<int>(r.canaux.size()))
            r.canaux.emplace_back();
        Inscription& i = r.canaux[canal];
        i.lecteur = lecteur;
        i.systeme = this;
        i.finAttendue = false;
        ++i.generation;
    }
    if (!silencieux_ && canal >= Mix_AllocateChannels(-1))
        Mix_AllocateChannels(canal + CanauxMinimum);
    return canal;
}

void SystemeSon::desinscrire(int canal) {
    Registre& r = registre();
    std::lock_guard verrou(r.verrou);
    Inscription& i = r.canaux.at(canal);
    i.lecteur = nullptr;
    i.systeme = nullptr;
    i.finAttendue = false;
    if (r.proprietaireMusique == canal) {
        r.proprietaireMusique = -1;
        r.tramesFin = -1;
    }
}

void SystemeSon::commencerLecture(int canal) {
    std::lock_guard verrou(registre().verrou);
    registre().canaux.at(canal).finAttendue = true;
}

void SystemeSon::abandonnerLecture(int canal) {
    std::lock_guard verrou(registre().verrou);
    Inscription& i = registre().canaux.at(canal);
    i.finAttendue = false;
    ++i.generation;
}

bool SystemeSon::lectureEnCours(int canal) {
    std::lock_guard verrou(registre().verrou);
    return registre().canaux.at(canal).finAttendue;
}

unsigned SystemeSon::generation(int canal) {
    std::lock_guard verrou(registre().verrou);
    return registre().canaux.at(canal).generation;
}

void SystemeSon::prendreMusique(int canal) {
    Registre& r = registre();
    {
        std::lock_guard verrou(r.verrou);
        if (r.proprietaireMusique >= 0)
            r.canaux[r.proprietaireMusique].finAttendue = false;
        r.proprietaireMusique = -1;
        r.tramesFin = -1;
    }
    Mix_HaltMusic(); // its hook now finds no owner: the player cut off hears nothing
    std::lock_guard verrou(r.verrou);
    r.proprietaireMusique = canal;
}

void SystemeSon::chronometrerMusique(double duree) {
    Registre& r = registre();
    std::lock_guard verrou(r.verrou);
    r.tramesJouees = 0;
    r.tramesFin = duree > 0 ? std::llround(duree * r.frequence) : -1;
}

bool SystemeSon::lacherMusique(int canal) {
    Registre& r = registre();
    std::lock_guard verrou(r.verrou);
    if (r.proprietaireMusique != canal)
        return false;
    r.proprietaireMusique = -1;
    r.tramesFin = -1;
    return true;
}

void SystemeSon::surFinCanal(int canal) {
    Registre& r = registre();
    std::lock_guard verrou(r.verrou);
    signalerFin(canal);
}

void SystemeSon::surFinMusique() {
    Registre& r = registre();
    std::lock_guard verrou(r.verrou);
    r.tramesFin = -1;
    signalerFin(r.proprietaireMusique);
}

void SystemeSon::reveiller() {
    if (!peripherique)
        return;
    SDL_PauseAudioDevice(peripherique, 0);
    if (assoupi) {
        assoupi = false;
        SDL_UnlockAudioDevice(peripherique);
    }
}

void SystemeSon::assoupir() {
    // A play may have woken the device since the rest was asked for.
    if (peripherique && !assoupi && SDL_GetAudioDeviceStatus(peripherique) == SDL_AUDIO_PAUSED) {
        SDL_LockAudioDevice(peripherique);
        assoupi = true;
    }
}

bool SystemeSon::enVeille() {
    return peripherique && SDL_GetAudioDeviceStatus(peripherique) == SDL_AUDIO_PAUSED;
}

void SystemeSon::apresMixage(void*, Uint8*, int octets) {
    // Nothing left to play: the mixer need not run on silence until the next play wakes it.
    // Called with SDL's audio lock held, as every play is: no play slips in between.
    if (peripherique && Mix_Playing(-1) == 0 && !Mix_PlayingMusic()) {
        SDL_PauseAudioDevice(peripherique, 1);
        // Paused, SDL's audio thread still wakes 43 times a second to write silence. Held on
        // the device's lock by the UI thread, it sleeps until a play lets it go. Asked once: a
        // paused device mixes nothing, so this hook is not called again until a play.
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, &SystemeSon::assoupir, Qt::QueuedConnection);
    }
    Registre& r = registre();
    std::lock_guard verrou(r.verrou);
    if (r.proprietaireMusique < 0 || r.tramesFin < 0)
        return;
    r.tramesJouees += octets / r.octetsParTrame;
    if (r.tramesJouees >= r.tramesFin) {
        r.tramesFin = -1;
        signalerFin(r.proprietaireMusique);
    }
}

} // namespace brivanto
