#pragma once
// What a board and its pieces reach of the program around them: its data folder and level file,
// pictures, cursors, boxes and the focus history. The program implements it once and hands it
// to both boards.

#include <filesystem>

namespace brivanto {

class BanqueImages;
class Curseurs;
class Dialogues;
class SuiviActivation;

class Environnement {
public:
    virtual ~Environnement() = default;

    // The folder of the pictures and sounds, and the level file the game plays and the editor
    // saves: paths as the file system has them (bytes).
    virtual std::filesystem::path RepertoireJeu() const = 0;
    virtual std::filesystem::path fichierNiveaux() const = 0;
    virtual BanqueImages& images() = 0;
    virtual const Curseurs& curseurs() const = 0;
    virtual Dialogues& dialogues() = 0;
    virtual SuiviActivation& activations() = 0;
};

} // namespace brivanto
