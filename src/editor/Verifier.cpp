/*
 * Runs the level check on the designer's edited level while a wait cursor is held, and turns the
 * verdict into translated text, with any clock left at 0 explained first.
 */
#include "editor/Verifier.h"

#include "platform/CurseurAttente.h"
#include "platform/TraductionQt.h"

#include <QCoreApplication>

namespace brivanto {

Verification verifierAvecAttente(const NiveauEdite& niveau, SourceTailles& images) {
    const TaillesPieces tailles = taillesDuNiveau(images, niveau.versNiveau());
    // Must be a named object: it lives until the function returns, so it still exists while the
    // check in the return statement runs.
    const CurseurAttente attente;
    return verifierEdite(niveau, tailles);
}

QString texteVerifie(const Verification& v, const Niveau& niveau) {
    QString causes;
    if (niveau.tpsNiveau == 0)
        causes += QCoreApplication::translate("Verifier",
                                              "Le temps du niveau est de 0 seconde : donnez-lui "
                                              "une durée dans les propriétés du niveau (F5) ; "
                                              "255 = illimité.") +
                  QLatin1Char('\n');
    if (niveau.emetteur.temps == 0)
        causes += QCoreApplication::translate("Verifier",
                                              "Le temps de l'émetteur est de 0 seconde : "
                                              "double-cliquez l'émetteur pour lui en donner ; "
                                              "255 = illimité.") +
                  QLatin1Char('\n');
    const QString texte = traduire(phraseVerification(v, niveau)).trimmed();
    // With both clocks at 0 the text holds two lines of causes, a blank line, then the verdict;
    // with neither, the verdict alone.
    return causes.isEmpty() ? texte : causes + QStringLiteral("\n") + texte;
}

} // namespace brivanto
