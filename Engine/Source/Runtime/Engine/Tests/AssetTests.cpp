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
class FAssetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        char Template[] = "/tmp/VoidmereEngineTest.XXXXXX";
        ASSERT_NE(mkdtemp(Template), nullptr);
        Dir = Template;
    }
    void TearDown() override { std::filesystem::remove_all(Dir); }

    FString PathOf(const char* Name) const { return FString((Dir / Name).string()); }

    // A PCM WAV file: 16-bit samples of silence.
    void WriteWav(const FString& Path, const int32 Channels, const int32 Rate, const int32 Frames) const
    {
        const uint32 DataBytes = static_cast<uint32>(Frames * Channels * 2);
        std::ofstream File(Path.ToUTF8(), std::ios::binary);
        auto U32 = [&File](const uint32 V) { File.write(reinterpret_cast<const char*>(&V), 4); };
        auto U16 = [&File](const uint16 V) { File.write(reinterpret_cast<const char*>(&V), 2); };
        File.write("RIFF", 4);
        U32(36 + DataBytes);
        File.write("WAVEfmt ", 8);
        U32(16);
        U16(1);
        U16(static_cast<uint16>(Channels));
        U32(static_cast<uint32>(Rate));
        U32(static_cast<uint32>(Rate * Channels * 2));
        U16(static_cast<uint16>(Channels * 2));
        U16(16);
        File.write("data", 4);
        U32(DataBytes);
        const std::string Silence(DataBytes, '\0');
        File.write(Silence.data(), static_cast<std::streamsize>(Silence.size()));
    }

    std::filesystem::path Dir;
};
} // namespace

TEST_F(FAssetTest, WavDurationFollowsFromTheSamples)
{
    const FString Path = PathOf("thrust.wav");
    WriteWav(Path, 2, 22050, 33075);
    USoundWave* Sound = USoundWave::LoadFromFile(Path);
    ASSERT_NE(Sound, nullptr);
    EXPECT_FLOAT_EQ(Sound->GetDuration(), 1.5f);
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
    const uint8 Source[16] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 255, 10, 20, 30, 0};
    for (int32 Row = 0; Row < 2; ++Row)
    {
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
    for (int32 Byte = 0; Byte < 12; ++Byte)
    {
        EXPECT_EQ(Texture->GetPixels()[Byte], Source[Byte]) << Byte;
    }
    EXPECT_EQ(Texture->GetPixels()[15], 0) << "transparent pixel keeps its alpha";
    const uint32 Counter = Texture->GetChangeCounter();
    Texture->SetPixels(1, 1, TArray<uint8>{1, 2, 3, 4});
    EXPECT_NE(Texture->GetChangeCounter(), Counter);
}
