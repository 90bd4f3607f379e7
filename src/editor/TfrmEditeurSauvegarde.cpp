// Saving the edited level into the level set on show, or into a copy of it elsewhere, and adding
// a new level at its end, through the core's EcritureNiveau: each objection it finds is told in
// its box, in order. Every write builds the whole new set in memory and replaces the old file
// at once, in the set's own form (level file or level text): a failure at any point leaves the
// previous file exactly as it was.

#include "board/Environnement.h"
#include "core/EcritureNiveau.h"
#include "editor/Manques.h"
#include "editor/TfrmEditeur.h"
#include "editor/Verifier.h"
#include "platform/BanqueImages.h"
#include "platform/Chemins.h"
#include "platform/CurseurAttente.h"
#include "platform/Dialogues.h"
#include "platform/FichierPlein.h"
#include "platform/TraductionQt.h"

#include <QAction>

namespace brivanto {

void TfrmEditeur::mnuSauveClick() {
    enregistrer();
}

bool TfrmEditeur::enregistrer() {
    // A set this editor may not write is saved as a copy elsewhere.
    if (lectureSeule_)
        return enregistrerSous();
    return ecrireLeNiveau(std::nullopt);
}

bool TfrmEditeur::accepterObjections(const EcritureNiveau& ecriture, const QString& question,
                                     const QString& suite) {
    Dialogues& boites = environnement().dialogues();
    for (const Objection& o : ecriture.objections()) {
        switch (o.sorte) {
        case SorteObjection::AucunNiveau:
            boites.erreur(this,
                          tr("Le fichier ne contient aucun niveau.\nAjoutez-en un avant "
                             "d'enregistrer."),
                          tr("Aucun niveau"));
            return false;
        case SorteObjection::Manque: {
            const TexteManque t = texteManque(o.manque, ActionEmpechee::Enregistrer);
            boites.erreur(this, t.texte, t.titre);
            return false;
        }
        case SorteObjection::JeuChange:
            if (!boites.question(
                    this,
                    tr("Le fichier « %1 » a été modifié par un autre programme depuis que "
                       "l'éditeur l'a lu.\n\n%2 Les autres niveaux restent tels que l'autre "
                       "programme les a laissés.")
                        .arg(cheminLisible(fichierNiveaux()), question),
                    tr("Fichier modifié"), false))
                return false;
            break;
        case SorteObjection::MotDePassePris:
            // Two levels with one password: the player who types it can reach only the first.
            if (!boites.question(this,
                                 tr("Le mot de passe « %1 » est déjà celui du niveau "
                                    "%2.\n\nEnregistrer quand même ?")
                                     .arg(MotDePasse())
                                     .arg(o.numero),
                                 tr("Enregistrer"), false))
                return false;
            break;
        case SorteObjection::NonGagnable:
            // A level no player could win, or partly off the board, is saved only on purpose.
            if (!boites.question(this,
                                 tr("%1\n\nEnregistrer quand même ?")
                                     .arg(texteVerifie(o.verification, ecriture.niveau())),
                                 tr("Enregistrer"), false))
                return false;
            break;
        case SorteObjection::FichierPlein:
            direFichierPlein(boites, this, o.detail, suite);
            return false;
        case SorteObjection::DejaDansLeJeu:
            // Only for a level added after the last one, which the editor never writes.
            return false;
        case SorteObjection::JeuIllisible:
            // The save's caller offers a copy instead (enregistrerAilleurs).
            return false;
        }
    }
    return true;
}

bool TfrmEditeur::ecrireLeNiveau(const std::optional<std::filesystem::path>& ailleurs) {
    const EcritureNiveau ecriture = [&] {
        // The check of the level may take a moment.
        const CurseurAttente attente;
        return EcritureNiveau::enregistrement(niveau_,
                                              {.jeu = fichierNiveaux(),
                                               .numero = NumNiveau(),
                                               .copie = ailleurs,
                                               .lu = lu_ ? &*lu_ : nullptr},
                                              images());
    }();
    if (const Objection* o = ecriture.bloquante(); o && o->sorte == SorteObjection::JeuIllisible)
        return enregistrerAilleurs(o->detail);
    if (!accepterObjections(ecriture, tr("Enregistrer quand même ?"),
                            tr("Impossible d'enregistrer.")))
        return false;
    ecriture.ecrire();
    position_.enregistre();
    enregistre_ = niveau_;
    lu_ = ecriture.jeu().octets;
    if (ailleurs)
        adopterJeu(*ailleurs);
    montrerEtat(tr("Niveau enregistré"));
    return true;
}

bool TfrmEditeur::enregistrerAilleurs(const Phrase& raison) {
    // Keeping the work is the answer that loses nothing.
    if (!environnement().dialogues().question(
            this,
            tr("Le jeu de niveaux « %1 » ne peut plus être lu : le niveau n'y est pas "
               "enregistré.\n%2\n\nEnregistrer le jeu sous un autre nom, avec ce niveau et les "
               "autres tels que l'éditeur les a lus ?")
                .arg(cheminLisible(fichierNiveaux()), traduire(raison)),
            tr("Jeu de niveaux illisible"), true))
        return false;
    return enregistrerSous();
}

bool TfrmEditeur::laisserLeNiveau() {
    // A gesture a box interrupted counts as done.
    historique_.finGeste(niveau_);
    if (niveau_.memeContenu(enregistre_))
        return true;
    switch (environnement().dialogues().questionAnnulable(
        this, tr("Le niveau a été modifié. Enregistrer les modifications ?"),
        tr("Niveau modifié"))) {
    case Reponse::Oui:
        return enregistrer();
    case Reponse::Non:
        return true;
    case Reponse::Annuler:
        break;
    }
    return false;
}

void TfrmEditeur::mnuAjoutClick() {
    if (!laisserLeNiveau())
        return;
    if (!position_.peutAjouter()) {
        environnement().dialogues().erreur(
            this,
            tr("Le niveau ajouté n'est pas encore enregistré.\nEnregistrez-le avant d'en "
               "ajouter un autre."),
            tr("Niveau non enregistré"));
        return;
    }
    const EcritureNiveau reservation =
        EcritureNiveau::reservation(fichierNiveaux(), lu_ ? &*lu_ : nullptr);
    if (!accepterObjections(reservation, tr("Ajouter un niveau quand même ?"),
                            tr("Impossible d'ajouter un niveau.")))
        return;
    reservation.ecrire();
    lu_ = reservation.jeu().octets;

    position_.ajoute(nombreNiveaux(reservation.jeu().octets));
    niveau_.vider();
    enregistre_ = niveau_;
    historique_.vider();
    actualiser();
    // The new level is the last one: nothing follows it, and going back drops it.
    preparerNiveau();
    ecrireIndicateur();
}

} // namespace brivanto
