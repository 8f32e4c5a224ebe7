/*
 * Checks the built design widget against the content manifest: every row of the two case tables
 * pairs a widget property name with a manifest entry, and the tests compare file name, size,
 * layout or duration from both sides. Brushes, the font, the explosion list and the tuning values
 * are read from the view directly. MakeView builds the view under test, so whatever influences
 * loading, such as another content directory or a log capture, has to be in place before that
 * call. The last two tests point the content directory at an unusable place and expect a full list
 * of missing files while the game still reaches its intro.
 */
#include "DesignTest.h"

#include "ContentManifest.h"
#include "LogMacros.h"
#include "SoundWave.h"
#include "Texture2D.h"
#include "VantirSpriteWidgetAtlas.h"

#include <fstream>
#include <unistd.h>

using namespace VoidmereContent;

namespace
{

// The size each sprite is shown at, which its sheet's cels are drawn for.
struct FAtlasCase
{
    // Looked up by text at run time, so renaming the widget's property needs the same change here;
    // the compiler can't notice a mismatch.
    const TCHAR* Property;
    ESheet Sheet;
    double CelWidth;
    double CelHeight;
};

// The TorpedoBrush and TitleSheet sheets have no row because the view holds them as plain brushes,
// which BrushesAndFontAreSet checks. The two enemy ships are twice as wide as high, so swapping
// width and height would fail on them although it goes unnoticed on the square cels.
const FAtlasCase AtlasCases[] = {
    {TEXT("PlayerShipAtlas"), ESheet::PlayerShip, 32, 32},
    {TEXT("LargeRockAtlas"), ESheet::LargeRock, 128, 128},
    {TEXT("MediumRockAtlas"), ESheet::MediumRock, 64, 64},
    {TEXT("SmallRockAtlas"), ESheet::SmallRock, 32, 32},
    {TEXT("DefensesAtlas"), ESheet::Defenses, 48, 48},
    {TEXT("TorpedoAtlas"), ESheet::Torpedo, 12, 12},
    {TEXT("BigEnemyAtlas"), ESheet::BigEnemy, 64, 32},
    {TEXT("SmallEnemyAtlas"), ESheet::SmallEnemy, 40, 20},
    {TEXT("ScavengerAtlas"), ESheet::Scavenger, 32, 32},
    {TEXT("Miniboss1Atlas"), ESheet::Miniboss1, 32, 32},
    {TEXT("Miniboss2Atlas"), ESheet::Miniboss2, 32, 32},
    {TEXT("DoubleGunsPowerupAtlas"), ESheet::DoubleGunsPowerup, 32, 32},
    {TEXT("ShieldPowerupAtlas"), ESheet::ShieldPowerup, 32, 32},
    {TEXT("InvincibilityPowerupAtlas"), ESheet::InvincibilityPowerup, 32, 32},
};

struct FSoundCase
{
    const TCHAR* Property;
    ESound Sound;
};

// The three explosion sounds are left out: they sit in an array whose order matters, and are
// checked by index further down.
const FSoundCase SoundCases[] = {
    {TEXT("ErrorSound"), ESound::Error},
    {TEXT("PlayerShipBonusSound"), ESound::PlayerShipBonus},
    {TEXT("ThrustSound"), ESound::Thrust},
    {TEXT("DoubleTorpedoSound"), ESound::DoubleTorpedo},
    {TEXT("PlayerShipDestroyedSound"), ESound::PlayerShipDestroyed},
    {TEXT("EnemyShipSmallSound"), ESound::EnemyShipSmall},
    {TEXT("EnemyShipBigSound"), ESound::EnemyShipBig},
    {TEXT("GainDoubleGunPowerupSound"), ESound::GainDoubleGunPowerup},
    {TEXT("GainShieldPowerupSound"), ESound::GainShieldPowerup},
    {TEXT("MenuItemSound"), ESound::MenuItem},
    {TEXT("ForwardSound"), ESound::Forward},
    {TEXT("ShieldBonkSound"), ESound::ShieldBonk},
    {TEXT("TorpedoSound"), ESound::Torpedo},
};

// A string_view need not end in a null character, so the length is passed along instead of being
// searched for.
FString FileNameOf(const std::string_view Name)
{
    return FString::FromUTF8(Name.data(), static_cast<int32>(Name.size()));
}

} // namespace

TEST_F(FDesignTest, AtlasesAreTheGeneratedSheetsWithTheCelSizesTheGameShows)
{
    MakeView();
    EXPECT_TRUE(View->GetMissingContent().IsEmpty());
    for (const FAtlasCase& Case : AtlasCases)
    {
        SCOPED_TRACE(TCHAR_TO_UTF8(Case.Property));
        UVantirSpriteWidgetAtlas* const Asset = Property<UVantirSpriteWidgetAtlas>(Case.Property);
        // Fatal, because the lines below dereference the asset. A failure here ends the whole
        // test, leaving the later rows unchecked.
        ASSERT_NE(Asset, nullptr);
        const FSheetSpec& Spec = GetSheet(Case.Sheet);
        // Cast yields null for an object of another class as well as for no object, so the assert
        // below covers both an unset brush and one that holds something other than a texture.
        const UTexture2D* const Texture = Cast<UTexture2D>(Asset->Atlas.AtlasBrush.GetResourceObject());
        ASSERT_NE(Texture, nullptr);
        // Only the end of the path is compared, since the folder before it depends on where the
        // content directory lies.
        EXPECT_TRUE(Texture->GetSourcePath().EndsWith(FileNameOf(Spec.FileName)));
        // The brush states the sheet's size, which the loaded picture has.
        EXPECT_EQ(Asset->Atlas.AtlasBrush.GetImageSize(), FVector2D(Spec.Width, Spec.Height));
        EXPECT_EQ(Texture->GetImportedSize(), FVector2D(Spec.Width, Spec.Height));
        EXPECT_EQ(Asset->Atlas.CelsAcross, Spec.CelsAcross);
        EXPECT_EQ(Asset->Atlas.CelsDown, Spec.CelsDown);
        EXPECT_EQ(Asset->Atlas.NumCels, Spec.NumCels);
        EXPECT_EQ(Asset->Atlas.FrameRate, Spec.FrameRate);
        // InitCache runs on a copy, so the asset itself stays as the view loaded it. The cel size
        // is read after that call: the large rock's 256 pixel sheet with 2 cels across gives 128.
        FVantirSpriteAtlas Prepared = Asset->Atlas;
        Prepared.InitCache();
        EXPECT_EQ(Prepared.GetCelPixelSize(), FVector2D(Case.CelWidth, Case.CelHeight));
    }
    // Rocks made by a wave are shown at half their sheet: the same as the cel on these 2 x 2 sheets.
    const UVantirSpriteWidgetAtlas* const Large = Property<UVantirSpriteWidgetAtlas>(TEXT("LargeRockAtlas"));
    // Needs no null check, as the loop has already asserted this property. The sheet is 256 x 256,
    // and half of that is 128.
    EXPECT_EQ(Large->Atlas.AtlasBrush.GetImageSize() * 0.5, FVector2D(128.0, 128.0));
}

TEST_F(FDesignTest, BrushesAndFontAreSet)
{
    MakeView();
    const struct
    {
        // A reference to the view's own brush, not a copy, so the table must not outlive the view.
        const FSlateBrush& Brush;
        ESheet Sheet;
    } Brushes[] = {{View->TorpedoBrush, ESheet::TorpedoBrush}, {View->TitleSheet, ESheet::TitleSheet}};
    for (const auto& Case : Brushes)
    {
        const FSheetSpec& Spec = GetSheet(Case.Sheet);
        SCOPED_TRACE(std::string(Spec.FileName));
        const UTexture2D* const Texture = Cast<UTexture2D>(Case.Brush.GetResourceObject());
        ASSERT_NE(Texture, nullptr);
        EXPECT_EQ(Case.Brush.GetImageSize(), FVector2D(Spec.Width, Spec.Height));
        // The brush has just been compared with the manifest, so matching the brush ties the
        // picture to the manifest too.
        EXPECT_EQ(Texture->GetImportedSize(), Case.Brush.GetImageSize());
    }
    // The title animation cuts its letters from the sheet by pixel rectangles that must lie on it.
    for (const FTitleCutout& Cutout : TitleCutouts)
    {
        // The right edge may equal the sheet's width: on a sheet 100 wide, a cutout at 60 that is
        // 40 wide just fits.
        EXPECT_LE(Cutout.X + Cutout.Width, View->TitleSheet.GetImageSize().X);
        EXPECT_LE(Cutout.Y + Cutout.Height, View->TitleSheet.GetImageSize().Y);
    }
    EXPECT_GT(FDesignAccess::HighScoreFont(*View).Size, 0.f);
}

TEST_F(FDesignTest, EverySoundIsTheGeneratedWaveAndExplosionsRunFromLargeToSmall)
{
    MakeView();
    for (const FSoundCase& Case : SoundCases)
    {
        SCOPED_TRACE(TCHAR_TO_UTF8(Case.Property));
        const USoundWave* const Wave = Property<USoundWave>(Case.Property);
        ASSERT_NE(Wave, nullptr);
        EXPECT_TRUE(Wave->GetSourcePath().EndsWith(FileNameOf(GetSound(Case.Sound).FileName)));
        // A lower bound and not an exact length, so a sound can be regenerated with another
        // duration; a wave without samples has duration 0 and fails.
        EXPECT_GT(Wave->GetDuration(), 0.04f);
    }
    // Fatal, because the loop and the comparisons below index 0 to 2. Another explosion size means
    // changing this count, the table and the loop together.
    ASSERT_EQ(View->ExplosionSounds.Num(), 3);
    const ESound Explosions[] = {ESound::ExplosionLarge, ESound::ExplosionMedium, ESound::ExplosionSmall};
    for (int32 Index = 0; Index < 3; ++Index)
    {
        const USoundWave* const Wave = Cast<USoundWave>(View->ExplosionSounds[Index]);
        ASSERT_NE(Wave, nullptr) << Index;
        EXPECT_TRUE(Wave->GetSourcePath().EndsWith(FileNameOf(GetSound(Explosions[Index]).FileName)));
    }
    // Compares the audio itself, so large and small recordings swapped under the right file names
    // are still caught.
    EXPECT_GT(View->ExplosionSounds[0]->GetDuration(), View->ExplosionSounds[1]->GetDuration());
    EXPECT_GT(View->ExplosionSounds[1]->GetDuration(), View->ExplosionSounds[2]->GetDuration());
}

TEST_F(FDesignTest, TuningValuesAreTheDesignsOwn)
{
    MakeView();
    // Only the sign is fixed here, which leaves the delay free to be tuned; the values below must
    // match exactly.
    EXPECT_GT(FDesignAccess::InitialDelayOf(*View), 0.f);
    EXPECT_EQ(FDesignAccess::StartingScoreOf(*View), 0);
    EXPECT_EQ(FDesignAccess::AsteroidsOverrideOf(*View), 0);
    EXPECT_EQ(FDesignAccess::PowerupsOverrideOf(*View), 0);
    EXPECT_FALSE(View->bGodMode);
}

TEST_F(FDesignTest, AMissingContentFileIsAnErrorThatNamesIt)
{
    // The folder exists but holds nothing, so each file is missing individually. The next test
    // covers a folder that can't be used at all.
    const std::filesystem::path Empty = SavedDir / "NoContent";
    std::filesystem::create_directories(Empty);
    FPaths::SetProjectContentDirOverride(FString::FromUTF8(Empty.string().c_str()));
    const FLogCapture Log;
    MakeView();

    const TArray<FString>& Missing = View->GetMissingContent();
    // Every manifest entry must be listed, and the expected number follows the manifest when
    // entries are added.
    EXPECT_EQ(Missing.Num(),
              static_cast<int32>(VoidmereContent::Sheets.size() + VoidmereContent::Sounds.size()));
    const FString Torpedo =
        FPaths::Combine(FString::FromUTF8(Empty.string().c_str()), FString(TEXT("Torpedo.wav")));
    EXPECT_TRUE(Missing.Contains(Torpedo));
    EXPECT_TRUE(Log.Contains(Torpedo));
    // The game itself still starts: assets left empty are skipped.
    EXPECT_EQ(State(), EGameState::Intro);
    // The two kinds of asset fail differently: an atlas object still exists with an empty brush,
    // while a sound property is null. Code using them has to allow for both.
    EXPECT_EQ(
        Property<UVantirSpriteWidgetAtlas>(TEXT("PlayerShipAtlas"))->Atlas.AtlasBrush.GetResourceObject(),
        nullptr);
    EXPECT_EQ(Property(TEXT("TorpedoSound")), nullptr);
}

TEST_F(FDesignTest, AMissingContentFolderIsOneErrorThatNamesIt)
{
    const std::filesystem::path Absent = SavedDir / "NoSuchFolder";
    const std::filesystem::path AFile = SavedDir / "AFile";
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before any view is built.
    std::ofstream(AFile) << "not a folder";
    for (const std::filesystem::path& Folder : {Absent, AFile})
    {
        SCOPED_TRACE(Folder.string());
        FPaths::SetProjectContentDirOverride(FString::FromUTF8(Folder.string().c_str()));
        // Made anew in each pass, so the single error expected below belongs to this folder alone.
        const FLogCapture Log;
        MakeView();

        EXPECT_EQ(View->GetMissingContent().Num(),
                  static_cast<int32>(VoidmereContent::Sheets.size() + VoidmereContent::Sounds.size()));
        EXPECT_EQ(Log.CountAtLeast(ELogVerbosity::Error), 1);
        EXPECT_TRUE(Log.Contains(FString::FromUTF8(Folder.string().c_str()), ELogVerbosity::Error));
        EXPECT_EQ(State(), EGameState::Intro);
        // Takes this view down before the next pass builds its own.
        View->RemoveFromParent();
    }
}
