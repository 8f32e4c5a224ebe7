#pragma once

// The files the content generator writes into the content folder, with the layout of every sheet. The
// generator draws from these entries and the widget design builds its atlas assets from the same entries, so
// a sheet's pixel size and grid are stated once. Plain C++ only: the generator is a host tool without the
// engine layer.

#include <array>
#include <cstdint>
#include <string_view>

namespace VoidmereContent
{

enum class ESheet : uint8_t
{
    LargeRock,
    MediumRock,
    SmallRock,
    PlayerShip,
    Defenses,
    Torpedo,
    BigEnemy,
    SmallEnemy,
    Scavenger,
    Miniboss1,
    Miniboss2,
    DoubleGunsPowerup,
    ShieldPowerup,
    InvincibilityPowerup,
    TorpedoBrush,
    TitleSheet,
    Count
};

// One PNG. Atlases are a grid of equal cels numbered row by row; the two brushes are a single cel.
struct FSheetSpec
{
    ESheet Sheet;
    std::string_view FileName;
    int32_t Width;
    int32_t Height;
    int32_t CelsAcross;
    int32_t CelsDown;
    int32_t NumCels;
    float FrameRate;

    constexpr int32_t CelWidth() const { return Width / CelsAcross; }
    constexpr int32_t CelHeight() const { return Height / CelsDown; }
};

// Cel sizes are the sizes the game shows each sprite at: rocks appear at half the sheet (2 x 2 sheets), the
// ship, power-ups, scavenger and miniboss bodies at 32 x 32, the others at their cel size.
inline constexpr std::array<FSheetSpec, static_cast<size_t>(ESheet::Count)> Sheets = {{
    {ESheet::LargeRock, "LargeRock.png", 256, 256, 2, 2, 4, 1.0f},
    {ESheet::MediumRock, "MediumRock.png", 128, 128, 2, 2, 4, 1.0f},
    {ESheet::SmallRock, "SmallRock.png", 64, 64, 2, 2, 4, 1.0f},
    {ESheet::PlayerShip, "PlayerShip.png", 64, 32, 2, 1, 2, 1.0f},
    {ESheet::Defenses, "Defenses.png", 96, 48, 2, 1, 2, 1.0f},
    {ESheet::Torpedo, "Torpedo.png", 12, 12, 1, 1, 1, 1.0f},
    {ESheet::BigEnemy, "BigEnemy.png", 256, 32, 4, 1, 4, 8.0f},
    {ESheet::SmallEnemy, "SmallEnemy.png", 160, 20, 4, 1, 4, 12.0f},
    {ESheet::Scavenger, "Scavenger.png", 128, 64, 4, 2, 8, 12.0f},
    {ESheet::Miniboss1, "Miniboss1.png", 128, 64, 4, 2, 8, 10.0f},
    {ESheet::Miniboss2, "Miniboss2.png", 128, 64, 4, 2, 8, 10.0f},
    {ESheet::DoubleGunsPowerup, "DoubleGunsPowerup.png", 128, 64, 4, 2, 8, 10.0f},
    {ESheet::ShieldPowerup, "ShieldPowerup.png", 128, 64, 4, 2, 8, 10.0f},
    {ESheet::InvincibilityPowerup, "InvincibilityPowerup.png", 128, 64, 4, 2, 8, 10.0f},
    {ESheet::TorpedoBrush, "TorpedoBrush.png", 16, 16, 1, 1, 1, 1.0f},
    {ESheet::TitleSheet, "TitleSheet.png", 600, 200, 1, 1, 1, 1.0f},
}};

constexpr const FSheetSpec& GetSheet(const ESheet Sheet)
{
    return Sheets[static_cast<size_t>(Sheet)];
}

// A letter cut-out of the title sheet in sheet pixels. The title animation cuts these 13 rectangles out, in
// this order: "STELLAR" over "SHARDS", the two L and the two S of the second line sharing one cut-out each.
struct FTitleCutout
{
    char Letter;
    int32_t X;
    int32_t Y;
    int32_t Width;
    int32_t Height;
};

inline constexpr std::array<FTitleCutout, 13> TitleCutouts = {{
    {'S', 0, 0, 87, 85},
    {'T', 91, 0, 96, 85},
    {'E', 194, 0, 80, 85},
    {'L', 281, 0, 73, 85},
    {'L', 281, 0, 73, 85},
    {'A', 359, 0, 105, 85},
    {'R', 470, 0, 91, 85},
    {'S', 0, 88, 127, 107},
    {'H', 131, 88, 130, 107},
    {'A', 263, 87, 123, 108},
    {'R', 388, 88, 111, 107},
    {'D', 501, 88, 98, 107},
    {'S', 0, 88, 127, 107},
}};

enum class ESound : uint8_t
{
    Torpedo,
    DoubleTorpedo,
    ExplosionLarge,
    ExplosionMedium,
    ExplosionSmall,
    PlayerShipDestroyed,
    Thrust,
    EnemyShipBig,
    EnemyShipSmall,
    GainDoubleGunPowerup,
    GainShieldPowerup,
    PlayerShipBonus,
    MenuItem,
    Forward,
    Error,
    ShieldBonk,
    Count
};

// One WAV: 16-bit PCM, mono. Loops are single passes that join end to start without a click; the game's
// looped-sound helper repeats them.
struct FSoundSpec
{
    ESound Sound;
    std::string_view FileName;
    bool bLoops;
};

inline constexpr int32_t SoundSampleRate = 44100;

inline constexpr std::array<FSoundSpec, static_cast<size_t>(ESound::Count)> Sounds = {{
    {ESound::Torpedo, "Torpedo.wav", false},
    {ESound::DoubleTorpedo, "DoubleTorpedo.wav", false},
    {ESound::ExplosionLarge, "ExplosionLarge.wav", false},
    {ESound::ExplosionMedium, "ExplosionMedium.wav", false},
    {ESound::ExplosionSmall, "ExplosionSmall.wav", false},
    {ESound::PlayerShipDestroyed, "PlayerShipDestroyed.wav", false},
    {ESound::Thrust, "Thrust.wav", true},
    {ESound::EnemyShipBig, "EnemyShipBig.wav", true},
    {ESound::EnemyShipSmall, "EnemyShipSmall.wav", true},
    {ESound::GainDoubleGunPowerup, "GainDoubleGunPowerup.wav", false},
    {ESound::GainShieldPowerup, "GainShieldPowerup.wav", false},
    {ESound::PlayerShipBonus, "PlayerShipBonus.wav", false},
    {ESound::MenuItem, "MenuItem.wav", false},
    {ESound::Forward, "Forward.wav", false},
    {ESound::Error, "Error.wav", false},
    {ESound::ShieldBonk, "ShieldBonk.wav", false},
}};

constexpr const FSoundSpec& GetSound(const ESound Sound)
{
    return Sounds[static_cast<size_t>(Sound)];
}

} // namespace VoidmereContent
