#pragma once
// A level file that has no room left (a 256th level, a full index, a record beyond 65535) is
// the player's or the designer's to know about, in a box of its own; every other failure of the
// file goes on to the program's error box.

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

// Runs `f`; true when it went through, false once a full file has been told, with `suite` as
// the last line of the box.
template <class F>
bool siFichierPlein(Dialogues& dialogues, QWidget* parent, const QString& suite, F f) {
    try {
        f();
        return true;
    } catch (const ErreurNiveaux& e) {
        if (e.sorte() != ErreurNiveaux::Sorte::CapaciteDepassee)
            throw;
        direFichierPlein(dialogues, parent, e.phraseDetail(), suite);
        return false;
    }
}

} // namespace brivanto
