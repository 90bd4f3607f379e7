#pragma once
// The whole program: the seven windows, created in their start-up order, and the services
// they share (folder, pictures, cursors, boxes, sound). A test builds one on a folder of its
// own, as often as it likes.

#include "board/Environnement.h"
#include "game/TfrmPresent.h"
#include "platform/BanqueImages.h"
#include "platform/Curseurs.h"

#include <memory>

namespace brivanto {

class SystemeSon;
class TfrmBrivanto;
class TfrmChoixLaser;
class TfrmConfNiv;
class TfrmEditeur;
class TfrmNiveau;
class TfrmNouvPart;
class TfrmPalette;

class ProgrammeBrivanto : public Environnement {
public:
    // Whether the sound device is opened; without it the program runs silent, its sound files
    // still checked as they are opened.
    enum class Son { Peripherique, Muet };

    // `repertoire` is the program's folder (its files are niveaux.dat, images/, sons/);
    // `dialogues` shows, or scripts, every box. `splash`, when given, is already on screen
    // (TfrmPresent::montrerAussitot, before the program is built): the play window's first
    // showing waits for that one instead of showing its own.
    ProgrammeBrivanto(const QString& repertoire, Dialogues& dialogues, Son son = Son::Peripherique,
                      std::unique_ptr<TfrmPresent> splash = nullptr);
    ~ProgrammeBrivanto() override;

    // Shows the play window, opened maximised; the splash comes first.
    void demarrer();
    void montrerEditeur();

    TfrmBrivanto& jeu() { return *frmBrivanto_; }
    TfrmEditeur& editeur() { return *frmEditeur_; }
    TfrmPalette& palette() { return *frmPalette_; }
    TfrmChoixLaser& frmChoixLaser() { return *frmChoixLaser_; }
    TfrmConfNiv& frmConfNiv() { return *frmConfNiv_; }
    TfrmNouvPart& frmNouvPart() { return *frmNouvPart_; }
    TfrmNiveau& frmNiveau() { return *frmNiveau_; }
    SystemeSon& son() { return *son_; }

    // Environnement
    QString RepertoireJeu() const override { return repertoire_; }
    BanqueImages& images() override { return images_; }
    const Curseurs& curseurs() const override { return curseurs_; }
    Dialogues& dialogues() override { return dialogues_; }
    TFeuilleJeu* frmBrivanto() override;
    TFeuilleJeu* frmEditeur() override;
    bool editeurVisible() const override;
    bool tbtEmetteurActif() const override;
    void setTbtEmetteurActif(bool actif) override;
    bool tbtCibleActif() const override;
    void setTbtCibleActif(bool actif) override;
    int choisirLaser(int bouton, QString& temps) override;
    bool bruitages() const override;
    void jouerEffet(const QString& nom, bool attendre) override;
    void jouerMiroir() override;

private:
    QString repertoire_;
    Dialogues& dialogues_;
    BanqueImages images_;
    Curseurs curseurs_;
    std::unique_ptr<SystemeSon> son_;
    std::unique_ptr<TfrmBrivanto> frmBrivanto_;
    std::unique_ptr<TfrmEditeur> frmEditeur_;
    std::unique_ptr<TfrmPalette> frmPalette_;
    std::unique_ptr<TfrmChoixLaser> frmChoixLaser_;
    std::unique_ptr<TfrmConfNiv> frmConfNiv_;
    std::unique_ptr<TfrmNouvPart> frmNouvPart_;
    std::unique_ptr<TfrmNiveau> frmNiveau_;
    std::unique_ptr<TfrmPresent> splash_; // on screen since start-up, until demarrer
};

} // namespace brivanto
