#include "UserWidget.h"

#include "GameViewportClient.h"
#include "LogMacros.h"
#include "PlayerController.h"
#include "ReferenceCollector.h"
#include "SUMGEmptyWidget.h"
#include "SUserWidgetHost.h"
#include "WidgetAnimation.h"
#include "WidgetTree.h"
#include "World.h"

DEFINE_LOG_CATEGORY_STATIC(LogUMG, Log, All);

namespace
{
// The class whose reflected properties the widget is bound by. A design's own class need not be registered:
// then it is the most derived registered class the widget is an instance of.
const UClass* FindReflectedClass(const UObject& Object)
{
    const UClass* const Class = Object.GetClass();
    if (Class && !Class->HasAnyClassFlags(CLASS_Intrinsic))
    {
        return Class;
    }
    const FReflectionRegistry& Registry = FReflectionRegistry::Get();
    const UClass* Best = nullptr;
    for (const FString& PackageName : Registry.GetPackageNames())
    {
        const FReflectedPackage* const Package = Registry.FindPackage(PackageName);
        for (const UClass* const Candidate : Package->Classes)
        {
            if (Candidate->IsInstance(&Object) && (!Best || Candidate->IsChildOf(Best)))
            {
                Best = Candidate;
            }
        }
    }
    return Best;
}
} // namespace

UUserWidget::UUserWidget() = default;

bool UUserWidget::Initialize()
{
    if (bInitialized)
    {
        return false;
    }
    bInitialized = true;
    if (!WidgetTree)
    {
        WidgetTree = NewObject<UWidgetTree>(this, FName(TEXT("WidgetTree")));
    }
    BuildDesign();
    AnimationPlayers.Reserve(Animations.Num());
    ReadyPlayers.SetNum(Animations.Num());
    for (int32 Index = 0; Index < Animations.Num(); ++Index)
    {
        ReadyPlayers[Index].Reserve(Animations[Index]->GetTracks().Num());
    }
    BindProperties();
    NativeOnInitialized();
    return true;
}

void UUserWidget::NativeOnInitialized()
{
    OnInitialized();
}

void UUserWidget::BindProperties()
{
    const UClass* const Class = FindReflectedClass(*this);
    if (!Class)
    {
        return;
    }
    for (const FProperty* const Property : Class->GetAllProperties())
    {
        if (!Property->HasAnyPropertyFlags(CPF_Bound) || !Property->IsObjectPointer())
        {
            continue;
        }
        // SetObjectValue refuses an object of another type, so a name taken by a widget of the wrong kind
        // falls through to the animations and then to null.
        const FName Name = Property->GetFName();
        UWidget* const Widget = WidgetTree->FindWidget(Name);
        if (Widget && Property->SetObjectValue(this, Widget))
        {
            continue;
        }
        UWidgetAnimation* const Animation = FindAnimation(Name);
        if (Animation && Property->SetObjectValue(this, Animation))
        {
            continue;
        }
        Property->SetObjectValue(this, nullptr);
    }
}

UWidgetAnimation* UUserWidget::CreateAnimation(const FName& Name)
{
    UWidgetAnimation* const Animation = NewObject<UWidgetAnimation>(this, Name);
    Animations.Add(Animation);
    return Animation;
}

UWidgetAnimation* UUserWidget::FindAnimation(const FName& Name) const
{
    for (UWidgetAnimation* const Animation : Animations)
    {
        if (Animation->GetFName() == Name)
        {
            return Animation;
        }
    }
    return nullptr;
}

void UUserWidget::NativeTick(const FGeometry& MyGeometry, const float InDeltaTime)
{
    (void)MyGeometry;
    const uint32 ThisTick = ++AnimationTick;
    // By index: a finished hook may start animations, which can grow the array.
    for (int32 Index = 0; Index < AnimationPlayers.Num(); ++Index)
    {
        FWidgetAnimationPlayer& Player = AnimationPlayers[Index];
        if (!Player.IsPlaying() || Player.StartTick == ThisTick)
        {
            continue;
        }
        if (Player.Tick(InDeltaTime))
        {
            OnAnimationFinished(Player.GetAnimation());
        }
    }
}

void UUserWidget::PlayAnimation(UWidgetAnimation* InAnimation, const float StartAtTime,
                                const int32 NumLoopsToPlay, const EUMGSequencePlayMode::Type PlayMode,
                                const float PlaybackSpeed, const bool bRestoreState)
{
    if (!InAnimation)
    {
        return;
    }
    FWidgetAnimationPlayer* Player = FindPlayer(InAnimation);
    if (!Player)
    {
        const int32 Index = Animations.Find(InAnimation);
        if (ReadyPlayers.IsValidIndex(Index))
        {
            AnimationPlayers.Add(MoveTemp(ReadyPlayers[Index]));
            Player = &AnimationPlayers.Last();
        }
        else
        {
            Player = &AnimationPlayers.AddDefaulted_GetRef();
        }
    }
    Player->Play(InAnimation, WidgetTree, StartAtTime, NumLoopsToPlay, PlayMode, PlaybackSpeed,
                 bRestoreState);
    Player->StartTick = AnimationTick;
}

void UUserWidget::StopAnimation(const UWidgetAnimation* InAnimation)
{
    FWidgetAnimationPlayer* const Player = FindPlayer(InAnimation);
    if (Player && Player->IsPlaying())
    {
        Player->Stop();
        OnAnimationFinished(InAnimation);
    }
}

void UUserWidget::StopAllAnimations()
{
    for (int32 Index = 0; Index < AnimationPlayers.Num(); ++Index)
    {
        FWidgetAnimationPlayer& Player = AnimationPlayers[Index];
        if (Player.IsPlaying())
        {
            Player.Stop();
            OnAnimationFinished(Player.GetAnimation());
        }
    }
}

bool UUserWidget::IsAnimationPlaying(const UWidgetAnimation* InAnimation) const
{
    const FWidgetAnimationPlayer* const Player = FindPlayer(InAnimation);
    return Player && Player->IsPlaying();
}

bool UUserWidget::IsAnyAnimationPlaying() const
{
    for (const FWidgetAnimationPlayer& Player : AnimationPlayers)
    {
        if (Player.IsPlaying())
        {
            return true;
        }
    }
    return false;
}

float UUserWidget::GetAnimationCurrentTime(const UWidgetAnimation* InAnimation) const
{
    const FWidgetAnimationPlayer* const Player = FindPlayer(InAnimation);
    return Player && Player->IsPlaying() ? Player->GetCurrentTime() : 0.f;
}

void UUserWidget::OnAnimationFinished(const UWidgetAnimation* Animation)
{
    OnAnimationFinished_Implementation(Animation);
}

FWidgetAnimationPlayer* UUserWidget::FindPlayer(const UWidgetAnimation* InAnimation)
{
    return InAnimation ? AnimationPlayers.FindByPredicate([InAnimation](const FWidgetAnimationPlayer& Player)
                                                          { return Player.GetAnimation() == InAnimation; })
                       : nullptr;
}

const FWidgetAnimationPlayer* UUserWidget::FindPlayer(const UWidgetAnimation* InAnimation) const
{
    return InAnimation ? AnimationPlayers.FindByPredicate([InAnimation](const FWidgetAnimationPlayer& Player)
                                                          { return Player.GetAnimation() == InAnimation; })
                       : nullptr;
}

void UUserWidget::AddToViewport(const int32 ZOrder)
{
    const UWorld* const CurrentWorld = GetWorld();
    UGameViewportClient* const Viewport = CurrentWorld ? CurrentWorld->GetGameViewport() : nullptr;
    if (!Viewport)
    {
        UE_LOG(LogUMG, Warning, TEXT("%s has no game viewport to be added to"), *GetName());
        return;
    }
    Viewport->AddViewportWidgetContent(TakeWidget(), ZOrder);
    // The viewport calls a tick only while its owner is alive, so the widget itself may be captured.
    Viewport->AddTickable(this, [this](const FGeometry& Geometry, const float DeltaTime)
                          { NativeTick(Geometry, DeltaTime); });
    ViewportClient = Viewport;
    bInViewport = true;
}

void UUserWidget::RemoveFromParent()
{
    if (!bInViewport)
    {
        UWidget::RemoveFromParent();
        return;
    }
    bInViewport = false;
    if (UGameViewportClient* const Viewport = ViewportClient.Get())
    {
        if (const TSharedPtr<SWidget> Widget = GetCachedWidget())
        {
            Viewport->RemoveViewportWidgetContent(Widget.ToSharedRef());
        }
        Viewport->RemoveTickable(this);
    }
    ViewportClient.Reset();
}

APlayerController* UUserWidget::GetOwningPlayer() const
{
    return PlayerContext.Get();
}

void UUserWidget::SetOwningPlayer(APlayerController* LocalPlayerController)
{
    PlayerContext = LocalPlayerController;
}

UWorld* UUserWidget::GetWorld() const
{
    if (const APlayerController* const Player = PlayerContext.Get())
    {
        if (UWorld* const PlayerWorld = Player->GetWorld())
        {
            return PlayerWorld;
        }
    }
    return World.Get();
}

void UUserWidget::SetWorld(UWorld* InWorld)
{
    World = InWorld;
}

TSharedRef<SWidget> UUserWidget::RebuildWidget()
{
    Initialize();
    UWidget* const Root = WidgetTree ? WidgetTree->RootWidget : nullptr;
    return SNew(SUserWidgetHost)[Root ? Root->TakeWidget() : SNew(SUMGEmptyWidget)];
}

void UUserWidget::SynchronizeProperties()
{
    UWidget::SynchronizeProperties();
}

void UUserWidget::AddReferencedObjects(FReferenceCollector& Collector) const
{
    UWidget::AddReferencedObjects(Collector);
    Collector.AddReferencedObject(WidgetTree);
    for (const UWidgetAnimation* const Animation : Animations)
    {
        Collector.AddReferencedObject(Animation);
    }
}

void UUserWidget::ReleaseSlateResources(const bool bReleaseChildren)
{
    UWidget::ReleaseSlateResources(bReleaseChildren);
    if (bReleaseChildren && WidgetTree && WidgetTree->RootWidget)
    {
        WidgetTree->RootWidget->ReleaseSlateResources(true);
    }
}

namespace UE::UMG::Private
{
UWorld* GetPlayerWorld(const APlayerController* Player)
{
    return Player ? Player->GetWorld() : nullptr;
}

APlayerController* GetFirstPlayerController(const UWorld* World)
{
    return World ? World->GetFirstPlayerController() : nullptr;
}
} // namespace UE::UMG::Private
