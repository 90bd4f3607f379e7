// niveaux.dat from anywhere. A damaged file is refused by every reader and writer with the one
// error of verifierFichier, and left as it was. A sound file reads whole, each level written
// back reads the same, a grown level moves without touching the others, an added level keeps
// the file sound, and its text imports back to the same bytes.

#include "exiger.h"

#include "core/FichierNiveaux.h"
#include "core/TexteNiveaux.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace brivanto;
using fuzz::exiger;

namespace {

// The text of the ErreurNiveaux `action` throws, or nothing.
std::string erreur(const std::function<void()>& action) {
    try {
        action();
    } catch (const ErreurNiveaux& e) {
        return e.what();
    }
    return {};
}

void abime(const Octets& fichier, const std::string& raison) {
    Octets f = fichier;
    std::vector<EnTeteNiveau> entetes;
    exiger(erreur([&] { lireEnTetes(f, entetes); }) == raison && entetes.empty(),
           "lireEnTetes refuse un fichier abîmé avec l'erreur de la vérification");
    exiger(erreur([&] { lireNiveau(f, 1); }) == raison,
           "lireNiveau refuse un fichier abîmé avec l'erreur de la vérification");
    exiger(erreur([&] { exporterTexte(f); }) == raison,
           "exporterTexte refuse un fichier abîmé avec l'erreur de la vérification");
    exiger(erreur([&] { ecrireNiveau(f, 1, Niveau{}, 1); }) == raison,
           "ecrireNiveau refuse un fichier abîmé avec l'erreur de la vérification");
    exiger(erreur([&] { ajouterNiveau(f); }) == raison,
           "ajouterNiveau refuse un fichier abîmé avec l'erreur de la vérification");
    exiger(f == fichier, "un fichier abîmé reste tel quel");
}

// Every level of `f` but `sauf` is `niveaux`' own.
bool memesNiveaux(const Octets& f, const std::vector<Niveau>& niveaux, int sauf = 0) {
    for (int k = 1; k <= static_cast<int>(niveaux.size()); ++k)
        if (k != sauf && !(lireNiveau(f, k) == niveaux[static_cast<size_t>(k - 1)]))
            return false;
    return true;
}

void sain(const Octets& fichier) {
    const int nombre = nombreNiveaux(fichier);
    std::vector<EnTeteNiveau> entetes;
    lireEnTetes(fichier, entetes);
    exiger(entetes.size() == static_cast<size_t>(nombre), "un en-tête par niveau");
    std::vector<Niveau> niveaux;
    for (int k = 1; k <= nombre; ++k) {
        niveaux.push_back(lireNiveau(fichier, k));
        const EnTeteNiveau& e = entetes[static_cast<size_t>(k - 1)];
        exiger(e.titre == niveaux.back().titre && e.motDePasse == niveaux.back().motDePasse,
               "l'en-tête est celui du niveau");
    }

    // Each level written back in place: the same levels, the same length.
    Octets reecrit = fichier;
    for (int k = 1; k <= nombre; ++k)
        ecrireNiveau(reecrit, k, niveaux[static_cast<size_t>(k - 1)], static_cast<uint8_t>(nombre));
    exiger(reecrit.size() == fichier.size(), "un niveau réécrit tel quel garde sa place");
    exiger(memesNiveaux(reecrit, niveaux), "écrit puis relu : les mêmes niveaux");

    // The first level grown by one piece: the file stays sound, the others untouched.
    if (nombre > 0) {
        Niveau plus = niveaux[0];
        if (plus.obstacles.size() < MaxObstacles) {
            plus.obstacles.push_back({1, 2, 3});
            Octets f = fichier;
            const std::string raison =
                erreur([&] { ecrireNiveau(f, 1, plus, static_cast<uint8_t>(nombre)); });
            if (raison.empty()) {
                verifierFichier(f);
                exiger(lireNiveau(f, 1) == plus, "le niveau agrandi se relit");
                exiger(memesNiveaux(f, niveaux, 1), "agrandir un niveau ne touche pas aux autres");
            } else {
                exiger(f == fichier, "un agrandissement refusé ne change rien");
            }
        }
    }

    // A level added and saved.
    Octets f = fichier;
    if (erreur([&] { ajouterNiveau(f); }).empty()) {
        Niveau nouveau;
        nouveau.titre = "Nouveau";
        const std::string raison =
            erreur([&] { ecrireNiveau(f, nombre + 1, nouveau, static_cast<uint8_t>(nombre + 1)); });
        if (raison.empty()) {
            verifierFichier(f);
            exiger(lireNiveau(f, nombre + 1) == nouveau, "le niveau ajouté se relit");
            exiger(memesNiveaux(f, niveaux), "ajouter un niveau ne touche pas aux autres");
        }
    } else {
        exiger(f == fichier, "un ajout refusé ne change rien");
    }

    // Whatever the text export accepts, the import gives back byte for byte.
    if (nombre > 0) {
        const std::string texte = exporterTexte(fichier);
        exiger(texte.size() <= TailleMaxTexte, "le texte tient dans la taille admise");
        exiger(importerTexte(texte) == fichier, "exporté puis importé : les mêmes octets");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* donnees, size_t taille) {
    const Octets fichier(donnees, donnees + taille);
    const std::string raison = erreur([&] { verifierFichier(fichier); });
    if (raison.empty())
        sain(fichier);
    else
        abime(fichier, raison);
    return 0;
}
