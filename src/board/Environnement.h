#pragma once
// What a board and its pieces reach of the program around them: its data folder and level file,
// pictures, cursors, boxes, the other board, the editor's palette and laser dialog, and the play
// window's sound. The program implements it once and hands it to both boards.

#include <QString>

namespace brivanto {

class BanqueImages;
class Curseurs;
class Dialogues;
class TFeuilleJeu;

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

    virtual TFeuilleJeu* frmBrivanto() = 0; // the play window's board
    virtual TFeuilleJeu* frmEditeur() = 0;  // the editor's board
    virtual bool editeurVisible() const = 0;

    // The palette's emitter and target tools: enabled while the edited level lacks the piece.
    virtual bool tbtEmetteurActif() const = 0;
    virtual void setTbtEmetteurActif(bool actif) = 0;
    virtual bool tbtCibleActif() const = 0;
    virtual void setTbtCibleActif(bool actif) = 0;

    // The laser dialog: presets the orientation button (1 to 4) and the time field, shows the
    // dialog modally and returns 1 to 4, or -1 for "Annuler"; `temps` receives the field's text.
    virtual int choisirLaser(int bouton, QString& temps) = 0;

    // The play window's sound: the effects option, an effect of the sons folder ("sons/laser.wav")
    // in the background or waited for, and the mirror click.
    virtual bool bruitages() const = 0;
    virtual void jouerEffet(const QString& nom, bool attendre) = 0;
    virtual void jouerMiroir() = 0;
};

} // namespace brivanto
