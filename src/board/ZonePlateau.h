#pragma once
// The board's client area: black, parent of the pieces and of the beam's layer; passes the
// releases and double clicks that no piece takes to its board.

#include <QWidget>

namespace brivanto {

class CoucheRayon;
class TFeuilleJeu;

class ZonePlateau : public QWidget {
    Q_OBJECT
public:
    ZonePlateau(TFeuilleJeu& plateau, QWidget* parent);
    void setCouche(CoucheRayon* couche) { couche_ = couche; }

protected:
    void mouseReleaseEvent(QMouseEvent* ev) override;
    void mouseDoubleClickEvent(QMouseEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;

private:
    TFeuilleJeu& plateau_;
    CoucheRayon* couche_ = nullptr;
};

} // namespace brivanto
