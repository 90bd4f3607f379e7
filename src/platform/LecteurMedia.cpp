#include "platform/LecteurMedia.h"

#include "core/FichierNiveaux.h"
#include "core/LectureMidi.h"
#include "platform/ArretParSignal.h"
#include "platform/Chemins.h"
#include "platform/ErreurMedia.h"
#include "platform/PoliceAir.h"
#include "platform/SystemeSon.h"
#include "platform/TraductionQt.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <chrono>
#include <cstdint>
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

} // namespace

LecteurMedia::LecteurMedia(SystemeSon& systeme, QObject* parent)
    : QObject(parent), systeme_(&systeme), canal_(systeme.inscrire(this)) {}

LecteurMedia::~LecteurMedia() {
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
            const auto charger = [&donnees] {
                SDL_RWops* flux =
                    SDL_RWFromConstMem(donnees.constData(), static_cast<int>(donnees.size()));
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
            donnees_ = std::move(donnees);
            dureeAir_ = air.duree;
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
        if (musique_)
            SystemeSon::prendreMusique(canal_);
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

void LecteurMedia::finDeLecture(unsigned generation) {
    if (SystemeSon::generation(canal_) == generation)
        emit notification();
}

void LecteurMedia::detacher() {
    fermer();
    systeme_ = nullptr;
}

} // namespace brivanto
