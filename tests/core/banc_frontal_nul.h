#pragma once
// A front end with no window for the mid-end's tests: a level set in a temporary folder, the
// pictures' sizes of the shipped pieces, progress kept in memory, and a clock of its own that
// the test moves. Each request the mid-end opens is "shown" at once and answered from a script,
// at the instant the test has reached; with no answer left, a question gets No, a dialog is
// cancelled and a box or a sound is closed.

#include "core/FichierNiveaux.h"
#include "core/Partie.h"
#include "core/Progression.h"

#include "banc_dossier.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <optional>
#include <vector>

namespace brivanto::banc {

// Progress kept in memory, as the player's settings would keep it.
struct ProgressionMemoire : Progression {
    std::set<std::string> a, g;
    std::set<std::string> atteints() const override { return a; }
    std::set<std::string> gagnes() const override { return g; }
    void noterAtteint(const std::string& c) override { a.insert(c); }
    void noterGagne(const std::string& c) override { g.insert(c); }
};

// The shipped pictures' sizes: emitter and target 40 x 40, obstacles 30 x 30.
struct TaillesLivrees : SourceTailles {
    TailleImage taille(const std::string& nom) override {
        return nom.find("Obs") != std::string::npos ? TailleImage{30, 30} : TailleImage{40, 40};
    }
};

inline Octets fichierDeNiveaux(const std::vector<Niveau>& niveaux) {
    Octets f{0};
    for (const Niveau& n : niveaux)
        ajouterNiveauALaFin(f, n);
    return f;
}

// What the script answers to one request.
struct Reponse {
    bool oui = false;
    int niveau = 0; // the new-game list
    std::optional<ReferenceProposition> inedit;
};

inline Reponse oui() {
    return {true, 0, std::nullopt};
}
inline Reponse non() {
    return {};
}
inline Reponse niveau(int n) {
    return {true, n, std::nullopt};
}

class FrontalNul {
public:
    explicit FrontalNul(const std::vector<Niveau>& niveaux, bool bruitages = false)
        : partie_(tailles_, progression, dossier_ / "niveaux.dat", [this] { return graine++; }) {
        ecrireNiveaux(niveaux);
        partie_.setBruitages(bruitages);
        suivre(partie_.montrer(t, true));
    }

    Partie& partie() { return partie_; }
    const ModeleJeu& modele() const { return partie_.modele(); }
    std::filesystem::path fichier() const { return dossier_ / "niveaux.dat"; }
    void ecrireNiveaux(const std::vector<Niveau>& niveaux) {
        const Octets o = fichierDeNiveaux(niveaux);
        std::ofstream(fichier(), std::ios::binary)
            .write(reinterpret_cast<const char*>(o.data()), static_cast<std::streamsize>(o.size()));
    }

    // The test's clock: `ms` pass, the mid-end told of them in one call.
    Evenements passer(int ms) {
        t += ms;
        return suivre(partie_.avancer(t));
    }
    // The same, beat by beat as a window's planned timer would: at each instant the mid-end
    // names, up to `ms` from now.
    Evenements battre(int ms) {
        const Instant fin = t + ms;
        Evenements tout;
        for (;;) {
            const Instant prochain = partie_.prochainChangement();
            if (prochain < 0 || prochain > fin)
                break;
            t = std::max(t, prochain);
            tout.ajouter(suivre(partie_.avancer(t)));
        }
        t = fin;
        tout.ajouter(suivre(partie_.avancer(t)));
        return tout;
    }

    // Every call ends here: sounds are heard, the request is shown and answered.
    Evenements suivre(Evenements e) {
        sons.insert(sons.end(), e.sons.begin(), e.sons.end());
        if (e.refus != Refus::Aucun)
            refus.push_back(e.refus);
        if (!repondreAussitot)
            return e;
        while (partie_.requete()) {
            const Requete r = *partie_.requete();
            vues.push_back(r);
            e.ajouter(repondre(r));
        }
        return e;
    }

    // Answers the open request with the next scripted answer, at the current instant.
    Evenements repondreALaRequete() {
        vues.push_back(*partie_.requete());
        return suivre(repondre(vues.back()));
    }

    // Runs `f` with the requests left open for the test to look at.
    template <class F> auto sansRepondre(F f) {
        repondreAussitot = false;
        auto r = f();
        repondreAussitot = true;
        return r;
    }

    Evenements charger(int numero) { return suivre(partie_.chargerNiveau(t, numero)); }
    Evenements commande(Commande c) { return suivre(partie_.commande(t, c)); }
    Evenements touche(Touche k, bool shift = false) { return suivre(partie_.touche(t, k, shift)); }
    Evenements cliquerEmetteur() { return suivre(partie_.cliquer(t, {SortePiece::Emetteur, 0})); }
    // Turns mirror `i` five degrees at a time, as a drag does, so that its face follows, to
    // `angle`.
    void tourner(int i, int angle) {
        for (int garde = 0; garde < 72; ++garde) {
            const int a = modele().plateau().miroirs[static_cast<std::size_t>(i)].angle;
            if (a == angle)
                return;
            const int ecart = ((angle - a) % 360 + 360) % 360;
            suivre(partie_.tournerMiroir(t, i, (a + (ecart <= 180 ? 5 : 355)) % 360));
        }
    }

    // How many requests of dialog `d` were shown so far.
    long compter(Dialogue d) const {
        return std::count_if(vues.begin(), vues.end(),
                             [d](const Requete& r) { return r.dialogue == d; });
    }
    // The dialogs of the requests shown so far.
    std::vector<Dialogue> dialogues() const {
        std::vector<Dialogue> d;
        for (const Requete& r : vues)
            d.push_back(r.dialogue);
        return d;
    }

    ProgressionMemoire progression;
    Instant t = 0;
    uint32_t graine = 1000;
    std::deque<Reponse> script;
    std::vector<Requete> vues;
    std::vector<Son> sons;
    std::vector<Refus> refus;
    bool repondreAussitot = true;

private:
    Evenements repondre(const Requete& r) {
        Reponse rep;
        const bool scriptee = !script.empty() && r.dialogue != Dialogue::EcranNiveau &&
                              r.dialogue != Dialogue::SonAttendu;
        if (scriptee) {
            rep = script.front();
            script.pop_front();
        }
        switch (r.dialogue) {
        case Dialogue::NouvellePartie:
            return partie_.choisirNiveau(t, scriptee ? rep.niveau : 0);
        case Dialogue::NiveauInedit:
            return partie_.choisirInedit(t, rep.inedit);
        case Dialogue::EcranNiveau:
        case Dialogue::SonAttendu:
            return partie_.repondre(t, true);
        default:
            return partie_.repondre(t, r.genre == Requete::Genre::Question ? rep.oui : true);
        }
    }

    DossierTemporaire dossier_;
    TaillesLivrees tailles_;
    Partie partie_;
};

} // namespace brivanto::banc
