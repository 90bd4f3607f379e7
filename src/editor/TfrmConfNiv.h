#pragma once
// The level properties dialog: title, password and time of the edited level.

#include <QDialog>

namespace brivanto {

class TfrmConfNiv : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfNiv(QWidget* parent = nullptr);
};

} // namespace brivanto
