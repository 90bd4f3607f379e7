/*
 * Converts a level file between its bytes and an editable text, in both directions. Export checks
 * the file, reads its levels, writes each as named lines, and lists as explicit bytes the non-zero
 * content outside them. Import cuts the text into lines and words and gathers levels and byte
 * runs; only after the last line does it compute positions, refuse overlaps and build the bytes.
 * The text gives a position or a size only where it differs from what import would work out alone,
 * so both halves must keep the same defaults.
 */
#include "core/TexteNiveaux.h"

#include "core/Cp1252.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <optional>

namespace brivanto {

namespace {

constexpr const char* Contexte = "TexteNiveaux";

// A text of this file for the player.
template <class... Arguments> Phrase phrase(const char* source, const Arguments&... arguments) {
    return Phrase(Contexte, source, arguments...);
}

// « mot »: a word of the level text, quoted as it is written.
Phrase cite(const std::string& mot) {
    return phrase(PHRASE("TexteNiveaux", "« %1 »"), mot);
}

// This is 71 steps of 5 degrees. A stored byte above 71 has no angle in the text and goes through
// the `octet` form instead.
constexpr int AngleMiroirMax = 355;
// For numbers whose range is checked afterwards with a message of their own.
constexpr long PasDeMaximum = std::numeric_limits<long>::max();
// A long run is cut every 16 bytes, and each line carries its own position, so import can read it
// without knowing the line before.
constexpr size_t OctetsParLigne = 16;
// Zero bytes kept inside one `octets` run rather than starting a new line.
constexpr size_t EcartOctets = 4;

// Two digits and the terminating zero fill the buffer exactly, and a byte never needs more.
std::string hexa(uint8_t octet) {
    char texte[3];
    std::snprintf(texte, sizeof texte, "%02X", octet);
    return texte;
}

// Writes the bytes from `debut` up to, but not including, `fin`; an empty range gives an empty
// text.
std::string listeHexa(const Octets& octets, size_t debut, size_t fin) {
    std::string sortie;
    for (size_t i = debut; i < fin; ++i) {
        if (i > debut) {
            sortie += ' ';
        }
        sortie += hexa(octets[i]);
    }
    return sortie;
}

// Bytes that read well between quotes and come back unchanged from UTF-8.
bool imprimable(uint8_t c) {
    // Windows-1252 gives no character to 81, 8D, 8F, 90 and 9D, so a field holding one of them
    // goes out in hexadecimal. The quote and the backslash pass this test because champTexte
    // escapes them.
    return c >= 0x20 && c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D;
}

// ---------------------------------------------------------------------------------------------
// Export

struct NiveauLu {
    // A level together with the bytes it accounts for: `position` and `longueur` mark what the
    // export need not repeat as raw bytes, and give the default position of the level after it.
    int numero = 0;
    size_t position = 0;
    size_t longueur = 0;
    Niveau niveau;
};

// A text field as "…" when it is an ordinary text (characters, then zeros), as hexadecimal
// otherwise.
std::string champTexte(const Octets& fichier, size_t debut, int largeur) {
    const auto champDebut = fichier.begin() + static_cast<std::ptrdiff_t>(debut);
    const auto champFin = champDebut + largeur;
    const auto zero = std::find(champDebut, champFin, uint8_t{0});
    // After the first zero there must be nothing but zeros: 41 00 42 between quotes would lose its
    // last byte. A field filled to its end has no zero, and the first test then passes on an empty
    // range. A field of zeros is ordinary too and comes out as an empty pair of quotes.
    const bool ordinaire = std::all_of(zero, champFin, [](uint8_t c) { return c == 0; }) &&
                           std::all_of(champDebut, zero, imprimable);
    if (ordinaire) {
        std::string texte;
        // Escaping byte by byte after the conversion is sound, because the bytes of a multi-byte
        // UTF-8 character are all above 7F and cannot be mistaken for a quote or a backslash.
        for (const char c : cp1252VersUtf8(std::string(champDebut, zero))) {
            if (c == '"' || c == '\\') {
                texte += '\\';
            }
            texte += c;
        }
        return "\"" + texte + "\"";
    }
    // Trailing zeros are left out, since lireTexte starts from a field full of zeros. At least one
    // byte remains to be listed: a field of zeros only has already left as quoted text.
    size_t fin = debut + static_cast<size_t>(largeur);
    while (fin > debut && fichier[fin - 1] == 0) {
        --fin;
    }
    return "octets " + listeHexa(fichier, debut, fin);
}

// The word stands for the one value TempsIllimite, which lireTemps gives back for it; other values
// are plain seconds.
std::string texteTemps(uint8_t temps) {
    return temps == TempsIllimite ? "illimité" : std::to_string(temps);
}

// The product is an int, so large bytes do not wrap back into the range: 71 gives 355, while 72
// would be 360 and is written `octet 48`.
std::string texteAngleMiroir(uint8_t valeur) {
    return valeur * 5 <= AngleMiroirMax ? std::to_string(valeur * 5) : "octet " + hexa(valeur);
}

// The byte counts quarter turns: 3 gives 270, and 4 is written `octet 04` so that it comes back
// unchanged.
std::string texteAngleEmetteur(uint8_t valeur) {
    return valeur <= 3 ? std::to_string(valeur * 90) : "octet " + hexa(valeur);
}

// `suite` holds the properties that differ from one piece to another, already written as key and
// value. The key names must stay those lireChamp passes to lirePaires.
std::string textePiece(const char* nom, const PieceStockee& piece, const std::string& suite) {
    return std::string("  ") + nom + " gauche " + std::to_string(piece.gauche) + " haut " +
           std::to_string(piece.haut) + " " + suite + "\n";
}

} // namespace

std::string exporterTexte(const Octets& fichier) {
    // This check has to come first: the fills further down write at each level's position and
    // length with no bounds test of their own.
    verifierFichier(fichier);
    const int nombre = nombreNiveaux(fichier);
    if (nombre == 0) {
        // A text says its levels; one without any would not be read back.
        throw ErreurNiveaux(
            ErreurNiveaux::Sorte::AucunNiveau,
            phrase(
                PHRASE("TexteNiveaux", "Le fichier ne contient aucun niveau à écrire en texte.")));
    }
    // One count byte, then two bytes for each level: with 3 levels the index in use ends at 7.
    // Index entries beyond that are not covered, so any non-zero ones go out as `octets` lines.
    const size_t finIndex = 1 + 2 * static_cast<size_t>(nombre);

    std::vector<NiveauLu> niveaux;
    for (int k = 1; k <= nombre; ++k) {
        NiveauLu lu;
        lu.numero = k;
        lu.position = static_cast<size_t>(positionNiveau(fichier, k));
        lu.niveau = lireNiveau(fichier, k);
        lu.longueur = static_cast<size_t>(lu.niveau.longueurEnregistrement());
        niveaux.push_back(std::move(lu));
    }

    // Everything the levels say; the rest goes out as explicit bytes.
    std::vector<bool> couvert(fichier.size(), false);
    std::fill(couvert.begin(), couvert.begin() + static_cast<std::ptrdiff_t>(finIndex), true);
    // `tailleDite` follows the size import would give the file from the text alone: the furthest
    // end among the index, the levels and the byte runs. It must be computed as construire
    // computes `taille`.
    size_t tailleDite = finIndex;
    for (const NiveauLu& lu : niveaux) {
        std::fill_n(couvert.begin() + static_cast<std::ptrdiff_t>(lu.position), lu.longueur, true);
        tailleDite = std::max(tailleDite, lu.position + lu.longueur);
    }

    std::string octets;
    for (size_t i = 0; i < fichier.size();) {
        // Zeros outside the levels are passed over, because import fills with zeros whatever the
        // text does not mention.
        if (couvert[i] || fichier[i] == 0) {
            ++i;
            continue;
        }
        size_t fin = i + 1;
        // `fin` stays just after the last non-zero byte found, and the search looks at most
        // EcartOctets places from there. Non-zero bytes at 10 and 14 share a run, with the three
        // zeros between them written out; at 10 and 15 they make two runs. A covered byte ends the
        // run at once.
        for (size_t j = i + 1; j < fichier.size() && !couvert[j] && j < fin + EcartOctets; ++j) {
            if (fichier[j] != 0) {
                fin = j + 1;
            }
        }
        for (size_t debut = i; debut < fin; debut += OctetsParLigne) {
            octets += "octets " + std::to_string(debut) + " : " +
                      listeHexa(fichier, debut, std::min(fin, debut + OctetsParLigne)) + "\n";
        }
        tailleDite = std::max(tailleDite, fin);
        i = fin;
    }

    std::string texte = "# Fichier de niveaux Brivanto\n"
                        "# Temps en secondes, angles en degrés, positions en pixels.\n";
    // Only zeros at the end of the file can cause a difference here. If the content ends at 100 in
    // a file of 120 bytes, `taille 120` is what restores the last 20.
    if (fichier.size() != tailleDite) {
        texte += "taille " + std::to_string(fichier.size()) + "\n";
    }

    // A level is expected at PositionPremierNiveau or right after the level numbered before it,
    // wherever that one lies. construire applies the same rule; changing it on one side only would
    // move the levels that are written without a position.
    size_t positionParDefaut = PositionPremierNiveau;
    for (const NiveauLu& lu : niveaux) {
        const Niveau& n = lu.niveau;
        texte += "\nniveau " + std::to_string(lu.numero);
        if (lu.position != positionParDefaut) {
            texte += " position " + std::to_string(lu.position);
        }
        texte += "\n";
        positionParDefaut = lu.position + lu.longueur;

        // The two texts are taken from the file's bytes rather than from the decoded level, so
        // that bytes after a zero survive. In the record the password comes first and the title
        // follows it, the reverse of the order of these lines.
        texte += "  titre " + champTexte(fichier, lu.position + LongueurMotDePasse, LongueurTitre) +
                 "\n";
        texte += "  mot de passe " + champTexte(fichier, lu.position, LongueurMotDePasse) + "\n";
        texte += "  temps " + texteTemps(n.tpsNiveau) + "\n";
        for (const PieceStockee& miroir : n.miroirs) {
            texte += textePiece("miroir", miroir, "angle " + texteAngleMiroir(miroir.valeur));
        }
        for (const PieceStockee& obstacle : n.obstacles) {
            texte += textePiece("obstacle", obstacle, "sorte " + std::to_string(obstacle.valeur));
        }
        // The 0 only fills the third field: textePiece writes the coordinates, and the angle and
        // time come in `suite`.
        texte += textePiece("emetteur", {n.emetteur.gauche, n.emetteur.haut, 0},
                            "angle " + texteAngleEmetteur(n.emetteur.orientation) + " temps " +
                                texteTemps(n.emetteur.temps));
        texte += textePiece("cible", n.cible, "sorte " + std::to_string(n.cible.valeur));
    }

    // The heading starts with # and is skipped on import; only the `octets` lines under it count.
    if (!octets.empty()) {
        texte += "\n# Octets hors des niveaux (entrées d'index réservées, anciens "
                 "enregistrements), en hexadécimal.\n" +
                 octets;
    }
    return texte;
}

// ---------------------------------------------------------------------------------------------
// Import

namespace {

Phrase avecLigne(int ligne, const Phrase& message) {
    return ligne > 0 ? phrase(PHRASE("TexteNiveaux", "Ligne %1 : %2"), ligne, message) : message;
}

} // namespace

// The base receives the message with its line, while the members keep the line and the bare
// message apart. Members are initialised in the order the class declares them, so phraseMessage_,
// which moves from `message`, has to be declared after message_, which still reads it.
ErreurTexteNiveaux::ErreurTexteNiveaux(int ligne, Phrase message)
    : ErreurPhrase(avecLigne(ligne, message)), ligne_(ligne), message_(enFrancais(message)),
      phraseMessage_(std::move(message)) {}

namespace {

// `cite` keeps quoted text apart from keywords: a title written "octets" is a title, while the
// bare word octets announces hexadecimal bytes.
struct Jeton {
    std::string texte;
    bool cite = false;
};

// The words of one line: words split on blanks, quoted texts (with \" and \\), and ':' alone.
std::vector<Jeton> decouper(const std::string& ligne, int numero) {
    std::vector<Jeton> jetons;
    size_t i = 0;
    while (i < ligne.size()) {
        const char c = ligne[i];
        if (c == ' ' || c == '\t') {
            ++i;
        } else if (c == ':') {
            // The colon needs no blanks around it: `octets 40:FF` gives the same four words as
            // `octets 40 : FF`.
            jetons.push_back({":", false});
            ++i;
        } else if (c == '"') {
            // The word is kept even when nothing stands between the quotes, since an empty title
            // or password is a valid value.
            Jeton jeton{"", true};
            ++i;
            for (;;) {
                if (i >= ligne.size()) {
                    throw ErreurTexteNiveaux(
                        numero, phrase(PHRASE("TexteNiveaux", "guillemet fermant manquant")));
                }
                if (ligne[i] == '"') {
                    ++i;
                    break;
                }
                if (ligne[i] == '\\') {
                    if (i + 1 >= ligne.size() || (ligne[i + 1] != '"' && ligne[i + 1] != '\\')) {
                        throw ErreurTexteNiveaux(
                            numero,
                            phrase(PHRASE("TexteNiveaux",
                                          "après « \\ », seuls « \" » et « \\ » sont permis")));
                    }
                    // Only the backslash is skipped here; the character after it is copied below
                    // without being examined, so an escaped quote does not close the text.
                    ++i;
                }
                jeton.texte += ligne[i++];
            }
            jetons.push_back(std::move(jeton));
        } else {
            // The first character is none of the stopping ones, so the loop takes at least one and
            // the outer loop always moves on. A quote also ends a word, so `titre"A"` reads as
            // two.
            Jeton jeton;
            while (i < ligne.size() && ligne[i] != ' ' && ligne[i] != '\t' && ligne[i] != ':' &&
                   ligne[i] != '"') {
                jeton.texte += ligne[i++];
            }
            jetons.push_back(std::move(jeton));
        }
    }
    return jetons;
}

// Reads the words of one line in order and reports errors at that line.
class Ligne {
public:
    Ligne(std::vector<Jeton> jetons, int numero) : jetons_(std::move(jetons)), numero_(numero) {}

    int numero() const { return numero_; }
    // Running out of words is no error in itself: the loops over bytes and properties use this to
    // stop, whereas jeton refuses to read past the end.
    bool finie() const { return suivant_ >= jetons_.size(); }

    [[noreturn]] void erreur(const Phrase& message) const {
        throw ErreurTexteNiveaux(numero_, message);
    }

    // Takes the next word, quoted or not; `attendu` names what was hoped for in the error. The
    // reference stays valid as long as the Ligne, because the list of words does not change after
    // construction.
    const Jeton& jeton(const Phrase& attendu) {
        if (finie()) {
            erreur(phrase(PHRASE("TexteNiveaux", "%1 attendu en fin de ligne"), attendu));
        }
        return jetons_[suivant_++];
    }

    std::string mot(const Phrase& attendu) {
        const Jeton& j = jeton(attendu);
        if (j.cite) {
            erreur(phrase(PHRASE("TexteNiveaux", "%1 attendu à la place du texte « %2 »"), attendu,
                          j.texte));
        }
        return j.texte;
    }

    void motExact(const std::string& attendu) {
        if (mot(cite(attendu)) != attendu) {
            // mot has already moved past the wrong word, so step back to quote it in the message.
            --suivant_;
            erreur(phrase(PHRASE("TexteNiveaux", "« %1 » attendu à la place de « %2 »"), attendu,
                          jetons_[suivant_].texte));
        }
    }

    // Moves on only when the word matches, so a caller can try several spellings in turn or leave
    // an optional word alone. A quoted word never matches.
    bool essayer(const std::string& attendu) {
        if (!finie() && !jetons_[suivant_].cite && jetons_[suivant_].texte == attendu) {
            ++suivant_;
            return true;
        }
        return false;
    }

    // A decimal number between 0 and `maximum` (18 digits at most, so that it fits a long).
    long nombre(const Phrase& quoi, long maximum) {
        const std::string texte = mot(quoi);
        // The digits are checked before std::stol, which would take a sign or stop quietly at the
        // first foreign character: -5 and 12px are both refused here.
        const bool chiffres =
            !texte.empty() && texte.size() <= 18 &&
            std::all_of(texte.begin(), texte.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (!chiffres) {
            erreur(phrase(PHRASE("TexteNiveaux", "%1 : « %2 » n'est pas un nombre entier positif"),
                          quoi, texte));
        }
        const long valeur = std::stol(texte);
        if (valeur > maximum) {
            erreur(
                phrase(PHRASE("TexteNiveaux", "%1 va de 0 à %2 (lu : %3)"), quoi, maximum, texte));
        }
        return valeur;
    }

    // One digit is enough and both cases are accepted: A, 0A and 0a all give 10. The check on
    // length and digits ensures that the conversion fits a byte.
    uint8_t octetHexa() {
        const std::string texte = mot(phrase(PHRASE("TexteNiveaux", "un octet en hexadécimal")));
        const bool hexa =
            !texte.empty() && texte.size() <= 2 &&
            std::all_of(texte.begin(), texte.end(), [](char c) {
                return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
            });
        if (!hexa) {
            erreur(
                phrase(PHRASE("TexteNiveaux", "« %1 » n'est pas un octet en hexadécimal (00 à FF)"),
                       texte));
        }
        return static_cast<uint8_t>(std::stoul(texte, nullptr, 16));
    }

    // lireLigne calls this once the line has been understood, so that a surplus word is reported
    // instead of being silently dropped.
    void terminer() {
        if (!finie()) {
            erreur(phrase(PHRASE("TexteNiveaux", "« %1 » en trop en fin de ligne"),
                          jetons_[suivant_].texte));
        }
    }

private:
    std::vector<Jeton> jetons_;
    size_t suivant_ = 0;
    int numero_;
};

// A level as the text gives it. The flags tell a field that was given from one still at its
// default, which is how a repeated or missing line is found; mirrors and obstacles have none,
// since a level may hold none or several. `ligne` is kept for the errors construire finds after
// reading is over.
struct NiveauTexte {
    int ligne = 0;
    // Empty means right after the previous level, or at PositionPremierNiveau for the first.
    std::optional<size_t> position;
    Niveau niveau; // its texts stay empty: the raw fields below hold them
    Octets motDePasse = Octets(LongueurMotDePasse, 0);
    Octets titre = Octets(LongueurTitre, 0);
    bool aTitre = false;
    bool aMotDePasse = false;
    bool aTemps = false;
    bool aEmetteur = false;
    bool aCible = false;
};

// A run of bytes set aside until construire, because the levels may still grow and their places
// are not known while lines are being read.
struct OctetsTexte {
    int ligne = 0;
    size_t position = 0;
    Octets octets;
};

// Reading only gathers and checks each line by itself; what depends on several lines, such as
// positions, overlaps and missing fields, waits for construire. Nothing resets the gathered lists,
// so an object serves for one text.
class Analyseur {
public:
    Octets analyser(const std::string& texte) {
        size_t debut = 0;
        // A UTF-8 byte order mark would otherwise stick to the first word and make it unknown.
        if (texte.compare(0, 3, "\xEF\xBB\xBF") == 0) {
            debut = 3;
        }
        // A line ends at LF, CR LF or a lone CR (old Macintosh texts).
        int numero = 0;
        // The bound is inclusive so that the last line is read whether or not it ends with a line
        // break; after a final break it reads one empty line, which is ignored. A CR LF pair
        // counts as one line, which keeps the numbers in the messages right.
        while (debut <= texte.size()) {
            size_t fin = texte.find_first_of("\r\n", debut);
            if (fin == std::string::npos) {
                fin = texte.size();
            }
            ++numero;
            lireLigne(texte.substr(debut, fin - debut), numero);
            debut = fin + 1;
            if (fin < texte.size() && texte[fin] == '\r' && debut < texte.size() &&
                texte[debut] == '\n') {
                ++debut;
            }
        }
        // Building comes before the test for levels, so a text without any first reports a
        // misplaced `octets` line or a size too small, with its line number.
        Octets fichier = construire();
        if (niveaux_.empty()) {
            // An empty or failed export must not become a file without levels.
            throw ErreurTexteNiveaux(
                0, phrase(PHRASE("TexteNiveaux", "le texte ne décrit aucun niveau ; ses niveaux "
                                                 "commencent à une ligne « niveau 1 »")));
        }
        return fichier;
    }

private:
    void lireLigne(const std::string& texte, int numero) {
        const size_t premier = texte.find_first_not_of(" \t");
        // A # opens a comment only as the first character after the blanks. Further on it is an
        // ordinary word: `temps 30 # court` is refused for its surplus words.
        if (premier == std::string::npos || texte[premier] == '#') {
            return;
        }
        Ligne ligne(decouper(texte, numero), numero);
        const std::string mot = ligne.mot(phrase(PHRASE("TexteNiveaux", "un mot")));
        if (mot == "niveau") {
            lireNiveau(ligne);
        } else if (mot == "taille") {
            lireTaille(ligne);
        } else if (mot == "octets") {
            lireOctets(ligne);
        } else if (mot == "titre" || mot == "mot" || mot == "temps" || mot == "miroir" ||
                   mot == "obstacle" || mot == "emetteur" || mot == "émetteur" || mot == "cible") {
            if (niveaux_.empty()) {
                ligne.erreur(phrase(PHRASE("TexteNiveaux", "« %1 » hors de tout niveau : une ligne "
                                                           "« niveau 1 » doit précéder"),
                                    mot));
            }
            // A field line belongs to the last level opened, so the order of lines within a level
            // is free but they cannot come before its `niveau` line.
            lireChamp(ligne, mot, niveaux_.back());
        } else {
            ligne.erreur(phrase(PHRASE("TexteNiveaux", "mot inconnu « %1 »"), mot));
        }
        ligne.terminer();
    }

    void lireNiveau(Ligne& ligne) {
        const long numero =
            ligne.nombre(phrase(PHRASE("TexteNiveaux", "le numéro du niveau")), PasDeMaximum);
        // The number is checked rather than used: the place in the list gives the level its rank.
        // As the numbers must follow one another, the limit below is met first by the level that
        // exceeds it.
        const long attendu = static_cast<long>(niveaux_.size()) + 1;
        if (numero != attendu) {
            ligne.erreur(
                phrase(PHRASE("TexteNiveaux", "niveau %1 attendu, lu niveau %2 : les niveaux "
                                              "se suivent à partir de 1"),
                       attendu, numero));
        }
        if (numero > MaxNiveaux) {
            ligne.erreur(
                phrase(PHRASE("TexteNiveaux", "un fichier compte %1 niveaux au plus"), MaxNiveaux));
        }
        NiveauTexte niveau;
        niveau.ligne = ligne.numero();
        if (ligne.essayer("position")) {
            niveau.position =
                static_cast<size_t>(ligne.nombre(phrase(PHRASE("TexteNiveaux", "la position")),
                                                 static_cast<long>(LimitePositions - 1)));
        }
        niveaux_.push_back(std::move(niveau));
    }

    void lireTaille(Ligne& ligne) {
        // The line is kept with the size, for this message and for construire, which alone can
        // tell whether the content fits.
        if (taille_) {
            ligne.erreur(phrase(PHRASE("TexteNiveaux", "la taille est déjà donnée à la ligne %1"),
                                taille_->first));
        }
        taille_ = {ligne.numero(),
                   static_cast<size_t>(ligne.nombre(phrase(PHRASE("TexteNiveaux", "la taille")),
                                                    static_cast<long>(TailleMaxFichier)))};
    }

    void lireOctets(Ligne& ligne) {
        OctetsTexte octets;
        octets.ligne = ligne.numero();
        octets.position = static_cast<size_t>(
            ligne.nombre(phrase(PHRASE("TexteNiveaux", "la position des octets")),
                         static_cast<long>(TailleMaxFichier - 1)));
        ligne.motExact(":");
        // Reading before testing requires at least one byte: a line that stops after the colon is
        // refused by octetHexa.
        do {
            octets.octets.push_back(ligne.octetHexa());
        } while (!ligne.finie());
        if (octets.position + octets.octets.size() > TailleMaxFichier) {
            ligne.erreur(
                phrase(PHRASE("TexteNiveaux", "ces octets dépassent la taille la plus grande "
                                              "d'un fichier de niveaux (%1 octets)"),
                       TailleMaxFichier));
        }
        octets_.push_back(std::move(octets));
    }

    // "…" or `octets XX XX…`, into a zero-filled field of `largeur` bytes.
    Octets lireTexte(Ligne& ligne, const Phrase& quoi, int largeur) {
        Octets champ(static_cast<size_t>(largeur), 0);
        // Fewer bytes than the field holds leave the rest at zero, and `octets` with nothing after
        // it gives a field of zeros. `octets 41 00 42` keeps its inner zero, which quoted text
        // cannot express.
        if (ligne.essayer("octets")) {
            size_t n = 0;
            while (!ligne.finie()) {
                if (n == champ.size()) {
                    ligne.erreur(phrase(PHRASE("TexteNiveaux", "%1 compte plus de %2 octets"), quoi,
                                        largeur));
                }
                champ[n++] = ligne.octetHexa();
            }
            return champ;
        }
        const Jeton& jeton =
            ligne.jeton(phrase(PHRASE("TexteNiveaux", "%1 entre guillemets"), quoi));
        if (!jeton.cite) {
            ligne.erreur(
                phrase(PHRASE("TexteNiveaux", "%1 s'écrit entre guillemets, ou en "
                                              "hexadécimal après « octets » (lu : « %2 »)"),
                       quoi, jeton.texte));
        }
        bool perte = false;
        const std::string octets = utf8VersCp1252(jeton.texte, &perte);
        if (perte) {
            ligne.erreur(phrase(
                PHRASE("TexteNiveaux", "%1 contient un caractère que Windows-1252 ne connaît pas"),
                quoi));
        }
        // Quoted text stands for characters followed only by zeros, the rule champTexte follows
        // when it chooses between the two forms.
        if (octets.find('\0') != std::string::npos) {
            ligne.erreur(phrase(PHRASE("TexteNiveaux", "%1 contient un caractère nul"), quoi));
        }
        // The length is counted after conversion: an é takes two bytes in the text but one in the
        // field.
        if (octets.size() > champ.size()) {
            ligne.erreur(
                phrase(PHRASE("TexteNiveaux", "%1 compte %2 octets en Windows-1252 ; %3 au plus"),
                       quoi, octets.size(), largeur));
        }
        std::copy(octets.begin(), octets.end(), champ.begin());
        return champ;
    }

    static uint8_t lireTemps(Ligne& ligne) {
        // The spelling without accent is accepted for typing; the export writes the accented one.
        // Typing the number equal to TempsIllimite has the same effect as the word.
        if (ligne.essayer("illimité") || ligne.essayer("illimite")) {
            return TempsIllimite;
        }
        return static_cast<uint8_t>(ligne.nombre(
            phrase(PHRASE("TexteNiveaux", "le temps (en secondes, ou « illimité »)")), 255));
    }

    // Tells lireValeur how the value after a key is written and which range it must keep.
    enum class Genre { Coordonnee, AngleMiroir, AngleEmetteur, Sorte, Temps };
    struct Cle {
        const char* nom;
        Genre genre;
    };

    // `gauche 300 haut 200 angle 225`…: every key of `cles` once, in any order.
    static std::map<std::string, long> lirePaires(Ligne& ligne, const Phrase& piece,
                                                  std::initializer_list<Cle> cles) {
        // The accepted keys, in the order given, are shown to the player if a word is not one of
        // them.
        std::string noms;
        for (const Cle& cle : cles) {
            noms += noms.empty() ? "" : ", ";
            noms += cle.nom;
        }
        std::map<std::string, long> valeurs;
        while (!ligne.finie()) {
            const std::string nom = ligne.mot(phrase(PHRASE("TexteNiveaux", "une propriété")));
            const auto cle =
                std::find_if(cles.begin(), cles.end(), [&](const Cle& c) { return nom == c.nom; });
            if (cle == cles.end()) {
                ligne.erreur(phrase(PHRASE("TexteNiveaux", "« %1 » inconnu pour %2 (attendu : %3)"),
                                    nom, piece, noms));
            }
            if (valeurs.count(nom)) {
                ligne.erreur(phrase(PHRASE("TexteNiveaux", "« %1 » est donné deux fois"), nom));
            }
            // Values are kept as the file stores them, not as they are written: `angle 225` on a
            // mirror is kept as 45.
            valeurs[nom] = lireValeur(ligne, cle->genre, nom);
        }
        // Surplus and repeated keys were refused above, so once this passes the map holds each
        // expected key exactly once, and callers may use at() freely.
        for (const Cle& cle : cles) {
            if (!valeurs.count(cle.nom)) {
                ligne.erreur(phrase(PHRASE("TexteNiveaux", "il manque « %1 » à %2"),
                                    std::string(cle.nom), piece));
            }
        }
        return valeurs;
    }

    static long lireValeur(Ligne& ligne, Genre genre, const std::string& nom) {
        switch (genre) {
        case Genre::Coordonnee:
            return ligne.nombre(cite(nom), 65535);
        case Genre::Sorte:
            return ligne.nombre(phrase(PHRASE("TexteNiveaux", "la sorte")), 255);
        case Genre::Temps:
            return lireTemps(ligne);
        case Genre::AngleMiroir: {
            // The `octet` form skips the angle checks, so that a byte with no valid angle can make
            // the round trip: the export's `octet 48` comes back as 72.
            if (ligne.essayer("octet")) {
                return ligne.octetHexa();
            }
            const long angle =
                ligne.nombre(phrase(PHRASE("TexteNiveaux", "l'angle d'un miroir")), PasDeMaximum);
            // The multiple is tested before the range, so 357 is refused as no multiple of 5 and
            // 360 as out of range.
            if (angle % 5 != 0) {
                ligne.erreur(
                    phrase(PHRASE("TexteNiveaux",
                                  "l'angle d'un miroir est un multiple de 5 degrés (lu : %1)"),
                           angle));
            }
            if (angle > AngleMiroirMax) {
                ligne.erreur(phrase(
                    PHRASE("TexteNiveaux", "l'angle d'un miroir va de 0 à %1 degrés (lu : %2)"),
                    AngleMiroirMax, angle));
            }
            return angle / 5;
        }
        case Genre::AngleEmetteur: {
            if (ligne.essayer("octet")) {
                return ligne.octetHexa();
            }
            const long angle =
                ligne.nombre(phrase(PHRASE("TexteNiveaux", "l'angle de l'émetteur")), PasDeMaximum);
            if (angle % 90 != 0 || angle > 270) {
                ligne.erreur(
                    phrase(PHRASE("TexteNiveaux", "l'angle de l'émetteur est 0, 90, 180 ou "
                                                  "270 degrés (lu : %1)"),
                           angle));
            }
            // Back to quarter turns: 270 is stored as 3.
            return angle / 90;
        }
        }
        return 0;
    }

    // `cle` names the property stored in the third field, the angle or the kind. The casts lose
    // nothing, since lireValeur has already held coordinates to 65535 and the other values to 255.
    static PieceStockee piece(const std::map<std::string, long>& valeurs, const char* cle) {
        return {static_cast<uint16_t>(valeurs.at("gauche")),
                static_cast<uint16_t>(valeurs.at("haut")), static_cast<uint8_t>(valeurs.at(cle))};
    }

    // The flag is set before the value is read; that does no harm, because an error in the value
    // abandons the whole import.
    static void unique(Ligne& ligne, bool& deja, const Phrase& quoi) {
        if (deja) {
            ligne.erreur(phrase(PHRASE("TexteNiveaux", "le niveau a déjà %1"), quoi));
        }
        deja = true;
    }

    void lireChamp(Ligne& ligne, const std::string& mot, NiveauTexte& n) {
        if (mot == "titre") {
            unique(ligne, n.aTitre, phrase(PHRASE("TexteNiveaux", "un titre")));
            n.titre = lireTexte(ligne, phrase(PHRASE("TexteNiveaux", "le titre")), LongueurTitre);
        } else if (mot == "mot") {
            // The first word `mot` only begins the name of this field; the two words that complete
            // it must follow before the value.
            ligne.motExact("de");
            ligne.motExact("passe");
            unique(ligne, n.aMotDePasse, phrase(PHRASE("TexteNiveaux", "un mot de passe")));
            n.motDePasse = lireTexte(ligne, phrase(PHRASE("TexteNiveaux", "le mot de passe")),
                                     LongueurMotDePasse);
        } else if (mot == "temps") {
            unique(ligne, n.aTemps, phrase(PHRASE("TexteNiveaux", "un temps")));
            n.niveau.tpsNiveau = lireTemps(ligne);
        } else if (mot == "miroir") {
            // Testing the limit before adding puts the error on the line of the first mirror too
            // many.
            if (n.niveau.miroirs.size() == MaxMiroirs) {
                ligne.erreur(phrase(PHRASE("TexteNiveaux", "un niveau compte %1 miroirs au plus"),
                                    MaxMiroirs));
            }
            const auto v = lirePaires(ligne, phrase(PHRASE("TexteNiveaux", "un miroir")),
                                      {{"gauche", Genre::Coordonnee},
                                       {"haut", Genre::Coordonnee},
                                       {"angle", Genre::AngleMiroir}});
            n.niveau.miroirs.push_back(piece(v, "angle"));
        } else if (mot == "obstacle") {
            if (n.niveau.obstacles.size() == MaxObstacles) {
                ligne.erreur(phrase(PHRASE("TexteNiveaux", "un niveau compte %1 obstacles au plus"),
                                    MaxObstacles));
            }
            const auto v = lirePaires(ligne, phrase(PHRASE("TexteNiveaux", "un obstacle")),
                                      {{"gauche", Genre::Coordonnee},
                                       {"haut", Genre::Coordonnee},
                                       {"sorte", Genre::Sorte}});
            n.niveau.obstacles.push_back(piece(v, "sorte"));
        } else if (mot == "emetteur" || mot == "émetteur") {
            unique(ligne, n.aEmetteur, phrase(PHRASE("TexteNiveaux", "un émetteur")));
            const auto v = lirePaires(ligne, phrase(PHRASE("TexteNiveaux", "l'émetteur")),
                                      {{"gauche", Genre::Coordonnee},
                                       {"haut", Genre::Coordonnee},
                                       {"angle", Genre::AngleEmetteur},
                                       {"temps", Genre::Temps}});
            n.niveau.emetteur = {
                static_cast<uint16_t>(v.at("gauche")), static_cast<uint16_t>(v.at("haut")),
                static_cast<uint8_t>(v.at("angle")), static_cast<uint8_t>(v.at("temps"))};
        } else if (mot == "cible") {
            unique(ligne, n.aCible, phrase(PHRASE("TexteNiveaux", "une cible")));
            const auto v = lirePaires(ligne, phrase(PHRASE("TexteNiveaux", "la cible")),
                                      {{"gauche", Genre::Coordonnee},
                                       {"haut", Genre::Coordonnee},
                                       {"sorte", Genre::Sorte}});
            n.niveau.cible = piece(v, "sorte");
        }
    }

    // Builds the file in a fixed order: find each level's position, reserve the bytes of levels
    // and runs, settle the size, and only then write. The copies at the end rely on these checks
    // and test nothing themselves.
    Octets construire() {
        const size_t finIndex = 1 + 2 * niveaux_.size();
        size_t taille = finIndex;
        // Who placed each byte: -1 the count and index, else the line of a level or `octets`.
        std::vector<int> proprietaire(finIndex, -1);
        std::map<int, Phrase> noms;
        // Claims a range of bytes for one line and extends the size to its end. New bytes start at
        // 0, meaning free; text lines are numbered from 1, so a positive number always names an
        // owner. With 2 levels, bytes 0 to 4 are refused to everyone, while an `octets` line may
        // fill byte 5.
        const auto reserver = [&](size_t debut, size_t longueur, int ligne, const Phrase& nom) {
            if (proprietaire.size() < debut + longueur) {
                proprietaire.resize(debut + longueur, 0);
            }
            for (size_t i = debut; i < debut + longueur; ++i) {
                if (proprietaire[i] < 0) {
                    throw ErreurTexteNiveaux(
                        ligne, phrase(PHRASE("TexteNiveaux", "%1 empiète sur l'octet de compte et "
                                                             "l'index (octets 0 à %2)"),
                                      nom, finIndex - 1));
                }
                if (proprietaire[i] > 0) {
                    throw ErreurTexteNiveaux(
                        ligne, phrase(PHRASE("TexteNiveaux", "%1 empiète sur %2 (ligne %3)"), nom,
                                      noms[proprietaire[i]], proprietaire[i]));
                }
                proprietaire[i] = ligne;
            }
            noms[ligne] = nom;
            taille = std::max(taille, debut + longueur);
        };

        std::vector<size_t> positions;
        size_t positionParDefaut = PositionPremierNiveau;
        for (size_t i = 0; i < niveaux_.size(); ++i) {
            const NiveauTexte& n = niveaux_[i];
            // The first missing field is reported at the `niveau` line, as there is no line of its
            // own to show. The name is passed as source text and becomes a phrase only if the
            // error is raised.
            const auto manque = [&](bool present, const char* quoi) {
                if (!present) {
                    throw ErreurTexteNiveaux(
                        n.ligne, phrase(PHRASE("TexteNiveaux", "il manque %1 au niveau %2"),
                                        phrase(quoi), i + 1));
                }
            };
            manque(n.aTitre, PHRASE("TexteNiveaux", "le titre"));
            manque(n.aMotDePasse, PHRASE("TexteNiveaux", "le mot de passe"));
            manque(n.aTemps, PHRASE("TexteNiveaux", "le temps"));
            manque(n.aEmetteur, PHRASE("TexteNiveaux", "l'émetteur"));
            manque(n.aCible, PHRASE("TexteNiveaux", "la cible"));

            const size_t position = n.position.value_or(positionParDefaut);
            // lireNiveau has limited the positions written in the text, but a position that
            // follows from the length of the earlier levels is only known here.
            if (position >= LimitePositions) {
                throw ErreurTexteNiveaux(
                    n.ligne,
                    phrase(PHRASE("TexteNiveaux", "le niveau %1 commencerait à la position "
                                                  "%2 ; un niveau commence avant %3"),
                           i + 1, position, LimitePositions));
            }
            if (position < finIndex) {
                throw ErreurTexteNiveaux(
                    n.ligne,
                    phrase(PHRASE("TexteNiveaux", "le niveau %1 commence à la position %2, "
                                                  "dans l'index (octets 0 à %3)"),
                           i + 1, position, finIndex - 1));
            }
            positions.push_back(position);
            // The length depends on the pieces the level holds, so a mirror added in the text
            // pushes back the following levels that give no position.
            positionParDefaut = position + static_cast<size_t>(n.niveau.longueurEnregistrement());
        }

        // Levels are reserved before byte runs, whatever their order in the text, so a clash
        // between the two is reported on the `octets` line.
        for (size_t i = 0; i < niveaux_.size(); ++i) {
            reserver(positions[i], static_cast<size_t>(niveaux_[i].niveau.longueurEnregistrement()),
                     niveaux_[i].ligne, phrase(PHRASE("TexteNiveaux", "le niveau %1"), i + 1));
        }
        for (const OctetsTexte& o : octets_) {
            reserver(o.position, o.octets.size(), o.ligne,
                     phrase(PHRASE("TexteNiveaux", "la ligne « octets »")));
        }
        if (taille_) {
            if (taille_->second < taille) {
                throw ErreurTexteNiveaux(
                    taille_->first, phrase(PHRASE("TexteNiveaux", "taille %1 trop petite : le "
                                                                  "contenu s'étend sur %2 octets"),
                                           taille_->second, taille));
            }
            // A given size can only lengthen the file; the bytes added are zeros.
            taille = taille_->second;
        }

        Octets fichier(taille, 0);
        fichier[0] = static_cast<uint8_t>(niveaux_.size());
        for (size_t i = 0; i < niveaux_.size(); ++i) {
            // The position is stored high byte first: 300 is written as 1 then 44.
            fichier[2 * i + 1] = static_cast<uint8_t>(positions[i] / 256);
            fichier[2 * i + 2] = static_cast<uint8_t>(positions[i] % 256);
            // The level is encoded with empty texts, then its password and title are laid over the
            // start of the record. Both raw fields have their full width, so they replace
            // everything encoded there, including any bytes after a zero.
            Octets enregistrement = encoderNiveau(niveaux_[i].niveau);
            std::copy(niveaux_[i].motDePasse.begin(), niveaux_[i].motDePasse.end(),
                      enregistrement.begin());
            std::copy(niveaux_[i].titre.begin(), niveaux_[i].titre.end(),
                      enregistrement.begin() + LongueurMotDePasse);
            std::copy(enregistrement.begin(), enregistrement.end(),
                      fichier.begin() + static_cast<std::ptrdiff_t>(positions[i]));
        }
        // The order of these copies does not matter: the reservations have ruled out overlaps
        // between runs and with the levels or the index.
        for (const OctetsTexte& o : octets_) {
            std::copy(o.octets.begin(), o.octets.end(),
                      fichier.begin() + static_cast<std::ptrdiff_t>(o.position));
        }
        return fichier;
    }

    std::vector<NiveauTexte> niveaux_;
    std::vector<OctetsTexte> octets_;
    // The line that gave the size, then the size; empty when the text leaves it to the content.
    std::optional<std::pair<int, size_t>> taille_;
};

} // namespace

Octets importerTexte(const std::string& texte) {
    // A new Analyseur for each text, so that nothing is carried over from an earlier import.
    return Analyseur().analyser(texte);
}

} // namespace brivanto
