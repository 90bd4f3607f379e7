#include "core/Partie.h"

#include "core/Angles.h"
#include "core/CleNiveau.h"
#include "core/Cp1252.h"
#include "core/EcritureNiveau.h"
#include "core/Indice.h"
#include "core/JeuNiveaux.h"
#include "core/TableDialogues.h"
#include "core/TextesPartie.h"

#include <algorithm>

namespace brivanto {

namespace {

bool contient(const Boite& b, int x, int y) {
    return x >= b.gauche && x < b.gauche + b.largeur && y >= b.haut && y < b.haut + b.hauteur;
}

bool boiteDeVictoire(Dialogue d) {
    return d == Dialogue::NiveauSuivant || d == Dialogue::TousGagnes || d == Dialogue::EssaiGagne ||
           d == Dialogue::GarderGagne;
}

constexpr EtatsPointeur Boutons = BoutonGauche | BoutonDroit | BoutonMilieu;

Requete dialogue(Dialogue d) {
    Requete r;
    r.dialogue = d;
    return r;
}

} // namespace

Partie::Partie(SourceTailles& tailles, Progression& progression, std::filesystem::path jeu,
               std::function<uint32_t()> nouvelleGraine)
    : tailles_(tailles), progression_(progression), jeu_(std::move(jeu)),
      nouvelleGraine_(std::move(nouvelleGraine)), joueur_(&progression) {}

// --- Time ----------------------------------------------------------------------------------

bool Partie::arriverA(Instant t, Evenements& e) {
    if (depart_) {
        depart_ = false;
        maintenant_ = t;
        return true;
    }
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

bool Partie::fige() const {
    return pause_ || (requete_ && effetDialogue(requete_->dialogue).toutSArrete);
}

void Partie::executer(Instant t, Evenements& e) {
    // Time runs in one call as long as the level runs on; a win or a loss stops the model at
    // its own instant, what it leads to is decided there, and the rest runs under it.
    const int ms = static_cast<int>(std::min<Instant>(t - maintenant_, 1'000'000'000));
    Evenements m = fige() ? Evenements() : session().modele().avancer(ms);
    for (;;) {
        maintenant_ = t - session().modele().resteEnAttente();
        recevoir(m, e);
        if (session().modele().resteEnAttente() == 0)
            break;
        // Held, time passes and nothing runs: what the level had not run yet is dropped.
        if (fige()) {
            session().modele().oublierReste();
            break;
        }
        m = session().modele().avancer(0);
    }
    maintenant_ = t;
}

Evenements Partie::avancer(Instant t) {
    Evenements e;
    arriverA(t, e);
    return e;
}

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
    e.trace |= m.trace;
    e.affichage |= m.affichage;
    e.obstaclesDetruits.insert(e.obstaclesDetruits.end(), m.obstaclesDetruits.begin(),
                               m.obstaclesDetruits.end());
    for (Son son : m.sons)
        if (son != Son::LasCasse) // heard as the loss is told
            jouer(son, e);
    if (m.gagne)
        conclure({true, CausePerte::TempsEcoule, numeroChargement_}, e);
    for (CausePerte cause : m.pertes)
        conclure({false, cause, numeroChargement_}, e);
}

void Partie::jouer(Son son, Evenements& e) {
    if (bruitages_)
        e.jouer(son);
}

// --- The window ----------------------------------------------------------------------------

Evenements Partie::montrer(Instant t, bool montree) {
    Evenements e;
    if (!arriverA(t, e))
        return e;
    montree_ = montree;
    session().modele().setDessinEnMarche(montree);
    if (!montree)
        oublierGeste();
    return e;
}

Evenements Partie::retourFenetre(Instant t) {
    Evenements e;
    if (!arriverA(t, e))
        return e;
    if (requete_ || pause_) {
        e.refus = Refus::Indisponible;
        return e;
    }
    session().retourFenetre();
    e.affichage = true;
    return e;
}

// --- Inputs --------------------------------------------------------------------------------

bool Partie::accepte(Evenements& e) const {
    if (requete_ || pause_) {
        e.refus = Refus::Indisponible;
        return false;
    }
    return true;
}

bool Partie::miroirVisible(int indice) const {
    const Plateau& p = modele().plateau();
    return indice >= 0 && indice < p.nbMiroirs &&
           p.miroirs[static_cast<std::size_t>(indice)].boite.visible;
}

namespace {
bool surLePlateau(const Plateau& p, RefPiece piece) {
    switch (piece.sorte) {
    case SortePiece::Miroir:
        return piece.indice >= 0 && piece.indice < p.nbMiroirs && p.boite(piece).visible;
    case SortePiece::Obstacle:
        return piece.indice >= 0 && piece.indice < p.nbObstacles && p.boite(piece).visible;
    case SortePiece::Emetteur:
    case SortePiece::Cible:
        return piece.indice == 0 && p.boite(piece).visible;
    }
    return false;
}
} // namespace

Evenements Partie::appuyer(Instant t, Bouton bouton, std::optional<RefPiece> sous) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    if (sous && !surLePlateau(modele().plateau(), *sous)) {
        e.refus = Refus::PieceAbsente;
        return e;
    }
    if (pointeur_.tenu()) {
        pointeur_.appuyer(bouton, std::nullopt);
        return e;
    }
    angleSaisie_ = sous && sous->sorte == SortePiece::Miroir
                       ? modele().plateau().miroirs[static_cast<std::size_t>(sous->indice)].angle
                       : -1;
    pointeur_.appuyer(bouton, sous);
    return e;
}

Evenements Partie::deplacer(Instant t, EtatsPointeur etats, int x, int y,
                            std::optional<RefPiece> sous) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    // A hold whose buttons are all up lost its release (to a box, another window): it is over.
    if (pointeur_.tenu() && (etats & Boutons) == 0)
        e.ajouter(lacher(t));
    const std::optional<RefPiece> piece = pointeur_.tenu() ? pointeur_.piece() : sous;
    if (!piece || !surLePlateau(modele().plateau(), *piece))
        return e;
    const Boite& b = modele().plateau().boite(*piece);
    e.ajouter(survoler(t, *piece, etats, x - b.gauche, y - b.haut));
    return e;
}

Evenements Partie::relacher(Instant t, Bouton bouton, int x, int y, bool resteTenu) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    const std::optional<RefPiece> piece = pointeur_.piece();
    const bool surLaPiece = piece && surLePlateau(modele().plateau(), *piece) &&
                            contient(modele().plateau().boite(*piece), x, y);
    const Pointeur::Relachement r = pointeur_.relacher(bouton, surLaPiece, resteTenu);
    if (r.clic)
        e.ajouter(cliquer(t, *piece));
    if (r.fin) {
        angleSaisie_ = -1;
        e.affichage = true; // the angle shown while turning goes
    }
    return e;
}

Evenements Partie::doubleCliquer(Instant t, Bouton bouton, std::optional<RefPiece> sous) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    const bool neuf = !pointeur_.tenu();
    const std::optional<RefPiece> ref = neuf ? sous : pointeur_.piece();
    if (ref && !surLePlateau(modele().plateau(), *ref)) {
        e.refus = Refus::PieceAbsente;
        return e;
    }
    if (neuf)
        angleSaisie_ = -1;
    // In play a double click is its first click; the second does nothing more.
    pointeur_.doubleCliquer(bouton, ref);
    return e;
}

Evenements Partie::lacher(Instant t) {
    Evenements e;
    if (!arriverA(t, e))
        return e;
    if (pointeur_.lacher()) {
        angleSaisie_ = -1;
        e.affichage = true;
    }
    return e;
}

void Partie::oublierGeste() {
    pointeur_.lacher();
    angleSaisie_ = -1;
}

Evenements Partie::survoler(Instant t, RefPiece piece, EtatsPointeur etats, int x, int y) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    if (!surLePlateau(modele().plateau(), piece)) {
        e.refus = Refus::PieceAbsente;
        return e;
    }
    // In play only a mirror answers the pointer.
    if (piece.sorte == SortePiece::Miroir)
        recevoir(session().modele().pointeurSurMiroir(piece.indice, etats, x, y), e);
    e.affichage = true;
    return e;
}

Evenements Partie::cliquer(Instant t, RefPiece piece) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    if (!surLePlateau(modele().plateau(), piece)) {
        e.refus = Refus::PieceAbsente;
        return e;
    }
    if (piece.sorte == SortePiece::Emetteur)
        allumer(!modele().actif(), e);
    return e;
}

Evenements Partie::tournerMiroir(Instant t, int indice, int angle) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    if (!miroirVisible(indice)) {
        e.refus = Refus::PieceAbsente;
        return e;
    }
    recevoir(session().modele().tournerMiroir(indice, angle), e);
    e.affichage = true;
    return e;
}

Evenements Partie::changerActif(Instant t, bool actif) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    if (!modele().charge()) {
        e.refus = Refus::PieceAbsente;
        return e;
    }
    allumer(actif, e);
    return e;
}

void Partie::allumer(bool actif, Evenements& e) {
    recevoir(session().modele().changerActif(actif), e);
    e.affichage = true;
}

void Partie::eteindre(Evenements& e) {
    if (modele().charge())
        allumer(false, e);
}

Evenements Partie::roue(Instant t, int miroir, int crans) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    if (!session().enJeu()) {
        e.refus = Refus::Indisponible;
        return e;
    }
    if (!miroirVisible(miroir)) {
        e.refus = Refus::PieceAbsente;
        return e;
    }
    tournerAuClavier(miroir, 5 * crans, e);
    return e;
}

Evenements Partie::touche(Instant t, Touche touche, bool shift) {
    Evenements e;
    if (!arriverA(t, e) || !accepte(e))
        return e;
    if (touche == Touche::Echap) {
        if (essai_)
            finirEssai(e);
        else
            e.refus = Refus::Indisponible;
        return e;
    }
    if (!session().enJeu()) {
        e.refus = Refus::Indisponible;
        return e;
    }
    switch (touche) {
    case Touche::Suivant:
    case Touche::Precedent:
        session().choisirMiroir(touche == Touche::Suivant ? 1 : -1);
        e.affichage = true;
        break;
    case Touche::Gauche:
    case Touche::Droite: {
        const int choisi = session().miroirChoisi();
        if (!miroirVisible(choisi)) {
            e.refus = Refus::Indisponible;
            break;
        }
        const int pas = shift ? 45 : 5;
        tournerAuClavier(choisi, touche == Touche::Gauche ? pas : -pas, e);
        break;
    }
    case Touche::Espace:
        if (modele().plateau().emetteur.visible)
            allumer(!modele().actif(), e);
        break;
    case Touche::Echap:
        break;
    }
    return e;
}

// A turn by key, wheel or hint is a drag's turn: the mirror's turning operation with the angle
// `ecart` degrees away, then the beam marked for tracing, as every move over a mirror does.
void Partie::tournerAuClavier(int indice, int ecart, Evenements& e) {
    const int angle = modele().plateau().miroirs[static_cast<std::size_t>(indice)].angle;
    recevoir(session().modele().tournerMiroir(indice, normaliserAngle(angle + ecart)), e);
    session().modele().setRetracer(true);
    montrerAngle(indice);
    e.affichage = true;
}

void Partie::montrerAngle(int indice) {
    angleMontre_ = indice;
    finAngle_ = maintenant_ + DureeAngleMs;
}

int Partie::angleEnVue() const {
    if (const std::optional<RefPiece> tenue = pointeur_.piece();
        tenue && tenue->sorte == SortePiece::Miroir && miroirVisible(tenue->indice) &&
        modele().plateau().miroirs[static_cast<std::size_t>(tenue->indice)].angle != angleSaisie_)
        return tenue->indice;
    return angleMontre_;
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
    Evenements e;
    if (!arriverA(t, e))
        return e;
    if (requete_ || !disponible(commande)) {
        e.refus = Refus::Indisponible;
        return e;
    }
    switch (commande) {
    case Commande::NouvellePartie:
        ouvrir(dialogue(Dialogue::NouvellePartie), e);
        break;
    case Commande::Recommencer:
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
        // The level clock does not run while the editor is open; the emitter keeps its state.
        session().modele().arreterHorloge();
        oublierGeste();
        // A proposed level is not in the set: the editor opens on the set's level last played.
        e.editeur = joueur_.numNiveau();
        e.affichage = true;
        break;
    case Commande::Quitter:
        ouvrirBoite(Dialogue::Quitter, Requete::Genre::Question, textes::quitter(),
                    textes::titreQuitter(), false, e);
        break;
    }
    return e;
}

void Partie::basculerPause(Evenements& e) {
    pause_ = !pause_;
    oublierGeste();
    e.affichage = true;
}

void Partie::indice(Evenements& e) {
    const Indice conseil = indiceDepuis(modele());
    switch (conseil.sorte) {
    case Indice::Sorte::Tourner: {
        const int i = conseil.reglage.miroir;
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

// --- Requests ------------------------------------------------------------------------------

void Partie::ouvrir(Requete r, Evenements& e, Suite suite) {
    r.instant = maintenant_;
    const EffetDialogue& effet = effetDialogue(r.dialogue);
    horlogeAvant_ = modele().horlogeEnMarche();
    actifAvant_ = modele().actif();
    // The pause holds every clock where it stood: no box moves them.
    if (effet.horloge == EffetDialogue::Horloge::Suspendue && !pause_)
        session().suspendre();
    if (effet.eteintEmetteur)
        eteindre(e);
    // The box takes the pointer.
    oublierGeste();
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

Dialogue Partie::fermer(Evenements& e) {
    const Dialogue d = requete_->dialogue;
    requete_.reset();
    const EffetDialogue& effet = effetDialogue(d);
    if (effet.horloge == EffetDialogue::Horloge::Suspendue && !pause_)
        session().reprendre(horlogeAvant_);
    if (effet.rallumeEmetteur && modele().charge())
        allumer(actifAvant_, e);
    // Back to the play window: the level clock runs again, once the ends of the level that
    // came meanwhile have been told (their boxes would have come over the dialog).
    if (effet.fenetreDuProgramme && !pause_) {
        if (conclusions_.empty())
            session().retourFenetre();
        else
            retourApres_ = true;
    }
    e.affichage = true;
    return d;
}

Evenements Partie::repondre(Instant t, bool oui) {
    Evenements e;
    if (!arriverA(t, e))
        return e;
    if (!requete_ || requete_->dialogue == Dialogue::NouvellePartie ||
        requete_->dialogue == Dialogue::NiveauInedit) {
        e.refus = Refus::SansRequete;
        return e;
    }
    const Suite suite = suite_;
    suite_ = Suite::Aucune;
    switch (fermer(e)) {
    case Dialogue::EcranNiveau:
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
        if (oui && session().reference())
            proposerInedit({session().reference()->degre, nouvelleGraine_()}, e);
        break;
    case Dialogue::Erreur:
        if (suite == Suite::AutreInedit)
            ouvrirBoite(Dialogue::AutreInedit, Requete::Genre::Question,
                        textes::autreInedit(debutAutreInedit_), textes::titreInedit(), true, e);
        break;
    case Dialogue::SonAttendu:
        if (suite == Suite::PerdreApresSon)
            direPerte(causeAttendue_, e, true);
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
    dire(e);
    return e;
}

Evenements Partie::choisirNiveau(Instant t, int numero) {
    Evenements e;
    if (!arriverA(t, e))
        return e;
    if (!requete_ || requete_->dialogue != Dialogue::NouvellePartie) {
        e.refus = Refus::SansRequete;
        return e;
    }
    fermer(e);
    if (numero > 0) {
        // Every way into a level starts with the emitter off.
        eteindre(e);
        lire(numero, e);
    }
    dire(e);
    return e;
}

Evenements Partie::choisirInedit(Instant t, std::optional<ReferenceProposition> choix) {
    Evenements e;
    if (!arriverA(t, e))
        return e;
    if (!requete_ || requete_->dialogue != Dialogue::NiveauInedit) {
        e.refus = Refus::SansRequete;
        return e;
    }
    fermer(e);
    if (choix)
        proposerInedit(*choix, e);
    dire(e);
    return e;
}

Evenements Partie::abandonner(Instant t) {
    Evenements e;
    if (!arriverA(t, e))
        return e;
    if (!requete_) {
        e.refus = Refus::SansRequete;
        return e;
    }
    suite_ = Suite::Aucune;
    if (fermer(e) == Dialogue::EcranNiveau)
        installer(e);
    dire(e);
    return e;
}

// --- The end of a level --------------------------------------------------------------------

Evenements Partie::gagner(Instant t) {
    Evenements e;
    if (!arriverA(t, e))
        return e;
    if (requete_ || !modele().charge()) {
        e.refus = Refus::Indisponible;
        return e;
    }
    direGagne(e);
    return e;
}

Evenements Partie::perdre(Instant t, CausePerte cause) {
    Evenements e;
    if (!arriverA(t, e))
        return e;
    if (requete_ || !modele().charge()) {
        e.refus = Refus::Indisponible;
        return e;
    }
    direPerte(cause, e, false);
    return e;
}

void Partie::conclure(const Conclusion& c, Evenements& e) {
    // A second win behind the question of the first would only ask it again.
    if (c.gagne && requete_ && boiteDeVictoire(requete_->dialogue))
        return;
    conclusions_.push_back(c);
    dire(e);
}

bool Partie::tient(const Conclusion& c) const {
    if (c.chargement != numeroChargement_ || !modele().charge())
        return false;
    if (c.gagne)
        return modele().dernierTir() == rrCible && modele().plateau().rayonAffiche();
    return modele().perteTient(c.cause);
}

void Partie::dire(Evenements& e) {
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
        retourApres_ = false;
        if (!pause_)
            session().retourFenetre();
    }
}

void Partie::direGagne(Evenements& e) {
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

void Partie::direPerte(CausePerte cause, Evenements& e, bool sonEntendu) {
    // The emitter breaks with a sound heard to its end before the loss is told.
    if (cause == CausePerte::RayonRenvoye && !sonEntendu && bruitages_) {
        causeAttendue_ = cause;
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

// --- Loads ---------------------------------------------------------------------------------

Evenements Partie::chargerNiveau(Instant t, int numero) {
    Evenements e;
    if (!arriverA(t, e))
        return e;
    if (requete_ || essai_) {
        e.refus = Refus::Indisponible;
        return e;
    }
    lire(numero, e);
    return e;
}

void Partie::lire(int numero, Evenements& e) {
    const JeuNiveaux jeu = lireJeu(jeu_);
    joueur_.connaitreNiveaux(clesDesNiveaux(jeu.octets));
    const int nombre = nombreNiveaux(jeu.octets);
    // The file changed under the game (another program, the editor of another run): the level
    // asked is no longer there. The board keeps what it shows.
    if (nombre < numero)
        throw ErreurNiveaux(ErreurNiveaux::Sorte::FinDeFichier,
                            textes::niveauAbsent(jeu_, numero, nombre));
    // Everything that can fail is done before the board changes: the record, and every
    // picture the level shows.
    Chargement c;
    c.numero = numero;
    c.niveau = lireNiveau(jeu.octets, numero);
    c.tailles = taillesDuNiveau(tailles_, c.niveau);

    // The level being left must not run out while its successor's password is on show.
    oublierGeste();
    angleMontre_ = -1;
    session().quitterNiveau();
    // A level of the set comes in: the proposed level on show is over.
    inedit_.reset();
    pause_ = false;
    Requete r;
    r.dialogue = Dialogue::EcranNiveau;
    r.titreNiveau = cp1252VersUtf8(c.niveau.titre);
    r.motDePasse = cp1252VersUtf8(c.niveau.motDePasse);
    chargement_ = std::move(c);
    ouvrir(std::move(r), e);
}

void Partie::installer(Evenements& e) {
    if (!chargement_)
        return;
    const Chargement c = std::move(*chargement_);
    chargement_.reset();
    if (c.cible == Chargement::Cible::Inedit && inedit_)
        demarrerNiveau(inedit_->rechargerSeul(), e);
    else
        demarrerNiveau(joueur_.charger(c.numero, c.niveau, c.tailles), e);
}

void Partie::installerSeul(SessionJeu& seul, bool ecran, Evenements& e) {
    oublierGeste();
    angleMontre_ = -1;
    pause_ = false;
    if (!ecran) {
        demarrerNiveau(seul.rechargerSeul(), e);
        return;
    }
    // As a load from the set: the level left goes before the new one's password shows.
    seul.quitterNiveau();
    Chargement c;
    c.cible = Chargement::Cible::Inedit;
    chargement_ = std::move(c);
    Requete r;
    r.dialogue = Dialogue::EcranNiveau;
    r.titreNiveau = cp1252VersUtf8(seul.niveauSeul()->titre);
    r.motDePasse = cp1252VersUtf8(seul.niveauSeul()->motDePasse);
    ouvrir(std::move(r), e);
}

void Partie::demarrerNiveau(const Evenements& charge, Evenements& e) {
    ++numeroChargement_;
    conclusions_.clear();
    session().modele().setDessinEnMarche(montree_);
    indices_ = 0;
    angleMontre_ = -1;
    pause_ = false;
    oublierGeste();
    recevoir(charge, e);
    e.affichage = true;
    if (bruitages_) {
        Requete r;
        r.dialogue = Dialogue::SonAttendu;
        r.son = Son::Debut;
        ouvrir(std::move(r), e);
    }
}

void Partie::recharger(Evenements& e) {
    eteindre(e);
    if (essai_)
        installerSeul(*essai_, false, e);
    else if (inedit_)
        installerSeul(*inedit_, true, e);
    else
        lire(session().numNiveau(), e);
}

Evenements Partie::commencerEssai(Instant t, const Niveau& niveau, const TaillesPieces& tailles) {
    Evenements e;
    if (!arriverA(t, e))
        return e;
    if (requete_ || essai_) {
        e.refus = Refus::Indisponible;
        return e;
    }
    essai_.emplace(SessionJeu::essai(niveau, tailles));
    installerSeul(*essai_, false, e);
    return e;
}

void Partie::finirEssai(Evenements& e) {
    oublierGeste();
    angleMontre_ = -1;
    pause_ = false;
    essai_.reset();
    ++numeroChargement_;
    conclusions_.clear();
    e.essaiFini = true;
    e.affichage = true;
}

Evenements Partie::commencerInedit(Instant t, ReferenceProposition reference) {
    Evenements e;
    if (!arriverA(t, e))
        return e;
    if (requete_ || essai_) {
        e.refus = Refus::Indisponible;
        return e;
    }
    proposerInedit(reference, e);
    return e;
}

void Partie::proposerInedit(ReferenceProposition reference, Evenements& e) {
    std::optional<Proposition> proposition;
    try {
        proposition = proposer(reference.degre, reference.graine);
    } catch (const ErreurProposition&) {
        ouvrirBoite(Dialogue::Erreur, Requete::Genre::Erreur,
                    textes::aucuneProposition(reference.graine), textes::titreInedit(), false, e);
        return;
    }
    // Everything that can fail is done before the level on show goes.
    const TaillesPieces tailles = taillesDuNiveau(tailles_, proposition->niveau);
    eteindre(e);
    session().quitterNiveau();
    inedit_.emplace(SessionJeu::inedit(reference, proposition->niveau, tailles));
    installerSeul(*inedit_, true, e);
}

void Partie::apresGagneInedit(bool garderLe, Evenements& e) {
    Phrase debut = textes::debutGagne();
    if (garderLe) {
        const std::optional<Garde> g = garder(Suite::AutreInedit, e);
        if (!g)
            return; // its error box asks for another once closed
        debut = Phrase::joindre(
            {textes::garde(g->numero, g->deja, jeu_, modele().motDePasse()), Phrase::donnee("\n")},
            Phrase());
    }
    ouvrirBoite(Dialogue::AutreInedit, Requete::Genre::Question, textes::autreInedit(debut),
                textes::titreInedit(), true, e);
}

std::optional<Partie::Garde> Partie::garder(Suite apresErreur, Evenements& e) {
    debutAutreInedit_ = Phrase();
    try {
        // The set as it is now, whoever wrote it last, written back whole in its own form.
        const EcritureNiveau ecriture = EcritureNiveau::ajoutEnFin(jeu_, *session().niveauSeul());
        if (const Objection* o = ecriture.bloquante()) {
            // The same level twice would only make its password lead to the first.
            if (o->sorte == SorteObjection::DejaDansLeJeu)
                return Garde{o->numero, true};
            ouvrirBoite(Dialogue::Erreur, Requete::Genre::Erreur, textes::fichierPlein(o->detail),
                        textes::titreFichierPlein(), false, e, apresErreur);
            return std::nullopt;
        }
        ecriture.ecrire();
        return Garde{ecriture.numero(), false};
    } catch (const ErreurNiveaux& erreur) {
        ouvrirBoite(Dialogue::Erreur, Requete::Genre::Erreur,
                    textes::gardeImpossible(jeu_, erreur.phrase()), textes::titreGarder(), false, e,
                    apresErreur);
        return std::nullopt;
    }
}

Evenements Partie::changerDeJeu(Instant t, std::filesystem::path jeu) {
    Evenements e;
    if (!arriverA(t, e))
        return e;
    oublierGeste();
    angleMontre_ = -1;
    pause_ = false;
    // The level on show goes; a try runs on, the set it came from unchanged.
    SessionJeu& montre = inedit_ ? *inedit_ : joueur_;
    if (montre.modele().charge())
        recevoir(montre.modele().changerActif(false), e);
    montre.quitterNiveau();
    inedit_.reset();
    jeu_ = std::move(jeu);
    joueur_ = SessionJeu(&progression_);
    if (!essai_) {
        ++numeroChargement_;
        conclusions_.clear();
    }
    e.affichage = true;
    return e;
}

// --- What the front end shows --------------------------------------------------------------

Phrase Partie::ligneEtat() const {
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

Phrase Partie::bulleTempsEmetteur() const {
    return textes::bulleTempsEmetteur(modele().tempsEmetteur(), modele().niveau().emetteur.temps);
}

} // namespace brivanto
