#pragma once
// The level password screen: the title and password of the level being loaded.

#include <QDialog>

class QLabel;
class QPushButton;

namespace brivanto {

class TfrmNiveau : public QDialog {
    Q_OBJECT
public:
    explicit TfrmNiveau(QWidget* parent);

    QLabel* lblTitre = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblPasse = nullptr;
    QPushButton* btnOk = nullptr;
};

} // namespace brivanto
