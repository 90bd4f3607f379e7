#pragma once
// Instrument voices the effects are built from: one note each, as a finished signal.

#include "Signal.h"

namespace brivanto::sons {

// Two-operator FM: a bright strike that mellows as it dies away. `ratio` is modulator over
// carrier frequency (whole numbers sound tuned, others metallic), `indice` the brightness of
// the strike, `tau` the decay time constant in seconds.
Signal cloche(double frequence, double duree, double ratio, double indice, double tau);

// A brass-like saw note: the filter opens with the attack, a slow vibrato comes in as the
// note is held, released over `relache` seconds after `duree`.
Signal cuivre(double frequence, double duree, double relache, double vibrato);

} // namespace brivanto::sons
