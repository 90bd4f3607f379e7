#include "editor/TfrmConfNiv.h"

namespace brivanto {

TfrmConfNiv::TfrmConfNiv(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmConfNiv"));
    setWindowTitle(QStringLiteral("Propriétés du niveau"));
}

} // namespace brivanto
