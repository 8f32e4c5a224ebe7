#include "EnemyBoss.h"

#include "Arena.h"
#include "Enemies.h"
#include "Explosions.h"
#include "ObjectKinds.h"
#include "PlayerShip.h"
#include "SVantirPolyShield.h"
#include "SVantirSprite.h"
#include "Torpedo.h"
#include "VantirMath.h"
#include "VantirSpriteWidgetAtlas.h"

namespace
{
constexpr float BodySize = 32.0f;
constexpr float ShieldSpinSpeed = 100.0f;
constexpr float ShieldThickness = 3.0f;
constexpr double Speed = 100.0;
constexpr float ShotSpeed = 600.0f;
constexpr float ShotLife = 1.5f;
// A shot leaves this far beyond the outermost shield's edge.
constexpr double LaunchClearance = 10.0;
// The intercept course's weight grows from nothing at 30,000 points to all of the aim at 150,000.
constexpr float AimScoreMin = 30000.0f;
constexpr float AimScoreMax = 150000.0f;
constexpr int32 BossScoreMin = 30000;
constexpr double DirectionThresholdSquared = 1e-8;

// The signed difference To - From taken the shorter way round, in [-180, 180].
float ShorterArc(const float From, const float To)
{
    float Difference = To - From;
    if (Difference > 180.0f)
    {
        Difference -= 360.0f;
    }
    else if (Difference < -180.0f)
    {
        Difference += 360.0f;
    }
    return Difference;
}
} // namespace

FEnemyBoss::~FEnemyBoss()
{
    ShieldSlots.Empty();
    Shields.Empty();
    Body.Reset();
}

TSharedPtr<FEnemyBoss> FEnemyBoss::Create(const UVantirSpriteWidgetAtlas* const Atlas, const float InBodySize,
                                          const int32 Value, const int32 NumShields,
                                          const float InShieldSpinSpeed)
{
    TSharedPtr<FEnemyBoss> Boss = MakeTDecl<FEnemyBoss>("FEnemyBoss", "Source/Voidmere/EnemyShip", 172) <<=
        FEnemyBoss::FArguments();
    Boss->Value = Value;
    // One recycled block each for the shields, their slots and the overlay's slots and arranged children.
    Boss->Shields.Reserve(NumShields);
    Boss->ShieldSlots.Reserve(NumShields);
    Boss->ReserveSlots(NumShields + 1);
    Boss->ReserveArranged(NumShields + 1);
    {
        // The body's slot joins the overlay at the end of this scope, after the shields, so the body is drawn
        // over them.
        SOverlay::FScopedWidgetSlotArguments BodySlotArguments = Boss->AddSlot();
        BodySlotArguments.HAlign(HAlign_Center).VAlign(VAlign_Center).Expose(Boss->BodySlot);
        Boss->Body = MakeTDecl<SVantirSprite>("SVantirSprite", "Source/Voidmere/EnemyShip", 181) <<=
            SVantirSprite::FArguments().Size(FVector2D(InBodySize, InBodySize));
        BodySlotArguments[Boss->Body.ToSharedRef()];
        if (Atlas)
        {
            Boss->Body->SetAtlas(Atlas->Atlas);
        }

        Vantir::Install(Boss, ObjectKinds::BossKindOf(Value).RadiusFactor);

        Boss->NumShields = NumShields;
        bool bPositive = FMath::RandHelper(2) == 1;
        for (int32 Index = 0; Index < NumShields; ++Index)
        {
            SOverlay::FOverlaySlot* ShieldSlot = nullptr;
            const double Diameter = 30.0 * (Index + 2);
            const TSharedPtr<SVantirPolyShield> Shield =
                MakeTDecl<SVantirPolyShield>("SVantirPolyShield", "Source/Voidmere/EnemyShip", 197) <<=
                SVantirPolyShield::FArguments()
                    .Size(FVector2D(Diameter, Diameter))
                    .NumSides(3 * (Index + 2))
                    .Thickness(ShieldThickness)
                    .SpinSpeed(bPositive ? InShieldSpinSpeed : -InShieldSpinSpeed);
            // Joins the overlay at the end of the statement, after the shields before it.
            Boss->AddSlot().Expose(ShieldSlot)[Shield.ToSharedRef()];
            Boss->ShieldSlots.Add(ShieldSlot);
            Boss->Shields.Add(Shield);
            bPositive = !bPositive;
        }
    }
    return Boss;
}

void FEnemyBoss::Update(const float DeltaTime)
{
    for (const TSharedPtr<SVantirPolyShield>& Shield : Shields)
    {
        Shield->Update(DeltaTime);
    }
    Body->Update(DeltaTime);
}

void FEnemyBoss::Update(IArena& Arena, const float DeltaTime)
{
    // Only the heading turns; the speed stays what the spawn gave.
    DirectionTimer -= DeltaTime;
    if (!(DirectionTimer > 0.0f))
    {
        DirectionTimer = FMath::FRandRange(2.0f, 3.0f);
        const float Heading = Vantir::VectorToAngle(Inertia) + FMath::FRandRange(-70.0f, 70.0f);
        const float CurrentSpeed = static_cast<float>(Inertia.Size());
        Inertia = Vantir::AngleToVector2D(Heading) * CurrentSpeed;
    }

    // Wraps at every edge; nothing removes a miniboss there.
    Move(DeltaTime, Arena.GetWrapFunction());

    // Re-armed before each attempt, so a missed shot is tried again one to two seconds later.
    FireTimer -= DeltaTime;
    if (!(FireTimer > 0.0f))
    {
        FireTimer = FMath::FRandRange(1.0f, 2.0f);
        Fire(Arena);
    }
}

void FEnemyBoss::Fire(IArena& Arena)
{
    const TSharedPtr<FTorpedo> Torpedo = FTorpedo::TakeForEnemyShot(Arena);
    if (!Torpedo)
    {
        return;
    }

    const FPlayerShip& Ship = *Arena.GetPlayerShip();
    const FVector2D Centre = GetPosition();
    const FVector2D ShipPosition = Ship.GetPosition();
    const FVector2D ToShip = ShipPosition - Centre;
    const FVector2D Direction =
        ToShip.SizeSquared() > DirectionThresholdSquared ? ToShip / ToShip.Size() : FVector2D(0.0, 0.0);
    const FVector2D Launch =
        Arena.WrapPosition(Centre + Direction * (Shields.Last()->Size.X / 2.0 + LaunchClearance));

    // A random course within 90 degrees of the line to the ship, drawn towards the intercept course as the
    // score grows. The blend runs along the shorter arc: both angles lie anywhere in -180 ... 360, and a
    // straight blend across the seam would swing the shot round the far side.
    const float RandomAngle = Vantir::VectorToAngle(Direction) + FMath::FRandRange(-90.0f, 90.0f);
    const FVector2D Aim = Vantir::ComputeFiringSolution(Launch, ShotSpeed, ShipPosition, Ship.Inertia);
    const float InterceptAngle = Vantir::VectorToAngle(Aim);
    const float Weight =
        FMath::Min(Vantir::GetRangePct(static_cast<float>(Arena.GetScore()), AimScoreMin, AimScoreMax), 1.0f);
    const float Angle = RandomAngle + ShorterArc(RandomAngle, InterceptAngle) * Weight;

    Torpedo->Spawn(Launch, Vantir::AngleToVector2D(Angle) * ShotSpeed, ShotLife);
    Arena.PlaySound(Arena.GetTorpedoSound(), 1.0f);
}

int32 FEnemyBoss::CheckCollision(const FVector2D& P1, const FVector2D& P2, int32& OutSide) const
{
    const FVector2D Centre = GetPosition();
    const FVector2D A = P1 - Centre;
    const FVector2D B = P2 - Centre;
    // A segment of non-zero length wholly inside the body's circle does not count.
    if (Vantir::DoesLineSegmentIntersectCircle(A, B, FVector2D(0.0, 0.0), Body->Size.X * 0.5))
    {
        return BodyHit;
    }
    // Innermost first; an open side lets the segment through to the next shield.
    for (int32 Index = 0; Index < Shields.Num(); ++Index)
    {
        OutSide = Shields[Index]->GetHitSide(A, B);
        if (OutSide != -1)
        {
            return Index + 1;
        }
    }
    return NoHit;
}

int32 FEnemyBoss::CheckCollisionMoving(const FVector2D& P1, const FVector2D& P2, const float Radius,
                                       int32& OutSide, FVector2D& OutHitPoint) const
{
    const FVector2D Centre = GetPosition();
    OutHitPoint = (P1 + P2) / 2.0;
    const FVector2D Midpoint = ((P1 - Centre) + (P2 - Centre)) / 2.0;
    const FVector2D Origin(0.0, 0.0);

    // The body's circle is the one the segment test uses, well inside the innermost shield, so that a
    // standing side is reported (and bounced off) before the body is reached.
    const float BodyRadius = static_cast<float>(Body->Size.X * 0.5);
    if (Vantir::DoCirclesIntersect(Midpoint, Radius, Origin, BodyRadius))
    {
        return BodyHit;
    }
    // The side hit is the one in the direction of the midpoint, from outside the ring or inside it.
    for (int32 Index = 0; Index < Shields.Num(); ++Index)
    {
        const SVantirPolyShield& Shield = *Shields[Index];
        if (Vantir::DoCirclesIntersect(Midpoint, Radius, Origin, static_cast<float>(Shield.Size.X * 0.5)))
        {
            OutSide = Shield.GetHitSide(Origin, Midpoint * 10.0);
            if (OutSide != -1)
            {
                return Index + 1;
            }
        }
    }
    return NoHit;
}

float FEnemyBoss::GetShieldSideHealth(const int32 ShieldIndex, const int32 Side) const
{
    return Shields.IsValidIndex(ShieldIndex - 1) ? Shields[ShieldIndex - 1]->GetSideHealth(Side) : 0.0f;
}

void FEnemyBoss::SetShieldSideHealth(const int32 ShieldIndex, const int32 Side, const float Health)
{
    if (Shields.IsValidIndex(ShieldIndex - 1))
    {
        Shields[ShieldIndex - 1]->SetSideHealth(Side, Health);
    }
}

float FEnemyBoss::GetShieldThickness() const
{
    return Shields[0]->Thickness;
}

void FEnemies::SpawnBoss(IArena& Arena)
{
    const int32 Above = Arena.GetScore() - BossScoreMin;
    if (Above < 0)
    {
        return;
    }
    // Always the one-shield kind at 30,000 points; from about 106,000 points one in ten.
    const float B = 1.0f - FMath::Min(static_cast<float>(Above) * 0.00001f, 1.0f) * 0.9f;
    const float ChanceOfFirstKind = FMath::Max(B * B, 0.1f);
    const TSharedPtr<FEnemyBoss> Boss =
        ChanceOfFirstKind >= FMath::FRand()
            ? FEnemyBoss::Create(Arena.GetMiniboss1Atlas(), BodySize, ObjectKinds::Miniboss1.Points, 1,
                                 ShieldSpinSpeed)
            : FEnemyBoss::Create(Arena.GetMiniboss2Atlas(), BodySize, ObjectKinds::Miniboss2.Points, 2,
                                 ShieldSpinSpeed);

    // On the top edge or the left edge; the edge is drawn first.
    FVector2D Entry(0.0, 0.0);
    if (FMath::RandHelper(2) == 1)
    {
        Entry.X = static_cast<double>(FMath::FRand()) * ViewportSize.X;
    }
    else
    {
        Entry.Y = static_cast<double>(FMath::FRand()) * ViewportSize.Y;
    }
    Boss->SetPosition(Entry);
    // Its path starts where it stands, so a bounce off it before its first move pushes from there.
    Boss->OldPosition = Entry;
    Boss->UnwrappedNewPosition = Entry;
    Boss->Inertia = Vantir::RandVector2D() * Speed;
    Bosses.Add(Boss);
}

void FEnemies::KillBoss(IArena& Arena, const int32 Index)
{
    if (!Bosses.IsValidIndex(Index))
    {
        return;
    }
    const TSharedPtr<FEnemyBoss> Boss = Bosses[Index];
    const FVector2D Position = Boss->GetPosition();
    const FObjectKind& Kind = ObjectKinds::BossKindOf(Boss->Value);
    Arena.GetExplosions().Spawn(Arena, Position, Kind.Burst, Boss->Inertia);
    Arena.PlaySound(Arena.GetExplosionSound(Kind.ExplosionSound), Kind.ExplosionVolume);
    // Every standing side flies apart, even when none is left (an effect without segments).
    Arena.GetShieldExplosions().SpawnFromShields(Arena, Position, Boss->Shields, Boss->GetShieldThickness(),
                                                 Boss->Inertia);
    Vantir::Uninstall(StaticCastSharedPtr<SWidget>(Boss));
    Bosses.RemoveAt(Index);
}
