#include "platform/LecteurMedia.h"

#include "core/EnteteWav.h"
#include "core/FichierNiveaux.h"
#include "core/LectureMidi.h"
#include "platform/ArretParSignal.h"
#include "platform/CacheAir.h"
#include "platform/Chemins.h"
#include "platform/ErreurMedia.h"
#include "platform/PoliceAir.h"
#include "platform/RenduAir.h"
#include "platform/SystemeSon.h"
#include "platform/TraductionQt.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <malloc.h>
#include <optional>
#include <thread>
#include <utility>

namespace brivanto {

namespace {

ErreurMedia erreurOuverture(const std::filesystem::path& fichier, const QString& raison) {
    return ErreurMedia(LecteurMedia::tr("Impossible d'ouvrir le fichier son « %1 »\n%2")
                           .arg(cheminLisible(fichier), raison)
                           .toStdString());
}

// A sound file is small: the tune and the effects are a few hundred kilobytes.
constexpr std::size_t TailleMaxSon = 64 * 1024 * 1024;

// A tune longer than this plays through the decoder: its rendering would fill the disk.
constexpr double DureeMaxRendu = 600.0;
// The decoder rings the last notes out and adds a grace for the reverb: a rendering holds that
// too, up to this long after the tune's end.
constexpr double QueueMaxRendu = 30.0;

} // namespace

LecteurMedia::LecteurMedia(SystemeSon& systeme, QObject* parent)
    : QObject(parent), systeme_(&systeme), canal_(systeme.inscrire(this)) {}

LecteurMedia::~LecteurMedia() {
    // Closing still uses the channel, so it comes before the channel is given back.
    fermer();
    SystemeSon::desinscrire(canal_);
}

void LecteurMedia::ouvrir() {
    fermer();
    if (!systeme_)
        throw erreurOuverture(nomFichier_, tr("Le système de son n'existe plus"));
    // The bytes are read here, not by Qt: the folder's path may hold bytes Qt's text cannot.
    QByteArray donnees;
    try {
        const Octets octets = lireFichier(nomFichier_, TailleMaxSon);
        donnees = QByteArray(reinterpret_cast<const char*>(octets.data()),
                             static_cast<qsizetype>(octets.size()));
    } catch (const ErreurNiveaux& e) {
        // The file's own reason: not found, access refused, too large...
        throw erreurOuverture(nomFichier_, traduire(e.phraseTexte()));
    }
    if (donnees.isEmpty())
        throw erreurOuverture(nomFichier_, tr("Le fichier est vide"));

    const QString type = QString::fromStdString(nomFichier_.extension().string()).mid(1).toLower();
    const bool muet = systeme_->silencieux();
    if (type == QLatin1String("mid") || type == QLatin1String("midi")) {
        const LectureMidi air = lireMidi(reinterpret_cast<const uint8_t*>(donnees.constData()),
                                         static_cast<std::size_t>(donnees.size()));
        if (!air.defaut.empty())
            throw erreurOuverture(nomFichier_, traduire(air.phraseDefaut));
        if (!muet) {
            dureeAir_ = air.duree;
            const std::filesystem::path dossier = systeme_->dossierRendus();
            const std::filesystem::path rendu =
                dossier.empty() || air.duree > DureeMaxRendu
                    ? std::filesystem::path()
                    : fichierAirRendu(dossier, donnees, systeme_->policeSons(),
                                      systeme_->frequence(), SystemeSon::TramesParTampon);
            if (rendu.empty() || !ouvrirRendu(rendu))
                ouvrirDecodeur(donnees, air, rendu);
        }
    } else if (type == QLatin1String("wav")) {
        SDL_RWops* flux = SDL_RWFromConstMem(donnees.constData(), static_cast<int>(donnees.size()));
        if (muet) {
            // No mixer to load into: SDL's own reader checks the file all the same.
            SDL_AudioSpec format;
            Uint8* echantillons = nullptr;
            Uint32 longueur = 0;
            if (!SDL_LoadWAV_RW(flux, 1, &format, &echantillons, &longueur))
                throw erreurOuverture(nomFichier_, QString::fromUtf8(SDL_GetError()));
            SDL_FreeWAV(echantillons);
        } else {
            effet_ = Mix_LoadWAV_RW(flux, 1);
            if (!effet_)
                throw erreurOuverture(nomFichier_, QString::fromUtf8(Mix_GetError()));
        }
    } else {
        throw erreurOuverture(nomFichier_, tr("Aucun périphérique ne lit les fichiers de ce type"));
    }
    ouvert_ = true;
}

void LecteurMedia::fermer() noexcept {
    if (!ouvert_)
        return;
    ouvert_ = false;
    // First forget the play, so that the halts below, which run SDL's end hooks, notify nothing.
    SystemeSon::abandonnerLecture(canal_);
    rendu_.reset();
    depuisRendu_ = false;
    if (musique_) {
        if (SystemeSon::lacherMusique(canal_))
            Mix_HaltMusic();
        Mix_FreeMusic(musique_);
        musique_ = nullptr;
    }
    if (effet_) {
        Mix_HaltChannel(canal_);
        Mix_FreeChunk(effet_);
        effet_ = nullptr;
    }
    donnees_.clear();
}

void LecteurMedia::jouer() {
    if (!ouvert_)
        throw ErreurMedia(tr("Impossible de jouer le fichier son « %1 »\nLe lecteur "
                             "n'est pas ouvert")
                              .arg(cheminLisible(nomFichier_))
                              .toStdString());
    const bool attendre = std::exchange(attendre_, false);
    if (!musique_ && !effet_)
        return; // a silent system: nothing was loaded, nothing sounds
    if (!SystemeSon::lectureEnCours(canal_)) {
        if (musique_) {
            SystemeSon::prendreMusique(canal_);
            passerAuRendu();
        }
        SystemeSon::commencerLecture(canal_);
        const bool parti = musique_ ? Mix_PlayMusic(musique_, 1) == 0
                                    : Mix_PlayChannel(canal_, effet_, 0) == canal_;
        if (!parti) {
            SystemeSon::abandonnerLecture(canal_);
            return;
        }
        SystemeSon::reveiller();
        if (musique_)
            SystemeSon::chronometrerMusique(dureeAir_);
    }
    if (attendre)
        while (SystemeSon::lectureEnCours(canal_) && !ArretParSignal::arretDemande())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

bool LecteurMedia::enLecture() const {
    return ouvert_ && SystemeSon::lectureEnCours(canal_);
}

// An end announced for an earlier play is ignored: generation 3 emits nothing once the channel is
// at 4.
void LecteurMedia::finDeLecture(unsigned generation) {
    if (SystemeSon::generation(canal_) == generation)
        emit notification();
}

void LecteurMedia::ouvrirDecodeur(QByteArray& donnees, const LectureMidi& air,
                                  const std::filesystem::path& rendu) {
    const auto charger = [&donnees] {
        SDL_RWops* flux = SDL_RWFromConstMem(donnees.constData(), static_cast<int>(donnees.size()));
        return Mix_LoadMUSType_RW(flux, MUS_MID, SDL_TRUE);
    };
    {
        const PoliceAir police(systeme_->policeSons(), air.instruments);
        if (police.reduite())
            musique_ = charger();
    }
    if (!musique_) // the whole font, as the decoder loads it by itself
        musique_ = charger();
    if (!musique_)
        throw erreurOuverture(nomFichier_, QString::fromUtf8(Mix_GetError()));
    if (!rendu.empty()) {
        DemandeRendu demande;
        demande.midi.assign(donnees.begin(), donnees.end());
        demande.police = systeme_->policeSons();
        demande.instruments = air.instruments;
        demande.frequence = systeme_->frequence();
        demande.tramesParAppel = SystemeSon::TramesParTampon;
        demande.tramesMax = std::llround((air.duree + QueueMaxRendu) * demande.frequence);
        rendu_ = std::make_unique<RenduEnFond>(std::move(demande), rendu);
    }
    donnees_ = std::move(donnees);
}

bool LecteurMedia::ouvrirRendu(const std::filesystem::path& fichier) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(fichier, ec))
        return false;
    const auto taille = std::filesystem::file_size(fichier, ec);
    std::array<char, TailleEnteteWav> entete{};
    std::ifstream flux(fichier, std::ios::binary);
    const bool lu = !ec && flux.read(entete.data(), entete.size()).good();
    flux.close();
    const auto trames = lu ? tramesWav(reinterpret_cast<const uint8_t*>(entete.data()),
                                       entete.size(), systeme_->frequence(), 2, taille)
                           : std::nullopt;
    // A rendering too short for its tune is another tune's, or was cut off.
    if (trames && *trames >= std::llround(dureeAir_ * systeme_->frequence())) {
        // Read from disk as it plays, a buffer at a time.
        musique_ = Mix_LoadMUSType_RW(SDL_RWFromFile(fichier.c_str(), "rb"), MUS_WAV, SDL_TRUE);
        if (musique_) {
            depuisRendu_ = true;
            return true;
        }
    }
    std::filesystem::remove(fichier, ec);
    return false;
}

void LecteurMedia::passerAuRendu() {
    if (!rendu_ || !rendu_->fini())
        return;
    const std::unique_ptr<RenduEnFond> rendu = std::move(rendu_);
    if (!rendu->reussi())
        return;
    Mix_Music* decodeur = musique_;
    musique_ = nullptr;
    if (!ouvrirRendu(rendu->fichier())) {
        musique_ = decodeur;
        return;
    }
    Mix_FreeMusic(decodeur);
    donnees_.clear();
    // The synthesiser and its font were most of the heap.
    malloc_trim(0);
}

// Once detached, the player stays usable as an object, but ouvrir throws.
void LecteurMedia::detacher() {
    fermer();
    systeme_ = nullptr;
}

} // namespace brivanto
