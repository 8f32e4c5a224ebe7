#pragma once

#include <cstdint>
#include <vector>

namespace VoidmereContent
{

// A RIFF WAVE file of 16-bit PCM mono samples: the header and the data chunk, nothing else, so that the same
// samples always give the same bytes.
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& Samples, int32_t SampleRate);

} // namespace VoidmereContent
