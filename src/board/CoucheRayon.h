#pragma once
// The beam's own transparent layer over the board, above the pieces. Drawing paints yellow
// segments into it; erasing clears the same segments back to transparent, so the pieces below
// never need repainting and a repaint of the window does not wipe the beam.

#include <QImage>
#include <QWidget>

namespace brivanto {

class CoucheRayon : public QWidget {
    Q_OBJECT
public:
    explicit CoucheRayon(QWidget* parent);

    void dessinerSegment(QPoint de, QPoint a);
    void effacerSegment(QPoint de, QPoint a);
    // Colour of a pixel of the layer (transparent where no beam is).
    QColor pixel(QPoint p) const;
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* ev) override;
    void resizeEvent(QResizeEvent* ev) override;

private:
    void trait(QPoint de, QPoint a, bool effacer);
    QImage image_;
};

} // namespace brivanto
