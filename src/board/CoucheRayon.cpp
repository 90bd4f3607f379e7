/*
 * Holds the beam in an off-screen image the size of the widget. Drawing and erasing both go
 * through trait, which changes the image and asks for a repaint of that area, and paintEvent
 * copies the exposed part of the image to the screen.
 */
#include "board/CoucheRayon.h"

#include <QPainter>
#include <QResizeEvent>

namespace brivanto {

CoucheRayon::CoucheRayon(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // At least 1 by 1 pixel, because a painter cannot work on an empty image.
    image_ = QImage(parent ? parent->size().expandedTo(QSize(1, 1)) : QSize(1, 1),
                    QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
}

void CoucheRayon::dessinerSegment(QPoint de, QPoint a) {
    trait(de, a, false);
}

void CoucheRayon::effacerSegment(QPoint de, QPoint a) {
    trait(de, a, true);
}

QColor CoucheRayon::pixel(QPoint p) const {
    if (!image_.rect().contains(p))
        return Qt::transparent;
    return image_.pixelColor(p);
}

void CoucheRayon::trait(QPoint de, QPoint a, bool effacer) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    // Clearing with the very pen that drew makes the erased pixels exactly the drawn ones.
    p.setPen(QPen(QColor(255, 255, 0), 2));
    if (effacer)
        p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.drawLine(de, a);
    // The pen is 2 wide, so the line spills over the rectangle of its end points; the margin of 3
    // covers that.
    update(QRect(de, a).normalized().adjusted(-3, -3, 3, 3));
}

void CoucheRayon::paintEvent(QPaintEvent* ev) {
    QPainter p(this);
    p.drawImage(ev->rect(), image_, ev->rect());
}

void CoucheRayon::resizeEvent(QResizeEvent* ev) {
    const QSize taille = ev->size().expandedTo(QSize(1, 1));
    if (taille == image_.size())
        return;
    QImage nouvelle(taille, QImage::Format_ARGB32_Premultiplied);
    nouvelle.fill(Qt::transparent);
    QPainter p(&nouvelle);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = nouvelle;
}

} // namespace brivanto
