#pragma once
// What a board and its pieces reach of the program around them: its data folder and level file,
// pictures, cursors, boxes and the focus history. The program implements it once and hands it
// to both boards.

#include <QString>

namespace brivanto {

class BanqueImages;
class Curseurs;
class Dialogues;
class SuiviActivation;

class Environnement {
public:
    virtual ~Environnement() = default;

    // The folder of the pictures and sounds, with a trailing '/'.
    virtual QString RepertoireJeu() const = 0;
    // The level file the game plays and the editor saves.
    virtual QString fichierNiveaux() const = 0;
    virtual BanqueImages& images() = 0;
    virtual const Curseurs& curseurs() const = 0;
    virtual Dialogues& dialogues() = 0;
    virtual SuiviActivation& activations() = 0;
};

} // namespace brivanto
