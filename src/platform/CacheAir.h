#pragma once
// Where a tune's rendering (RenduAir.h) is kept between runs, and under which name: the name
// comes from everything that makes its bytes, so a file found under it never needs checking
// against the tune, and a change of tune, soundfont, output or library version renders anew.

#include <QByteArray>
#include <filesystem>
#include <string>

namespace brivanto {

// $XDG_CACHE_HOME/brivanto, else ~/.cache/brivanto; empty if neither is an absolute path.
std::filesystem::path dossierRendusParDefaut();

// Empty when the soundfont cannot be looked at (its size and time of change are in the name).
std::filesystem::path fichierAirRendu(const std::filesystem::path& dossier, const QByteArray& midi,
                                      const std::string& police, int frequence, int tramesParAppel);

// Removes the temporary files that renderings killed half way left in `dossier`, those no
// living rendering writes (each holds its own until it is renamed or removed). Nothing else in
// the folder is touched.
void balayerRendusEntames(const std::filesystem::path& dossier);

// Removes the renderings in `dossier` other than `garde`, and what killed renderings left there.
// Nothing else in the folder is touched.
void oublierAutresRendus(const std::filesystem::path& dossier, const std::filesystem::path& garde);

} // namespace brivanto
