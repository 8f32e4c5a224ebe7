/*
 * Builds a WAV file in memory by appending a 44-byte header and then the samples, writing each
 * number byte by byte so that the result does not depend on the host's byte order.
 */
#include "WavFile.h"

#include <string_view>

namespace VoidmereContent
{

namespace
{

void AppendTag(std::vector<uint8_t>& Out, const std::string_view Tag)
{
    Out.insert(Out.end(), Tag.begin(), Tag.end());
}

// Shifts out the lowest byte first: 44100 (0xAC44) in four bytes becomes 44 AC 00 00.
void AppendLittleEndian(std::vector<uint8_t>& Out, const uint32_t Value, const int Bytes)
{
    for (int Byte = 0; Byte < Bytes; ++Byte)
    {
        Out.push_back(static_cast<uint8_t>((Value >> (8 * Byte)) & 0xFFu));
    }
}

} // namespace

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& Samples, const int32_t SampleRate)
{
    constexpr uint32_t Channels = 1;
    constexpr uint32_t BytesPerSample = 2;
    const uint32_t DataBytes = static_cast<uint32_t>(Samples.size()) * BytesPerSample * Channels;

    std::vector<uint8_t> Out;
    Out.reserve(44 + DataBytes);
    AppendTag(Out, "RIFF");
    // The RIFF size leaves out the first 8 bytes of the file: three samples make 6 data bytes, a
    // size of 42 and a file of 50 bytes.
    AppendLittleEndian(Out, 36 + DataBytes, 4);
    AppendTag(Out, "WAVE");
    AppendTag(Out, "fmt ");
    AppendLittleEndian(Out, 16, 4);
    AppendLittleEndian(Out, 1, 2); // integer PCM
    AppendLittleEndian(Out, Channels, 2);
    AppendLittleEndian(Out, static_cast<uint32_t>(SampleRate), 4);
    AppendLittleEndian(Out, static_cast<uint32_t>(SampleRate) * Channels * BytesPerSample, 4);
    AppendLittleEndian(Out, Channels * BytesPerSample, 2);
    AppendLittleEndian(Out, BytesPerSample * 8, 2);
    AppendTag(Out, "data");
    AppendLittleEndian(Out, DataBytes, 4);
    for (const int16_t Sample : Samples)
    {
        AppendLittleEndian(Out, static_cast<uint16_t>(Sample), 2);
    }
    return Out;
}

} // namespace VoidmereContent
