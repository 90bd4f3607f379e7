#pragma once
// The program's message and input boxes, in French, with the icon and default button each call
// names. A test scripts the answers through `scripter`; the program always shows real boxes.

#include <QObject>
#include <QRect>
#include <QString>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace brivanto {

struct BoiteMessage {
    enum class Genre { Question, QuestionAnnulable, Erreur, Information, Saisie, Fichier };
    Genre genre = Genre::Information;
    QString titre;
    QString texte; // the prompt, for an input box; the name offered, for a file dialog
    bool ouiParDefaut = false;
    std::vector<QRect> aEviter; // places on screen the box must not hide, when it can
};

// The answer a script gives to one box: Yes / OK (true) or No / Annuler (false), and the text
// typed into an input box (the path chosen, in a file dialog); `annuler` answers Annuler to a
// box that has it beside Yes and No.
struct ReponseScriptee {
    bool oui = true;
    QString saisie;
    bool annuler = false;
};

enum class Reponse { Oui, Non, Annuler };

class Dialogues : public QObject {
    Q_OBJECT
public:
    // Yes/No box with a question icon. True for Yes.
    bool question(QWidget* parent, const QString& texte, const QString& titre, bool ouiParDefaut);
    // Yes/No/Cancel box with a question icon, Yes the default; Escape and the close box cancel.
    Reponse questionAnnulable(QWidget* parent, const QString& texte, const QString& titre);
    // OK box with an error icon.
    void erreur(QWidget* parent, const QString& texte, const QString& titre);
    // OK box without icon, centred on the screen. It counts as one of the program's own
    // windows: closing it gives the focus back like a dialog of the program.
    // `aEviter`: places on screen (the pieces the text talks about) the box stands clear of
    // when the screen has room.
    void information(QWidget* parent, const QString& texte, const QString& titre,
                     std::vector<QRect> aEviter = {});
    // Text-input box; true when confirmed, with the typed text in `texte`.
    bool saisie(QWidget* parent, const QString& titre, const QString& invite, QString& texte);
    // The file dialog, to open an existing file or to name one to write (`propose`: the folder
    // or name it starts on). `filtres` as QFileDialog takes them, ";;" between two. Nothing when
    // cancelled. Writing over an existing file is not asked here: the caller asks.
    enum class SorteFichier { Ouvrir, Enregistrer };
    std::optional<std::filesystem::path> fichier(QWidget* parent, SorteFichier sorte,
                                                 const QString& titre, const QString& filtres,
                                                 const std::filesystem::path& propose);

    // Test seam: while scripted, no box is shown; each box takes the next answer of the queue
    // (a box with no answer left gets "No" / "Annuler") and is recorded.
    void scripter(std::deque<ReponseScriptee> reponses);
    void ajouterReponse(ReponseScriptee r) { reponses_.push_back(std::move(r)); }
    void arreterScript();
    // Runs while each scripted box is "open", before its answer is taken: what a player would
    // see on screen behind the box.
    void setSurBoite(std::function<void(const BoiteMessage&)> surBoite) {
        surBoite_ = std::move(surBoite);
    }
    const std::vector<BoiteMessage>& boites() const { return boites_; }
    void oublierBoites() { boites_.clear(); }

signals:
    // A box is about to open, scripted or shown: whatever holds the pointer lets it go, as the
    // release will go to the box.
    void boiteOuverte();

private:
    ReponseScriptee repondre(BoiteMessage boite);

    bool scripte_ = false;
    std::deque<ReponseScriptee> reponses_;
    std::vector<BoiteMessage> boites_;
    std::function<void(const BoiteMessage&)> surBoite_;
};

} // namespace brivanto
