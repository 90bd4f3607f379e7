// Saving the edited level into the level set on show, or into a copy of it elsewhere, and adding
// a new level at its end. Every write builds the whole new set in memory and replaces the old
// file at once, in the set's own form (level file or level text): a failure at any point leaves
// the previous file exactly as it was.

#include "board/Environnement.h"
#include "core/Cp1252.h"
#include "core/FichierNiveaux.h"
#include "core/JeuNiveaux.h"
#include "editor/Manques.h"
#include "editor/TfrmEditeur.h"
#include "editor/Verifier.h"
#include "platform/BanqueImages.h"
#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/FichierPlein.h"

#include <QAction>

namespace brivanto {

void TfrmEditeur::mnuSauveClick() {
    enregistrer();
}

// The other level of the file that has this password, compared as the new-game list compares
// what a player types (letter case aside), or 0.
int TfrmEditeur::niveauAuMemeMotDePasse(const Octets& octets) const {
    std::vector<EnTeteNiveau> entetes;
    lireEnTetes(octets, entetes);
    const QString mot = QString::fromStdString(niveau_.motDePasse).toUpper();
    for (std::size_t i = 0; i < entetes.size(); ++i) {
        const int numero = static_cast<int>(i) + 1;
        if (numero != NumNiveau() &&
            QString::fromStdString(cp1252VersUtf8(entetes[i].motDePasse)).toUpper() == mot)
            return numero;
    }
    return 0;
}

bool TfrmEditeur::enregistrer() {
    // A set this editor may not write is saved as a copy elsewhere.
    if (lectureSeule_)
        return enregistrerSous();
    return ecrireLeNiveau(std::nullopt);
}

bool TfrmEditeur::jeuInchangeSurDisque(const JeuNiveaux& jeu, const QString& question) {
    if (!lu_ || jeu.octets == *lu_)
        return true;
    return environnement().dialogues().question(
        this,
        tr("Le fichier « %1 » a été modifié par un autre programme depuis que l'éditeur l'a "
           "lu.\n\n%2 Les autres niveaux restent tels que l'autre programme les a laissés.")
            .arg(cheminLisible(fichierNiveaux()), question),
        tr("Fichier modifié"), false);
}

bool TfrmEditeur::ecrireLeNiveau(const std::optional<std::filesystem::path>& ailleurs) {
    Dialogues& boites = environnement().dialogues();
    if (NumNiveau() == 0) {
        boites.erreur(this,
                      tr("Le fichier ne contient aucun niveau.\nAjoutez-en un avant "
                         "d'enregistrer."),
                      tr("Aucun niveau"));
        return false;
    }
    if (const auto m = premierManque(niveau_)) {
        const TexteManque t = texteManque(*m, ActionEmpechee::Enregistrer);
        boites.erreur(this, t.texte, t.titre);
        return false;
    }
    JeuNiveaux jeu = lireJeu(fichierNiveaux());
    if (!ailleurs && !jeuInchangeSurDisque(jeu, tr("Enregistrer quand même ?")))
        return false;
    // Two levels with one password: the player who types it can reach only the first.
    if (const int autre = niveauAuMemeMotDePasse(jeu.octets);
        autre > 0 && !boites.question(this,
                                      tr("Le mot de passe « %1 » est déjà celui du niveau "
                                         "%2.\n\nEnregistrer quand même ?")
                                          .arg(MotDePasse())
                                          .arg(autre),
                                      tr("Enregistrer"), false))
        return false;
    const Niveau niveau = niveau_.versNiveau();
    // A level no player could win, or partly off the board, is saved only on purpose.
    const Verification v = verifierAvecAttente(niveau, images());
    if (!v.accepte() &&
        !boites.question(this, tr("%1\n\nEnregistrer quand même ?").arg(texteVerifie(v, niveau)),
                         tr("Enregistrer"), false))
        return false;
    const bool ecrit = siFichierPlein(boites, this, tr("Impossible d'enregistrer."), [&] {
        ecrireNiveau(jeu.octets, NumNiveau(), niveau, NbNiveaux());
    });
    if (!ecrit)
        return false;
    if (ailleurs)
        jeu.format = formatDuNom(*ailleurs);
    ecrireJeu(ailleurs.value_or(fichierNiveaux()), jeu);
    position_.enregistre();
    enregistre_ = niveau_;
    lu_ = jeu.octets;
    if (ailleurs)
        adopterJeu(*ailleurs);
    montrerEtat(tr("Niveau enregistré"));
    return true;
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
    JeuNiveaux jeu = lireJeu(fichierNiveaux());
    if (!jeuInchangeSurDisque(jeu, tr("Ajouter un niveau quand même ?")))
        return;
    const bool reserve =
        siFichierPlein(environnement().dialogues(), this, tr("Impossible d'ajouter un niveau."),
                       [&] { ajouterNiveau(jeu.octets); });
    if (!reserve)
        return;
    ecrireJeu(fichierNiveaux(), jeu);
    lu_ = jeu.octets;

    position_.ajoute(nombreNiveaux(jeu.octets));
    niveau_.vider();
    enregistre_ = niveau_;
    historique_.vider();
    actualiser();
    // The new level is the last one: nothing follows it, and going back drops it.
    preparerNiveau();
    ecrireIndicateur();
}

} // namespace brivanto
