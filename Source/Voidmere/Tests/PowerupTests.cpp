/*
 * Checks how the play view fills a wave: the number of rocks, which of them carry a powerup, where
 * and how fast they enter, and the free powerups added beside them. Each test gets a view from the
 * fixture's SetUp, sets its counters or overrides, calls its spawn methods directly and reads the
 * resulting lists back. One test replays the shared random generator by hand, which pins the order
 * and number of draws as well as their results.
 */
#include "Asteroid.h"
#include "PlayViewTest.h"
#include "Powerup.h"
#include "VantirMath.h"
#include "VantirSpriteWidgetAtlas.h"

namespace
{
class FWaveTest : public FPlayViewTest
{
protected:
    void SetUp() override
    {
        FPlayViewTest::SetUp();
        MakeView();
    }

    // Kind must be 1 to 3, as it indexes the array one lower: 1 gives the double guns atlas, 3 the
    // invincibility one. A Kind of 0 would read before the array, so assert the range before
    // calling.
    UVantirSpriteWidgetAtlas* AtlasOfKind(const uint8 Kind) const
    {
        UVantirSpriteWidgetAtlas* const Atlases[] = {View->DoubleGunsPowerupAtlas, View->ShieldPowerupAtlas,
                                                     View->InvincibilityPowerupAtlas};
        return Atlases[Kind - 1];
    }
};

TEST_F(FWaveTest, WavesGrowByTwoRocksUpToTwentyFourAndEveryFourthCarriesAPowerup)
{
    // Wave number and expected rocks, 2 + 2 * wave with a ceiling of 24: wave 10 gives 22, wave 11
    // reaches 24, and wave 12 would give 26 but stays at 24.
    const int32 Cases[][2] = {{1, 4}, {2, 6}, {3, 8}, {10, 22}, {11, 24}, {12, 24}};
    for (const auto& Case : Cases)
    {
        SCOPED_TRACE(testing::Message() << "wave " << Case[0]);
        // StartNextWave raises WaveNumber itself, so it is set one below the wave wanted.
        View->WaveNumber = Case[0] - 1;
        View->StartNextWave();

        EXPECT_EQ(View->WaveNumber, Case[0]);
        EXPECT_EQ(View->NextWaveCountdown, 3.0f);
        EXPECT_EQ(View->TimeUntilNextEnemyShip, 20.0f);
        EXPECT_EQ(View->TimeUntilNextBoss, 22.0f);
        // The rocks are not cleared between cases, so the exact count also shows that a new wave
        // replaces the old one.
        ASSERT_EQ(View->Asteroids.Items.Num(), Case[1]);
        for (int32 Index = 0; Index < Case[1]; ++Index)
        {
            EXPECT_EQ(View->Asteroids.Items[Index]->HasPowerup(), Index % 4 == 0) << "rock " << Index;
        }
        // Carried powerups stay with their rocks and do not count as free ones.
        EXPECT_TRUE(View->Powerups.IsEmpty());
    }
}

TEST_F(FWaveTest, AsteroidOverrideFixesTheWaveSize)
{
    View->NumAsteroidsOverride = 3;
    for (int32 Wave = 0; Wave < 3; ++Wave)
    {
        View->StartNextWave();
        ASSERT_EQ(View->Asteroids.Items.Num(), 3);
        EXPECT_TRUE(View->Asteroids.Items[0]->HasPowerup());
        EXPECT_FALSE(View->Asteroids.Items[1]->HasPowerup());
        EXPECT_FALSE(View->Asteroids.Items[2]->HasPowerup());
    }
}

TEST_F(FWaveTest, PowerupOverrideTopsTheFreePowerupsUpInTheCentralBox)
{
    View->NumPowerupsOverride = 2;
    TSharedPtr<FPowerup> Existing;
    // Outside the central box, yet it counts towards the wanted 2, so the wave adds just one more.
    View->MakePowerup(Existing, FVector2D(10.0, 10.0));
    View->Powerups.Add(Existing);

    View->StartNextWave();
    ASSERT_EQ(View->Powerups.Num(), 2);
    EXPECT_EQ(View->Powerups[0], Existing);
    const TSharedPtr<FPowerup>& Added = View->Powerups[1];
    // The box spans the middle half of the 1920 x 1080 field on each axis: 480 to 1440 and 270 to
    // 810.
    EXPECT_GE(Added->GetPosition().X, 480.0);
    EXPECT_LE(Added->GetPosition().X, 1440.0);
    EXPECT_GE(Added->GetPosition().Y, 270.0);
    EXPECT_LE(Added->GetPosition().Y, 810.0);

    // More than wanted: nothing is added and nothing taken away.
    View->NumPowerupsOverride = 1;
    View->StartNextWave();
    EXPECT_EQ(View->Powerups.Num(), 2);
}

TEST_F(FWaveTest, RocksEnterOnTheLeftOrTopEdgeAtFiftyToOneHundredPixelsPerSecond)
{
    View->NumAsteroidsOverride = 24;
    View->StartNextWave();
    for (const TSharedPtr<FAsteroid>& Rock : View->Asteroids.Items)
    {
        const FVector2D Start = Rock->GetPosition();
        EXPECT_TRUE(Start.X == 0.0 || Start.Y == 0.0) << Start.X << ", " << Start.Y;
        EXPECT_GE(Start.X, 0.0);
        EXPECT_LE(Start.X, 1920.0);
        EXPECT_GE(Start.Y, 0.0);
        EXPECT_LE(Start.Y, 1080.0);
        const double Speed = Rock->Inertia.Size();
        // Speed is recomputed as the length of a scaled direction, so rounding may carry it
        // slightly past either limit.
        EXPECT_GE(Speed, 50.0 - 1e-4);
        EXPECT_LE(Speed, 100.0 + 1e-4);
        EXPECT_EQ(Rock->Value, 20);
        EXPECT_EQ(Rock->LifeRemaining, 1.0f);
        EXPECT_GE(Rock->SpinSpeed, -20.0f);
        EXPECT_LE(Rock->SpinSpeed, 20.0f);
        // Half the 256-pixel sheet.
        EXPECT_EQ(Rock->GetSize(), FVector2D(128.0, 128.0));
        EXPECT_TRUE(Rock->IsShown());
    }

    // A rock heading out of the field on its edge comes in at the opposite one on its first move.
    View->Asteroids.Update(*View, 0.1f);
    for (const TSharedPtr<FAsteroid>& Rock : View->Asteroids.Items)
    {
        if ((Rock->OldPosition.X == 0.0 && Rock->Inertia.X < 0.0))
        {
            EXPECT_GT(Rock->GetPosition().X, 1900.0);
        }
        if ((Rock->OldPosition.Y == 0.0 && Rock->Inertia.Y < 0.0))
        {
            EXPECT_GT(Rock->GetPosition().Y, 1060.0);
        }
    }
}

TEST_F(FWaveTest, SpawnDrawsSideCoordinateDiscardedPointDirectionSpeedCelSpinAndKindInOrder)
{
    FMath::RandInit(1234);
    View->SpawnAsteroids(1);
    // Taken straight after the spawn, this draw marks how far the generator has advanced.
    const int32 NextDraw = FMath::Rand();
    const TSharedPtr<FAsteroid>& Rock = View->Asteroids.Items[0];

    FMath::RandInit(1234);
    FVector2D Position(0.0, 0.0);
    if (FMath::RandHelper(2) == 1)
    {
        Position.X = static_cast<double>(FMath::FRand()) * 1920.0;
    }
    else
    {
        Position.Y = static_cast<double>(FMath::FRand()) * 1080.0;
    }
    double LengthSquared = 0.0;
    // The point itself is thrown away, but each attempt uses up three draws, so the loop must
    // reject exactly the same points for the later values to line up.
    do
    {
        const double X = 2.0f * FMath::FRand() - 1.0f;
        const double Y = 2.0f * FMath::FRand() - 1.0f;
        const double Z = 2.0f * FMath::FRand() - 1.0f;
        LengthSquared = X * X + Y * Y + Z * Z;
    } while (LengthSquared < static_cast<double>(0.0001f) || LengthSquared > 1.0);
    const FVector2D Direction = Vantir::RandVector2D();
    const float Speed = FMath::FRandRange(50.0f, 100.0f);
    const int32 Cel = FMath::RandHelper(4);
    const float Spin = FMath::FRandRange(-20.0f, 20.0f);
    const uint8 Kind = static_cast<uint8>(1 + FMath::RandHelper(3));

    EXPECT_EQ(Rock->GetPosition(), FVector2D(float(Position.X), float(Position.Y)));
    EXPECT_EQ(Rock->Inertia, Direction * Speed);
    EXPECT_EQ(Rock->CurrentCelIndex, Cel);
    EXPECT_EQ(Rock->SpinSpeed, Spin);
    EXPECT_EQ(Rock->CarriedPowerup->Kind, Kind);
    // Equal only if the replay used as many draws as the spawn did.
    EXPECT_EQ(NextDraw, FMath::Rand());
}

TEST_F(FWaveTest, MadePowerupTintsItsSharedAtlasAndStandsStillWhileAnimating)
{
    TSharedPtr<FPowerup> Powerup;
    View->MakePowerup(Powerup, FVector2D(700.0, 300.0));
    ASSERT_TRUE(Powerup);
    ASSERT_GE(Powerup->Kind, 1);
    ASSERT_LE(Powerup->Kind, 3);
    const FLinearColor HalfWhite(1.0f, 1.0f, 1.0f, 0.5f);
    EXPECT_EQ(AtlasOfKind(Powerup->Kind)->Atlas.AtlasBrush.TintColor.GetSpecifiedColor(), HalfWhite);
    EXPECT_EQ(Powerup->Atlas.AtlasBrush.TintColor.GetSpecifiedColor(), HalfWhite);
    // One cel of the 128 x 64 test sheet, which is 4 across and 2 down.
    EXPECT_EQ(Powerup->GetSize(), FVector2D(32.0, 32.0));
    EXPECT_EQ(Powerup->GetRadius(), 16.0f);
    EXPECT_TRUE(Powerup->IsShown());

    View->Powerups.Add(Powerup);
    View->UpdatePowerups(0.05f);
    View->UpdatePowerups(0.05f);
    EXPECT_EQ(Powerup->GetPosition(), FVector2D(700.0, 300.0));
    EXPECT_EQ(Powerup->Inertia, FVector2D(0.0, 0.0));
    EXPECT_FLOAT_EQ(Powerup->CurrentAge, 0.1f);
    EXPECT_EQ(Powerup->CurrentCelIndex, 2);
}

TEST_F(FWaveTest, SpawnOfNoRocksDoesNothing)
{
    View->SpawnAsteroids(0);
    View->SpawnAsteroids(-3);
    EXPECT_TRUE(View->Asteroids.Items.IsEmpty());
}
} // namespace
