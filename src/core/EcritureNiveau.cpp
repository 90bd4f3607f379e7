#include "core/EcritureNiveau.h"

#include "core/CleNiveau.h"
#include "core/Cp1252.h"
#include "core/Majuscules.h"

#include <algorithm>
#include <stdexcept>

namespace brivanto {

namespace {

Objection objection(SorteObjection sorte) {
    Objection o;
    o.sorte = sorte;
    return o;
}

Objection avecNumero(SorteObjection sorte, int numero) {
    Objection o = objection(sorte);
    o.numero = numero;
    return o;
}

// Runs `changer` on the new set in memory: nothing when it went through, the detail of a file
// with no room left (a 256th level, a full index, a record beyond 65535) otherwise. Any other
// failure is no objection but an error, and goes on.
template <class F> std::optional<Objection> siPlein(F changer) {
    try {
        changer();
        return std::nullopt;
    } catch (const ErreurNiveaux& e) {
        if (e.sorte() != ErreurNiveaux::Sorte::CapaciteDepassee) {
            throw;
        }
        Objection o = objection(SorteObjection::FichierPlein);
        o.detail = e.phraseDetail();
        return o;
    }
}

// The first level other than `numero` whose password a player would type as `motDePasse`, or 0:
// that player could reach only the first of the two.
int autreAuMemeMotDePasse(const Octets& fichier, int numero, const std::string& motDePasse) {
    std::vector<EnTeteNiveau> entetes;
    lireEnTetes(fichier, entetes);
    for (std::size_t i = 0; i < entetes.size(); ++i) {
        const int autre = static_cast<int>(i) + 1;
        if (autre != numero && memeMotDePasse(motDePasse, cp1252VersUtf8(entetes[i].motDePasse))) {
            return autre;
        }
    }
    return 0;
}

} // namespace

bool Objection::bloque() const {
    switch (sorte) {
    case SorteObjection::JeuChange:
    case SorteObjection::MotDePassePris:
    case SorteObjection::NonGagnable:
        return false;
    case SorteObjection::AucunNiveau:
    case SorteObjection::Manque:
    case SorteObjection::FichierPlein:
    case SorteObjection::DejaDansLeJeu:
    case SorteObjection::JeuIllisible:
        break;
    }
    return true;
}

EcritureNiveau EcritureNiveau::enregistrement(const NiveauEdite& edite, const Enregistrement& ou,
                                              SourceTailles& tailles) {
    EcritureNiveau e;
    e.numero_ = ou.numero;
    e.destination_ = ou.copie.value_or(ou.jeu);
    if (ou.numero == 0) {
        e.objections_.push_back(objection(SorteObjection::AucunNiveau));
        return e;
    }
    if (const std::optional<ManqueNiveau> manque = premierManque(edite)) {
        Objection o = objection(SorteObjection::Manque);
        o.manque = *manque;
        e.objections_.push_back(o);
        return e;
    }
    if (ou.copie && ou.lu) {
        // The set as the editor holds it, whatever became of it on disk since.
        e.jeu_ = {*ou.lu, formatDuNom(*ou.copie)};
    } else {
        // The set as it is now, whoever wrote it last: the other levels stay as they are there.
        try {
            e.jeu_ = lireJeu(ou.jeu);
        } catch (const ErreurNiveaux& erreur) {
            if (ou.copie) {
                throw;
            }
            // Gone, or no longer sound: nothing is written over it, nor where it was.
            Objection o = objection(SorteObjection::JeuIllisible);
            o.detail = erreur.phrase();
            e.objections_.push_back(o);
            return e;
        }
        if (ou.copie) {
            e.jeu_.format = formatDuNom(*ou.copie);
        } else if (ou.lu && e.jeu_.octets != *ou.lu) {
            e.objections_.push_back(objection(SorteObjection::JeuChange));
        }
    }
    if (const int autre = autreAuMemeMotDePasse(e.jeu_.octets, ou.numero, edite.motDePasse)) {
        e.objections_.push_back(avecNumero(SorteObjection::MotDePassePris, autre));
    }
    e.niveau_ = edite.versNiveau();
    Objection verifie = objection(SorteObjection::NonGagnable);
    verifie.verification = verifierEdite(edite, taillesDuNiveau(tailles, e.niveau_));
    if (!verifie.verification.accepte()) {
        e.objections_.push_back(verifie);
    }
    // Levels another program added since the editor read the set are kept.
    const int nombre = std::max<int>(nombreNiveaux(e.jeu_.octets), ou.numero);
    if (auto plein = siPlein([&] {
            ecrireNiveau(e.jeu_.octets, ou.numero, e.niveau_, static_cast<uint8_t>(nombre));
        })) {
        e.objections_.push_back(*plein);
    }
    return e;
}

EcritureNiveau EcritureNiveau::reservation(const std::filesystem::path& jeu, const Octets* lu) {
    EcritureNiveau e;
    e.destination_ = jeu;
    e.jeu_ = lireJeu(jeu);
    if (lu && e.jeu_.octets != *lu) {
        e.objections_.push_back(objection(SorteObjection::JeuChange));
    }
    e.numero_ = nombreNiveaux(e.jeu_.octets) + 1;
    if (auto plein = siPlein([&] { ajouterNiveau(e.jeu_.octets); })) {
        e.objections_.push_back(*plein);
    }
    return e;
}

EcritureNiveau EcritureNiveau::ajoutEnFin(const std::filesystem::path& jeu, const Niveau& niveau) {
    EcritureNiveau e;
    e.destination_ = jeu;
    e.niveau_ = niveau;
    e.jeu_ = lireJeu(jeu);
    // The same level twice would only make its password lead to the first.
    if (const int deja = numeroDuNiveau(e.jeu_.octets, niveau)) {
        e.objections_.push_back(avecNumero(SorteObjection::DejaDansLeJeu, deja));
        e.numero_ = deja;
        return e;
    }
    if (auto plein = siPlein([&] { e.numero_ = ajouterNiveauALaFin(e.jeu_.octets, niveau); })) {
        e.objections_.push_back(*plein);
    }
    return e;
}

const Objection* EcritureNiveau::bloquante() const {
    const auto o = std::find_if(objections_.begin(), objections_.end(),
                                [](const Objection& objection) { return objection.bloque(); });
    return o == objections_.end() ? nullptr : &*o;
}

void EcritureNiveau::ecrire() const {
    if (bloquante()) {
        throw std::logic_error("EcritureNiveau::ecrire: une objection bloque l'écriture");
    }
    ecrireJeu(destination_, jeu_);
}

} // namespace brivanto
