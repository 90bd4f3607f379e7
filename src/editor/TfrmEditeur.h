#pragma once
// The level editor: a second board on which the designer builds and saves levels.

#include "board/TFeuilleJeu.h"

namespace brivanto {

class ProgrammeBrivanto;

class TfrmEditeur : public TFeuilleJeu {
    Q_OBJECT
public:
    explicit TfrmEditeur(ProgrammeBrivanto& programme);

protected:
    ProgrammeBrivanto& programme_;
};

} // namespace brivanto
