#pragma once
// The program's numbered screen cursors: 1 to 7 from the resource pictures with their hot
// spots, 0 the ordinary arrow.

#include <QCursor>
#include <array>

namespace brivanto {

enum NumeroCurseur {
    crDefaut = 0,
    curlaser = 1,
    curtrnMir = 2,
    curcible = 3,
    curobs1 = 4,
    curobs2 = 5,
    curgomme = 6,
    curmiroir = 7,
};

class Curseurs {
public:
    Curseurs(); // loads the seven resource cursors
    QCursor curseur(int numero) const;

private:
    std::array<QCursor, 8> curseurs_;
};

} // namespace brivanto
