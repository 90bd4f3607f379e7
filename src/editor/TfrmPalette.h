#pragma once
// The editor's floating tool palette: seven grouped tool buttons that choose the editor
// board's `Outil` and the editor's cursor. The enabled state of the emitter and target
// buttons records whether the edited level has those pieces.

#include <QRect>
#include <QWidget>
#include <cstdint>

class QToolButton;

namespace brivanto {

class ProgrammeBrivanto;

class TfrmPalette : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPalette(ProgrammeBrivanto& programme);

    QWidget* tbrBarre = nullptr;
    QToolButton* tbtFleche = nullptr;
    QToolButton* tbtMiroir = nullptr;
    QToolButton* tbtEmetteur = nullptr;
    QToolButton* tbtCible = nullptr;
    QToolButton* tbtObsDestruct = nullptr;
    QToolButton* tbtObsIndes = nullptr;
    QToolButton* btnGomme = nullptr;

    static constexpr int LargeurBouton = 27;
    static constexpr int HauteurBouton = 26;
    static constexpr int LargeurBarre = 113;

    // The window's outer rectangle on a screen: 3 buttons high, the bar + 2 wide, 50 pixels
    // below the screen's top, against its right edge.
    static QRect cadreSurEcran(const QRect& ecran);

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
    ProgrammeBrivanto& programme_;
    bool dejaMontree_ = false;
};

} // namespace brivanto
