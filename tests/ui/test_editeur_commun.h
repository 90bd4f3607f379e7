#pragma once
// What the editor's tests share: opening the editor as the player does, a plain level, acting
// inside a modal dialog, and reading the pieces' state.

#include "Banc.h"

#include "editor/TfrmEditeur.h"
#include "editor/TfrmPalette.h"
#include "game/TfrmBrivanto.h"
#include "pieces/PieceJeu.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <cctype>
#include <functional>

namespace brivanto::test {

// The password a test level gets from its title: its letters and digits, upper case, 8 at most,
// so that the levels of a test file have passwords of their own.
inline std::string motDePasseDe(const std::string& titre) {
    std::string mot;
    for (char c : titre)
        if (mot.size() < 8 && std::isalnum(static_cast<unsigned char>(c)))
            mot += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return mot.empty() ? "CLE" : mot;
}

// An emitter at (20, 200) pointing right and a target at (600, 200): with nothing between
// them, the beam runs along y = 220 into the target.
inline Niveau niveauSimple(std::string titre, std::vector<PieceStockee> miroirs = {},
                           std::vector<PieceStockee> obstacles = {}, uint8_t sorteCible = 0) {
    const std::string mot = motDePasseDe(titre);
    return niveau(std::move(titre), mot, 60, {20, 200, 0, 255}, {600, 200, sorteCible},
                  std::move(miroirs), std::move(obstacles));
}

inline std::vector<Niveau> niveauxSimples(int nombre) {
    std::vector<Niveau> niveaux;
    for (int k = 1; k <= nombre; ++k)
        niveaux.push_back(niveauSimple("Niveau " + std::to_string(k)));
    return niveaux;
}

// "&Editeur de niveaux" of the play window, then whatever the opening posts (activation).
inline TfrmEditeur& ouvrirEditeur(Banc& banc) {
    banc.fenetreJeu().mnuEditeur->trigger();
    QCoreApplication::processEvents();
    return banc.programme().editeur();
}

// A piece is on the board when it exists and has not been hidden (erased).
inline bool surPlateau(const PieceJeu* piece) {
    return piece && piece->isVisible();
}

inline void cliquer(QWidget* w, QPoint p = QPoint()) {
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p);
}

// A click on a piece, in the middle of its picture.
inline void cliquer(PieceJeu* piece) {
    QTest::mouseClick(plateauDe(piece).zone(), Qt::LeftButton, Qt::NoModifier,
                      surPiece(piece, QPoint(piece->Width() / 2, piece->Height() / 2)));
}

// A click on the free board at `p` (level pixels) with `bouton`: the release is what places a
// piece.
inline void cliquerPlateau(TfrmEditeur& e, QPoint p, Qt::MouseButton bouton = Qt::LeftButton) {
    QTest::mouseClick(e.zone(), bouton, Qt::NoModifier, e.zone()->versEcran(p));
}

// Types `texte` into `w` one key at a time, as a keyboard would: the key of each character and
// the character as the key's text (QTest's own typing knows only ASCII).
inline void taper(QWidget* w, const QString& texte) {
    for (QChar c : texte) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(w, static_cast<char>(c.unicode()));
        } else {
            const char16_t majuscule = c.toUpper().unicode();
            const auto touche =
                majuscule <= 0xFF ? static_cast<Qt::Key>(majuscule) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, w, touche, QString(c), Qt::NoModifier);
        }
    }
}

// The widget that Tab moves to from `w`.
inline QWidget* suivantAuTab(QWidget* w) {
    QWidget* suivant = w->nextInFocusChain();
    while (suivant != w && !(suivant->focusPolicy() & Qt::TabFocus))
        suivant = suivant->nextInFocusChain();
    return suivant;
}

// Runs `action` once on the modal window of type T, from inside its own event loop, as soon as
// it is up. Create it before the call that shows the window.
template <class T> class PendantModale {
public:
    explicit PendantModale(std::function<void(T&)> action) : action_(std::move(action)) {
        sonde_.setInterval(2);
        QObject::connect(&sonde_, &QTimer::timeout, &sonde_, [this] {
            auto* fenetre = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!fenetre || !fenetre->isVisible())
                return;
            sonde_.stop();
            ++vue_;
            action_(*fenetre);
        });
        sonde_.start();
    }
    PendantModale(const PendantModale&) = delete;
    PendantModale& operator=(const PendantModale&) = delete;

    int vue() const { return vue_; }

private:
    std::function<void(T&)> action_;
    QTimer sonde_;
    int vue_ = 0;
};

} // namespace brivanto::test
