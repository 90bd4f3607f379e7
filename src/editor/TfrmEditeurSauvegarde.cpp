// Saving the edited level into niveaux.dat and adding a new level at its end. Every write
// builds the whole new file in memory and replaces the old one at once: a failure at any point
// leaves the previous file exactly as it was.

#include "board/Environnement.h"
#include "core/FichierNiveaux.h"
#include "editor/Manques.h"
#include "editor/TfrmEditeur.h"
#include "editor/Verifier.h"
#include "platform/BanqueImages.h"
#include "platform/Dialogues.h"

#include <QAction>

namespace brivanto {

namespace {

// A full file (a 256th level, a full index, a record beyond 65535) is the designer's to know
// about; every other failure of the file goes to the program's error box.
template <class F>
bool siFichierPlein(Dialogues& dialogues, QWidget* parent, const char* suite, F f) {
    try {
        f();
        return true;
    } catch (const ErreurNiveaux& e) {
        if (e.sorte() != ErreurNiveaux::Sorte::CapaciteDepassee)
            throw;
        QString texte = QString::fromStdString(e.detail());
        if (!texte.isEmpty())
            texte += QLatin1Char('\n');
        dialogues.erreur(parent, texte + QString::fromUtf8(suite),
                         QStringLiteral("Fichier de niveaux plein"));
        return false;
    }
}

} // namespace

void TfrmEditeur::mnuSauveClick() {
    if (NumNiveau() == 0) {
        environnement().dialogues().erreur(
            this,
            QStringLiteral("Le fichier ne contient aucun niveau.\nAjoutez-en un avant "
                           "d'enregistrer."),
            QStringLiteral("Aucun niveau"));
        return;
    }
    if (const auto m = premierManque(niveau_)) {
        const TexteManque t = texteManque(*m, QStringLiteral("d'enregistrer"));
        environnement().dialogues().erreur(this, t.texte, t.titre);
        return;
    }
    const Niveau niveau = niveau_.versNiveau();
    // A level no player could win, or partly off the board, is saved only on purpose.
    const Verification v = verifierAvecAttente(niveau, images());
    if (!v.accepte() && !environnement().dialogues().question(
                            this,
                            QString::fromStdString(texteVerification(v, niveau)).trimmed() +
                                QStringLiteral("\n\nEnregistrer quand même ?"),
                            QStringLiteral("Enregistrer"), false))
        return;
    const std::filesystem::path chemin = fichierNiveaux();
    Octets octets = lireFichier(chemin);
    const bool ecrit =
        siFichierPlein(environnement().dialogues(), this, "Impossible d'enregistrer.",
                       [&] { ecrireNiveau(octets, NumNiveau(), niveau, NbNiveaux()); });
    if (!ecrit)
        return;
    ecrireFichierAtomique(chemin, octets);
    position_.enregistre();
    montrerEtat(QStringLiteral("Niveau enregistré"));
}

void TfrmEditeur::mnuAjoutClick() {
    if (!position_.peutAjouter()) {
        environnement().dialogues().erreur(
            this,
            QStringLiteral("Le niveau ajouté n'est pas encore enregistré.\nEnregistrez-le avant "
                           "d'en ajouter un autre."),
            QStringLiteral("Niveau non enregistré"));
        return;
    }
    const std::filesystem::path chemin = fichierNiveaux();
    Octets octets = lireFichier(chemin);
    const bool reserve =
        siFichierPlein(environnement().dialogues(), this, "Impossible d'ajouter un niveau.",
                       [&] { ajouterNiveau(octets); });
    if (!reserve)
        return;
    ecrireFichierAtomique(chemin, octets);

    position_.ajoute(nombreNiveaux(octets));
    niveau_.vider();
    historique_.vider();
    actualiser();
    // The new level is the last one: nothing follows it, and going back drops it.
    preparerNiveau();
    ecrireIndicateur();
}

} // namespace brivanto
