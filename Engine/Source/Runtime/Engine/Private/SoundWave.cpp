/*
 * Loads a WAV file into a sound object: the file is read whole, its chunks are checked, and only
 * the sample bytes are copied out. Parsing finishes before the object is created, so a refused
 * file leaves a log line and a null result, not a half-filled sound. SetPCMData then stores the
 * samples and works out the duration from the format.
 */
#include "SoundWave.h"

#include "AssetFileBytes.h"
#include "UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogSound, Log, All);

namespace
{
// The formats the mixer plays: integer PCM of 8 or 16 bits, mono or stereo, at a rate it can convert.
constexpr int32 MinSampleRate = 8000;
constexpr int32 MaxSampleRate = 192000;

// Filled in as the chunks are met, so it is complete only when ParseWav returns true. DataOffset
// counts from the start of the file.
struct FWavContents
{
    int32 NumChannels = 0;
    int32 SampleRate = 0;
    int32 BitsPerSample = 0;
    int32 DataOffset = 0;
    int32 DataSize = 0;
};

// Starts at the last byte, the most significant one: 44 AC 00 00 in hex becomes 0xAC44, which is
// 44100. Count may be at most 4, and the caller must make sure the bytes exist.
uint32 ReadLittleEndian(const TArray<uint8>& Bytes, const int32 Offset, const int32 Count)
{
    uint32 Value = 0;
    for (int32 Byte = Count - 1; Byte >= 0; --Byte)
    {
        Value = (Value << 8) | Bytes[Offset + Byte];
    }
    return Value;
}

// Reads four bytes without a bounds check; callers test the size first.
bool HasTag(const TArray<uint8>& Bytes, const int32 Offset, const char* Tag)
{
    for (int32 Index = 0; Index < 4; ++Index)
    {
        if (Bytes[Offset + Index] != static_cast<uint8>(Tag[Index]))
        {
            return false;
        }
    }
    return true;
}

// Walks the RIFF chunks of a whole file. Every size must agree with the bytes that are really there, so a
// truncated or padded file is refused rather than played as noise or silence.
bool ParseWav(const TArray<uint8>& Bytes, FWavContents& Out, FString& OutReason)
{
    const int32 FileSize = Bytes.Num();
    // The size test comes first because the tag tests read up to byte 11.
    if (FileSize < 12 || !HasTag(Bytes, 0, "RIFF") || !HasTag(Bytes, 8, "WAVE"))
    {
        OutReason = TEXT("it is not a RIFF WAVE file");
        return false;
    }
    const uint32 RiffSize = ReadLittleEndian(Bytes, 4, 4);
    // The RIFF size leaves out its own 8-byte header, so a file of 1044 bytes must claim 1036. The
    // sum is made in 64 bits so that a huge claim cannot wrap round to a match.
    if (static_cast<uint64>(RiffSize) + 8 != static_cast<uint64>(FileSize))
    {
        OutReason = FString::Printf(TEXT("its header claims %llu bytes but the file holds %d"),
                                    static_cast<unsigned long long>(RiffSize) + 8u, FileSize);
        return false;
    }
    bool bHaveFormat = false;
    bool bHaveData = false;
    int32 Offset = 12;
    // Chunks other than format and data are stepped over. Each pass moves on by at least the 8
    // header bytes, so even empty chunks cannot stall the loop.
    while (Offset < FileSize)
    {
        if (FileSize - Offset < 8)
        {
            OutReason = TEXT("it ends inside a chunk header");
            return false;
        }
        const uint32 ChunkSize = ReadLittleEndian(Bytes, Offset + 4, 4);
        const int32 Body = Offset + 8;
        // Body is at most FileSize here, so the difference is not negative. Once past this test,
        // ChunkSize also fits an int32, which the later casts rely on.
        if (ChunkSize > static_cast<uint32>(FileSize - Body))
        {
            OutReason = FString::Printf(TEXT("a chunk claims %u bytes but only %d follow"), ChunkSize,
                                        FileSize - Body);
            return false;
        }
        if (HasTag(Bytes, Offset, "fmt "))
        {
            // The fields read below take 16 bytes; a longer chunk is accepted and its extra bytes
            // are ignored.
            if (bHaveFormat || ChunkSize < 16)
            {
                OutReason = TEXT("its format chunk is repeated or too short");
                return false;
            }
            const uint32 FormatTag = ReadLittleEndian(Bytes, Body, 2);
            const uint32 Channels = ReadLittleEndian(Bytes, Body + 2, 2);
            const uint32 Rate = ReadLittleEndian(Bytes, Body + 4, 4);
            const uint32 ByteRate = ReadLittleEndian(Bytes, Body + 8, 4);
            const uint32 BlockAlign = ReadLittleEndian(Bytes, Body + 12, 2);
            const uint32 Bits = ReadLittleEndian(Bytes, Body + 14, 2);
            // Tag 1 is integer PCM. Limiting channels and bits here also keeps the products below
            // small.
            const bool bPlayable = FormatTag == 1 && (Channels == 1 || Channels == 2) &&
                                   (Bits == 8 || Bits == 16) && Rate >= static_cast<uint32>(MinSampleRate) &&
                                   Rate <= static_cast<uint32>(MaxSampleRate);
            if (!bPlayable)
            {
                OutReason = FString::Printf(TEXT("its format (tag %u, %u channels, %u bits, %u Hz) is not 8- "
                                                 "or 16-bit PCM in one or two "
                                                 "channels at %d to %d Hz"),
                                            FormatTag, Channels, Bits, Rate, MinSampleRate, MaxSampleRate);
                return false;
            }
            // For 16-bit stereo at 44100 Hz the block is 2 * 16 / 8 = 4 bytes and the byte rate
            // 176400.
            if (BlockAlign != Channels * Bits / 8 || ByteRate != Rate * BlockAlign)
            {
                OutReason = TEXT("its block size or byte rate does not match its format");
                return false;
            }
            Out.NumChannels = static_cast<int32>(Channels);
            Out.SampleRate = static_cast<int32>(Rate);
            Out.BitsPerSample = static_cast<int32>(Bits);
            bHaveFormat = true;
        }
        else if (HasTag(Bytes, Offset, "data"))
        {
            // The format must be known first: without it FrameBytes would be 0 and the remainder
            // below would divide by zero.
            if (!bHaveFormat || bHaveData)
            {
                OutReason = TEXT("its data chunk comes before the format chunk or is repeated");
                return false;
            }
            const uint32 FrameBytes = static_cast<uint32>(Out.NumChannels * Out.BitsPerSample / 8);
            // A 16-bit stereo frame has 4 bytes, so 4002 bytes of data would end in half a frame
            // and are refused.
            if (ChunkSize == 0 || ChunkSize % FrameBytes != 0)
            {
                OutReason = FString::Printf(
                    TEXT("its data chunk of %u bytes is empty or not whole sample frames"), ChunkSize);
                return false;
            }
            Out.DataOffset = Body;
            Out.DataSize = static_cast<int32>(ChunkSize);
            bHaveData = true;
        }
        // Chunks are padded to an even size; the pad byte of the last one may be missing.
        Offset = Body + static_cast<int32>(FMath::Min<uint32>(ChunkSize + (ChunkSize & 1u),
                                                              static_cast<uint32>(FileSize - Body)));
    }
    if (!bHaveData)
    {
        OutReason = TEXT("it has no data chunk");
        return false;
    }
    return true;
}
} // namespace

USoundWave* USoundWave::LoadFromFile(const FString& Path, UObject* Outer)
{
    FAssetFileBytes File;
    FString FileError;
    if (!File.Load(Path, FileError))
    {
        UE_LOG(LogSound, Error, TEXT("Sound file '%s' %s"), *Path, *FileError);
        return nullptr;
    }
    FWavContents Contents;
    FString Reason;
    if (!ParseWav(File.Bytes, Contents, Reason))
    {
        UE_LOG(LogSound, Error, TEXT("Sound file '%s' cannot be played: %s"), *Path, *Reason);
        return nullptr;
    }
    // Copies the samples alone, so the file's bytes can go when this function returns.
    TArray<uint8> Samples(File.Bytes.GetData() + Contents.DataOffset, Contents.DataSize);
    // The object is named after the file, without folder or extension.
    USoundWave* Sound = NewObject<USoundWave>(Outer, FName(FPaths::GetBaseFilename(Path)));
    Sound->SetPCMData(Contents.NumChannels, Contents.SampleRate, Contents.BitsPerSample, std::move(Samples));
    Sound->SourcePath = Path;
    return Sound;
}

void USoundWave::SetPCMData(const int32 InNumChannels, const int32 InSampleRate, const int32 InBitsPerSample,
                            TArray<uint8> Bytes)
{
    NumChannels = InNumChannels;
    SampleRate = InSampleRate;
    BitsPerSample = InBitsPerSample;
    PCMData = std::move(Bytes);
    // Nothing held in DeviceData for the previous samples carries over to the new ones.
    DeviceData.Reset();
    // 16-bit stereo at 44100 Hz uses 176400 bytes a second, so 352800 bytes last 2 seconds. A zero
    // channel count, rate or sample size gives a duration of 0 instead of a division by zero.
    const int64 BytesPerSecond = static_cast<int64>(NumChannels) * (BitsPerSample / 8) * SampleRate;
    Duration =
        BytesPerSecond > 0 ? static_cast<float>(static_cast<double>(PCMData.Num()) / BytesPerSecond) : 0.f;
}
