/*
 * Writes small WAV and PNG files into a temporary folder and checks what the sound and texture
 * loaders make of them: the expected samples or pixels for good input, null and a logged error
 * naming the path for bad input. The fixture assembles file bytes by hand, so that a case can bend
 * a single header field. An FLogCapture is created just before each load whose messages matter.
 * Loads that might block or crash run under the watchdog, where the closure returns 0 or 1 and the
 * expectation outside judges that result.
 */
#include "EngineMinimal.h"
#include "TestWatchdog.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace
{
// Gives each test its own folder, because gtest builds a new fixture object per test. The static
// helpers only build or write bytes; PathOf ties a file name to the folder.
class FAssetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X characters in place, so this has to be a writable array and
        // not a pointer to a literal.
        char Template[] = "/tmp/EngineAssetTest.XXXXXX";
        ASSERT_NE(mkdtemp(Template), nullptr);
        Dir = Template;
    }
    // Runs after a failed assertion in the test body too, so pipes, folders and half-written files
    // go away with the folder.
    void TearDown() override { std::filesystem::remove_all(Dir); }

    FString PathOf(const char* Name) const { return FString((Dir / Name).string()); }

    // The bytes of a PCM WAV file of silence.
    static std::string WavBytes(const uint32 Channels, const uint32 Rate, const uint32 Frames,
                                const uint32 Bits = 16, const uint32 FormatTag = 1)
    {
        // One frame holds a sample for each channel: 2 channels of 16 bits give 4 bytes. The byte
        // rate and the data size below both build on it.
        const uint32 BlockAlign = Channels * Bits / 8;
        const uint32 DataBytes = Frames * BlockAlign;
        std::string Bytes;
        // Appends the low Count bytes of Value, least significant first, as RIFF stores numbers;
        // Put(16, 4) gives 10 00 00 00 in hex.
        auto Put = [&Bytes](const uint32 Value, const int32 Count)
        {
            for (int32 Byte = 0; Byte < Count; ++Byte)
            {
                Bytes.push_back(static_cast<char>((Value >> (8 * Byte)) & 0xFF));
            }
        };
        Bytes += "RIFF";
        // The RIFF size leaves out its own 8-byte tag and size field. The header is 44 bytes, so
        // 36 of them count, plus the samples: 200 data bytes give 236 in a file of 244.
        Put(36 + DataBytes, 4);
        Bytes += "WAVEfmt ";
        Put(16, 4);
        Put(FormatTag, 2);
        Put(Channels, 2);
        Put(Rate, 4);
        Put(Rate * BlockAlign, 4);
        Put(BlockAlign, 2);
        Put(Bits, 2);
        Bytes += "data";
        Put(DataBytes, 4);
        // Zero bytes are silence for 16-bit samples. The tests check sizes and formats, not the
        // sample values.
        Bytes.append(DataBytes, '\0');
        return Bytes;
    }

    static void WriteBytes(const FString& Path, const std::string& Bytes)
    {
        // The stream is a temporary that is destroyed at the end of the statement, which flushes
        // and closes the file before a loader opens it. Binary mode keeps the bytes as given.
        std::ofstream(Path.ToUTF8(), std::ios::binary)
            .write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
    }

    // PNG stores its numbers most significant byte first, the reverse of the WAV helper's order.
    static std::string BigEndian32(const uint32 Value)
    {
        std::string Bytes;
        for (int32 Shift = 24; Shift >= 0; Shift -= 8)
        {
            Bytes.push_back(static_cast<char>((Value >> Shift) & 0xFF));
        }
        return Bytes;
    }

    // One PNG chunk: its length, type, data and CRC.
    static std::string PngChunk(const std::string& Type, const std::string& Data)
    {
        // The CRC of a PNG chunk covers the type and the data but not the length, so the length is
        // put in front only when the result is joined.
        const std::string Checked = Type + Data;
        uint32 Crc = 0xFFFFFFFFu;
        for (const char Byte : Checked)
        {
            Crc ^= static_cast<uint8>(Byte);
            for (int32 Bit = 0; Bit < 8; ++Bit)
            {
                // A bitwise CRC-32 step. The term 0u - (Crc & 1u) is all ones when the low bit is
                // set and zero otherwise, so the polynomial is mixed in without a branch.
                Crc = (Crc >> 1) ^ (0xEDB88320u & (0u - (Crc & 1u)));
            }
        }
        return BigEndian32(static_cast<uint32>(Data.size())) + Checked + BigEndian32(Crc ^ 0xFFFFFFFFu);
    }

    // The signature and the header chunk of an 8-bit RGBA PNG, and nothing after them.
    static std::string PngHeader(const uint32 Width, const uint32 Height)
    {
        // The explicit lengths matter for the header's last five bytes: they contain NULs, at
        // which a plain literal would end. They are bit depth 8, colour type 6 (RGBA), then zero
        // for compression, filter and interlace.
        return std::string("\x89PNG\r\n\x1a\n", 8) +
               PngChunk("IHDR",
                        BigEndian32(Width) + BigEndian32(Height) + std::string("\x08\x06\x00\x00\x00", 5));
    }

    void WriteWav(const FString& Path, const int32 Channels, const int32 Rate, const int32 Frames) const
    {
        WriteBytes(Path, WavBytes(static_cast<uint32>(Channels), static_cast<uint32>(Rate),
                                  static_cast<uint32>(Frames)));
    }

    std::filesystem::path Dir;
};
} // namespace

TEST_F(FAssetTest, WavDurationFollowsFromTheSamples)
{
    const FString Path = PathOf("thrust.wav");
    // 33075 frames at 22050 per second last 1.5 seconds. In bytes that is 132300 / (2 channels * 2
    // bytes * 22050), the same 1.5.
    WriteWav(Path, 2, 22050, 33075);
    USoundWave* Sound = USoundWave::LoadFromFile(Path);
    ASSERT_NE(Sound, nullptr);
    EXPECT_FLOAT_EQ(Sound->GetDuration(), 1.5f);
    // Calls through the base class, whose own version returns 0, to show that the override is
    // reached.
    EXPECT_EQ(static_cast<USoundBase*>(Sound)->GetDuration(), Sound->GetDuration());
    EXPECT_EQ(Sound->GetNumChannels(), 2);
    EXPECT_EQ(Sound->GetSampleRate(), 22050);
    EXPECT_EQ(Sound->GetPCMData().Num(), 33075 * 4);
}

TEST_F(FAssetTest, MissingOrBrokenFilesLogTheirNameAndGiveNull)
{
    std::ofstream(PathOf("broken.wav").ToUTF8()) << "not a wave";
    std::ofstream(PathOf("broken.png").ToUTF8()) << "not an image";
    for (const char* Name : {"missing.wav", "broken.wav"})
    {
        // A fresh capture per name keeps one file's message from satisfying the check for the
        // next.
        FLogCapture Capture;
        EXPECT_EQ(USoundWave::LoadFromFile(PathOf(Name)), nullptr);
        EXPECT_TRUE(Capture.Contains(PathOf(Name), ELogVerbosity::Error)) << Name;
    }
    for (const char* Name : {"missing.png", "broken.png"})
    {
        FLogCapture Capture;
        EXPECT_EQ(UTexture2D::LoadFromFile(PathOf(Name)), nullptr);
        EXPECT_TRUE(Capture.Contains(PathOf(Name), ELogVerbosity::Error)) << Name;
    }
}

TEST_F(FAssetTest, PipesAndFoldersAreRefusedAtOnceAndNamed)
{
    for (const char* const Name : {"pipe.wav", "pipe.png"})
    {
        // Opening a pipe for reading normally waits for a writer, and none ever comes here. A
        // loader that opened the path before checking its type would hang, hence the watchdog
        // below.
        ASSERT_EQ(mkfifo(PathOf(Name).ToUTF8().c_str(), 0600), 0);
    }
    std::filesystem::create_directory(Dir / "folder.wav");
    std::filesystem::create_directory(Dir / "folder.png");
    for (const char* const Name : {"pipe.wav", "folder.wav", "pipe.png", "folder.png"})
    {
        const FString Path = PathOf(Name);
        const bool bSound = Path.EndsWith(TEXT(".wav"));
        const int Result =
            FTestWatchdog::Run(10,
                               [&Path, bSound]
                               {
                                   FLogCapture Capture;
                                   // The cast gives both arms of the conditional a common type,
                                   // since the two loaders return pointers to sibling classes.
                                   UObject* const Asset =
                                       bSound ? static_cast<UObject*>(USoundWave::LoadFromFile(Path))
                                              : UTexture2D::LoadFromFile(Path);
                                   return Asset == nullptr && Capture.Contains(Path, ELogVerbosity::Error) &&
                                                  Capture.Contains(TEXT("not a regular file"))
                                              ? 0
                                              : 1;
                               });
        EXPECT_EQ(Result, 0) << Name << " (-1: blocked or crashed)";
    }
}

TEST_F(FAssetTest, PngLoadsAsRgbaRowsTopDown)
{
    SDL_Surface* Surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(Surface, nullptr);
    // Four pixels: opaque red, half-transparent green, opaque blue, and a fully transparent one
    // that still has a colour. They differ, so swapped channels, rows or columns would show up.
    const uint8 Source[16] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 10, 20, 30, 0};
    for (int32 Row = 0; Row < 2; ++Row)
    {
        // Copies row by row because the surface's pitch may be larger than the 8 bytes of pixels
        // in a row.
        std::memcpy(static_cast<uint8*>(Surface->pixels) + Row * Surface->pitch, Source + Row * 8, 8);
    }
    const FString Path = PathOf("sheet.png");
    ASSERT_EQ(IMG_SavePNG(Surface, Path.ToUTF8().c_str()), 0);
    SDL_FreeSurface(Surface);

    UTexture2D* Texture = UTexture2D::LoadFromFile(Path);
    ASSERT_NE(Texture, nullptr);
    EXPECT_EQ(Texture->GetSizeX(), 2);
    EXPECT_EQ(Texture->GetSizeY(), 2);
    ASSERT_EQ(Texture->GetPixels().Num(), 16);
    // Stops after three pixels. The colour under the transparent fourth pixel is left open, and
    // its alpha is checked separately.
    for (int32 Byte = 0; Byte < 12; ++Byte)
    {
        EXPECT_EQ(Texture->GetPixels()[Byte], Source[Byte]) << Byte;
    }
    EXPECT_EQ(Texture->GetPixels()[15], 0) << "transparent pixel keeps its alpha";
    const uint32 Counter = Texture->GetChangeCounter();
    Texture->SetPixels(1, 1, TArray<uint8>{1, 2, 3, 4});
    EXPECT_NE(Texture->GetChangeCounter(), Counter);
}

TEST_F(FAssetTest, PngWhoseHeaderClaimsASideTooLongIsRefusedBeforeDecoding)
{
    // A PNG that stops after its header: only the sizes the header claims are read.
    const struct
    {
        // The sizes probe different limits. 23171 * 23171 * 4 is 2,147,580,964 bytes, just past
        // the signed 32-bit range, while 16384 squared needs exactly 1 GiB and so fits. 8193 by 1
        // is tiny in total but one pixel over the side limit, and 0xFFFFFFFF would turn into -1 if
        // read as signed.
        const char* Name;
        uint32 Width;
        uint32 Height;
    } Cases[] = {{"a-million-square", 1000000, 1000000},
                 {"just-over-2gb", 23171, 23171},
                 {"a-gigabyte-of-blank-rows", 16384, 16384},
                 {"one-side-too-long", 8193, 1},
                 {"largest-header-sizes", 0xFFFFFFFFu, 0xFFFFFFFFu}};
    for (const auto& Case : Cases)
    {
        const FString Path = PathOf((std::string(Case.Name) + ".png").c_str());
        WriteBytes(Path, PngHeader(Case.Width, Case.Height));
        const int Result =
            FTestWatchdog::Run(30,
                               [&Path]
                               {
                                   FLogCapture Capture;
                                   return UTexture2D::LoadFromFile(Path) == nullptr &&
                                                  Capture.Contains(Path, ELogVerbosity::Error) &&
                                                  Capture.Contains(TEXT("too large"))
                                              ? 0
                                              : 1;
                               });
        EXPECT_EQ(Result, 0) << Case.Name << " (-1: crashed)";
    }
}

TEST_F(FAssetTest, PngCutShortIsRefusedNamedWithoutHanging)
{
    SDL_Surface* Surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(Surface, nullptr);
    const FString SavedPath = PathOf("whole.png");
    ASSERT_EQ(IMG_SavePNG(Surface, SavedPath.ToUTF8().c_str()), 0);
    SDL_FreeSurface(Surface);
    std::ifstream Saved(SavedPath.ToUTF8(), std::ios::binary);
    const std::string Whole((std::istreambuf_iterator<char>(Saved)), {});
    // Confirms the layout that the cuts below rely on: the file ends with a 12-byte IEND chunk of
    // length, type and CRC without data. Type and CRC are thus the last 8 bytes.
    ASSERT_EQ(Whole.substr(Whole.size() - 8, 4), "IEND");

    const struct
    {
        // The first case announces 6 data bytes and supplies 3. Removing 12 bytes drops IEND
        // entirely, and removing 1 leaves its CRC incomplete. Bytes after a complete IEND must not
        // prevent loading.
        const char* Name;
        std::string Bytes;
        bool bLoads;
    } Cases[] = {
        // The decoder rereads the stale header of the cut chunk for ever.
        {"inside-an-ancillary-chunk", PngHeader(2, 2) + BigEndian32(6) + "bKGD" + std::string(3, '\0'),
         false},
        {"before-iend", Whole.substr(0, Whole.size() - 12), false},
        {"inside-iend", Whole.substr(0, Whole.size() - 1), false},
        {"bytes-after-iend", Whole + "trailing", true},
    };
    for (const auto& Case : Cases)
    {
        const FString Path = PathOf((std::string(Case.Name) + ".png").c_str());
        WriteBytes(Path, Case.Bytes);
        const bool bLoads = Case.bLoads;
        const int Result =
            FTestWatchdog::Run(10,
                               [&Path, bLoads]
                               {
                                   FLogCapture Capture;
                                   UTexture2D* const Texture = UTexture2D::LoadFromFile(Path);
                                   // For the file that should load, only the texture counts; log
                                   // messages are not examined.
                                   if (bLoads)
                                   {
                                       return Texture != nullptr ? 0 : 1;
                                   }
                                   return Texture == nullptr &&
                                                  Capture.Contains(Path, ELogVerbosity::Error) &&
                                                  Capture.Contains(TEXT("cut short"))
                                              ? 0
                                              : 1;
                               });
        EXPECT_EQ(Result, 0) << Case.Name << " (-1: hung or crashed)";
    }
}

TEST_F(FAssetTest, WavWhoseSizesOrFormatTheMixerCannotTrustIsRefusedWithItsPath)
{
    // Overwrites Count little-endian bytes at Offset: 4 RIFF size, 20 format tag, 22 channels, 24 rate,
    // 28 byte rate, 32 block size, 34 bits, 40 data size.
    const auto Patched = [](std::string Bytes, const size_t Offset, const uint32 Value, const int32 Count)
    {
        for (int32 Byte = 0; Byte < Count; ++Byte)
        {
            Bytes[Offset + Byte] = static_cast<char>((Value >> (8 * Byte)) & 0xFF);
        }
        return Bytes;
    };
    // Mono 16-bit, so 2 bytes per frame: 200 data bytes, a file of 244 bytes, a block size of 2
    // and a byte rate of 44100. The patched values below are wrong relative to these.
    const std::string Good = WavBytes(1, 22050, 100);
    const struct
    {
        // Each case should fail for its own reason, so other fields are kept consistent where
        // needed. The half-frame file really has 201 data bytes and a matching RIFF size, leaving
        // 100.5 frames as the fault. The largest RIFF size plus 8 is 4294967303, which needs more
        // than 32 bits to be reported correctly. Adding 1 to the tag's number turns "WAVE" into
        // "XAVE".
        const char* Name;
        std::string Bytes;
        const char* Reason;
    } Cases[] = {
        {"sixty-bytes", Good.substr(0, 60), "claims"},
        {"claims-2gb", Patched(Patched(Good, 40, 0x7FFFFFF0u, 4), 4, 0x7FFFFFF0u + 36, 4), "claims"},
        {"riff-too-small", Patched(Good, 4, 36 + 100, 4), "claims"},
        {"riff-size-largest", Patched(Good, 4, 0xFFFFFFFFu, 4), "claims 4294967303 bytes"},
        {"data-past-end", Patched(Good, 40, 202, 4), "claims"},
        {"empty-data", WavBytes(1, 22050, 0), "empty"},
        {"half-frame", Patched(Patched(Good + std::string(1, '\0'), 40, 201, 4), 4, 36 + 201, 4), "whole"},
        {"seven-channels-1hz", WavBytes(7, 1, 10), "not 8- or 16-bit PCM"},
        {"float-samples", WavBytes(1, 22050, 10, 32, 3), "not 8- or 16-bit PCM"},
        {"24-bit", WavBytes(2, 44100, 10, 24), "not 8- or 16-bit PCM"},
        {"rate-too-high", WavBytes(2, 1000000, 10), "not 8- or 16-bit PCM"},
        {"wrong-block-size", Patched(Good, 32, 4, 2), "block size"},
        {"wrong-byte-rate", Patched(Good, 28, 1, 4), "byte rate"},
        {"no-wave-tag", Patched(Good, 8, 0x45564157u + 1, 4), "not a RIFF WAVE"},
        {"empty-file", std::string(), "not a RIFF WAVE"},
    };
    for (const auto& Case : Cases)
    {
        const FString Path = PathOf((std::string(Case.Name) + ".wav").c_str());
        WriteBytes(Path, Case.Bytes);
        FLogCapture Capture;
        EXPECT_EQ(USoundWave::LoadFromFile(Path), nullptr) << Case.Name;
        // The path and the reason are looked for separately, so they need not stand next to each
        // other in the message.
        EXPECT_TRUE(Capture.Contains(Path, ELogVerbosity::Error)) << Case.Name;
        EXPECT_TRUE(Capture.Contains(FString(Case.Reason), ELogVerbosity::Error)) << Case.Name;
    }
}

TEST_F(FAssetTest, WavOfEveryPlayableFormatLoadsPastExtraChunks)
{
    // 8-bit mono, 16-bit stereo at both ends of the rate range, and a file with an odd-sized chunk before
    // its data (padded to an even size, as RIFF wants).
    const struct
    {
        uint32 Channels;
        uint32 Rate;
        uint32 Bits;
    } Cases[] = {{1, 8000, 8}, {2, 192000, 16}, {1, 44100, 16}};
    for (const auto& Case : Cases)
    {
        const FString Path = PathOf("ok.wav");
        WriteBytes(Path, WavBytes(Case.Channels, Case.Rate, 10, Case.Bits));
        const USoundWave* const Sound = USoundWave::LoadFromFile(Path);
        ASSERT_NE(Sound, nullptr) << Case.Rate;
        EXPECT_EQ(Sound->GetBitsPerSample(), static_cast<int32>(Case.Bits));
        // The product is formed before the division by 8. The cases give 10, 40 and 20 bytes.
        EXPECT_EQ(Sound->GetPCMData().Num(), static_cast<int32>(10 * Case.Channels * Case.Bits / 8));
    }

    std::string WithList = WavBytes(1, 22050, 4);
    // The chunk states a size of 3, without the padding byte that follows "abc", so it takes 12
    // bytes in all. A reader that ignored the padding would look for the data chunk one byte too
    // early.
    const std::string List =
        std::string("LIST") + std::string("\x03\0\0\0", 4) + "abc" + std::string(1, '\0');
    // Offset 36 is where the data chunk's tag begins, just after the format chunk.
    WithList.insert(36, List);
    // The new RIFF size is 36 + 8 data bytes + 12 = 56. It fits in the lowest byte, and the upper
    // three are already zero.
    WithList[4] = static_cast<char>(36 + 8 + List.size());
    const FString Path = PathOf("list.wav");
    WriteBytes(Path, WithList);
    const USoundWave* const Sound = USoundWave::LoadFromFile(Path);
    ASSERT_NE(Sound, nullptr);
    EXPECT_EQ(Sound->GetPCMData().Num(), 8);
}
