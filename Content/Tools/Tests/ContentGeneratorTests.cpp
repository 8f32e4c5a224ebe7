/*
 * Checks the manifest, the generator and the files it has made. The manifest test compares the
 * tables with the build's file list, and the generator tests run GenerateContent into scratch
 * folders of their own. The sheet and sound tests generate nothing: they read the folder named by
 * an environment variable, so it must be filled before they run. Small decoders turn those files
 * into pixels and samples, which are measured against the manifest's entries and fixed limits.
 */
#include "ContentGenerator.h"
#include "ContentManifest.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

using namespace VoidmereContent;

namespace
{

// Without the variable the path is empty, and the file names are then looked up in the working
// directory.
std::filesystem::path BuildContentFolder()
{
    const char* const Folder = std::getenv("VOIDMERE_CONTENT_DIR");
    return Folder != nullptr ? std::filesystem::path(Folder) : std::filesystem::path();
}

// A file that cannot be opened reads as no bytes at all, not as an error, so callers have to check
// for emptiness or let DecodeWav reject it.
std::vector<uint8_t> ReadBytes(const std::filesystem::path& Path)
{
    std::ifstream Stream(Path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(Stream), std::istreambuf_iterator<char>());
}

// A decoded sheet: cairo's premultiplied ARGB words, of which only the alpha and the colour's presence
// matter.
class FDecodedSheet
{
public:
    // cairo returns a surface in an error state, not null, when the PNG cannot be read. Check
    // IsValid before asking for pixels; the destructor can release either kind.
    explicit FDecodedSheet(const std::filesystem::path& Path)
        : Surface(cairo_image_surface_create_from_png(Path.c_str()))
    {
    }
    ~FDecodedSheet() { cairo_surface_destroy(Surface); }
    FDecodedSheet(const FDecodedSheet&) = delete;
    FDecodedSheet& operator=(const FDecodedSheet&) = delete;

    bool IsValid() const { return cairo_surface_status(Surface) == CAIRO_STATUS_SUCCESS; }
    int Width() const { return cairo_image_surface_get_width(Surface); }
    int Height() const { return cairo_image_surface_get_height(Surface); }

    // Rows are found in bytes, since the stride may be larger than four times the width, and only
    // then read as 32-bit words. Coordinates are not checked, so callers must stay inside the
    // sheet.
    uint32_t Pixel(const int X, const int Y) const
    {
        const unsigned char* const Row =
            cairo_image_surface_get_data(Surface) + Y * cairo_image_surface_get_stride(Surface);
        return reinterpret_cast<const uint32_t*>(Row)[X];
    }
    int Alpha(const int X, const int Y) const { return static_cast<int>(Pixel(X, Y) >> 24); }

    // Pixels of the rectangle at least half opaque.
    int CountSolid(const int Left, const int Top, const int Width, const int Height) const
    {
        int Count = 0;
        for (int Y = Top; Y < Top + Height; ++Y)
        {
            for (int X = Left; X < Left + Width; ++X)
            {
                Count += Alpha(X, Y) >= 128 ? 1 : 0;
            }
        }
        return Count;
    }

    bool SameRegion(const int LeftA, const int TopA, const int LeftB, const int TopB, const int Width,
                    const int Height) const
    {
        for (int Y = 0; Y < Height; ++Y)
        {
            for (int X = 0; X < Width; ++X)
            {
                if (Pixel(LeftA + X, TopA + Y) != Pixel(LeftB + X, TopB + Y))
                {
                    return false;
                }
            }
        }
        return true;
    }

private:
    cairo_surface_t* Surface;
};

// A WAV as the game's loader reads it, checked field by field.
struct FDecodedSound
{
    bool bValid = false;
    std::string Problem;
    int32_t SampleRate = 0;
    std::vector<double> Samples;

    // A sound that failed to decode has no samples and a rate of 0, which gives NaN here; ordering
    // comparisons with it are false, so a length check fails.
    double Seconds() const { return static_cast<double>(Samples.size()) / SampleRate; }

    // The root of the mean square over Count samples from First: 0.3 and -0.4 give sqrt(0.25 / 2),
    // about 0.35. The range must lie inside Samples and Count must not be 0.
    double Rms(const size_t First, const size_t Count) const
    {
        double Sum = 0.0;
        for (size_t Index = First; Index < First + Count; ++Index)
        {
            Sum += Samples[Index] * Samples[Index];
        }
        return std::sqrt(Sum / static_cast<double>(Count));
    }
};

// Starts at the highest byte and shifts it up as lower ones join: 44 AC 00 00 gives 0xAC44, which
// is 44100. Offset + Count must not pass the end of Bytes.
uint32_t ReadLittleEndian(const std::vector<uint8_t>& Bytes, const size_t Offset, const int Count)
{
    uint32_t Value = 0;
    for (int Byte = Count - 1; Byte >= 0; --Byte)
    {
        Value = (Value << 8) | Bytes[Offset + static_cast<size_t>(Byte)];
    }
    return Value;
}

// Expects the one layout EncodeWav writes, with the data tag at byte 36, so a file with further
// chunks before the data is refused. The first failed check fills Problem and returns with bValid
// still false.
FDecodedSound DecodeWav(const std::vector<uint8_t>& Bytes)
{
    FDecodedSound Sound;
    const auto Tag = [&](const size_t Offset, const char* Expected)
    {
        // The length is tested first, so an empty file or one too short for the tag fails here
        // without being read.
        return Bytes.size() >= Offset + 4 &&
               std::string(Bytes.begin() + Offset, Bytes.begin() + Offset + 4) == Expected;
    };
    if (!Tag(0, "RIFF") || !Tag(8, "WAVE") || !Tag(12, "fmt ") || !Tag(36, "data"))
    {
        Sound.Problem = "not a plain RIFF WAVE file";
        return Sound;
    }
    if (ReadLittleEndian(Bytes, 20, 2) != 1 || ReadLittleEndian(Bytes, 22, 2) != 1 ||
        ReadLittleEndian(Bytes, 34, 2) != 16)
    {
        Sound.Problem = "not 16-bit PCM mono";
        return Sound;
    }
    const uint32_t DataBytes = ReadLittleEndian(Bytes, 40, 4);
    // Both sizes must agree with the real length: a 50-byte file states 42 at byte 4 and 6 at byte
    // 40.
    if (ReadLittleEndian(Bytes, 4, 4) != Bytes.size() - 8 || DataBytes != Bytes.size() - 44)
    {
        Sound.Problem = "chunk sizes do not match the file";
        return Sound;
    }
    Sound.SampleRate = static_cast<int32_t>(ReadLittleEndian(Bytes, 24, 4));
    for (size_t Offset = 44; Offset + 1 < Bytes.size(); Offset += 2)
    {
        // The cast to int16_t brings back the sign before scaling to the range from -1.0 to just
        // under 1.0: 0x8000 becomes -32768 and then -1.0.
        Sound.Samples.push_back(static_cast<int16_t>(ReadLittleEndian(Bytes, Offset, 2)) / 32768.0);
    }
    Sound.bValid = true;
    return Sound;
}

// A folder path that is unique to the process and the name, cleared of leftovers at the start and
// removed at the end. The folder itself is not created: a test that needs it there makes it, and
// otherwise GenerateContent has to.
class FScratchFolder
{
public:
    explicit FScratchFolder(const std::string& Name)
        : Path(std::filesystem::temp_directory_path() /
               ("VoidmereContent-" + Name + "-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(Path);
    }
    ~FScratchFolder() { std::filesystem::remove_all(Path); }
    FScratchFolder(const FScratchFolder&) = delete;
    FScratchFolder& operator=(const FScratchFolder&) = delete;

    const std::filesystem::path Path;
};

std::set<std::string> ManifestFileNames()
{
    std::set<std::string> Names;
    for (const FSheetSpec& Spec : Sheets)
    {
        Names.emplace(Spec.FileName);
    }
    for (const FSoundSpec& Spec : Sounds)
    {
        Names.emplace(Spec.FileName);
    }
    return Names;
}

// cairo keeps caches for the life of the process; dropping them at the end keeps leak checks quiet.
class FCairoEnvironment : public testing::Environment
{
public:
    // Runs after the last test, when the sheets the tests held as locals are gone; cairo must not
    // have objects in use at this call.
    void TearDown() override { cairo_debug_reset_static_data(); }
};

const testing::Environment* const CairoEnvironment = testing::AddGlobalTestEnvironment(new FCairoEnvironment);

} // namespace

// GetSheet and GetSound index the tables by enum value, so an entry out of order would hand back
// another file's layout.
TEST(ContentManifest, EntriesSitAtTheirOwnIndexAndTheBuildKnowsEveryFile)
{
    for (size_t Index = 0; Index < Sheets.size(); ++Index)
    {
        EXPECT_EQ(static_cast<size_t>(Sheets[Index].Sheet), Index) << Sheets[Index].FileName;
    }
    for (size_t Index = 0; Index < Sounds.size(); ++Index)
    {
        EXPECT_EQ(static_cast<size_t>(Sounds[Index].Sound), Index) << Sounds[Index].FileName;
    }
    // The build lists the generated files so that a deleted one is made again; the list must name each file
    // once.
    std::set<std::string> BuildFiles;
    std::stringstream List(VOIDMERE_BUILD_CONTENT_FILES);
    for (std::string Name; std::getline(List, Name, ',');)
    {
        EXPECT_TRUE(BuildFiles.insert(Name).second) << Name << " is listed twice";
    }
    EXPECT_EQ(BuildFiles, ManifestFileNames());
    EXPECT_EQ(ManifestFileNames().size(), Sheets.size() + Sounds.size()) << "two entries share a file name";
}

TEST(ContentGenerator, TwoRunsWriteTheSameBytes)
{
    const FScratchFolder First("first");
    const FScratchFolder Second("second");
    std::string Error;
    ASSERT_TRUE(GenerateContent(First.Path.string(), Error)) << Error;
    ASSERT_TRUE(GenerateContent(Second.Path.string(), Error)) << Error;
    for (const std::string& Name : ManifestFileNames())
    {
        const std::vector<uint8_t> Bytes = ReadBytes(First.Path / Name);
        // Two missing files would compare equal below, so emptiness is checked first.
        EXPECT_FALSE(Bytes.empty()) << Name;
        EXPECT_EQ(Bytes, ReadBytes(Second.Path / Name)) << Name << " differs between two runs";
    }
    // Nothing beyond the manifest: the folder holds exactly the listed files.
    size_t Written = 0;
    // Once every listed name has proved non-empty, an equal count leaves no room for an extra
    // file.
    for ([[maybe_unused]] const auto& Entry : std::filesystem::directory_iterator(First.Path))
    {
        ++Written;
    }
    EXPECT_EQ(Written, ManifestFileNames().size());
}

TEST(ContentGenerator, AnUnwritableFolderIsAnErrorThatNamesIt)
{
    const FScratchFolder Scratch("blocked");
    std::filesystem::create_directories(Scratch.Path);
    // A regular file stands where a parent folder would have to be, so creating the folder fails
    // even for a user whom permissions would not stop.
    const std::filesystem::path Blocker = Scratch.Path / "file";
    std::ofstream(Blocker) << "in the way";
    std::string Error;
    EXPECT_FALSE(GenerateContent((Blocker / "Content").string(), Error));
    EXPECT_NE(Error.find((Blocker / "Content").string()), std::string::npos) << Error;
}

// The sizes the game shows each sprite at; the sheets are drawn for exactly these cel sizes.
TEST(ContentSheets, DecodeAtTheirSizesWithTheCelSizesTheGameShows)
{
    struct FExpectedCel
    {
        ESheet Sheet;
        int Width;
        int Height;
    };
    const FExpectedCel Expected[] = {
        {ESheet::PlayerShip, 32, 32},
        {ESheet::Scavenger, 32, 32},
        {ESheet::Miniboss1, 32, 32},
        {ESheet::Miniboss2, 32, 32},
        {ESheet::DoubleGunsPowerup, 32, 32},
        {ESheet::ShieldPowerup, 32, 32},
        {ESheet::InvincibilityPowerup, 32, 32},
    };
    for (const FExpectedCel& Cel : Expected)
    {
        EXPECT_EQ(GetSheet(Cel.Sheet).CelWidth(), Cel.Width) << GetSheet(Cel.Sheet).FileName;
        EXPECT_EQ(GetSheet(Cel.Sheet).CelHeight(), Cel.Height) << GetSheet(Cel.Sheet).FileName;
    }
    // Rocks are shown at half the sheet when made and at the cel size after a split: the same only on 2 x 2.
    for (const ESheet Rock : {ESheet::LargeRock, ESheet::MediumRock, ESheet::SmallRock})
    {
        EXPECT_EQ(GetSheet(Rock).CelsAcross, 2);
        EXPECT_EQ(GetSheet(Rock).CelsDown, 2);
        EXPECT_EQ(GetSheet(Rock).NumCels, 4) << "four different shapes";
    }
    EXPECT_GT(GetSheet(ESheet::LargeRock).CelWidth(), GetSheet(ESheet::MediumRock).CelWidth());
    EXPECT_GT(GetSheet(ESheet::MediumRock).CelWidth(), GetSheet(ESheet::SmallRock).CelWidth());
    EXPECT_GE(GetSheet(ESheet::PlayerShip).NumCels, 2) << "cel 0 idle, cel 1 thrust";
    EXPECT_GE(GetSheet(ESheet::Defenses).NumCels, 2) << "cel 0 shield, cel 1 invincibility";

    for (const FSheetSpec& Spec : Sheets)
    {
        SCOPED_TRACE(std::string(Spec.FileName));
        const FDecodedSheet Sheet(BuildContentFolder() / Spec.FileName);
        ASSERT_TRUE(Sheet.IsValid()) << "cannot decode " << (BuildContentFolder() / Spec.FileName);
        EXPECT_EQ(Sheet.Width(), Spec.Width);
        EXPECT_EQ(Sheet.Height(), Spec.Height);
        EXPECT_EQ(Spec.Width % Spec.CelsAcross, 0);
        EXPECT_EQ(Spec.Height % Spec.CelsDown, 0);
        EXPECT_GE(Spec.NumCels, 1);
        EXPECT_LE(Spec.NumCels, Spec.CelsAcross * Spec.CelsDown);
        EXPECT_GT(Spec.FrameRate, 0.0f);
        if (Spec.Sheet == ESheet::TitleSheet)
        {
            continue;
        }
        const int CelWidth = Spec.CelWidth();
        const int CelHeight = Spec.CelHeight();
        for (int Cel = 0; Cel < Spec.NumCels; ++Cel)
        {
            // With 4 cels across and 32-pixel cels, cel 5 is column 1 of row 1, so Left and Top
            // are both 32.
            const int Left = CelWidth * (Cel % Spec.CelsAcross);
            const int Top = CelHeight * (Cel / Spec.CelsAcross);
            // The bar is a fortieth of the cel, rounded down: a 32 x 32 cel needs more than 25
            // solid pixels.
            EXPECT_GT(Sheet.CountSolid(Left, Top, CelWidth, CelHeight), CelWidth * CelHeight / 40)
                << "cel " << Cel << " is (nearly) empty";
            for (int Other = 0; Other < Cel; ++Other)
            {
                EXPECT_FALSE(Sheet.SameRegion(Left, Top, CelWidth * (Other % Spec.CelsAcross),
                                              CelHeight * (Other / Spec.CelsAcross), CelWidth, CelHeight))
                    << "cels " << Other << " and " << Cel << " are the same picture";
            }
        }
    }
}

TEST(ContentSheets, TitleCutoutsHoldTheLettersAndNothingLiesOutsideThem)
{
    const FSheetSpec& Spec = GetSheet(ESheet::TitleSheet);
    const FDecodedSheet Sheet(BuildContentFolder() / Spec.FileName);
    ASSERT_TRUE(Sheet.IsValid());
    for (size_t Index = 0; Index < TitleCutouts.size(); ++Index)
    {
        const FTitleCutout& Cutout = TitleCutouts[Index];
        // Asserted before counting, since CountSolid reads pixels without checking the sheet's
        // edges.
        ASSERT_LE(Cutout.X + Cutout.Width, Sheet.Width()) << "cut-out " << Index;
        ASSERT_LE(Cutout.Y + Cutout.Height, Sheet.Height()) << "cut-out " << Index;
        EXPECT_GT(Sheet.CountSolid(Cutout.X, Cutout.Y, Cutout.Width, Cutout.Height),
                  Cutout.Width * Cutout.Height / 20)
            << "cut-out " << Index << " (" << Cutout.Letter << ") is empty";
    }
    // Every pixel outside the cut-outs is clear, so no letter is cut short and no glow shows beside another.
    int Stray = 0;
    for (int Y = 0; Y < Sheet.Height(); ++Y)
    {
        for (int X = 0; X < Sheet.Width(); ++X)
        {
            // Right and bottom edges are exclusive, matching the pixels the clip in PaintLetter
            // lets through: a cut-out at X 0 with width 87 covers columns 0 to 86.
            const bool bInside =
                std::any_of(TitleCutouts.begin(), TitleCutouts.end(),
                            [X, Y](const FTitleCutout& C)
                            { return X >= C.X && X < C.X + C.Width && Y >= C.Y && Y < C.Y + C.Height; });
            // Any alpha above 0 counts, unlike the half-opaque bar of CountSolid, so even a faint
            // halo is caught. A sum gives one failure for the sheet instead of one per pixel.
            Stray += !bInside && Sheet.Alpha(X, Y) != 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(Stray, 0);
    // The two pairs that share a cut-out (L L of the first line, S ... S of the second) name the same letter.
    EXPECT_EQ(TitleCutouts[3].Letter, TitleCutouts[4].Letter);
    EXPECT_EQ(TitleCutouts[7].Letter, TitleCutouts[12].Letter);
}

TEST(ContentSounds, EveryWavIsPcmOfAPlausibleLengthAndAudible)
{
    for (const FSoundSpec& Spec : Sounds)
    {
        SCOPED_TRACE(std::string(Spec.FileName));
        const FDecodedSound Sound = DecodeWav(ReadBytes(BuildContentFolder() / Spec.FileName));
        ASSERT_TRUE(Sound.bValid) << Sound.Problem;
        EXPECT_EQ(Sound.SampleRate, SoundSampleRate);
        EXPECT_GE(Sound.Seconds(), 0.05);
        EXPECT_LE(Sound.Seconds(), 3.0);
        const double Rms = Sound.Rms(0, Sound.Samples.size());
        EXPECT_GT(Rms, 0.03) << "nearly silent";
        double Peak = 0.0;
        for (const double Sample : Sound.Samples)
        {
            Peak = std::max(Peak, std::fabs(Sample));
        }
        // Full scale is 1.0, so a peak of 0.99 or more, 32441 and up in sample values, counts as
        // clipping.
        EXPECT_LT(Peak, 0.99) << "clips";

        // A hundredth of a second, 441 samples at 44100.
        const size_t Edge = static_cast<size_t>(Sound.SampleRate / 100);
        if (!Spec.bLoops)
        {
            // A one-shot dies away to nothing, so its end does not click.
            EXPECT_LT(std::fabs(Sound.Samples.back()), 0.01);
            continue;
        }
        // A loop joins end to start: the step across the join is no larger than the steps inside the pass,
        // and neither end is faded, which would leave a dip at every repeat.
        double LargestStep = 0.0;
        for (size_t Index = 1; Index < Sound.Samples.size(); ++Index)
        {
            LargestStep = std::max(LargestStep, std::fabs(Sound.Samples[Index] - Sound.Samples[Index - 1]));
        }
        // A pass of 0.1, 0.3, 0.2 has a largest step of 0.2 and a join of 0.1, so it passes.
        EXPECT_LE(std::fabs(Sound.Samples.front() - Sound.Samples.back()), LargestStep);
        EXPECT_GT(Sound.Rms(0, Edge), Rms * 0.3);
        EXPECT_GT(Sound.Rms(Sound.Samples.size() - Edge, Edge), Rms * 0.3);
    }
}

// Compares lengths, not loudness. The files are not checked for validity here, because an
// unreadable one has a NaN length and fails the comparisons it is in.
TEST(ContentSounds, ExplosionsRunFromLargeToSmall)
{
    const auto Seconds = [](const ESound Sound)
    { return DecodeWav(ReadBytes(BuildContentFolder() / GetSound(Sound).FileName)).Seconds(); };
    EXPECT_GT(Seconds(ESound::ExplosionLarge), Seconds(ESound::ExplosionMedium));
    EXPECT_GT(Seconds(ESound::ExplosionMedium), Seconds(ESound::ExplosionSmall));
}
