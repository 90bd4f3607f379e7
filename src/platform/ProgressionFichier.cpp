/*
 * Serves the progress of one level file from Preferences, turning its sets of Qt strings into
 * standard ones. Reads and writes alike first call reprendreAnciens, which converts progress
 * stored by level number into keys, so callers deal in keys alone.
 */
#include "platform/ProgressionFichier.h"

#include "core/CleNiveau.h"
#include "platform/Preferences.h"

namespace brivanto {

namespace {
std::set<std::string> ensemble(const QSet<QString>& cles) {
    std::set<std::string> e;
    for (const QString& c : cles)
        e.insert(c.toStdString());
    return e;
}
} // namespace

void ProgressionFichier::reprendreAnciens() const {
    if (repris_)
        return;
    // Set before the work, so a level file that cannot be read is not tried again at each call;
    // changerFichier clears it for the next file.
    repris_ = true;
    const QSet<int> atteints = preferences_.anciensAtteints(fichier_);
    const QSet<int> gagnes = preferences_.anciensGagnes(fichier_);
    if (atteints.isEmpty() && gagnes.isEmpty())
        return;
    std::vector<std::string> cles;
    try {
        cles = clesDesNiveaux(lireFichierOrdinaire(fichier_, TailleMaxFichier));
    } catch (const std::exception&) {
        return; // read at a later run, when the file can be read
    }
    // Numbers start at 1 and indexes at 0: with 3 levels, 3 gives cles[2], while 4 gives an empty
    // string, which the loops below skip.
    const auto numeroVersCle = [&](int n) {
        return n >= 1 && n <= static_cast<int>(cles.size())
                   ? QString::fromStdString(cles[static_cast<std::size_t>(n - 1)])
                   : QString();
    };
    for (int n : atteints)
        if (const QString c = numeroVersCle(n); !c.isEmpty())
            preferences_.noterAtteint(fichier_, c);
    for (int n : gagnes)
        if (const QString c = numeroVersCle(n); !c.isEmpty())
            preferences_.noterGagne(fichier_, c);
    // Comes last: if the run ends before this, the numbers are still there to convert again, and
    // keys already noted are not added twice.
    preferences_.oublierAnciens(fichier_);
}

std::set<std::string> ProgressionFichier::atteints() const {
    reprendreAnciens();
    return ensemble(preferences_.clesAtteintes(fichier_));
}

std::set<std::string> ProgressionFichier::gagnes() const {
    reprendreAnciens();
    return ensemble(preferences_.clesGagnees(fichier_));
}

void ProgressionFichier::noterAtteint(const std::string& cle) {
    reprendreAnciens();
    preferences_.noterAtteint(fichier_, QString::fromStdString(cle));
}

void ProgressionFichier::noterGagne(const std::string& cle) {
    reprendreAnciens();
    preferences_.noterGagne(fichier_, QString::fromStdString(cle));
}

} // namespace brivanto
