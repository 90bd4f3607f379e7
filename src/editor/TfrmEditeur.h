#pragma once
// The level editor: a second board on which the designer moves through the levels of
// niveaux.dat, places, drags and erases pieces, and saves or adds levels.

#include "board/TFeuilleJeu.h"
#include "core/HistoriqueEdition.h"
#include "core/NiveauEdite.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace brivanto {

class Minuterie;
class ProgrammeBrivanto;

class TfrmEditeur : public TFeuilleJeu {
    Q_OBJECT
public:
    explicit TfrmEditeur(ProgrammeBrivanto& programme);
    ~TfrmEditeur() override;

    QMenu* mnuEditeur = nullptr;
    QAction* mnuAnnuler = nullptr;
    QAction* mnuRetablir = nullptr;
    QAction* mnuPalette = nullptr;
    QAction* mnuGrille = nullptr;
    QAction* mnuAffLaser = nullptr;
    QAction* N2 = nullptr;
    QAction* mnuQuitter = nullptr;
    QMenu* mnuNiveau = nullptr;
    QAction* mnuPrec = nullptr;
    QAction* mnuSuivant = nullptr;
    QAction* mnuPropri = nullptr;
    QAction* N1 = nullptr;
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
    // The properties dialog's answer.
    void setProprietes(const QString& titre, const QString& motDePasse, uint8_t temps);

    // The window's life.
    void FormCreate();
    void FormShow();
    void FormActivate() override;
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
    // A word in the bottom bar for two seconds.
    void montrerEtat(const QString& texte);

    void tmrDessineTimer();

    // A release on the free board: places a piece with the current tool.
    void FormMouseUp(Qt::MouseButton bouton, int X, int Y) override;
    void FormDblClick() override;

    // Whether a level added with "&Ajouter" is waiting for its first save.
    bool ajoutEnAttente() const { return ajoutEnAttente_; }

    // The board's model.
    const Plateau& pieces() const override { return niveau_.plateau(); }
    QString Titre() const override { return QString::fromStdString(niveau_.titre); }
    QString MotDePasse() const override { return QString::fromStdString(niveau_.motDePasse); }
    uint8_t TpsNiveau() const override { return niveau_.tpsNiveau; }
    TResultatRayon DernierTir() const override { return dernierTir_; }
    void setRetracer(bool retracer) override { niveau_.plateau().retracer = retracer; }
    void EffaceRayon() override;
    void tournerMiroir(int indice, int angle) override;
    void glisserPiece(RefPiece piece, int x, int y) override;
    void effacerPiece(RefPiece piece) override;
    void orienterEmetteur(int angle, uint8_t temps) override;
    bool enEdition() const override { return true; }
    void debutGeste() override;
    void finGeste() override;

protected:
    void masquerAncien() override;
    void installerNiveau(const Niveau& niveau, const TaillesPieces& tailles) override;
    void suivreModele() override;
    void niveauCharge() override;
    void showEvent(QShowEvent* ev) override;
    void changeEvent(QEvent* ev) override;

private:
    void creerMenus();
    void creerIndicateur();
    // After a load: "&Précédent" / "&Suivant" follow the level's place in the file.
    void preparerNiveau();
    // No level could be loaded (an empty file): an empty board waiting for "&Ajouter".
    void preparerPlateauVide();
    void ecrireIndicateur();
    // Runs `f`, a change of the level on show, as one step of the history (within a mouse
    // gesture, the gesture is the step).
    template <class F> void modifier(F f);
    // Whether the level on show can be played at all (emitter and target on the board); says
    // what it lacks otherwise, and that `action` cannot be done.
    bool jouable(const QString& action);

    ProgrammeBrivanto& programme_;
    NiveauEdite niveau_;
    HistoriqueEdition historique_;
    NiveauEdite avantGeste_;
    bool gesteOuvert_ = false;
    bool retourEssai_ = false;
    QTimer* finEtat_ = nullptr;
    TResultatRayon dernierTir_ = rrSortie;
    bool ajoutEnAttente_ = false;
};

} // namespace brivanto
