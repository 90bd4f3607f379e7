#pragma once
// A media player over SDL_mixer, shaped like the desktop media player component the game was
// designed around: set a file name, open, play (in the background, or waiting until the end),
// get an end notification, close. The file's type chooses the device: ".mid" plays as
// SDL_mixer's music, ".wav" as a sample on the player's own mixer channel, so several players
// sound together, but only one of them can play music at a time.
//
// A tune is played from its rendering (RenduAir.h) when the sound system keeps renderings and
// one is there: a WAVE file streamed from disk, the same bytes the MIDI decoder would give,
// without a synthesiser running through the game. When there is none yet, the tune plays
// through the decoder while its rendering is written in the background; a play that starts it
// again from the beginning once the rendering is written takes it from there.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <filesystem>
#include <memory>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace brivanto {

class RenduEnFond;
class SystemeSon;
struct LectureMidi;

class LecteurMedia : public QObject {
    Q_OBJECT
public:
    explicit LecteurMedia(SystemeSon& systeme, QObject* parent = nullptr);
    ~LecteurMedia() override;

    // Takes effect at the next open.
    void setNomFichier(const std::filesystem::path& nom) { nomFichier_ = nom; }
    const std::filesystem::path& nomFichier() const { return nomFichier_; }

    // Closes first if open (cutting off a sound still playing), then opens the file, whole and
    // at once. Throws ErreurMedia, naming the file and giving the reason, if it cannot.
    void ouvrir();
    // Stops and releases the file; nothing if not open. A play cut off this way notifies
    // nothing, and a notification already on its way is dropped.
    void fermer() noexcept;

    // Makes the next play, and only it, return when the sound has finished.
    void setAttendre(bool attendre) { attendre_ = attendre; }

    // Plays from where the sound stands: a play while it is still playing lets it go on, a play
    // once it has ended starts it again from the beginning. Returns at once unless the wait
    // flag is set; then it blocks, handling no events, until the sound has finished or a
    // signal asks the program to end (ArretParSignal). Throws
    // ErreurMedia if the player is not open. A play that the sound system refuses reports
    // nothing.
    void jouer();

    bool ouvert() const { return ouvert_; }
    bool enLecture() const;
    // Whether the open tune plays from its rendering rather than through the MIDI decoder.
    bool depuisRendu() const { return depuisRendu_; }

signals:
    // A play has ended; delivered once per play that runs to its end, later, on the thread the
    // player lives in.
    void notification();

private:
    friend class SystemeSon;
    void finDeLecture(unsigned generation);
    void detacher(); // the sound system is going away
    // The tune through the MIDI decoder; its rendering, if it is to be kept in `rendu`, is
    // written meanwhile.
    void ouvrirDecodeur(QByteArray& donnees, const LectureMidi& air,
                        const std::filesystem::path& rendu);
    // Opens the tune's rendering if it is written and whole; a damaged one is removed.
    bool ouvrirRendu(const std::filesystem::path& fichier);
    void passerAuRendu(); // once written, between two plays of the tune

    SystemeSon* systeme_;
    int canal_;
    std::filesystem::path nomFichier_;
    bool ouvert_ = false;
    bool attendre_ = false;
    Mix_Chunk* effet_ = nullptr;
    Mix_Music* musique_ = nullptr;
    QByteArray donnees_;    // the open file's bytes, which the music decoder reads from
    double dureeAir_ = 0.0; // the open tune's length in seconds
    bool depuisRendu_ = false;
    std::unique_ptr<RenduEnFond> rendu_; // the open tune's rendering, while it is written
};

} // namespace brivanto
