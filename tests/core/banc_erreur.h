#pragma once
// The kind of ErreurNiveaux an action throws, and raw bytes laid on disk without the disk layer.

#include "core/Disque.h"
#include "core/ErreurNiveaux.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace brivanto::banc {

// Runs `action` and returns the kind of ErreurNiveaux it threw; fails if it threw none.
template <class Action> inline ErreurNiveaux::Sorte sorteLevee(Action action) {
    try {
        action();
    } catch (const ErreurNiveaux& e) {
        return e.sorte();
    }
    ADD_FAILURE() << "aucune ErreurNiveaux levée";
    return ErreurNiveaux::Sorte::Introuvable;
}

// A save of `chemin` that must be refused for its permissions: AccesRefuse, said in French first.
inline void verifierEcritureRefusee(const std::filesystem::path& chemin, const Octets& contenu) {
    try {
        ecrireFichierAtomique(chemin, contenu);
        ADD_FAILURE() << "écrit";
    } catch (const ErreurNiveaux& e) {
        EXPECT_EQ(e.sorte(), ErreurNiveaux::Sorte::AccesRefuse);
        EXPECT_EQ(std::string(e.what()).rfind("Accès au fichier refusé\n", 0), 0u) << e.what();
    }
}

// Writes `contenu` with the standard library alone, as another program would.
inline void ecrireBrut(const std::filesystem::path& chemin, const Octets& contenu) {
    std::ofstream(chemin, std::ios::binary)
        .write(reinterpret_cast<const char*>(contenu.data()),
               static_cast<std::streamsize>(contenu.size()));
}

} // namespace brivanto::banc
