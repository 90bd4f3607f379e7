#pragma once
// A bar that fills from the left the share progress / maximum of its width.

#include <QColor>
#include <QWidget>

namespace brivanto {

class Jauge : public QWidget {
    Q_OBJECT
public:
    Jauge(QColor remplissage, bool bordure, QWidget* parent);

    int MaxValue() const { return maximum_; }
    int Progress() const { return progression_; }
    void setMaxValue(int v);
    // Held within 0 and the maximum.
    void setProgress(int v);

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QColor remplissage_;
    bool bordure_;
    int maximum_ = 100;
    int progression_ = 0;
};

} // namespace brivanto
