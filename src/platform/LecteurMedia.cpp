#include "platform/LecteurMedia.h"

#include "platform/ErreurMedia.h"
#include "platform/SystemeSon.h"

#include <QFile>
#include <QFileInfo>
#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <utility>
#include <vector>

namespace brivanto {

namespace {

ErreurMedia erreurOuverture(const QString& fichier, const QString& raison) {
    return ErreurMedia(QStringLiteral("Impossible d'ouvrir le fichier son « %1 »\n%2")
                           .arg(fichier, raison)
                           .toStdString());
}

uint32_t grandBout(const QByteArray& o, qsizetype position, int octets) {
    uint32_t v = 0;
    for (int i = 0; i < octets; ++i)
        v = (v << 8) | static_cast<uint8_t>(o[position + i]);
    return v;
}

struct LectureMidi {
    QString defaut;     // why the file cannot be played; empty if it can
    double duree = 0.0; // seconds up to the last track's end
};

// Walks a Standard MIDI File through: the MIDI decoder accepts anything at open and only
// fails, silently, when it plays; and the tune's length is what tells when a play has ended.
LectureMidi lireMidi(const QByteArray& o) {
    LectureMidi r;
    if (o.size() < 14 || !o.startsWith("MThd") || grandBout(o, 4, 4) < 6) {
        r.defaut = QStringLiteral("Ce n'est pas un fichier MIDI");
        return r;
    }
    const uint32_t format = grandBout(o, 8, 2);
    const uint32_t pistes = grandBout(o, 10, 2);
    const uint32_t division = grandBout(o, 12, 2);
    if (format > 2 || pistes == 0 || division == 0) {
        r.defaut = QStringLiteral("En-tête MIDI invalide");
        return r;
    }
    std::vector<std::pair<uint64_t, uint32_t>> tempos; // tick, microseconds per quarter
    uint64_t fin = 0;
    uint32_t trouvees = 0;
    qsizetype position = 8 + grandBout(o, 4, 4);
    while (position + 8 <= o.size()) {
        const qsizetype bout = position + 8 + grandBout(o, position + 4, 4);
        if (bout > o.size())
            break;
        if (o.mid(position, 4) != "MTrk") {
            position = bout;
            continue;
        }
        ++trouvees;
        qsizetype p = position + 8;
        uint64_t tick = 0;
        uint8_t courant = 0; // running status: the last channel message's status byte
        bool abimee = false;
        auto octet = [&]() -> uint8_t {
            if (p >= bout) {
                abimee = true;
                return 0;
            }
            return static_cast<uint8_t>(o[p++]);
        };
        auto variable = [&]() {
            uint32_t v = 0;
            for (int n = 0; n < 4; ++n) {
                const uint8_t b = octet();
                v = (v << 7) | (b & 0x7F);
                if (!(b & 0x80))
                    return v;
            }
            abimee = true;
            return v;
        };
        while (p < bout && !abimee) {
            tick += variable();
            const bool nouveauStatut = p < bout && (static_cast<uint8_t>(o[p]) & 0x80);
            const uint8_t statut = nouveauStatut ? octet() : courant;
            if (statut == 0xFF) {
                const uint8_t type = octet();
                const uint32_t longueur = variable();
                if (p + longueur > bout)
                    abimee = true;
                else if (type == 0x51 && longueur == 3)
                    tempos.emplace_back(tick, grandBout(o, p, 3));
                p += longueur;
                if (type == 0x2F)
                    break;
            } else if (statut == 0xF0 || statut == 0xF7) {
                p += variable();
            } else if (statut >= 0x80 && statut < 0xF0) {
                courant = statut;
                const int sorte = statut & 0xF0;
                p += (sorte == 0xC0 || sorte == 0xD0) ? 1 : 2;
            } else {
                abimee = true; // data with no status to run on, or a status files cannot hold
            }
        }
        if (abimee || p > bout) {
            r.defaut = QStringLiteral("Piste MIDI illisible");
            return r;
        }
        fin = std::max(fin, tick);
        position = bout;
    }
    if (trouvees < pistes) {
        r.defaut = QStringLiteral("Fichier MIDI tronqué");
        return r;
    }
    if (division & 0x8000) { // SMPTE time: frames per second and ticks per frame
        const int images = -static_cast<int8_t>(division >> 8);
        const int ticks = static_cast<int>(division & 0xFF);
        if (images > 0 && ticks > 0)
            r.duree = static_cast<double>(fin) / (images == 29 ? 29.97 : images) / ticks;
        return r;
    }
    std::stable_sort(tempos.begin(), tempos.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    uint64_t tick = 0;
    uint32_t microsecondes = 500000; // 120 per minute until told otherwise
    for (const auto& [quand, valeur] : tempos) {
        if (quand >= fin)
            break;
        r.duree += static_cast<double>(quand - tick) * microsecondes / division / 1e6;
        tick = quand;
        microsecondes = valeur;
    }
    r.duree += static_cast<double>(fin - tick) * microsecondes / division / 1e6;
    return r;
}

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
        throw erreurOuverture(nomFichier_, QStringLiteral("Le système de son n'existe plus"));
    const QFileInfo info(nomFichier_);
    if (!info.exists() || info.isDir())
        throw erreurOuverture(nomFichier_, QStringLiteral("Fichier introuvable"));
    QFile fichier(nomFichier_);
    if (!fichier.open(QIODevice::ReadOnly))
        throw erreurOuverture(nomFichier_, QStringLiteral("Accès au fichier refusé"));
    QByteArray donnees = fichier.readAll();
    if (fichier.error() != QFileDevice::NoError)
        throw erreurOuverture(nomFichier_, fichier.errorString());
    if (donnees.isEmpty())
        throw erreurOuverture(nomFichier_, QStringLiteral("Le fichier est vide"));

    const QString type = info.suffix().toLower();
    const bool muet = systeme_->silencieux();
    if (type == QLatin1String("mid") || type == QLatin1String("midi")) {
        const LectureMidi air = lireMidi(donnees);
        if (!air.defaut.isEmpty())
            throw erreurOuverture(nomFichier_, air.defaut);
        if (!muet) {
            SDL_RWops* flux =
                SDL_RWFromConstMem(donnees.constData(), static_cast<int>(donnees.size()));
            musique_ = Mix_LoadMUSType_RW(flux, MUS_MID, SDL_TRUE);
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
        throw erreurOuverture(nomFichier_,
                              QStringLiteral("Aucun périphérique ne lit les fichiers de ce type"));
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
        throw ErreurMedia(QStringLiteral("Impossible de jouer le fichier son « %1 »\nLe lecteur "
                                         "n'est pas ouvert")
                              .arg(nomFichier_)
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
        if (musique_)
            SystemeSon::chronometrerMusique(dureeAir_);
    }
    if (attendre)
        while (SystemeSon::lectureEnCours(canal_))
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
