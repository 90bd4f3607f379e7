// The mid-end's requests: a box or a dialog opened with its table's effect on the clocks,
// closed with the answer's action, and the end of a level told once no box is open.

#include "core/Partie.h"

#include "core/TableDialogues.h"
#include "core/TextesPartie.h"

namespace brivanto {

namespace {

// Keeps at most one request open in requete_ and tells the ends of levels between requests. ouvrir
// saves the clock and emitter state and applies the dialog's effect; fermer restores what the
// table says. The answering methods call fermer first, then act, which may open the next box, and
// finish with dire. Wins and losses given to conclure wait in conclusions_ until no request is
// open, and dire drops those that no longer hold. suite_ carries what must follow a box once it is
// answered.
bool boiteDeVictoire(Dialogue d) {
    return d == Dialogue::NiveauSuivant || d == Dialogue::TousGagnes || d == Dialogue::EssaiGagne ||
           d == Dialogue::GarderGagne;
}

} // namespace

// --- Requests ------------------------------------------------------------------------------

void Partie::ouvrir(Requete r, Evenements& e, Suite suite) {
    r.instant = maintenant_;
    const EffetDialogue& effet = effetDialogue(r.dialogue);
    // Both states are read before the lines below change them: after eteindre, actif would no
    // longer tell what fermer has to restore.
    horlogeAvant_ = modele().horlogeEnMarche();
    actifAvant_ = modele().actif();
    // The pause holds every clock where it stood: no box moves them.
    if (effet.horloge == EffetDialogue::Horloge::Suspendue && !pause_)
        session().suspendre();
    if (effet.eteintEmetteur)
        eteindre(e);
    // The box takes the pointer.
    oublierGeste();
    // Set after the effects above. Any earlier request is replaced along with its suite, since
    // there is one slot for each.
    requete_ = std::move(r);
    suite_ = suite;
    e.affichage = true;
}

void Partie::ouvrirBoite(Dialogue d, Requete::Genre genre, Phrase texte, Phrase titre,
                         bool ouiParDefaut, Evenements& e, Suite suite) {
    Requete r;
    r.dialogue = d;
    r.genre = genre;
    r.texte = std::move(texte);
    r.titre = std::move(titre);
    r.ouiParDefaut = ouiParDefaut;
    ouvrir(std::move(r), e, suite);
}

// Needs an open request, which it dereferences at once; the callers' refusals guarantee it. The
// dialog is returned so that the caller can choose the action after the slot is free.
Dialogue Partie::fermer(Evenements& e) {
    const Dialogue d = requete_->dialogue;
    requete_.reset();
    const EffetDialogue& effet = effetDialogue(d);
    if (effet.horloge == EffetDialogue::Horloge::Suspendue && !pause_)
        session().reprendre(horlogeAvant_);
    // The emitter returns to its state before the box, lit or not, and only if a level is still
    // loaded.
    if (effet.rallumeEmetteur && modele().charge())
        allumer(actifAvant_, e);
    // Back to the play window: the level clock runs again, once the ends of the level that
    // came meanwhile have been told (their boxes would have come over the dialog).
    if (effet.fenetreDuProgramme && !pause_) {
        // When ends are waiting, retourApres_ leaves this call to dire, which makes it once the
        // queue is empty and no request is open.
        if (conclusions_.empty())
            session().retourFenetre();
        else
            retourApres_ = true;
    }
    e.affichage = true;
    return d;
}

// The two dialogs refused here need a choice rather than yes or no: choisirNiveau and
// choisirInedit answer them.
Evenements Partie::repondre(Instant t, bool oui) {
    return appel(
        t,
        [&] {
            return (!requete_ || requete_->dialogue == Dialogue::NouvellePartie ||
                    requete_->dialogue == Dialogue::NiveauInedit)
                       ? Refus::SansRequete
                       : Refus::Aucun;
        },
        [&](Evenements& e) { repondreA(oui, e); });
}

void Partie::repondreA(bool oui, Evenements& e) {
    // Taken and cleared before anything else, because the action below may open a box that stores
    // its own suite_; clearing afterwards would erase it.
    const Suite suite = suite_;
    suite_ = Suite::Aucune;
    switch (fermer(e)) {
    case Dialogue::EcranNiveau:
        // lire or installerSeul left the level waiting in chargement_; closing its password screen
        // is what starts it, whatever the answer.
        installer(e);
        break;
    case Dialogue::TousGagnes:
        // Told, the board empties; nothing runs on it any more.
        session().viderPlateau();
        session().modele().effacerRayon();
        break;
    case Dialogue::EssaiGagne:
        finirEssai(e);
        break;
    case Dialogue::NiveauSuivant:
        if (oui) {
            eteindre(e);
            lire(session().niveauSuivant(), e);
        } else {
            session().modele().effacerRayon();
        }
        break;
    case Dialogue::Perdu:
        session().modele().effacerRayon();
        // A try ends with its loss, whatever the answer.
        if (session().estEssai())
            finirEssai(e);
        else if (oui)
            recharger(e);
        break;
    case Dialogue::Recommencer:
        if (oui) {
            session().modele().effacerRayon();
            recharger(e);
        }
        break;
    case Dialogue::Quitter:
        e.quitter = oui;
        break;
    case Dialogue::GarderGagne:
        apresGagneInedit(oui, e);
        break;
    case Dialogue::AutreInedit:
        // The next proposal keeps the degree of the present one and changes only the seed. The
        // reference is read before proposerInedit replaces the session.
        if (oui && session().reference())
            proposerInedit({session().reference()->degre, nouvelleGraine_()}, e);
        break;
    case Dialogue::Erreur:
        // Reached when garder failed after a win: the error has been read, so the question about
        // another level follows, with an empty opening phrase.
        if (suite == Suite::AutreInedit)
            ouvrirBoite(Dialogue::AutreInedit, Requete::Genre::Question,
                        textes::autreInedit(Phrase()), textes::titreInedit(), true, e);
        break;
    case Dialogue::SonAttendu:
        // Passing true marks the sound as heard; with false, direPerte would open the same sound
        // request again.
        if (suite == Suite::PerdreApresSon)
            direPerte(CausePerte::RayonRenvoye, e, true);
        break;
    case Dialogue::NouvellePartie:
    case Dialogue::NiveauInedit:
    case Dialogue::OuvrirJeu:
    case Dialogue::Aide:
    case Dialogue::APropos:
    case Dialogue::Indice:
    case Dialogue::NiveauGarde:
        break;
    }
    // The action may have left no box open, so ends that arrived meanwhile can be told now.
    dire(e);
}

Evenements Partie::choisirNiveau(Instant t, int numero) {
    return appel(
        t,
        [&] {
            return (!requete_ || requete_->dialogue != Dialogue::NouvellePartie)
                       ? Refus::SansRequete
                       : Refus::Aucun;
        },
        [&](Evenements& e) {
            fermer(e);
            // Zero or a negative number closes the dialog and keeps the present level.
            if (numero > 0) {
                // Every way into a level starts with the emitter off.
                eteindre(e);
                lire(numero, e);
            }
            dire(e);
        });
}

Evenements Partie::choisirInedit(Instant t, std::optional<ReferenceProposition> choix) {
    return appel(
        t,
        [&] {
            return (!requete_ || requete_->dialogue != Dialogue::NiveauInedit) ? Refus::SansRequete
                                                                               : Refus::Aucun;
        },
        [&](Evenements& e) {
            fermer(e);
            if (choix)
                proposerInedit(*choix, e);
            dire(e);
        });
}

// Closes the request without its answer's action. The password screen is the exception: the former
// level has already been left, so the new one must be installed or the board would have none in
// play.
Evenements Partie::abandonner(Instant t) {
    return appel(
        t, [&] { return !requete_ ? Refus::SansRequete : Refus::Aucun; },
        [&](Evenements& e) {
            suite_ = Suite::Aucune;
            if (fermer(e) == Dialogue::EcranNiveau)
                installer(e);
            dire(e);
        });
}

// --- The end of a level --------------------------------------------------------------------

Evenements Partie::gagner(Instant t) {
    return appel(
        t, [&] { return (requete_ || !modele().charge()) ? Refus::Indisponible : Refus::Aucun; },
        [&](Evenements& e) { direGagne(e); });
}

Evenements Partie::perdre(Instant t, CausePerte cause) {
    return appel(
        t, [&] { return (requete_ || !modele().charge()) ? Refus::Indisponible : Refus::Aucun; },
        [&](Evenements& e) { direPerte(cause, e, false); });
}

void Partie::conclure(const Conclusion& c, Evenements& e) {
    // A second win behind the question of the first would only ask it again.
    if (c.gagne && requete_ && boiteDeVictoire(requete_->dialogue))
        return;
    // Queued even when it can be told at once, so ends are told in order of arrival; dire then
    // takes it straight away if no request is open.
    conclusions_.push_back(c);
    dire(e);
}

// Each load raises numeroChargement_, so an end stamped 4 is dropped once the count is 5, even if
// the same level was reloaded. A win must also still show its ray on the board, and a loss must
// still have its cause.
bool Partie::tient(const Conclusion& c) const {
    if (c.chargement != numeroChargement_ || !modele().charge())
        return false;
    if (c.gagne)
        return modele().dernierTir() == rrCible && modele().plateau().rayonAffiche();
    return modele().perteTient(c.cause);
}

void Partie::dire(Evenements& e) {
    // Telling an end opens a request, which stops the loop; the others wait for the dire that
    // follows its closing. Ends that no longer hold are skipped without a box.
    while (!requete_ && !conclusions_.empty()) {
        const Conclusion c = conclusions_.front();
        conclusions_.pop_front();
        if (!tient(c))
            continue;
        if (c.gagne)
            direGagne(e);
        else
            direPerte(c.cause, e, false);
    }
    if (!requete_ && retourApres_) {
        // The flag is cleared even in pause, so the return is not made later by surprise.
        retourApres_ = false;
        if (!pause_)
            session().retourFenetre();
    }
}

void Partie::direGagne(Evenements& e) {
    // The session records the win and decides what follows; each case below opens one box, which
    // holds back further ends.
    const SessionJeu::Suite suite = session().gagner();
    jouer(Son::Cheer, e);
    switch (suite) {
    case SessionJeu::Suite::FinEssai:
        ouvrirBoite(Dialogue::EssaiGagne, Requete::Genre::Information, textes::gagne(),
                    textes::titreEssai(), true, e);
        break;
    case SessionJeu::Suite::Question:
        ouvrirBoite(Dialogue::NiveauSuivant, Requete::Genre::Question, textes::gagneSuivant(),
                    textes::titreNiveauSuivant(), true, e);
        break;
    case SessionJeu::Suite::TousGagnes:
        ouvrirBoite(Dialogue::TousGagnes, Requete::Genre::Information, textes::tousGagnes(),
                    Phrase::donnee("Brivanto"), true, e);
        break;
    case SessionJeu::Suite::Inedit:
        // Keeping a level is a choice: Enter plays on without writing to the set.
        ouvrirBoite(Dialogue::GarderGagne, Requete::Genre::Question, textes::garderGagne(),
                    textes::titreGarder(), false, e);
        break;
    }
}

// A loss by RayonRenvoye takes two passes when sounds are on. The first opens the sound request
// and returns before session().perdre(); its answer brings repondreA back here with sonEntendu
// true, and the loss is told. With sounds off, one pass does it all.
void Partie::direPerte(CausePerte cause, Evenements& e, bool sonEntendu) {
    // The emitter breaks with a sound heard to its end before the loss is told.
    if (cause == CausePerte::RayonRenvoye && !sonEntendu && bruitages_) {
        Requete r;
        r.dialogue = Dialogue::SonAttendu;
        r.son = Son::LasCasse;
        ouvrir(std::move(r), e, Suite::PerdreApresSon);
        return;
    }
    session().perdre();
    jouer(Son::Perdu, e);
    ouvrirBoite(Dialogue::Perdu, Requete::Genre::Question, textes::perdu(cause),
                textes::titrePerdu(), true, e);
}

} // namespace brivanto
