/*
 * Runs the play window's clocks, its menu commands, the hint and the status texts. A timed input
 * first goes through arriverA, which has executer advance the model to the caller's instant; only
 * then is the input judged and applied, so it meets the level as it stands at that moment. What
 * the model reports passes through recevoir into the caller's Evenements, and a win or a loss goes
 * on to conclure. Instants must never go backwards from one call to the next.
 */
#include "core/Partie.h"

#include "core/Indice.h"
#include "core/TableDialogues.h"
#include "core/TextesPartie.h"

#include <algorithm>

namespace brivanto {

namespace {

Requete dialogue(Dialogue d) {
    Requete r;
    r.dialogue = d;
    return r;
}

} // namespace

// `tailles` and `progression` are kept by reference and must outlive this object.
Partie::Partie(SourceTailles& tailles, Progression& progression, std::filesystem::path jeu,
               std::function<uint32_t()> nouvelleGraine)
    : tailles_(tailles), progression_(progression), jeu_(std::move(jeu)),
      nouvelleGraine_(std::move(nouvelleGraine)), joueur_(&progression) {}

// --- Time ----------------------------------------------------------------------------------

bool Partie::arriverA(Instant t, Evenements& e) {
    // The first instant only sets the origin: whatever value the front end's clock starts from, no
    // time is run for it.
    if (depart_) {
        depart_ = false;
        maintenant_ = t;
        return true;
    }
    // An equal instant is accepted and runs zero milliseconds; an earlier one leaves maintenant_
    // as it was.
    if (t < maintenant_) {
        e.refus = Refus::TempsRecule;
        return false;
    }
    executer(t, e);
    if (angleMontre_ >= 0 && maintenant_ >= finAngle_) {
        angleMontre_ = -1;
        e.affichage = true;
    }
    return true;
}

// An open request does not stop time by itself: only a dialog whose table entry has toutSArrete
// does, or the pause.
bool Partie::fige() const {
    return pause_ || (requete_ && effetDialogue(requete_->dialogue).toutSArrete);
}

// A step is capped at 1,000,000,000 ms so that it fits an int; maintenant_ moves to `t` all the
// same.
void Partie::executer(Instant t, Evenements& e) {
    // Time runs in one call as long as the level runs on; a win or a loss stops the model at
    // its own instant, what it leads to is decided there, and the rest runs under it.
    const int ms = static_cast<int>(std::min<Instant>(t - maintenant_, 1'000'000'000));
    // While time is held the model is not advanced, yet maintenant_ still ends at `t`: five
    // seconds of pause are skipped, not owed to the level afterwards.
    Evenements m = fige() ? Evenements() : session().modele().avancer(ms);
    for (;;) {
        // The instant the model really reached. With `t` at 5000 and 300 ms not run yet, it is
        // 4700, so what recevoir sets off is dated from the win or the loss and not from the end
        // of the call.
        maintenant_ = t - session().modele().resteEnAttente();
        recevoir(m, e);
        if (session().modele().resteEnAttente() == 0)
            break;
        // Held, time passes and nothing runs: what the level had not run yet is dropped.
        if (fige()) {
            session().modele().oublierReste();
            break;
        }
        // No new time is added: the model goes on with the remainder it kept. session() is asked
        // again on each turn, since it gives whichever session is on show by then.
        m = session().modele().avancer(0);
    }
    maintenant_ = t;
}

Evenements Partie::avancer(Instant t) {
    Evenements e;
    arriverA(t, e);
    return e;
}

// The earlier of the model's next change and the end of the angle's display. At 1000, a delay of
// 40 and an angle ending at 1030 give 1030. As -1 means none, it must be ruled out before taking
// the minimum.
Instant Partie::prochainChangement() const {
    if (fige())
        return -1;
    Instant prochain = -1;
    if (const int delai = modele().prochainChangement(); delai >= 0)
        prochain = maintenant_ + delai;
    if (angleMontre_ >= 0)
        prochain = prochain < 0 ? finAngle_ : std::min(prochain, finAngle_);
    return prochain;
}

// What the model's call made happen: shown, heard, and the end of the level told.
void Partie::recevoir(const Evenements& m, Evenements& e) {
    // Merged, not assigned: executer may come here several times in one call, and `e` must keep
    // what the earlier steps reported.
    e.trace |= m.trace;
    e.affichage |= m.affichage;
    e.obstaclesDetruits.insert(e.obstaclesDetruits.end(), m.obstaclesDetruits.begin(),
                               m.obstaclesDetruits.end());
    for (Son son : m.sons)
        if (son != Son::LasCasse) // heard as the loss is told
            jouer(son, e);
    // Each ending carries the number of the load it came from, so it can be told apart from those
    // of a level loaded later. A win is handed over before the losses of the same step.
    if (m.gagne)
        conclure({true, CausePerte::TempsEcoule, numeroChargement_}, e);
    for (CausePerte cause : m.pertes)
        conclure({false, cause, numeroChargement_}, e);
}

// With the sound effects off, nothing reaches the front end's list.
void Partie::jouer(Son son, Evenements& e) {
    if (bruitages_)
        e.jouer(son);
}

// --- The window ----------------------------------------------------------------------------

Evenements Partie::montrer(Instant t, bool montree) {
    // The redraw tick follows the board's visibility, and hiding the board drops a press still
    // held.
    return appel(t, [&](Evenements&) {
        montree_ = montree;
        session().modele().setDessinEnMarche(montree);
        if (!montree)
            oublierGeste();
    });
}

Evenements Partie::retourFenetre(Instant t) {
    // Refused under a box or the pause, so that coming back to the window does not set the level
    // clock going beneath them.
    return appel(
        t, [&] { return (requete_ || pause_) ? Refus::Indisponible : Refus::Aucun; },
        [&](Evenements& e) {
            session().retourFenetre();
            e.affichage = true;
        });
}

// --- Commands ------------------------------------------------------------------------------

bool Partie::disponible(Commande commande) const {
    switch (commande) {
    case Commande::NouvellePartie:
    case Commande::NiveauInedit:
    case Commande::OuvrirJeu:
    case Commande::Editeur:
        // A try plays the editor's level: no other game begins meanwhile.
        return !essai_;
    case Commande::Recommencer:
        return session().dejaJoue();
    case Commande::Indice:
        return session().enJeu() && !pause_;
    case Commande::Pause:
        // Always offered while paused, or the pause could not be lifted. Starting one takes a
        // loaded level in play with its emitter on the board.
        return pause_ ||
               (session().enJeu() && modele().charge() && modele().plateau().emetteur.visible);
    case Commande::GarderInedit:
        return !essai_ && inedit_;
    case Commande::Aide:
    case Commande::APropos:
    case Commande::Quitter:
        return true;
    }
    return false;
}

Evenements Partie::commande(Instant t, Commande commande) {
    // An open request refuses every command, even those `disponible` always allows, such as
    // Quitter. The test is a function because it must run after the level has been brought to `t`:
    // the time elapsed may have ended it.
    return appel(
        t, [&] { return (requete_ || !disponible(commande)) ? Refus::Indisponible : Refus::Aucun; },
        [&](Evenements& e) {
            switch (commande) {
            case Commande::NouvellePartie:
                ouvrir(dialogue(Dialogue::NouvellePartie), e);
                break;
            case Commande::Recommencer:
                // This question and Quitter's pass false for ouiParDefaut: leaving a game under
                // way is not the default answer.
                ouvrirBoite(Dialogue::Recommencer, Requete::Genre::Question, textes::recommencer(),
                            textes::titreRecommencer(), false, e);
                break;
            case Commande::Indice:
                indice(e);
                break;
            case Commande::Pause:
                basculerPause(e);
                break;
            case Commande::NiveauInedit:
                ouvrir(dialogue(Dialogue::NiveauInedit), e);
                break;
            case Commande::GarderInedit:
                // When the set refuses the level, garder has already opened its error box, so
                // nothing more is opened here.
                if (const std::optional<Garde> g = garder(Suite::Aucune, e))
                    ouvrirBoite(Dialogue::NiveauGarde, Requete::Genre::Information,
                                textes::garde(g->numero, g->deja, jeu_, modele().motDePasse()),
                                textes::titreGarder(), true, e);
                break;
            case Commande::OuvrirJeu:
                ouvrir(dialogue(Dialogue::OuvrirJeu), e);
                break;
            case Commande::Aide:
                ouvrir(dialogue(Dialogue::Aide), e);
                break;
            case Commande::APropos:
                ouvrir(dialogue(Dialogue::APropos), e);
                break;
            case Commande::Editeur:
                // The level clock does not run while the editor is open; the emitter keeps its
                // state.
                session().modele().arreterHorloge();
                oublierGeste();
                // A proposed level is not in the set: the editor opens on the set's level last
                // played.
                e.editeur = joueur_.numNiveau();
                e.affichage = true;
                break;
            case Commande::Quitter:
                ouvrirBoite(Dialogue::Quitter, Requete::Genre::Question, textes::quitter(),
                            textes::titreQuitter(), false, e);
                break;
            }
        });
}

// The time up to this instant has already been run by `commande`; from the next call on, fige()
// reads the new state. A press held on the board is forgotten both on entering and on leaving the
// pause.
void Partie::basculerPause(Evenements& e) {
    pause_ = !pause_;
    oublierGeste();
    e.affichage = true;
}

// Works from the mirrors as they stand now. Turning a mirror or advising to light the emitter
// counts as a hint; saying that no solution is left does not.
void Partie::indice(Evenements& e) {
    const Indice conseil = indiceDepuis(modele());
    switch (conseil.sorte) {
    case Indice::Sorte::Tourner: {
        const int i = conseil.reglage.miroir;
        // The turn's events take the same way as a clock step's. The mirror then becomes the
        // chosen one, the beam is marked for tracing and the angle shows for a moment.
        recevoir(session().modele().amenerMiroir(i, conseil.reglage.angle), e);
        session().setMiroirChoisi(i);
        session().modele().setRetracer(true);
        montrerAngle(i);
        ++indices_;
        e.affichage = true;
        break;
    }
    case Indice::Sorte::Allumer:
        ++indices_;
        ouvrirBoite(Dialogue::Indice, Requete::Genre::Information, textes::allumez(),
                    textes::titreIndice(), true, e);
        break;
    case Indice::Sorte::Impossible:
        ouvrirBoite(Dialogue::Indice, Requete::Genre::Information, textes::plusDeSolution(),
                    textes::titreIndice(), true, e);
        break;
    }
}

// --- What the front end shows --------------------------------------------------------------

Phrase Partie::ligneEtat() const {
    // Describes the session on show: the editor's try first, then the proposed level, then the
    // player's game.
    const ModeleJeu& m = modele();
    textes::Etat etat;
    etat.essai = session().estEssai();
    etat.inedit = session().reference();
    etat.numero = session().numNiveau();
    etat.titre = m.titre();
    etat.tempsNiveau = m.tempsNiveauRestant();
    etat.totalNiveau = m.tempsNiveau();
    etat.tempsEmetteur = m.tempsEmetteur();
    etat.totalEmetteur = m.niveau().emetteur.temps;
    return textes::ligneEtat(etat);
}

Phrase Partie::bulleTempsNiveau() const {
    return textes::bulleTempsNiveau(modele().tempsNiveauRestant(), modele().tempsNiveau());
}

// The model's own value is the time left; the full time comes from the level's record.
Phrase Partie::bulleTempsEmetteur() const {
    return textes::bulleTempsEmetteur(modele().tempsEmetteur(), modele().niveau().emetteur.temps);
}

} // namespace brivanto
