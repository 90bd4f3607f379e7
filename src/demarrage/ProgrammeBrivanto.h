#pragma once
// The whole program: the windows, created in their start-up order and wired to one
// another, and the services they share (data folder, level file, pictures, cursors, boxes,
// sound, the player's settings). A test builds one on a folder of its own, as often as it
// likes.

#include "board/Environnement.h"
#include "core/Niveau.h"
#include "core/TaillesPieces.h"
#include "game/TfrmPresent.h"
#include "platform/BanqueImages.h"
#include "platform/Curseurs.h"
#include "platform/Preferences.h"
#include "platform/ProgressionFichier.h"

#include <QCoreApplication>
#include <memory>
#include <optional>

namespace brivanto {

class SuiviActivation;
class SystemeSon;
class TfrmBrivanto;
class TfrmChoixLaser;
class TfrmConfNiv;
class TfrmEditeur;
class TfrmInedit;
class TfrmNiveau;
class TfrmNouvPart;
class TfrmPalette;

class ProgrammeBrivanto : public Environnement {
    Q_DECLARE_TR_FUNCTIONS(brivanto::ProgrammeBrivanto)

public:
    // Whether the sound device is opened; without it the program runs silent, its sound files
    // still checked as they are opened.
    enum class SortieSon { Peripherique, Muet };

    // `repertoire` holds images/ and sons/; `fichierNiveaux` is the level file the game plays
    // and the editor saves; `preferences` keeps the options and the player's progress;
    // `dialogues` shows, or scripts, every box. `splash`, when given, is already on screen
    // (TfrmPresent::montrerAussitot, before the program is built): the play window's first
    // showing waits for that one instead of showing its own. `dossierRendus`, when given, keeps
    // the tune rendered ahead of time between runs (platform/CacheAir.h).
    ProgrammeBrivanto(const std::filesystem::path& repertoire,
                      const std::filesystem::path& fichierNiveaux,
                      const EmplacementPreferences& preferences, Dialogues& dialogues,
                      SortieSon sortie = SortieSon::Peripherique,
                      std::unique_ptr<TfrmPresent> splash = nullptr,
                      const std::filesystem::path& dossierRendus = {});
    ~ProgrammeBrivanto() override;

    // Shows the play window, opened maximised; the splash comes first.
    void demarrer();
    // The level set to play from the start: the one named on the command line, else the one
    // opened last; the level file given at construction when neither opens. With `editeur`,
    // the editor opens on it at once. What killed saves left beside the sets it knows goes
    // first.
    void ouvrirAuDemarrage(const std::optional<std::filesystem::path>& argument,
                           bool editeur = false);
    // Makes the level set of this file the one on show, for the game and the editor, when it
    // can be read as one; otherwise says why, naming it, and keeps the set on show. The play
    // window starts over on it, its progress its own.
    bool ouvrirJeu(const std::filesystem::path& chemin);

    TfrmBrivanto& fenetreJeu() { return *frmBrivanto_; }
    TfrmEditeur& editeur() { return *frmEditeur_; }
    TfrmPalette& palette() { return *frmPalette_; }
    TfrmChoixLaser& frmChoixLaser() { return *frmChoixLaser_; }
    TfrmConfNiv& frmConfNiv() { return *frmConfNiv_; }
    TfrmNouvPart& frmNouvPart() { return *frmNouvPart_; }
    TfrmNiveau& frmNiveau() { return *frmNiveau_; }
    TfrmInedit& frmInedit() { return *frmInedit_; }
    SystemeSon& son() { return *son_; }
    Preferences& preferences() { return preferences_; }

    // Environnement
    std::filesystem::path RepertoireJeu() const override { return repertoire_; }
    std::filesystem::path fichierNiveaux() const override { return fichierNiveaux_; }
    BanqueImages& images() override { return images_; }
    const Curseurs& curseurs() const override { return curseurs_; }
    Dialogues& dialogues() override { return dialogues_; }
    SuiviActivation& activations() override { return *activations_; }

private:
    // Removes the new files that saves killed half way left in the folders of the level file,
    // of `argument` and of the recent sets, once no living process writes them.
    void balayerDossiersDesJeux(const std::optional<std::filesystem::path>& argument);
    // The set at `absolu`, known to be readable, becomes the one on show.
    void adopterJeu(const std::filesystem::path& absolu);

    std::filesystem::path repertoire_;
    std::filesystem::path fichierNiveaux_;
    Dialogues& dialogues_;
    Preferences preferences_;
    ProgressionFichier progression_;
    BanqueImages images_;
    Curseurs curseurs_;
    std::unique_ptr<SuiviActivation> activations_;
    std::unique_ptr<SystemeSon> son_;
    std::unique_ptr<TfrmBrivanto> frmBrivanto_;
    std::unique_ptr<TfrmEditeur> frmEditeur_;
    std::unique_ptr<TfrmPalette> frmPalette_;
    std::unique_ptr<TfrmChoixLaser> frmChoixLaser_;
    std::unique_ptr<TfrmConfNiv> frmConfNiv_;
    std::unique_ptr<TfrmNouvPart> frmNouvPart_;
    std::unique_ptr<TfrmNiveau> frmNiveau_;
    std::unique_ptr<TfrmInedit> frmInedit_;
    std::unique_ptr<TfrmPresent> splash_; // on screen since start-up, until demarrer
};

} // namespace brivanto
