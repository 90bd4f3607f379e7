#pragma once
// A menu item with its caption (the "&" marks the access letter) and shortcut, whose handler is
// protected: an error it lets escape becomes an error box.

#include "platform/Protection.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>

namespace brivanto {

template <class F>
QAction* ajouterAction(QMenu* menu, const QString& texte, const QKeySequence& raccourci,
                       QObject* contexte, F gestionnaire) {
    QAction* a = menu->addAction(texte);
    a->setShortcut(raccourci);
    QObject::connect(a, &QAction::triggered, contexte, [gestionnaire] { proteger(gestionnaire); });
    return a;
}

} // namespace brivanto
