/*
 * Puts questions, messages and file choices to the player in modal boxes, or answers in their
 * place while a script is active. Each box function emits boiteOuverte, then either hands a
 * BoiteMessage to repondre and translates the reply, or builds a Qt box, runs it and translates
 * the outcome. The scripted path shares the reply queue, the record of boxes and the surBoite_
 * callback, so scripter must be called before the boxes it is to answer.
 */
#include "platform/Dialogues.h"

#include "platform/Chemins.h"
#include "platform/PlacementBoite.h"
#include "platform/SuiviActivation.h"

#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWidget>

namespace brivanto {

namespace {
// The board under a Yes/No or error box must not take the box's closing for a return from
// another of the program's windows.
void marquerBoite(QWidget& boite) {
    boite.setProperty(SuiviActivation::ProprieteBoite, true);
}

// Wide enough for the window system to show the whole caption beside its own buttons: a small
// box would otherwise have it cut short ("Mot de pa...").
int largeurPourTitre(const QWidget& boite, const QString& titre) {
    // Measured in bold, as a caption may be drawn, with 160 pixels added for the buttons beside
    // it: a 90-pixel title asks for 250.
    QFont gras = boite.font();
    gras.setBold(true);
    return QFontMetrics(gras).horizontalAdvance(titre) + 160;
}

// The spacer takes a new row below the existing ones and spans all the columns. If the box's
// layout is not a grid, the cast gives null and the box keeps its natural width.
void elargirPourTitre(QMessageBox& boite, const QString& titre) {
    // A message box sizes itself to its text: a spacer across its grid holds it wider.
    if (auto* grille = qobject_cast<QGridLayout*>(boite.layout()))
        grille->addItem(new QSpacerItem(largeurPourTitre(boite, titre), 0, QSizePolicy::Minimum,
                                        QSizePolicy::Minimum),
                        grille->rowCount(), 0, 1, grille->columnCount());
}
} // namespace

// Starts afresh: replies left from an earlier script and the record of its boxes are both dropped,
// while surBoite_ stays as set.
void Dialogues::scripter(std::deque<ReponseScriptee> reponses) {
    scripte_ = true;
    reponses_ = std::move(reponses);
    boites_.clear();
}

void Dialogues::arreterScript() {
    scripte_ = false;
    reponses_.clear();
    surBoite_ = nullptr;
}

// Takes one reply per box, in order. surBoite_ runs first, before the box is recorded and its
// reply taken.
ReponseScriptee Dialogues::repondre(BoiteMessage boite) {
    if (surBoite_)
        surBoite_(boite);
    boites_.push_back(std::move(boite));
    // A script that has run out still answers, with false and empty fields, so no real box opens
    // and waits.
    if (reponses_.empty())
        return ReponseScriptee{false, {}};
    ReponseScriptee r = reponses_.front();
    reponses_.pop_front();
    return r;
}

bool Dialogues::question(QWidget* parent, const QString& texte, const QString& titre,
                         bool ouiParDefaut) {
    // Sent ahead of the script test, so listeners hear of scripted boxes as well as real ones.
    emit boiteOuverte();
    if (scripte_)
        return repondre({BoiteMessage::Genre::Question, titre, texte, ouiParDefaut, {}}).oui;
    QMessageBox boite(QMessageBox::Question, titre, texte, QMessageBox::NoButton, parent);
    QPushButton* oui = boite.addButton(tr("Oui"), QMessageBox::YesRole);
    QPushButton* non = boite.addButton(tr("Non"), QMessageBox::NoRole);
    boite.setDefaultButton(ouiParDefaut ? oui : non);
    boite.setEscapeButton(non);
    marquerBoite(boite);
    elargirPourTitre(boite, titre);
    boite.exec();
    // Escape and the window's close button count as non, so both give false.
    return boite.clickedButton() == oui;
}

Reponse Dialogues::questionAnnulable(QWidget* parent, const QString& texte, const QString& titre) {
    emit boiteOuverte();
    if (scripte_) {
        const ReponseScriptee r =
            repondre({BoiteMessage::Genre::QuestionAnnulable, titre, texte, true, {}});
        // annuler outweighs oui when a reply sets both.
        return r.annuler ? Reponse::Annuler : r.oui ? Reponse::Oui : Reponse::Non;
    }
    QMessageBox boite(QMessageBox::Question, titre, texte, QMessageBox::NoButton, parent);
    QPushButton* oui = boite.addButton(tr("Oui"), QMessageBox::YesRole);
    QPushButton* non = boite.addButton(tr("Non"), QMessageBox::NoRole);
    QPushButton* annuler = boite.addButton(tr("Annuler"), QMessageBox::RejectRole);
    boite.setDefaultButton(oui);
    boite.setEscapeButton(annuler);
    marquerBoite(boite);
    elargirPourTitre(boite, titre);
    boite.exec();
    if (boite.clickedButton() == oui)
        return Reponse::Oui;
    return boite.clickedButton() == non ? Reponse::Non : Reponse::Annuler;
}

void Dialogues::erreur(QWidget* parent, const QString& texte, const QString& titre) {
    emit boiteOuverte();
    if (scripte_) {
        repondre({BoiteMessage::Genre::Erreur, titre, texte, false, {}});
        return;
    }
    QMessageBox boite(QMessageBox::Critical, titre, texte, QMessageBox::NoButton, parent);
    boite.setDefaultButton(boite.addButton(tr("OK"), QMessageBox::AcceptRole));
    marquerBoite(boite);
    elargirPourTitre(boite, titre);
    boite.exec();
}

void Dialogues::information(QWidget* parent, const QString& texte, const QString& titre,
                            std::vector<QRect> aEviter) {
    emit boiteOuverte();
    if (scripte_) {
        repondre({BoiteMessage::Genre::Information, titre, texte, false, std::move(aEviter)});
        return;
    }
    QMessageBox boite(QMessageBox::NoIcon, titre, texte, QMessageBox::NoButton, parent);
    boite.setDefaultButton(boite.addButton(tr("OK"), QMessageBox::AcceptRole));
    elargirPourTitre(boite, titre);
    // The zero delay lets the timer fire inside exec's event loop. Its lambda can hold boite by
    // reference because boite is also the timer's context: the call is dropped once the box is
    // gone.
    if (!aEviter.empty()) {
        // Once shown, the box has its size and its usual place: it moves from there if needed.
        QTimer::singleShot(0, &boite, [&boite, aEviter] {
            if (const QScreen* ecran = boite.screen()) {
                const QRect cadre = boite.frameGeometry();
                const QPoint coin = placementHors(cadre, ecran->availableGeometry(), aEviter);
                // Moving by the difference keeps frame and position in step: a frame corner at
                // (100, 80) and a coin of (300, 80) shift the box 200 pixels right, and equal
                // corners leave it still.
                boite.move(boite.pos() + (coin - cadre.topLeft()));
            }
        });
    }
    boite.exec();
}

bool Dialogues::saisie(QWidget* parent, const QString& titre, const QString& invite,
                       QString& texte) {
    emit boiteOuverte();
    if (scripte_) {
        const ReponseScriptee r = repondre({BoiteMessage::Genre::Saisie, titre, invite, false, {}});
        // texte changes only on acceptance; a refusal leaves the caller's value as it was, here
        // and in the real box below.
        if (r.oui)
            texte = r.saisie;
        return r.oui;
    }
    QInputDialog boite(parent);
    boite.setWindowTitle(titre);
    boite.setLabelText(invite);
    boite.setTextValue(texte);
    boite.setOkButtonText(tr("OK"));
    boite.setCancelButtonText(tr("Annuler"));
    boite.setMinimumWidth(largeurPourTitre(boite, titre));
    if (boite.exec() != QDialog::Accepted)
        return false;
    texte = boite.textValue();
    return true;
}

std::optional<std::filesystem::path> Dialogues::fichier(QWidget* parent, SorteFichier sorte,
                                                        const QString& titre,
                                                        const QString& filtres,
                                                        const std::filesystem::path& propose) {
    emit boiteOuverte();
    if (scripte_) {
        const ReponseScriptee r =
            repondre({BoiteMessage::Genre::Fichier, titre, cheminLisible(propose), false, {}});
        if (!r.oui)
            return std::nullopt;
        return cheminDeQt(r.saisie);
    }
    // A proposed path that Qt cannot carry byte for byte is dropped, rather than offered as a
    // different name.
    QFileDialog boite(parent, titre, cheminPourQt(propose).value_or(QString()), filtres);
    const bool enregistrer = sorte == SorteFichier::Enregistrer;
    boite.setAcceptMode(enregistrer ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    boite.setFileMode(enregistrer ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Qt will not ask before an existing file is chosen for saving, so that question falls to the
    // caller.
    boite.setOption(QFileDialog::DontConfirmOverwrite);
    // French whether or not Qt's own translations are installed.
    boite.setLabelText(QFileDialog::LookIn, tr("Dossier :"));
    boite.setLabelText(QFileDialog::FileName, tr("Nom du fichier :"));
    boite.setLabelText(QFileDialog::FileType, tr("Type :"));
    boite.setLabelText(QFileDialog::Accept, enregistrer ? tr("Enregistrer") : tr("Ouvrir"));
    boite.setLabelText(QFileDialog::Reject, tr("Annuler"));
    // The emptiness test guards constFirst, which needs at least one element.
    if (boite.exec() != QDialog::Accepted || boite.selectedFiles().isEmpty())
        return std::nullopt;
    return cheminDeQt(boite.selectedFiles().constFirst());
}

} // namespace brivanto
