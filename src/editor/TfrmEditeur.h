#pragma once
// The level editor: a second board on which the designer moves through the levels of the level
// file, places, drags and erases pieces, and saves or adds levels. The level on show is the
// core's NiveauEdite, its history HistoriqueEdition, its place in the file PositionEdition; the
// window shows them and forwards the designer's actions.

#include "board/TFeuilleJeu.h"
#include "core/HistoriqueEdition.h"
#include "core/JeuNiveaux.h"
#include "core/NiveauEdite.h"
#include "editor/Manques.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace brivanto {

class EcritureNiveau;
class Phrase;
class Minuterie;
class TfrmChoixLaser;
class TfrmConfNiv;
class TfrmPalette;

class TfrmEditeur : public TFeuilleJeu {
    Q_OBJECT
public:
    explicit TfrmEditeur(Environnement& environnement);
    ~TfrmEditeur() override;

    // The palette and the two dialogs, created after the editor.
    void brancher(TfrmPalette& palette, TfrmChoixLaser& choixLaser, TfrmConfNiv& confNiv);

    QMenu* mnuEditeur = nullptr;
    QAction* mnuAnnuler = nullptr;
    QAction* mnuRetablir = nullptr;
    QAction* mnuPalette = nullptr;
    QAction* mnuGrille = nullptr;
    QAction* mnuAffLaser = nullptr;
    QAction* mnuQuitter = nullptr;
    QAction* mnuNouveauFichier = nullptr;
    QAction* mnuEnregistrerSous = nullptr;
    QMenu* mnuNiveau = nullptr;
    QAction* mnuPrec = nullptr;
    QAction* mnuSuivant = nullptr;
    QAction* mnuPropri = nullptr;
    QAction* mnuSauve = nullptr;
    QAction* mnuAjout = nullptr;
    QAction* mnuVerifier = nullptr;
    QAction* mnuEssayer = nullptr;
    QAction* mnuCopier = nullptr;
    QAction* mnuColler = nullptr;
    QLabel* lblIndNiv = nullptr;
    // "Niveau enregistré", for a moment after a save.
    QLabel* lblEtat = nullptr;
    Minuterie* tmrDessine = nullptr;

    // The level on show, apart from the widgets.
    NiveauEdite& niveau() { return niveau_; }
    const NiveauEdite& niveau() const { return niveau_; }
    const PositionEdition& position() const { return position_; }
    // The properties dialog's answer.
    void setProprietes(const QString& titre, const QString& motDePasse, uint8_t temps);

    // Opens the editor on level `numNiveau` of the file (0: none played yet, the first).
    void ouvrir(int numNiveau);

    // The program's answer when the editor has written a level set elsewhere (a copy, a new
    // file): that set is the one on show from then on.
    std::function<void(const std::filesystem::path&)> jeuEcrit;
    // Whether the set on show is open read-only here (the user may not write it, or another
    // program's editor has it): saves go to a copy.
    bool lectureSeule() const { return lectureSeule_; }

    // The window's life.
    void FormCreate();
    void FormShow();
    void FormActivate();
    // `minimise`: the window has just been minimised; otherwise it has just come back.
    void FormResize(bool minimise);
    bool FormCloseQuery() override;
    void FormClose() override;
    void FormDestroy();

    // Menu handlers. The three check items are checkable actions: the action has already
    // inverted its check mark when the handler runs.
    void mnuPaletteClick();
    void mnuGrilleClick();
    void mnuAffLaserClick();
    void mnuQuitterClick();
    void mnuPrecClick();
    void mnuSuivantClick();
    void mnuPropriClick();
    void mnuSauveClick();
    void mnuAjoutClick();
    void mnuAnnulerClick();
    void mnuRetablirClick();
    void mnuVerifierClick();
    void mnuEssayerClick();
    // The level on show to the clipboard as one block of the level text, and back.
    void mnuCopierClick();
    void mnuCollerClick();
    // Back from a try: the level on show is as it was, nothing is read again.
    void revenirDEssai();
    // Before the level on show goes (another level, a new one, a paste, the editor or the
    // program closing): when it has changes not saved, asks whether to save them. True when it
    // may go: saved, or dropped on purpose; false when the designer cancels or the save fails.
    bool laisserLeNiveau();
    // Saves the level on show through every check; true when written.
    bool enregistrer();
    // The whole set as the editor holds it, the level on show saved in it, written to a file
    // the designer names, in the form its name says; that file is the set on show from then on.
    bool enregistrerSous();
    // A new set of one level, in a file the designer names, opened here.
    void mnuNouveauFichierClick();
    // A word in the bottom bar for two seconds.
    void montrerEtat(const QString& texte);

    void tmrDessineTimer();

    // A release on the free board: places a piece with the current tool.
    void FormMouseUp(Qt::MouseButton bouton, int X, int Y) override;
    void FormDblClick() override;

    // The board's model.
    uint8_t NumNiveau() const override { return static_cast<uint8_t>(position_.numero()); }
    uint8_t NbNiveaux() const override { return static_cast<uint8_t>(position_.nombre()); }
    const Plateau& pieces() const override { return niveau_.plateau(); }
    QString Titre() const override { return QString::fromStdString(niveau_.titre); }
    QString MotDePasse() const override { return QString::fromStdString(niveau_.motDePasse); }
    uint8_t TpsNiveau() const override { return niveau_.tpsNiveau; }
    TResultatRayon DernierTir() const override { return niveau_.dernierTir(); }
    void setRetracer(bool retracer) override { niveau_.plateau().retracer = retracer; }
    void EffaceRayon() override;

    // What the pieces ask.
    bool enEdition() const override { return true; }
    // After a check, the mirrors and obstacles it names show the numbers it names them by,
    // until the level changes.
    std::vector<Etiquette> etiquettes() const override;
    void pointeurSurPiece(RefPiece piece, EtatsPointeur etats, int x, int y) override;
    void clicPiece(RefPiece piece) override;
    void doubleClicPiece(RefPiece piece) override;
    void tournerMiroir(int indice, int angle) override;
    void debutGeste() override;
    void finGeste() override;

signals:
    // The editor has closed: the play window comes back.
    void ferme();
    // The designer tries the level on show.
    void essaiDemande(const Niveau& niveau, const TaillesPieces& tailles);

protected:
    bool event(QEvent* ev) override;
    void fichierLu(const Octets& octets) override;
    void masquerAncien() override;
    void installerNiveau(int N, int nombre, const Niveau& niveau,
                         const TaillesPieces& tailles) override;
    void niveauAbsent(int N, int nombre) override;
    void suivreModele() override;
    void niveauCharge() override;
    void showEvent(QShowEvent* ev) override;
    void changeEvent(QEvent* ev) override;

private:
    void creerMenus();
    void creerIndicateur();
    // After a load: "&Précédent" / "S&uivant" follow the level's place in the file.
    void preparerNiveau();
    // No level could be loaded (an empty file): an empty board waiting for "&Ajouter".
    void preparerPlateauVide();
    void ecrireIndicateur();
    // The emitter's orientation and time from the laser dialog (its double click).
    void UserDblClickEmetteur();
    // Whether the level on show can be played at all (emitter and target on the board); says
    // what it lacks otherwise, and that `action` cannot be done.
    bool jouable(ActionEmpechee action);

    TfrmPalette* palette_ = nullptr;
    TfrmChoixLaser* frmChoixLaser_ = nullptr;
    TfrmConfNiv* frmConfNiv_ = nullptr;
    // The level on show written into the set on show, or (`ailleurs`) into a copy of the set
    // at that path.
    bool ecrireLeNiveau(const std::optional<std::filesystem::path>& ailleurs);
    // Tells what stands against a write, in order, each in its box: true when nothing blocks it
    // and the designer accepted every question. `question` ends the question on a set changed
    // on disk, `suite` the box of a full file.
    bool accepterObjections(const EcritureNiveau& ecriture, const QString& question,
                            const QString& suite);
    // The set on show can no longer be read (`raison`): says so, and offers to write it as the
    // editor holds it under another name. True when written.
    bool enregistrerAilleurs(const Phrase& raison);
    // The set on show is this editor's while it is open: a lock beside the file tells another
    // program's editor, which then opens it read-only, as it does a file this user may not
    // write. Says so when the set opens read-only.
    void prendreLeJeu();
    void lacherLeJeu();
    // The set at `chemin`, just written, becomes the one on show.
    void adopterJeu(const std::filesystem::path& chemin);
    // Asks where to write a set; nothing when cancelled, when the designer keeps a file there,
    // or when another program's editor holds it. The lock of a file to be written over is
    // taken first, and kept for prendreLeJeu (verrouDemande_) until the set is adopted.
    std::optional<std::filesystem::path> demanderFichier(const QString& titre,
                                                         const std::filesystem::path& propose);

    NiveauEdite niveau_;
    NiveauEdite enregistre_; // the level as last loaded or saved
    std::vector<Etiquette> etiquettes_;
    NiveauEdite niveauVerifie_; // the level the labels speak of
    HistoriqueEdition historique_;
    PositionEdition position_;
    int demande_ = 0; // the level the next opening shows
    bool retourEssai_ = false;
    QTimer* finEtat_ = nullptr;
    std::unique_ptr<Verrou> verrou_;
    // The lock of the file demanderFichier was answered, and that file.
    std::unique_ptr<Verrou> verrouDemande_;
    std::filesystem::path jeuDemande_;
    bool lectureSeule_ = false;
    // The set's levels as this editor last read or wrote them.
    std::optional<Octets> lu_;
};

} // namespace brivanto
