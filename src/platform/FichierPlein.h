#pragma once
// A level file that has no room left (a 256th level, a full index, a record beyond 65535) is
// the designer's to know about, in a box of its own.

#include "core/FichierNiveaux.h"
#include "platform/Dialogues.h"
#include "platform/TraductionQt.h"

#include <QCoreApplication>
#include <QString>

namespace brivanto {

// Tells a full file: what is full (`detail`, when there is one), then `suite` as the last line.
inline void direFichierPlein(Dialogues& dialogues, QWidget* parent, const Phrase& detail,
                             const QString& suite) {
    QString texte = traduire(detail);
    if (!texte.isEmpty())
        texte += QLatin1Char('\n');
    dialogues.erreur(parent, texte + suite,
                     QCoreApplication::translate("FichierPlein", "Fichier de niveaux plein"));
}

} // namespace brivanto
