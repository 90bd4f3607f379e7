#pragma once
// The one way a level goes into a level set: the editor's save (into the set, or into a copy of
// it elsewhere), the editor's new level (its index entry reserved), and a proposed level kept at
// the end of the set from the play window.
//
// Preparing a write reads the set anew (a copy takes it as the editor holds it) and builds the
// whole new set in memory; it finds what stands against the write, in the order the user is
// told of it. Nothing is written until
// ecrire(), which the caller calls once it has told every objection, none blocking, and the
// user has accepted each question among them.

#include "core/JeuNiveaux.h"
#include "core/NiveauEdite.h"
#include "core/Phrase.h"
#include "core/TaillesPieces.h"
#include "core/Verification.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace brivanto {

enum class SorteObjection : uint8_t {
    AucunNiveau,    // blocks: the editor stands on no level, the set holding none
    Manque,         // blocks: the level lacks what a save needs (`manque`)
    JeuChange,      // asks: the set on disk is not as the caller last read or wrote it
    MotDePassePris, // asks: level `numero` has the same password, letter case aside
    NonGagnable,    // asks: no player could win the level, or it sticks out of the board
    FichierPlein,   // blocks: the file has no room for the level (`detail`: what is full)
    DejaDansLeJeu,  // blocks: the same level is already level `numero` of the set
    JeuIllisible,   // blocks: the set can no longer be read there (`detail`: why); a copy can
                    // still take the level
};

struct Objection {
    SorteObjection sorte = SorteObjection::AucunNiveau;
    ManqueNiveau manque;       // Manque
    int numero = 0;            // MotDePassePris, DejaDansLeJeu
    Verification verification; // NonGagnable
    Phrase detail;             // FichierPlein; may be empty

    // Whether it stops the write; otherwise it is a question the user may accept.
    bool bloque() const;
};

// The editor's save: what it knows of the set and where the set goes.
struct Enregistrement {
    std::filesystem::path jeu; // the set on show, read anew
    int numero = 0;            // the level on show in it, from 1; 0 when the set holds none
    // Instead of the set itself, a copy of it written there in the form its name says: the set
    // as `lu` holds it, so that the designer's work can go somewhere whatever became of the set
    // on disk (gone, damaged, changed by another program: none of it is asked about).
    std::optional<std::filesystem::path> copie;
    // The set as the editor last read or wrote it; nothing when it has not (a copy then takes
    // the set as it is on disk).
    const Octets* lu = nullptr;
};

class EcritureNiveau {
public:
    // Saving the edited level as level `ou.numero`. The objections, in order: AucunNiveau, the
    // first Manque (premierManque), then JeuIllisible alone when the set cannot be read (with
    // the error of lireJeu), or, the set read: JeuChange, MotDePassePris (the first other
    // level), NonGagnable (the check of verifierEdite, with the pieces' sizes from `tailles`),
    // FichierPlein. The count of levels written is the set's, or `ou.numero` for the level
    // added last. Throws the ErreurNiveaux of ecrireNiveau, of lireJeu for a copy without `lu`,
    // and the ErreurImage of `tailles`.
    static EcritureNiveau enregistrement(const NiveauEdite& niveau, const Enregistrement& ou,
                                         SourceTailles& tailles);

    // The editor's new level: the index entry of a level after the last one of the set at
    // `jeu`, the count not changed until that level is saved. The objections: JeuChange (when
    // `lu` is given and differs), FichierPlein. Throws the ErreurNiveaux of lireJeu.
    static EcritureNiveau reservation(const std::filesystem::path& jeu, const Octets* lu);

    // A level added after the last one of the set at `jeu` (a proposed level the player keeps).
    // The objections: DejaDansLeJeu (the first level with the same record), FichierPlein.
    // Throws the ErreurNiveaux of lireJeu and ecrireNiveau.
    static EcritureNiveau ajoutEnFin(const std::filesystem::path& jeu, const Niveau& niveau);

    // In the order the user is told; nothing follows one that blocks.
    const std::vector<Objection>& objections() const { return objections_; }
    // The objection that stops the write, if any.
    const Objection* bloquante() const;

    // The level's number in the set written: for a reservation, the number of the level to
    // come; for a level already in the set, its number there.
    int numero() const { return numero_; }
    // The level as it is written (none for a reservation).
    const Niveau& niveau() const { return niveau_; }
    // The new set as ecrire() writes it, in the form it is written in.
    const JeuNiveaux& jeu() const { return jeu_; }
    const std::filesystem::path& destination() const { return destination_; }

    // Writes the new set whole (ecrireJeu): a failure leaves the old file intact. Throws
    // std::logic_error when an objection blocks, and the ErreurNiveaux of ecrireJeu.
    void ecrire() const;

private:
    EcritureNiveau() = default;

    std::vector<Objection> objections_;
    int numero_ = 0;
    Niveau niveau_;
    JeuNiveaux jeu_;
    std::filesystem::path destination_;
};

} // namespace brivanto
