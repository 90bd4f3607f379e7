#pragma once
// A picture control: owns a picture, paints it, sizes itself to a loaded picture, and turns
// Qt's presses and releases into the click and double-click events the pieces expect. Qt's
// implicit grab keeps moves arriving while a button is held, with coordinates relative to the
// control (negative ones too).

#include "platform/EtatsSouris.h"

#include <QImage>
#include <QWidget>

namespace brivanto {

class ControleImage : public QWidget {
    Q_OBJECT
public:
    explicit ControleImage(QWidget* parent);

    // Shows `image` and, with auto-size on, takes its size.
    void setImage(const QImage& image);
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }
    void setAutoTaille(bool v) { autoTaille_ = v; }

    int Left() const { return x(); }
    int Top() const { return y(); }
    int Width() const { return width(); }
    int Height() const { return height(); }
    void setLeft(int v) { move(v, y()); }
    void setTop(int v) { move(x(), v); }

protected:
    // The events a piece handles. Left-button press and release over the control is a click;
    // a double click delivers one click, then one double click.
    virtual void clic() {}
    virtual void doubleClic() {}
    virtual void mouvementSouris(EtatsSouris etats, int x, int y) { (void)etats, (void)x, (void)y; }

    void paintEvent(QPaintEvent*) override;
    void mousePressEvent(QMouseEvent* ev) override;
    void mouseReleaseEvent(QMouseEvent* ev) override;
    void mouseDoubleClickEvent(QMouseEvent* ev) override;
    void mouseMoveEvent(QMouseEvent* ev) override;

private:
    QImage image_;
    bool autoTaille_ = true;
    bool gaucheEnfonce_ = false;
    bool apresDoubleClic_ = false;
};

} // namespace brivanto
