#include "board/ZonePlateau.h"

#include "board/CoucheRayon.h"
#include "board/TFeuilleJeu.h"
#include "platform/Protection.h"

#include <QMouseEvent>

namespace brivanto {

ZonePlateau::ZonePlateau(TFeuilleJeu& plateau, QWidget* parent)
    : QWidget(parent), plateau_(plateau) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::black);
    setPalette(p);
}

void ZonePlateau::mouseReleaseEvent(QMouseEvent* ev) {
    const QPoint pos = ev->position().toPoint();
    const Qt::MouseButton bouton = ev->button();
    proteger([&] { plateau_.FormMouseUp(bouton, pos.x(), pos.y()); });
}

void ZonePlateau::mouseDoubleClickEvent(QMouseEvent* ev) {
    if (ev->button() == Qt::LeftButton)
        proteger([&] { plateau_.FormDblClick(); });
}

void ZonePlateau::resizeEvent(QResizeEvent*) {
    if (couche_)
        couche_->setGeometry(rect());
}

} // namespace brivanto
