#include "platform/RenduAir.h"

#include "core/EnteteWav.h"
#include "platform/CacheAir.h"
#include "platform/FichierPoliceAir.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fluidsynth.h>
#include <malloc.h>
#include <memory>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>

namespace brivanto {

namespace {

constexpr int Canaux = 2;

// SDL_mixer 2.6 sets FluidSynth's gain to 1.2 times the music volume over its maximum; the game
// leaves the volume at its maximum.
constexpr float GainDecodeur = static_cast<float>(1.2);

struct Synthe {
    fluid_settings_t* reglages = nullptr;
    fluid_synth_t* synthe = nullptr;
    fluid_player_t* lecteur = nullptr;
    ~Synthe() {
        if (lecteur)
            delete_fluid_player(lecteur);
        if (synthe)
            delete_fluid_synth(synthe);
        if (reglages)
            delete_fluid_settings(reglages);
    }
};

// The decoder's synthesiser, its font loaded and its tune started as the mixer starts it.
bool preparer(Synthe& s, const DemandeRendu& d, const std::string& police) {
    s.reglages = new_fluid_settings();
    if (!s.reglages)
        return false;
    fluid_settings_setnum(s.reglages, "synth.sample-rate", static_cast<double>(d.frequence));
    s.synthe = new_fluid_synth(s.reglages);
    if (!s.synthe || fluid_synth_sfload(s.synthe, police.c_str(), 1) == FLUID_FAILED)
        return false;
    s.lecteur = new_fluid_player(s.synthe);
    if (!s.lecteur || fluid_player_add_mem(s.lecteur, d.midi.data(), d.midi.size()) != FLUID_OK)
        return false;
    fluid_synth_set_gain(s.synthe, GainDecodeur);
    fluid_player_set_loop(s.lecteur, 1);
    return fluid_player_play(s.lecteur) == FLUID_OK;
}

struct FermerFichier {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

bool rendre(Synthe& s, const DemandeRendu& d, std::FILE* sortie, std::stop_token arret,
            long long& trames) {
    std::vector<int16_t> tampon(static_cast<std::size_t>(d.tramesParAppel) * Canaux);
    trames = 0;
    do {
        if (arret.stop_requested())
            return false;
        if (fluid_synth_write_s16(s.synthe, d.tramesParAppel, tampon.data(), 0, Canaux,
                                  tampon.data(), 1, Canaux) != FLUID_OK)
            return false;
        if constexpr (std::endian::native == std::endian::big)
            for (int16_t& e : tampon)
                e = static_cast<int16_t>(static_cast<uint16_t>(e) << 8 |
                                         static_cast<uint16_t>(e) >> 8);
        if (std::fwrite(tampon.data(), sizeof(int16_t), tampon.size(), sortie) != tampon.size())
            return false;
        trames += d.tramesParAppel;
        // The mixer asks the decoder whether it still plays after each buffer it mixed.
    } while (fluid_player_get_status(s.lecteur) == FLUID_PLAYER_PLAYING &&
             trames + d.tramesParAppel <= d.tramesMax);
    return true;
}

} // namespace

bool ecrireAirRendu(const DemandeRendu& demande, const std::filesystem::path& fichier,
                    std::stop_token arret) {
    if (demande.tramesParAppel <= 0 || demande.frequence <= 0 || demande.midi.empty() ||
        demande.tramesMax > UINT32_MAX / (Canaux * 2))
        return false;
    // The player takes any bytes and only fails, silently, as it plays.
    if (!lireMidi(demande.midi.data(), demande.midi.size()).defaut.empty())
        return false;
    const FichierPoliceAir reduite(demande.police, demande.instruments);
    Synthe synthe;
    if (!preparer(synthe, demande, reduite.pret() ? reduite.chemin() : demande.police))
        return false;

    std::string modele = fichier.string() + ".XXXXXX";
    const int fd = mkstemp(modele.data());
    if (fd < 0)
        return false;
    const std::filesystem::path temporaire = modele;
    // Held until it is renamed or removed, through a second descriptor that outlives the
    // stream: the sweep of what killed renderings left (balayerRendusEntames) leaves it alone.
    flock(fd, LOCK_EX | LOCK_NB);
    const int tenue = dup(fd);
    const auto lacher = [tenue] {
        if (tenue >= 0)
            close(tenue);
    };
    std::unique_ptr<std::FILE, FermerFichier> sortie(fdopen(fd, "wb"));
    if (!sortie) {
        close(fd);
        std::remove(temporaire.c_str());
        lacher();
        return false;
    }
    long long trames = 0;
    const auto vide = enteteWav(demande.frequence, Canaux, 0);
    bool ok = std::fwrite(vide.data(), 1, vide.size(), sortie.get()) == vide.size() &&
              rendre(synthe, demande, sortie.get(), arret, trames);
    if (ok) {
        const auto entete = enteteWav(demande.frequence, Canaux, static_cast<uint32_t>(trames));
        // On disk before its name: a crash must not leave a named rendering with holes.
        ok = std::fseek(sortie.get(), 0, SEEK_SET) == 0 &&
             std::fwrite(entete.data(), 1, entete.size(), sortie.get()) == entete.size() &&
             std::fflush(sortie.get()) == 0 && fsync(fileno(sortie.get())) == 0;
    }
    ok = std::fclose(sortie.release()) == 0 && ok;
    if (ok)
        ok = std::rename(temporaire.c_str(), fichier.c_str()) == 0;
    if (!ok)
        std::remove(temporaire.c_str());
    lacher();
    return ok;
}

RenduEnFond::RenduEnFond(DemandeRendu demande, std::filesystem::path fichier)
    : fichier_(std::move(fichier)),
      fil_([this, demande = std::move(demande)](std::stop_token arret) {
          // Below the game's own threads: a core is never taken from a player.
          setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
          std::error_code ec;
          std::filesystem::create_directories(fichier_.parent_path(), ec);
          const bool ok = !ec && ecrireAirRendu(demande, fichier_, arret);
          if (ok)
              oublierAutresRendus(fichier_.parent_path(), fichier_);
          // The synthesiser's few megabytes were this thread's: give them back to the system.
          malloc_trim(0);
          reussi_ = ok;
          fini_ = true;
      }) {}

} // namespace brivanto
