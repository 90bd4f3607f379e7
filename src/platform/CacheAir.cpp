/*
 * Names and tidies the cached audio renderings of a tune. One function picks the folder, another
 * hashes what a rendering depends on into a file name, and the two removal functions recognise
 * files by the shape of that name alone. A change to the air- prefix or the .wav suffix must
 * therefore reach the filters below as well.
 */
#include "platform/CacheAir.h"

#include "core/Disque.h"

#include <QCryptographicHash>
#include <SDL_mixer.h>
#include <cstdlib>
#include <fluidsynth.h>

namespace brivanto {

std::filesystem::path dossierRendusParDefaut() {
    const auto variable = [](const char* nom) -> std::filesystem::path {
        // An unset variable becomes an empty path, which is not absolute, so it falls through to
        // the next choice just as a relative value does.
        const char* v = std::getenv(nom);
        return v ? v : "";
    };
    const std::filesystem::path xdg = variable("XDG_CACHE_HOME");
    if (xdg.is_absolute())
        return xdg / "brivanto";
    const std::filesystem::path home = variable("HOME");
    if (home.is_absolute())
        return home / ".cache" / "brivanto";
    return {};
}

std::filesystem::path fichierAirRendu(const std::filesystem::path& dossier, const QByteArray& midi,
                                      const std::string& police, int frequence,
                                      int tramesParAppel) {
    std::error_code ec;
    const auto taille = std::filesystem::file_size(police, ec);
    if (ec)
        return {};
    const auto modifie = std::filesystem::last_write_time(police, ec);
    if (ec)
        return {};
    const SDL_version* mixer = Mix_Linked_Version();
    // The first line names the way this program renders and cuts the font down: a change to
    // RenduAir or PoliceReduite that changes a byte of the rendering changes its number.
    const std::string cle =
        "brivanto-air 1\nfluidsynth " + std::string(fluid_version_str()) + "\nSDL_mixer " +
        std::to_string(mixer->major) + '.' + std::to_string(mixer->minor) + '.' +
        std::to_string(mixer->patch) + '\n' + std::to_string(frequence) + ' ' +
        std::to_string(tramesParAppel) + '\n' + police + '\n' + std::to_string(taille) + ' ' +
        std::to_string(modifie.time_since_epoch().count()) + '\n';
    QCryptographicHash empreinte(QCryptographicHash::Sha256);
    empreinte.addData(QByteArrayView(cle.data(), static_cast<qsizetype>(cle.size())));
    empreinte.addData(midi);
    // The 64 hex digits of SHA-256 are cut to 32, leaving 128 bits to tell renderings apart.
    const QByteArray nom = empreinte.result().toHex().left(32);
    return dossier / ("air-" + nom.toStdString() + ".wav");
}

namespace {
// A rendering's temporary file: its name and mkstemp's six characters after it.
bool nomDeRenduEntame(const std::filesystem::path& nom) {
    // Searching from position 0 makes rfind a prefix test. air-X.wav.Ab12Cd matches, while the
    // finished air-X.wav does not, having no dot after wav.
    const std::string n = nom.string();
    return n.rfind("air-", 0) == 0 && n.find(".wav.") != std::string::npos;
}
} // namespace

void balayerRendusEntames(const std::filesystem::path& dossier) {
    balayerAbandonnes(dossier, nomDeRenduEntame);
}

void oublierAutresRendus(const std::filesystem::path& dossier, const std::filesystem::path& garde) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(dossier, ec), fin; !ec && it != fin;
         it.increment(ec)) {
        const std::string nom = it->path().filename().string();
        // A separate code, so that a file that cannot be examined or removed does not end the
        // walk, which ec controls.
        std::error_code e;
        // Paths are compared as written, so garde must be spelled with the same dossier; an empty
        // garde spares no finished rendering.
        if (nom.rfind("air-", 0) != 0 || !it->is_regular_file(e) || it->path() == garde)
            continue;
        if (nom.size() > 4 && nom.compare(nom.size() - 4, 4, ".wav") == 0)
            std::filesystem::remove(it->path(), e);
    }
    balayerRendusEntames(dossier);
}

} // namespace brivanto
