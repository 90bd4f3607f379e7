#pragma once
// The editor's floating tool palette.

#include <QWidget>

class QToolButton;

namespace brivanto {

class TfrmPalette : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPalette(QWidget* parent = nullptr);

    QToolButton* tbtFleche = nullptr;
    QToolButton* tbtMiroir = nullptr;
    QToolButton* tbtEmetteur = nullptr;
    QToolButton* tbtCible = nullptr;
    QToolButton* tbtObsDestruct = nullptr;
    QToolButton* tbtObsIndes = nullptr;
    QToolButton* btnGomme = nullptr;
};

} // namespace brivanto
