/*
 * Paints the control's picture and sorts raw mouse events into clicks, double clicks and moves for
 * the derived class. Two flags carry the state from one event to the next: whether the left button
 * went down here, and whether the coming release ends a double click.
 */
#include "platform/ControleImage.h"

#include "platform/Protection.h"

#include <QPainter>

namespace brivanto {

ControleImage::ControleImage(QWidget* parent) : QWidget(parent) {
    // Moves with no button held matter too (the mirror's Ctrl cursor in the editor).
    setMouseTracking(true);
    // Qt no longer clears the background, so paintEvent must cover the whole rectangle itself,
    // hence its black fill.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ControleImage::setImage(const QImage& image) {
    image_ = image;
    if (autoTaille_)
        resize(image_.size());
    update();
}

void ControleImage::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    p.drawImage(0, 0, image_);
}

void ControleImage::mousePressEvent(QMouseEvent* ev) {
    if (ev->button() == Qt::LeftButton) {
        gaucheEnfonce_ = true;
        apresDoubleClic_ = false;
    }
    ev->accept();
}

void ControleImage::mouseReleaseEvent(QMouseEvent* ev) {
    ev->accept();
    if (ev->button() != Qt::LeftButton || !gaucheEnfonce_)
        return;
    gaucheEnfonce_ = false;
    // The release that ends a double click gives no second click.
    if (apresDoubleClic_) {
        apresDoubleClic_ = false;
        return;
    }
    // A release outside the control cancels the click.
    if (rect().contains(ev->position().toPoint()))
        proteger([this] { clic(); });
}

void ControleImage::mouseDoubleClickEvent(QMouseEvent* ev) {
    ev->accept();
    if (ev->button() != Qt::LeftButton)
        return;
    // Qt sends this event in place of the second press, so the button is marked down here.
    gaucheEnfonce_ = true;
    apresDoubleClic_ = true;
    proteger([this] { doubleClic(); });
}

void ControleImage::mouseMoveEvent(QMouseEvent* ev) {
    ev->accept();
    const QPoint p = ev->position().toPoint();
    const EtatsSouris etats = etatsDepuis(*ev);
    proteger([&] { mouvementSouris(etats, p.x(), p.y()); });
}

} // namespace brivanto
