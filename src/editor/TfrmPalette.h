#pragma once
// The editor's floating tool palette: seven grouped tool buttons that choose the editor
// board's `Outil` and the editor's cursor. The enabled state of the emitter and target
// buttons records whether the edited level has those pieces.

#include <QRect>
#include <QWidget>
#include <cstdint>

class QToolButton;

namespace brivanto {

class Curseurs;
class TfrmEditeur;

class TfrmPalette : public QWidget {
    Q_OBJECT
public:
    TfrmPalette(TfrmEditeur& editeur, const Curseurs& curseurs);

    QWidget* tbrBarre = nullptr;
    QToolButton* tbtFleche = nullptr;
    QToolButton* tbtMiroir = nullptr;
    QToolButton* tbtEmetteur = nullptr;
    QToolButton* tbtCible = nullptr;
    QToolButton* tbtObsDestruct = nullptr;
    QToolButton* tbtObsIndes = nullptr;
    QToolButton* btnGomme = nullptr;

    // The client area, which the two rows of buttons fill.
    static constexpr int LargeurClient = 115;
    static constexpr int HauteurClient = 78;

    // Where the client area goes on a screen (its free area) when the window system frames it
    // with `cadre`: the frame's top 50 pixels below the screen's top, its right side against
    // the screen's right edge.
    static QRect clientSurEcran(const QRect& ecran, const QMargins& cadre);

    void FormCreate();
    // A tool button was clicked: the tool becomes the board's, with its cursor.
    void outilClick(uint8_t outil);
    // The tool's button pressed, as if clicked.
    void choisirOutil(uint8_t outil);
    // From the close box or the editor's closing.
    void FormClose();

protected:
    void closeEvent(QCloseEvent* ev) override;
    void showEvent(QShowEvent* ev) override;

private:
    TfrmEditeur& editeur_;
    const Curseurs& curseurs_;
    bool dejaMontree_ = false;
};

} // namespace brivanto
