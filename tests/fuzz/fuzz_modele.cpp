// A level record from anywhere, laid on the board the game plays. The solver's answer, when it
// claims a win, is played on the game model and wins: the obstacles blow up in the order it
// said, the beam never comes back into the emitter, the emitter's time holds. Then the bytes
// left drive the model as a player and the time passing would, and its state stays whole.

#include "exiger.h"

#include "core/FichierNiveaux.h"
#include "core/ModeleJeu.h"
#include "core/Solveur.h"

#include <cstdint>
#include <exception>

using namespace brivanto;
using fuzz::exiger;

namespace {

// Every kind of obstacle a record may name, at the shipped pictures' sizes.
TaillesPieces taillesDeToutes() {
    TaillesPieces t;
    t.obstacles.assign(256, TailleImage{30, 30});
    return t;
}

void rejouer(const Niveau& niveau, const TaillesPieces& tailles, const ResultatSolveur& r) {
    ModeleJeu m;
    m.charger(niveau, tailles);
    m.setDessinEnMarche(true);
    exiger(r.etapes.size() == 1, "le solveur gagne en une étape");
    const EtapeSolution& etape = r.etapes.front();
    for (const ReglageMiroir& reglage : etape.miroirs)
        m.amenerMiroir(reglage.miroir, reglage.angle);
    m.changerActif(true);
    exiger(m.actif(), "l'émetteur s'allume");
    Evenements e = m.avancer(IntervalleDessinMs);
    for (int obstacle : etape.obstaclesDetruits) {
        exiger(!e.fin(), "le rayon va d'abord à un obstacle");
        exiger(m.dernierTir() == rrObstacle && m.obstacleTouche() == obstacle,
               "les obstacles sautent dans l'ordre annoncé");
        // Two seconds on it: it goes, and the beam is traced on at that instant.
        e = m.avancer(SecondesExplosion * 1000);
        exiger(m.etatObstacle(obstacle) == EtatObstacle::Detruit, "l'obstacle saute");
    }
    exiger(e.gagne && e.pertes.empty(), "la solution gagne");
    exiger(!m.horlogeEnMarche(), "la victoire arrête l'horloge du niveau");
}

// The bytes left, as a player's actions and the time that passes.
void jouer(const Niveau& niveau, const TaillesPieces& tailles, const uint8_t* d, size_t n) {
    ModeleJeu m;
    m.charger(niveau, tailles);
    m.setDessinEnMarche(true);
    const int miroirs = m.plateau().nbMiroirs;
    const int obstacles = m.plateau().nbObstacles;
    for (size_t i = 0; i + 1 < n; i += 2) {
        const int valeur = d[i + 1];
        switch (d[i] % 8) {
        case 0:
            if (miroirs > 0)
                m.tournerMiroir(valeur % miroirs, (valeur * 5) % 360);
            break;
        case 1: {
            const bool epuise = m.emetteurEpuise();
            m.changerActif(valeur % 2 == 0);
            exiger(!(epuise && m.actif()), "un émetteur sans temps ne s'allume pas");
            break;
        }
        case 2:
            if (miroirs > 0)
                m.pointeurSurMiroir(valeur % miroirs, static_cast<EtatsPointeur>(valeur),
                                    valeur % 61 - 10, valeur / 4 - 20);
            break;
        case 3:
        case 4: {
            const Evenements e = m.avancer(d[i] % 8 == 3 ? valeur : valeur * 40);
            exiger(!e.fin() || !m.horlogeEnMarche(), "une fin de niveau arrête son horloge");
            for (CausePerte cause : e.pertes)
                exiger(m.perteTient(cause), "une perte annoncée tient");
            break;
        }
        case 5:
            m.setDessinEnMarche(valeur % 2 == 0);
            break;
        case 6:
            if (valeur % 2 == 0)
                m.demarrerHorloge();
            else
                m.arreterHorloge();
            break;
        default:
            if (obstacles > 0)
                m.destruction(valeur % obstacles, valeur % 2 == 0);
            break;
        }
        for (int o = 0; o < obstacles; ++o) {
            const int c = m.compteur(o);
            exiger(c >= 0 && c <= PasExplosion, "un compte à rebours reste entre 0 et 20");
            exiger((c == 0) == !m.plateau().obstacles[static_cast<size_t>(o)].visible,
                   "un obstacle est caché quand il est détruit, et seulement alors");
            exiger(!m.decompteEnMarche(o) ||
                       (c > 0 && m.plateau().sortesObstacles[static_cast<size_t>(o)] == 0),
                   "seule une brique intacte décompte");
        }
        exiger(m.tempsNiveauRestant() >= 0 && m.tempsNiveauRestant() <= niveau.tpsNiveau,
               "le temps du niveau reste entre 0 et le sien");
        exiger(!m.plateau().rayonAffiche() || m.actif(),
               "un rayon n'est affiché qu'émetteur allumé");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    // The record right after a whole index, the rest as actions.
    Octets fichier(511, 0);
    ajouterNiveau(fichier);
    fichier.insert(fichier.end(), donnees, donnees + taille);
    fichier[0] = 1;
    Niveau niveau;
    try {
        niveau = lireNiveau(fichier, 1);
    } catch (const ErreurNiveaux&) {
        return 0; // not a record the game would read
    }
    const size_t longueur = static_cast<size_t>(niveau.longueurEnregistrement());
    const TaillesPieces tailles = taillesDeToutes();
    OptionsSolveur options;
    options.maxNoeuds = 50'000;
    const ResultatSolveur r = resoudre(niveau, tailles, LargeurPlateau, HauteurPlateau, options);
    if (r.resoluble)
        rejouer(niveau, tailles, r);
    jouer(niveau, tailles, donnees + longueur, taille - longueur);
    return 0;
}
