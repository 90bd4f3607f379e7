#pragma once
// The flow of the levels on the play window: which level is on show and how many the file
// holds, the levels reached and won, what a win and a loss lead to, which levels start without
// their password, and when the level clock runs. A try of the editor's level is a session of
// its own: one level, played at once, kept nowhere, that ends with its win or its loss and
// leaves the player's session as it was. A proposed level is one too: one level, kept nowhere,
// played again after a loss, and whose win offers another.

#include "core/ModeleJeu.h"
#include "core/Progression.h"
#include "core/Proposeur.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace brivanto {

class SessionJeu {
public:
    // The player's game over one level file; what is reached and won goes to `progression`
    // (none: kept nowhere).
    explicit SessionJeu(Progression* progression = nullptr);
    // The editor's level tried as it stands.
    static SessionJeu essai(const Niveau& niveau, const TaillesPieces& tailles);
    // The level the proposer gave for `reference`, played on its own.
    static SessionJeu inedit(ReferenceProposition reference, const Niveau& niveau,
                             const TaillesPieces& tailles);

    bool estEssai() const { return seul_.has_value() && !reference_; }
    bool estInedit() const { return reference_.has_value(); }
    // The difficulty and seed of the proposed level, for a session of one.
    const std::optional<ReferenceProposition>& reference() const { return reference_; }
    // The one level of a try or of a proposed level.
    const Niveau* niveauSeul() const { return seul_ ? &seul_->niveau : nullptr; }
    ModeleJeu& modele() { return modele_; }
    const ModeleJeu& modele() const { return modele_; }

    // The level on show (from 1; 0 before any) and the number of levels of the file.
    int numNiveau() const { return numNiveau_; }
    int nbNiveaux() const { return nbNiveaux_; }
    // The file's levels as a load or the new-game list last read them: their keys
    // (clesDesNiveaux), in order. A count alone (a file beyond a level asked, say) keeps the
    // keys known.
    void connaitreNiveaux(std::vector<std::string> cles);
    void compterNiveaux(int nombre) { nbNiveaux_ = nombre; }
    // The last level of the file has been won: the board stays empty and nothing runs on it.
    bool tousGagnes() const { return tousGagnes_; }
    // A level is on the board and can be played (a new game brings one back after all won).
    bool enJeu() const { return numNiveau_ > 0 && !tousGagnes_; }
    // A level has been loaded once: it can be started again from then on.
    bool dejaJoue() const { return numNiveau_ > 0; }

    // Whether starting level `numero` from the new-game list asks for its password: not the
    // first level, nor one the player has reached (that very level: its key).
    bool motDePasseDemande(int numero) const;
    // The levels won, by number in the file as last read.
    std::set<int> gagnes() const;
    // The level the new-game list offers first: the first one reached and not won, else 1.
    int niveauPropose() const;

    // A load begins: the level on show goes (its clock stopped, the emitter off, every piece
    // off the board), before the next one's title and password show.
    void quitterNiveau();
    // Level `numero` comes in, its clock running; the player has reached it.
    Evenements charger(int numero, const Niveau& niveau, const TaillesPieces& tailles);
    // The one level of a try or of a proposed level, again.
    Evenements rechargerSeul();

    // What the end of a level leads to.
    enum class Suite : uint8_t {
        Question,   // ask: the next level after a win, the same again after a loss
        TousGagnes, // the last level is won: the board is emptied
        FinEssai,   // a try is over, whatever the answer
        Inedit,     // a proposed level is won: keep it, play another?
    };
    // The level is won: its clock stops, it counts as won and the next one as reached, whatever
    // the player answers. After the last level, nothing runs any more; the board is emptied
    // once the player has been told (viderPlateau).
    Suite gagner();
    void viderPlateau();
    int niveauSuivant() const { return numNiveau_ + 1; }
    // The level is lost: its clock stops.
    Suite perdre();

    // The level clock around a question or a dialog: stopped, then put back as it was.
    bool suspendre();
    void reprendre(bool enMarche);
    // The play window has the focus back from another of the program's windows (a dialog, the
    // editor): the level clock runs again while a level is in play.
    void retourFenetre();

    // The mirror chosen with the keyboard, -1 for none: the next visible one in slot order
    // (`sens` -1: the previous), round the end.
    int miroirChoisi() const { return miroirChoisi_; }
    void choisirMiroir(int sens);
    void setMiroirChoisi(int indice) { miroirChoisi_ = indice; }
    void oublierMiroirChoisi() { miroirChoisi_ = -1; }

private:
    struct NiveauSeul {
        Niveau niveau;
        TaillesPieces tailles;
    };

    // The key of level `numero` (from 1) of the file as last read, or empty.
    std::string cle(int numero) const;

    Progression* progression_ = nullptr;
    std::optional<NiveauSeul> seul_;
    std::optional<ReferenceProposition> reference_;
    std::vector<std::string> cles_;
    ModeleJeu modele_;
    int numNiveau_ = 0;
    int nbNiveaux_ = 0;
    bool tousGagnes_ = false;
    int miroirChoisi_ = -1;
};

} // namespace brivanto
