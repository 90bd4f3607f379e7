#pragma once
// The splash and about window: shown modally, it closes itself after 3.5 seconds.

#include <QDialog>

class QTimer;

namespace brivanto {

class TfrmPresent : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPresent(QWidget* parent);

    QTimer* tmrAttend = nullptr;

    void tmrAttendTimer();

protected:
    void showEvent(QShowEvent* ev) override;
    // It has no buttons and handles no key: Escape does not close it.
    void keyPressEvent(QKeyEvent*) override {}
    void reject() override {}
};

} // namespace brivanto
