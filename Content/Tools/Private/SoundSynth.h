#pragma once

#include "ContentManifest.h"

#include <cstdint>
#include <vector>

namespace VoidmereContent
{

// Synthesises one sound as mono samples at SoundSampleRate, already scaled to its loudness. A looping sound
// is one pass whose last sample runs on into its first.
std::vector<int16_t> SynthesiseSound(ESound Sound);

} // namespace VoidmereContent
