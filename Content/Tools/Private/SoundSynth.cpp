#include "SoundSynth.h"

#include "DeterministicRandom.h"

#include <algorithm>
#include <cmath>

namespace VoidmereContent
{

namespace
{

constexpr double Rate = SoundSampleRate;
constexpr double TwoPi = 2.0 * M_PI;

using FBuffer = std::vector<double>;

FBuffer MakeBuffer(const double Seconds)
{
    return FBuffer(static_cast<size_t>(std::lround(Seconds * Rate)), 0.0);
}

double TimeOf(const size_t Index)
{
    return static_cast<double>(Index) / Rate;
}

// A square wave with rounded edges: bright like a square, without the worst of its aliasing.
double SoftSquare(const double Phase)
{
    return std::tanh(3.0 * std::sin(Phase)) / std::tanh(3.0);
}

double Triangle(const double Phase)
{
    const double Cycle = Phase / TwoPi - std::floor(Phase / TwoPi);
    return Cycle < 0.5 ? 4.0 * Cycle - 1.0 : 3.0 - 4.0 * Cycle;
}

enum class EWave : uint8_t
{
    Sine,
    SoftSquare,
    Triangle
};

double Oscillate(const EWave Wave, const double Phase)
{
    switch (Wave)
    {
    case EWave::SoftSquare:
        return SoftSquare(Phase);
    case EWave::Triangle:
        return Triangle(Phase);
    case EWave::Sine:
        break;
    }
    return std::sin(Phase);
}

// One tone: a linear attack, an exponential decay and a short linear release at its end; its pitch glides
// exponentially from Frequency to EndFrequency.
struct FNote
{
    double Start = 0.0;
    double Duration = 0.1;
    double Frequency = 440.0;
    double EndFrequency = 440.0;
    double Amplitude = 1.0;
    double Decay = 0.0;
    double Attack = 0.002;
    double Release = 0.01;
    EWave Wave = EWave::Sine;
};

void AddNote(FBuffer& Buffer, const FNote& Note)
{
    const size_t First = static_cast<size_t>(std::lround(Note.Start * Rate));
    const size_t Count = static_cast<size_t>(std::lround(Note.Duration * Rate));
    double Phase = 0.0;
    for (size_t Step = 0; Step < Count && First + Step < Buffer.size(); ++Step)
    {
        const double T = TimeOf(Step);
        const double Glide = T / Note.Duration;
        const double Frequency = Note.Frequency * std::pow(Note.EndFrequency / Note.Frequency, Glide);
        double Envelope = std::exp(-Note.Decay * T);
        Envelope *= std::min(1.0, T / Note.Attack);
        Envelope *= std::min(1.0, (Note.Duration - T) / Note.Release);
        Buffer[First + Step] += Note.Amplitude * Envelope * Oscillate(Note.Wave, Phase);
        Phase += TwoPi * Frequency / Rate;
    }
}

// A one-pole low-pass filter; Process takes the cut-off of this sample so that it can sweep.
class FLowPass
{
public:
    double Process(const double Input, const double Cutoff)
    {
        const double Coefficient = 1.0 - std::exp(-TwoPi * Cutoff / Rate);
        State += Coefficient * (Input - State);
        return State;
    }

private:
    double State = 0.0;
};

// A burst of filtered noise whose brightness falls away, over a low thump that drops in pitch, with a crackle
// of sparse clicks in its first part.
struct FBlast
{
    double Start = 0.0;
    double Duration = 1.0;
    double BrightCutoff = 3000.0;
    double DarkCutoff = 150.0;
    double Decay = 3.0;
    double ThumpFrequency = 60.0;
    double ThumpAmplitude = 0.6;
    double CrackleAmount = 0.3;
    uint32_t Seed = 1;
};

void AddBlast(FBuffer& Buffer, const FBlast& Blast)
{
    FDeterministicRandom Random(Blast.Seed);
    FLowPass First;
    FLowPass Second;
    FLowPass CrackleFilter;
    const size_t Start = static_cast<size_t>(std::lround(Blast.Start * Rate));
    const size_t Count = static_cast<size_t>(std::lround(Blast.Duration * Rate));
    double ThumpPhase = 0.0;
    for (size_t Step = 0; Step < Count && Start + Step < Buffer.size(); ++Step)
    {
        const double T = TimeOf(Step);
        const double Envelope = std::min(1.0, T / 0.004) * std::exp(-Blast.Decay * T) *
                                std::min(1.0, (Blast.Duration - T) / 0.03);
        const double Cutoff = Blast.DarkCutoff + (Blast.BrightCutoff - Blast.DarkCutoff) * std::exp(-T * 4.0);
        const double Noise = Second.Process(First.Process(Random.NextSigned(), Cutoff), Cutoff);
        // Filtered noise loses level with its band: make up for it so that the tail stays audible.
        const double Makeup = std::sqrt(3000.0 / Cutoff);

        const double CrackleChance = 0.004 * std::exp(-T * 5.0);
        const double Click = Random.NextUnit() < CrackleChance ? Random.NextSigned() : 0.0;
        const double Crackle = CrackleFilter.Process(Click * 4.0, 2500.0);

        const double ThumpFrequency = Blast.ThumpFrequency * (1.0 + 0.8 * std::exp(-T * 8.0));
        const double Thump = Blast.ThumpAmplitude * std::exp(-T * 5.0) * std::sin(ThumpPhase);
        ThumpPhase += TwoPi * ThumpFrequency / Rate;

        Buffer[Start + Step] += Envelope * (Noise * Makeup + Blast.CrackleAmount * Crackle) +
                                Thump * std::min(1.0, T / 0.004) * std::min(1.0, (Blast.Duration - T) / 0.03);
    }
}

// Loops: a pass of Length samples built from a longer take. Its head is blended with the sound that follows
// the pass, so that the last sample runs on into the first without a step.
FBuffer JoinLoop(const FBuffer& Take, const size_t Length)
{
    const size_t Overlap = Take.size() - Length;
    FBuffer Loop(Take.begin(), Take.begin() + static_cast<std::ptrdiff_t>(Length));
    for (size_t Index = 0; Index < Overlap; ++Index)
    {
        const double Blend = static_cast<double>(Index) / static_cast<double>(Overlap);
        // Equal-power weights: the two parts are uncorrelated noise.
        Loop[Index] = Take[Index] * std::sqrt(Blend) + Take[Length + Index] * std::sqrt(1.0 - Blend);
    }
    return Loop;
}

std::vector<int16_t> ToPcm(const FBuffer& Buffer, const double Peak)
{
    double Largest = 0.0;
    for (const double Sample : Buffer)
    {
        Largest = std::max(Largest, std::fabs(Sample));
    }
    const double Scale = Largest > 0.0 ? Peak / Largest : 0.0;
    std::vector<int16_t> Pcm(Buffer.size());
    for (size_t Index = 0; Index < Buffer.size(); ++Index)
    {
        const double Value = std::clamp(Buffer[Index] * Scale, -1.0, 1.0);
        Pcm[Index] = static_cast<int16_t>(std::lround(Value * 32767.0));
    }
    return Pcm;
}

FBuffer Torpedo(const double Start, const double PitchScale, FBuffer Buffer)
{
    AddNote(Buffer, {Start, 0.16, 1700.0 * PitchScale, 260.0 * PitchScale, 1.0, 10.0, 0.002, 0.02,
                     EWave::SoftSquare});
    AddNote(Buffer,
            {Start, 0.16, 850.0 * PitchScale, 130.0 * PitchScale, 0.5, 12.0, 0.002, 0.02, EWave::Sine});
    return Buffer;
}

FBuffer Explosion(const double Seconds, const FBlast& Blast)
{
    FBuffer Buffer = MakeBuffer(Seconds);
    AddBlast(Buffer, Blast);
    return Buffer;
}

FBuffer PlayerShipDestroyed()
{
    FBuffer Buffer = MakeBuffer(2.2);
    AddBlast(Buffer, {0.0, 2.2, 3200.0, 100.0, 1.9, 45.0, 0.8, 0.5, 0x51D0u});
    AddBlast(Buffer, {0.18, 1.2, 5000.0, 250.0, 4.0, 90.0, 0.3, 0.4, 0x51D1u});
    AddNote(Buffer, {0.0, 1.5, 900.0, 60.0, 0.35, 1.6, 0.005, 0.1, EWave::SoftSquare});
    return Buffer;
}

// Engine rumble: dark noise with a brighter hiss and a slight flutter, one pass of half a second.
FBuffer Thrust()
{
    constexpr double Seconds = 0.5;
    const size_t Length = static_cast<size_t>(std::lround(Seconds * Rate));
    FBuffer Take = MakeBuffer(Seconds + 0.12);
    FDeterministicRandom Random(0x7A5Du);
    FLowPass RumbleA;
    FLowPass RumbleB;
    FLowPass Hiss;
    for (size_t Index = 0; Index < Take.size(); ++Index)
    {
        const double T = TimeOf(Index);
        const double Rumble = RumbleB.Process(RumbleA.Process(Random.NextSigned(), 420.0), 420.0) * 4.0;
        const double Air = Hiss.Process(Random.NextSigned(), 2200.0) * 0.5;
        // Six flutters per pass: whole cycles, so the flutter lines up across the join as well.
        const double Flutter = 1.0 + 0.18 * std::sin(TwoPi * 12.0 * T);
        Take[Index] = (Rumble + Air) * Flutter;
    }
    return JoinLoop(Take, Length);
}

// A saucer's hum: a warbling tone whose pitch swings around Base by Depth, Warble times a second. Seconds
// times Base and Seconds times Warble are whole numbers, so the pass ends in the phase it starts with.
FBuffer Hum(const double Seconds, const double Base, const double Warble, const double Depth,
            const double Overtone)
{
    FBuffer Buffer = MakeBuffer(Seconds);
    const double Swing = Depth / (TwoPi * Warble);
    for (size_t Index = 0; Index < Buffer.size(); ++Index)
    {
        const double T = TimeOf(Index);
        const double Cycles = Base * T + Swing * (1.0 - std::cos(TwoPi * Warble * T));
        const double Phase = TwoPi * Cycles;
        Buffer[Index] = SoftSquare(Phase) * 0.7 + std::sin(Phase * Overtone) * 0.3;
    }
    return Buffer;
}

FBuffer GainDoubleGun()
{
    FBuffer Buffer = MakeBuffer(0.36);
    const double Notes[] = {523.25, 659.25, 783.99, 1046.5};
    for (int Index = 0; Index < 4; ++Index)
    {
        const double Frequency = Notes[Index];
        AddNote(Buffer,
                {0.07 * Index, 0.12, Frequency, Frequency, 1.0, 12.0, 0.002, 0.02, EWave::SoftSquare});
    }
    return Buffer;
}

FBuffer GainShield()
{
    FBuffer Buffer = MakeBuffer(0.5);
    AddNote(Buffer, {0.0, 0.5, 330.0, 1320.0, 1.0, 3.0, 0.02, 0.06, EWave::Sine});
    AddNote(Buffer, {0.0, 0.5, 495.0, 1980.0, 0.45, 4.0, 0.02, 0.06, EWave::Triangle});
    for (size_t Index = 0; Index < Buffer.size(); ++Index)
    {
        Buffer[Index] *= 0.75 + 0.25 * std::sin(TwoPi * 18.0 * TimeOf(Index));
    }
    return Buffer;
}

// A rising chime: four bell notes, each a fundamental with a faster-fading inharmonic partial.
FBuffer PlayerShipBonus()
{
    FBuffer Buffer = MakeBuffer(1.0);
    const double Notes[] = {783.99, 987.77, 1174.66, 1567.98};
    for (int Index = 0; Index < 4; ++Index)
    {
        const double Start = 0.09 * Index;
        const double Frequency = Notes[Index];
        const double Duration = 1.0 - Start;
        AddNote(Buffer, {Start, Duration, Frequency, Frequency, 1.0, 5.0, 0.002, 0.05, EWave::Sine});
        AddNote(Buffer,
                {Start, Duration, Frequency * 2.76, Frequency * 2.76, 0.4, 12.0, 0.002, 0.05, EWave::Sine});
    }
    return Buffer;
}

FBuffer MenuItem()
{
    FBuffer Buffer = MakeBuffer(0.06);
    AddNote(Buffer, {0.0, 0.06, 1046.5, 1046.5, 1.0, 40.0, 0.001, 0.01, EWave::Triangle});
    return Buffer;
}

FBuffer Forward()
{
    FBuffer Buffer = MakeBuffer(0.2);
    AddNote(Buffer, {0.0, 0.08, 659.25, 659.25, 1.0, 18.0, 0.002, 0.01, EWave::SoftSquare});
    AddNote(Buffer, {0.07, 0.13, 987.77, 987.77, 1.0, 16.0, 0.002, 0.02, EWave::SoftSquare});
    return Buffer;
}

// Two low buzzes of beating square tones: a plain "no".
FBuffer Error()
{
    FBuffer Buffer = MakeBuffer(0.33);
    for (const double Start : {0.0, 0.18})
    {
        AddNote(Buffer, {Start, 0.14, 110.0, 110.0, 1.0, 4.0, 0.003, 0.015, EWave::SoftSquare});
        AddNote(Buffer, {Start, 0.14, 116.5, 116.5, 0.8, 4.0, 0.003, 0.015, EWave::SoftSquare});
    }
    return Buffer;
}

// A hollow metallic knock: a falling low tone with inharmonic partials and a short click at its start.
FBuffer ShieldBonk()
{
    FBuffer Buffer = MakeBuffer(0.3);
    AddNote(Buffer, {0.0, 0.3, 250.0, 180.0, 1.0, 14.0, 0.001, 0.03, EWave::Sine});
    AddNote(Buffer, {0.0, 0.3, 602.0, 450.0, 0.5, 22.0, 0.001, 0.03, EWave::Sine});
    AddNote(Buffer, {0.0, 0.3, 982.0, 740.0, 0.25, 30.0, 0.001, 0.03, EWave::Sine});
    FDeterministicRandom Random(0xB011u);
    FLowPass Click;
    for (size_t Index = 0; Index < static_cast<size_t>(0.006 * Rate); ++Index)
    {
        Buffer[Index] += Click.Process(Random.NextSigned(), 4000.0) * 1.5;
    }
    return Buffer;
}

} // namespace

std::vector<int16_t> SynthesiseSound(const ESound Sound)
{
    switch (Sound)
    {
    case ESound::Torpedo:
        return ToPcm(Torpedo(0.0, 1.0, MakeBuffer(0.16)), 0.55);
    case ESound::DoubleTorpedo:
        return ToPcm(Torpedo(0.07, 1.2, Torpedo(0.0, 1.0, MakeBuffer(0.23))), 0.55);
    case ESound::ExplosionLarge:
        return ToPcm(Explosion(1.6, {0.0, 1.6, 2400.0, 120.0, 2.6, 60.0, 0.7, 0.4, 0xE1u}), 0.95);
    case ESound::ExplosionMedium:
        return ToPcm(Explosion(1.0, {0.0, 1.0, 3600.0, 180.0, 4.0, 85.0, 0.5, 0.35, 0xE2u}), 0.85);
    case ESound::ExplosionSmall:
        return ToPcm(Explosion(0.55, {0.0, 0.55, 5500.0, 300.0, 7.5, 120.0, 0.3, 0.3, 0xE3u}), 0.75);
    case ESound::PlayerShipDestroyed:
        return ToPcm(PlayerShipDestroyed(), 0.95);
    case ESound::Thrust:
        return ToPcm(Thrust(), 0.5);
    case ESound::EnemyShipBig:
        return ToPcm(Hum(0.4, 110.0, 5.0, 30.0, 1.5), 0.42);
    case ESound::EnemyShipSmall:
        return ToPcm(Hum(0.3, 600.0, 10.0, 150.0, 2.0), 0.38);
    case ESound::GainDoubleGunPowerup:
        return ToPcm(GainDoubleGun(), 0.6);
    case ESound::GainShieldPowerup:
        return ToPcm(GainShield(), 0.6);
    case ESound::PlayerShipBonus:
        return ToPcm(PlayerShipBonus(), 0.7);
    case ESound::MenuItem:
        return ToPcm(MenuItem(), 0.45);
    case ESound::Forward:
        return ToPcm(Forward(), 0.5);
    case ESound::Error:
        return ToPcm(Error(), 0.55);
    case ESound::ShieldBonk:
        return ToPcm(ShieldBonk(), 0.7);
    case ESound::Count:
        break;
    }
    return {};
}

} // namespace VoidmereContent
