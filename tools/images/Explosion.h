#pragma once

#include <QImage>

namespace brivanto::images {

// Frame n (2 to 21) of the destructible obstacle's end, 30 x 30 on black, shown every
// 100 ms: the wall heats up under the beam, bursts into a fireball, and the fire fades
// into smoke and embers until almost nothing is left.
QImage dessineExplosion(int numero);

} // namespace brivanto::images
