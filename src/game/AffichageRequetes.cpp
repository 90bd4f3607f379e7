/*
 * Turns a request from the game into a dialog, a message box or a sound, and packs the outcome
 * into a ReponseRequete. Requests that name a dialogue with a window of its own are answered
 * inside the first switch; the others fall through to a plain box chosen by genre. The three
 * screens given to brancher are kept as bare pointers, so they must outlive their use here.
 */
#include "game/AffichageRequetes.h"

#include "board/Environnement.h"
#include "board/TFeuilleJeu.h"
#include "game/SonJeu.h"
#include "game/TfrmAide.h"
#include "game/TfrmInedit.h"
#include "game/TfrmNiveau.h"
#include "game/TfrmNouvPart.h"
#include "game/TfrmPresent.h"
#include "platform/Dialogues.h"
#include "platform/TraductionQt.h"

#include <QLabel>

namespace brivanto {

AffichageRequetes::AffichageRequetes(TFeuilleJeu& fenetre, SonJeu& son,
                                     std::function<TfrmPresent&()> present)
    : fenetre_(fenetre), son_(son), present_(std::move(present)) {}

// Must run before montrer receives a request for the level screen, the new-game list or the
// proposed level: the three pointers are null until then and are followed unchecked.
void AffichageRequetes::brancher(TfrmNouvPart& nouvellePartie, TfrmNiveau& ecranNiveau,
                                 TfrmInedit& inedit) {
    frmNouvPart_ = &nouvellePartie;
    frmNiveau_ = &ecranNiveau;
    frmInedit_ = &inedit;
}

ReponseRequete AffichageRequetes::montrer(const Requete& r, SessionJeu& joueur) {
    Dialogues& boites = fenetre_.environnement().dialogues();
    // The answer starts with oui true and niveau 0, so a request that asks nothing comes back as
    // agreed.
    ReponseRequete reponse;
    switch (r.dialogue) {
    case Dialogue::EcranNiveau:
        frmNiveau_->lblTitre->setText(QString::fromStdString(r.titreNiveau));
        frmNiveau_->lblPasse->setText(QString::fromStdString(r.motDePasse));
        frmNiveau_->exec();
        return reponse;
    case Dialogue::NouvellePartie:
        reponse.niveau = frmNouvPart_->choisir(joueur);
        return reponse;
    case Dialogue::NiveauInedit:
        reponse.inedit = frmInedit_->choisir();
        return reponse;
    case Dialogue::OuvrirJeu:
        // The file box opens in the folder of the level file now in use.
        reponse.fichier = boites.fichier(
            &fenetre_, Dialogues::SorteFichier::Ouvrir, tr("Ouvrir des niveaux"),
            tr("Niveaux de Brivanto (*.brivanto *.niv *.dat);;Tous les fichiers (*)"),
            fenetre_.fichierNiveaux().parent_path());
        // A cancelled choice leaves fichier empty and so makes oui false; this is the one dialogue
        // in the first switch that can refuse.
        reponse.oui = reponse.fichier.has_value();
        return reponse;
    case Dialogue::Aide: {
        TfrmAide aide(fenetre_.images(), &fenetre_);
        aide.exec();
        return reponse;
    }
    case Dialogue::APropos:
        present_().montrerAPropos();
        return reponse;
    case Dialogue::SonAttendu:
        // SonJeu::jouer decides by the sound whether to wait: it asks for waiting on LasCasse and
        // Debut, not on the others.
        son_.jouer(r.son);
        return reponse;
    default:
        break;
    }
    const QString texte = traduire(r.texte);
    const QString titre = traduire(r.titre);
    switch (r.genre) {
    case Requete::Genre::Question:
        reponse.oui = boites.question(&fenetre_, texte, titre, r.ouiParDefaut);
        break;
    case Requete::Genre::Erreur:
        boites.erreur(&fenetre_, texte, titre);
        break;
    case Requete::Genre::Information:
    // A request with text but no genre is shown as information, with oui left true.
    case Requete::Genre::Aucun:
        boites.information(&fenetre_, texte, titre);
        break;
    }
    return reponse;
}

} // namespace brivanto
