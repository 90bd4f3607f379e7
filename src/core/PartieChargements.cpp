// The mid-end's loads: a level of the set through its password screen, the editor's try, a
// proposed level and what its win leads to, another set.

#include "core/Partie.h"

#include "core/CleNiveau.h"
#include "core/Cp1252.h"
#include "core/EcritureNiveau.h"
#include "core/JeuNiveaux.h"
#include "core/TextesPartie.h"

namespace brivanto {

// --- Loads ---------------------------------------------------------------------------------

Evenements Partie::chargerNiveau(Instant t, int numero) {
    return appel(
        t, [&] { return (requete_ || essai_) ? Refus::Indisponible : Refus::Aucun; },
        [&](Evenements& e) { lire(numero, e); });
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
    return appel(
        t, [&] { return (requete_ || essai_) ? Refus::Indisponible : Refus::Aucun; },
        [&](Evenements& e) {
            essai_.emplace(SessionJeu::essai(niveau, tailles));
            installerSeul(*essai_, false, e);
        });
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
    return appel(
        t, [&] { return (requete_ || essai_) ? Refus::Indisponible : Refus::Aucun; },
        [&](Evenements& e) { proposerInedit(reference, e); });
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
    return appel(t, [&](Evenements& e) {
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
    });
}

} // namespace brivanto
