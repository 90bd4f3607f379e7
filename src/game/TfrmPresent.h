#pragma once
// The splash and about window: shown modally, it closes itself after 3.5 seconds.

#include <QDialog>

class QLabel;
class QTimer;

namespace brivanto {

class TfrmPresent : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPresent(QWidget* parent);

    QTimer* tmrAttend = nullptr;
    // The version and the licence, in small print: shown by the about box only.
    QLabel* lblVersion = nullptr;

    void tmrAttendTimer();

    // Shows the splash at once and returns when it has been painted, so that the slow work
    // that follows on this thread (the windows, the sound device, the tune's soundfont) happens
    // with the splash already on screen. Its 3.5 seconds run from now.
    void montrerAussitot();
    bool peint() const { return peint_; }
    // The same window as the about box: modal for its 3.5 seconds, with the small print.
    void montrerAPropos();

protected:
    void showEvent(QShowEvent* ev) override;
    void paintEvent(QPaintEvent* ev) override;
    // It has no buttons and handles no key: Escape does not close it.
    void keyPressEvent(QKeyEvent*) override {}
    void reject() override {}

private:
    bool peint_ = false;
};

} // namespace brivanto
