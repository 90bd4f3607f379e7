/*
 * Builds a disposable program folder, runs the program on it and stands in for the player at its
 * modal windows. The constructor fills the folder first, then creates the program, then starts a
 * short repeating timer whose ticks are served by nested modal loops too; that is how a blocking
 * dialog gets closed from outside. Each tick looks at the active modal window, counts it, runs the
 * test's hook and closes it. The folder outlives the program, so a restart finds the files the
 * previous run left. The free functions build level files and read the board back for the tests'
 * checks.
 */
#include "Banc.h"

#include "core/Cp1252.h"
#include "core/FichierNiveaux.h"
#include "game/TfrmBrivanto.h"
#include "game/TfrmInedit.h"
#include "game/TfrmNiveau.h"
#include "game/TfrmNouvPart.h"
#include "game/TfrmPresent.h"
#include "pieces/PieceJeu.h"
#include "pieces/TCible.h"
#include "pieces/TLaser.h"
#include "pieces/TMiroir.h"
#include "pieces/TObstacle.h"
#include "platform/ApplicationBrivanto.h"
#include "platform/Cadence.h"
#include "platform/Chemins.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <filesystem>

namespace brivanto::test {

// Callers write text in UTF-8, while the level stores it in code page 1252, hence the two
// conversions.
Niveau niveau(std::string titre, std::string motDePasse, uint8_t temps, EmetteurStocke emetteur,
              PieceStockee cible, std::vector<PieceStockee> miroirs,
              std::vector<PieceStockee> obstacles) {
    Niveau n;
    n.titre = utf8VersCp1252(titre);
    n.motDePasse = utf8VersCp1252(motDePasse);
    n.tpsNiveau = temps;
    n.emetteur = emetteur;
    n.cible = cible;
    n.miroirs = std::move(miroirs);
    n.obstacles = std::move(obstacles);
    return n;
}

// Starts from 511 zero bytes, and an empty list yields just those. Each level is first given room
// by ajouterNiveau, then written at its number, counted from 1: niveaux[0] is level 1. That number
// is also passed as a byte, so it would wrap past 255.
Octets fichierDe(const std::vector<Niveau>& niveaux) {
    Octets f(511, 0);
    for (size_t k = 1; k <= niveaux.size(); ++k) {
        ajouterNiveau(f);
        ecrireNiveau(f, static_cast<int>(k), niveaux[k - 1], static_cast<uint8_t>(k));
    }
    return f;
}

namespace {
void copierDossier(const QString& de, const QString& vers) {
    std::filesystem::copy(de.toStdString(), vers.toStdString(),
                          std::filesystem::copy_options::recursive);
}
} // namespace

Banc::Banc(const std::vector<Niveau>& niveaux, bool bruitages,
           const std::function<void(const QString& dossier)>& preparer,
           ProgrammeBrivanto::SortieSon son, std::unique_ptr<TfrmPresent> splash) {
    const QString donnees = QString::fromUtf8(BRIVANTO_DOSSIER_DONNEES) + QLatin1Char('/');
    copierDossier(donnees + QStringLiteral("images"), dossier() + QStringLiteral("images"));
    copierDossier(donnees + QStringLiteral("sons"), dossier() + QStringLiteral("sons"));
    ecrireNiveaux(niveaux);
    // The last chance to alter the folder: the level file is already written and the program does
    // not exist yet.
    if (preparer)
        preparer(dossier());
    dialogues().scripter({});
    // Kept in a member so that redemarrer builds the next program with the same sound output.
    son_ = son;
    creerProgramme(std::move(splash));
    programme_->fenetreJeu().mnuBruitages->setChecked(bruitages);
    fermeur_.setInterval(5);
    QObject::connect(&fermeur_, &QTimer::timeout, [this] { fermerModales(); });
    fermeur_.start();
}

// Shared by the first start and by restarts, so both get the same paths and a play timer in manual
// mode.
void Banc::creerProgramme(std::unique_ptr<TfrmPresent> splash) {
    programme_ = std::make_unique<ProgrammeBrivanto>(
        cheminDeQt(dossier()), fichierNiveaux(),
        EmplacementPreferences{cheminDeQt(fichierPreferences()), {}}, dialogues(), son_,
        std::move(splash));
    programme_->fenetreJeu().tmrDessine->setManuelle(true);
}

void Banc::redemarrer() {
    // The old program is destroyed before the new one is built. Assigning over it alone would
    // construct the second while the first was still alive on the same files.
    programme_.reset();
    creerProgramme(nullptr);
}

Banc::~Banc() {
    // The timer stops first so that no tick can act on windows while the program is being torn
    // down.
    fermeur_.stop();
    programme_.reset();
    dialogues().arreterScript();
}

std::filesystem::path Banc::fichierNiveaux() const {
    return cheminDeQt(dossier() + QStringLiteral("niveaux.dat"));
}

TfrmBrivanto& Banc::fenetreJeu() {
    return programme_->fenetreJeu();
}

Dialogues& Banc::dialogues() {
    return ApplicationBrivanto::instance()->dialogues();
}

void Banc::ecrireNiveaux(const Octets& octets) {
    QFile f(dossier() + QStringLiteral("niveaux.dat"));
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(reinterpret_cast<const char*>(octets.data()), static_cast<qint64>(octets.size()));
}

Octets Banc::lireNiveaux() const {
    return lireFichier((dossier() + QStringLiteral("niveaux.dat")).toStdString());
}

void Banc::fermerModales() {
    // Null when no modal window is up: every cast then gives null and the tick does nothing. A
    // window of another class is left alone too.
    QWidget* modale = QApplication::activeModalWidget();
    if (auto* ecran = qobject_cast<TfrmNiveau*>(modale)) {
        ++ecransNiveau;
        if (surEcranNiveau)
            surEcranNiveau();
        ecran->accept();
    } else if (auto* dialogue = qobject_cast<TfrmNouvPart*>(modale)) {
        // Counted before the hook runs, so a hook can tell from the counter which showing it is
        // in.
        ++nouvellesParties;
        if (surNouvellePartie)
            surNouvellePartie(*dialogue);
        // A player who has done all they meant to do closes the dialog.
        if (dialogue->isVisible())
            dialogue->btnAnnulClick();
    } else if (auto* inedit = qobject_cast<TfrmInedit*>(modale)) {
        ++dialoguesInedit;
        if (surInedit)
            surInedit(*inedit);
        // The hook may have closed the dialog itself; only one still open is cancelled.
        if (inedit->isVisible())
            inedit->btnAnnulClick();
    } else if (auto* splash = qobject_cast<TfrmPresent*>(modale); splash && fermerPresentations) {
        ++splashs;
        splash->tmrAttendTimer();
    }
}

bool rayonEn(const TFeuilleJeu& plateau, QPoint p) {
    // Judges the pixels really painted, not the model. Yellow such as (255, 255, 0) passes, while
    // white fails on its blue.
    const QImage rendu = plateau.zone()->grab().toImage();
    const QColor c = rendu.pixelColor(plateau.zone()->versEcran(p));
    return c.red() > 200 && c.green() > 200 && c.blue() < 100;
}

QPoint surPiece(const PieceJeu* piece, QPoint p) {
    return plateauDe(piece).zone()->versEcran(piece->pos() + p);
}

TFeuilleJeu& plateauDe(const PieceJeu* piece) {
    // A cast to a reference throws std::bad_cast if the piece stands on some other kind of board,
    // rather than returning null.
    return dynamic_cast<TFeuilleJeu&>(piece->plateau());
}

TLaser* laser(const TFeuilleJeu& plateau) {
    // Null if the board's piece is not of this class; the three accessors below behave alike.
    return qobject_cast<TLaser*>(plateau.Laser);
}

TCible* cible(const TFeuilleJeu& plateau) {
    return qobject_cast<TCible*>(plateau.Cible);
}

TMiroir* miroir(const TFeuilleJeu& plateau, int indice) {
    return qobject_cast<TMiroir*>(plateau.Miroirs[static_cast<std::size_t>(indice)]);
}

TObstacle* obstacle(const TFeuilleJeu& plateau, int indice) {
    return qobject_cast<TObstacle*>(plateau.Obstacles[static_cast<std::size_t>(indice)]);
}

void patienter(int ms) {
    QElapsedTimer t;
    t.start();
    // Keeps handling events instead of sleeping, so timers, including the one that closes modal
    // windows, still fire. A long handler can carry the wait beyond `ms`; zero or less returns at
    // once.
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace brivanto::test
