// The level set the editor works on: held against another program's editor while open, opened
// read-only when it cannot be written, copied elsewhere ("Enregistrer sous"), or started anew.

#include "board/Environnement.h"
#include "core/Disque.h"
#include "core/FichierNiveaux.h"
#include "core/JeuNiveaux.h"
#include "editor/TfrmEditeur.h"
#include "platform/Chemins.h"
#include "platform/Dialogues.h"
#include "platform/TraductionQt.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>

namespace brivanto {

namespace {
// Named as the system names the process, as Qt's locks of the editors before this one were:
// each reads the other's.
std::string nomDuProgramme() {
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString();
}
} // namespace

void TfrmEditeur::fichierLu(const Octets& octets) {
    lu_ = octets;
}

void TfrmEditeur::prendreLeJeu() {
    lacherLeJeu();
    const std::filesystem::path jeu = fichierNiveaux();
    QString raison;
    std::error_code erreur;
    if (!std::filesystem::exists(jeu, erreur)) {
        // Nothing to hold: its load says it is missing.
    } else if (!fichierEcrivable(jeu)) {
        raison = tr("Vous n'avez pas le droit d'écrire dans ce fichier.");
    } else if (verrouDemande_ && identiteFichier(jeuDemande_) == identiteFichier(jeu)) {
        // Taken before the file was written.
        verrou_ = std::move(verrouDemande_);
    } else {
        PriseDeVerrou prise = prendreVerrou(jeu, nomDuProgramme());
        verrou_ = std::move(prise.verrou);
        // Held by another, or a lock that names the file to remove.
        raison = traduire(prise.raison);
        // Neither: a folder that takes no lock leaves the check made at each save.
    }
    lectureSeule_ = !raison.isEmpty();
    mnuAjout->setEnabled(!lectureSeule_);
    if (lectureSeule_)
        environnement().dialogues().information(
            this,
            tr("Le jeu de niveaux « %1 » s'ouvre en lecture seule.\n%2\n\n« Enregistrer "
               "sous… » (Ctrl+Maj+S) en écrit une copie que vous pourrez modifier.")
                .arg(cheminLisible(jeu), raison),
            tr("Lecture seule"));
}

void TfrmEditeur::lacherLeJeu() {
    verrou_.reset();
    lectureSeule_ = false;
}

void TfrmEditeur::adopterJeu(const std::filesystem::path& chemin) {
    if (jeuEcrit)
        jeuEcrit(chemin);
    lacherLeJeu();
    prendreLeJeu();
}

std::optional<std::filesystem::path>
TfrmEditeur::demanderFichier(const QString& titre, const std::filesystem::path& propose) {
    Dialogues& boites = environnement().dialogues();
    const std::optional<std::filesystem::path> chemin =
        boites.fichier(this, Dialogues::SorteFichier::Enregistrer, titre,
                       tr("Texte de niveaux Brivanto (*.brivanto);;Fichier de niveaux Brivanto "
                          "(*.niv *.dat)"),
                       propose);
    if (!chemin)
        return std::nullopt;
    std::error_code erreur;
    if (!std::filesystem::exists(*chemin, erreur))
        return chemin;
    // Another editor's set is not written over, and the one this editor holds is its own.
    verrouDemande_.reset();
    const bool leNotre = verrou_ && identiteFichier(*chemin) == identiteFichier(fichierNiveaux());
    if (!leNotre) {
        PriseDeVerrou prise = prendreVerrou(*chemin, nomDuProgramme());
        if (!prise.verrou && !prise.raison.vide()) {
            boites.erreur(this,
                          tr("Le fichier « %1 » ne peut pas être remplacé.\n%2\n\nChoisissez "
                             "un autre nom.")
                              .arg(cheminLisible(*chemin), traduire(prise.raison)),
                          titre);
            return std::nullopt;
        }
        verrouDemande_ = std::move(prise.verrou);
        jeuDemande_ = *chemin;
    }
    if (!boites.question(
            this,
            tr("Le fichier « %1 » existe déjà.\n\nLe remplacer ?").arg(cheminLisible(*chemin)),
            titre, false)) {
        verrouDemande_.reset();
        return std::nullopt;
    }
    return chemin;
}

bool TfrmEditeur::enregistrerSous() {
    const std::filesystem::path actuel = fichierNiveaux();
    // A set this editor may not write is copied under a name of its own.
    std::filesystem::path propose = actuel;
    if (lectureSeule_) {
        propose =
            actuel.parent_path() / cheminDeQt(tr("%1 (copie)").arg(cheminLisible(actuel.stem())));
        propose += actuel.extension();
    }
    const auto oublier = qScopeGuard([this] { verrouDemande_.reset(); });
    const std::optional<std::filesystem::path> cible =
        demanderFichier(tr("Enregistrer les niveaux sous"), propose);
    if (!cible)
        return false;
    return ecrireLeNiveau(*cible);
}

void TfrmEditeur::mnuNouveauFichierClick() {
    if (!laisserLeNiveau())
        return;
    const auto oublier = qScopeGuard([this] { verrouDemande_.reset(); });
    const std::optional<std::filesystem::path> cible =
        demanderFichier(tr("Nouveau fichier de niveaux"),
                        fichierNiveaux().parent_path() /
                            (tr("mes niveaux").toStdString() + std::string(ExtensionTexte)));
    if (!cible)
        return;
    ecrireJeu(*cible, {nouveauJeu(), formatDuNom(*cible)});
    adopterJeu(*cible);
    historique_.vider();
    position_.aucun(0);
    ChargeNiveau(1);
    preparerNiveau();
}

} // namespace brivanto
