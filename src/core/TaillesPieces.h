#pragma once
// The sizes of the pieces whose size follows their picture. A mirror is always 41 x 41; the
// emitter, the target and the obstacles take the size of their bitmap, so the beam's start and
// every box the tracer tests depend on the pictures beside the program.

#include "core/Bmp.h"
#include "core/Niveau.h"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace brivanto {

// Where sizes come from: the pictures' files, by name relative to the program's folder
// ("images/Obs1.bmp"). The game asks its loaded pictures; the tools read BMP headers.
class SourceTailles {
public:
    virtual ~SourceTailles() = default;
    // Throws ErreurImage when the picture cannot be read.
    virtual TailleImage taille(const std::string& nom) = 0;
};

// Sizes read from the BMP headers of a folder's pictures, each file once.
class TaillesBmp : public SourceTailles {
public:
    explicit TaillesBmp(std::filesystem::path dossier) : dossier_(std::move(dossier)) {}
    TailleImage taille(const std::string& nom) override;

private:
    std::filesystem::path dossier_;
    std::map<std::string, TailleImage> lues_;
};

// The sizes one level needs.
struct TaillesPieces {
    TailleImage laser{40, 40};                              // for the level's orientation
    TailleImage cible{40, 40};                              // for the level's target kind
    std::vector<TailleImage> obstacles{{30, 30}, {30, 30}}; // by kind: Obs1.bmp, Obs2.bmp...
};

// Asks `source` for the pictures `niveau` shows, and only those. Throws ErreurImage.
TaillesPieces taillesDuNiveau(SourceTailles& source, const Niveau& niveau);

// The same, from the pictures of the `images` folder inside `dossierProgramme`.
TaillesPieces lireTaillesPieces(const std::filesystem::path& dossierProgramme,
                                const Niveau& niveau);

} // namespace brivanto
