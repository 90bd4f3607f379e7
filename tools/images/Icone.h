#pragma once

#include <QImage>

namespace brivanto::images {

// The program's icon, cote x cote: a yellow beam leaves an emitter, reflects off a
// mirror and reaches the target, on a dark rounded square.
QImage dessineIcone(int cote);

} // namespace brivanto::images
