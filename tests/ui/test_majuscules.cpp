// The core's capitals against Qt's own: every character of Windows-1252 comes out as
// QString::toUpper writes it, so that a password compared in the core matches as the new-game
// list always matched it, and no other character a player may type changes what matches.

#include "core/Cp1252.h"
#include "core/Majuscules.h"

#include <QList>
#include <QString>
#include <gtest/gtest.h>
#include <set>

namespace brivanto::test {
namespace {

std::string majusculesQt(const std::string& texte) {
    return QString::fromStdString(texte).toUpper().toStdString();
}

std::string caractere(char32_t c) {
    return QString::fromUcs4(&c, 1).toStdString();
}

TEST(Majuscules, ChaqueCaractereDeWindows1252CommeQt) {
    for (int octet = 0; octet < 256; ++octet) {
        const std::string c = cp1252VersUtf8(std::string(1, static_cast<char>(octet)));
        EXPECT_EQ(majuscules(c), majusculesQt(c)) << "octet " << octet << " « " << c << " »";
    }
    // The ones a simple mapping would miss.
    EXPECT_EQ(majuscules("ß"), "SS");
    EXPECT_EQ(majuscules("ÿ"), "Ÿ");
    EXPECT_EQ(majuscules("µ"), "Μ");
    EXPECT_EQ(majuscules("œšžƒ"), "ŒŠŽƑ");
}

// A player may type any character. Where the core's capital differs from Qt's, the character
// is kept as it is, and neither it nor Qt's capital of it can be part of a level's password in
// capitals: so a typed text matches a password in the core exactly when it does in Qt.
TEST(Majuscules, CeQuUnJoueurTapeCorrespondCommeAvecQt) {
    std::set<char32_t> desNiveaux; // the characters of Windows-1252 texts in capitals
    for (int octet = 0; octet < 256; ++octet) {
        const QString capitale =
            QString::fromStdString(cp1252VersUtf8(std::string(1, static_cast<char>(octet))))
                .toUpper();
        for (const char32_t c : capitale.toUcs4())
            desNiveaux.insert(c);
    }
    int differents = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const std::string texte = caractere(c);
        const std::string qt = majusculesQt(texte);
        const std::string noyau = majuscules(texte);
        if (noyau == qt)
            continue;
        ++differents;
        EXPECT_EQ(noyau, texte) << "U+" << std::hex << static_cast<unsigned>(c);
        EXPECT_EQ(desNiveaux.count(c), 0u) << "U+" << std::hex << static_cast<unsigned>(c);
        bool horsDesNiveaux = false;
        for (const char32_t d : QString::fromStdString(qt).toUcs4())
            horsDesNiveaux = horsDesNiveaux || desNiveaux.count(d) == 0;
        EXPECT_TRUE(horsDesNiveaux) << "U+" << std::hex << static_cast<unsigned>(c);
    }
    // Qt gives capitals to many letters the core keeps as they are (Greek, Cyrillic...): the
    // check above does meet them.
    EXPECT_GT(differents, 1000);
}

} // namespace
} // namespace brivanto::test
