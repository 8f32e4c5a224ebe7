#pragma once

#include "CoreMinimal.h"
#include "Geometry.h"
#include "UMGSequencePlayMode.h"
#include "Widget.h"
#include "WidgetAnimationPlayer.h"

class APlayerController;
class UGameViewportClient;
class UWidgetAnimation;
class UWidgetTree;
class UWorld;

// A widget made of a tree of widgets and animations: a design derives from it, builds its tree and
// animations in BuildDesign, and the widget's class takes the parts it names through bound properties.
//
// Initialize (once): BuildDesign, then every reflected property of the class flagged bound whose type points
// to a widget or an animation is set to the tree's widget or the design's animation of the same name (null
// when there is none, or when it is of another type), then NativeOnInitialized.
UCLASS()
class UUserWidget : public UWidget
{
    GENERATED_BODY()

public:
    UUserWidget();

    // True the first time, false afterwards.
    bool Initialize();
    bool IsInitialized() const { return bInitialized; }

    // Steps the playing animations by InDeltaTime, then (in overrides, after the base) the widget's own
    // frame.
    virtual void NativeTick(const FGeometry& MyGeometry, float InDeltaTime);

    // Starts Animation (or restarts it when it is playing) at StartAtTime; NumLoopsToPlay 0 loops endlessly.
    // With bRestoreState the animated values return to what they were before the start when it ends.
    void PlayAnimation(UWidgetAnimation* InAnimation, float StartAtTime = 0.f, int32 NumLoopsToPlay = 1,
                       EUMGSequencePlayMode::Type PlayMode = EUMGSequencePlayMode::Forward,
                       float PlaybackSpeed = 1.f, bool bRestoreState = false);
    // Ends a playing animation where it stands (at the saved values when it restores them); the finished hook
    // runs as for an animation that ran out.
    void StopAnimation(const UWidgetAnimation* InAnimation);
    void StopAllAnimations();
    bool IsAnimationPlaying(const UWidgetAnimation* InAnimation) const;
    bool IsAnyAnimationPlaying() const;
    // The time shown of a playing animation, 0 for one that is not playing.
    float GetAnimationCurrentTime(const UWidgetAnimation* InAnimation) const;

    // Calls OnAnimationFinished_Implementation.
    void OnAnimationFinished(const UWidgetAnimation* Animation);
    // Called whenever one of the widget's animations ends: its loops are done, or it was stopped.
    virtual void OnAnimationFinished_Implementation(const UWidgetAnimation* Animation) { (void)Animation; }

    // Shows the widget in the game viewport above the content of lower z-orders, and ticks it every frame.
    void AddToViewport(int32 ZOrder = 0);
    // Out of the viewport (and its tick), or out of the panel holding it.
    void RemoveFromParent() override;
    bool IsInViewport() const { return bInViewport; }

    APlayerController* GetOwningPlayer() const override;
    void SetOwningPlayer(APlayerController* LocalPlayerController);
    // The owning player's world, else the world the widget was created for.
    UWorld* GetWorld() const override;
    void SetWorld(UWorld* InWorld);

    // The design's animation of that name, or null.
    UWidgetAnimation* FindAnimation(const FName& Name) const;
    const TArray<UWidgetAnimation*>& GetAnimations() const { return Animations; }

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;
    void AddReferencedObjects(FReferenceCollector& Collector) const override;

    UWidgetTree* WidgetTree = nullptr;

protected:
    // The design: builds the tree (WidgetTree->ConstructWidget, RootWidget) and the animations
    // (CreateAnimation). Runs first in Initialize, before the binding.
    virtual void BuildDesign() {}
    // Runs once after the binding; overrides call the base first, which runs OnInitialized.
    virtual void NativeOnInitialized();
    // The design's own initialisation, from the base NativeOnInitialized.
    virtual void OnInitialized() {}
    // A new animation of the design, owned by the widget, found by its name.
    UWidgetAnimation* CreateAnimation(const FName& Name);

    // A host holding the root widget's Slate widget (an empty widget without a root).
    TSharedRef<SWidget> RebuildWidget() override;

private:
    void BindProperties();
    FWidgetAnimationPlayer* FindPlayer(const UWidgetAnimation* InAnimation);
    const FWidgetAnimationPlayer* FindPlayer(const UWidgetAnimation* InAnimation) const;

    TArray<UWidgetAnimation*> Animations;
    // In the order of the animations' first plays: the order they are stepped in.
    TArray<FWidgetAnimationPlayer> AnimationPlayers;
    // One per animation of the design, by its index, with room for its tracks: the first play of that
    // animation moves it into AnimationPlayers, so that it allocates nothing.
    TArray<FWidgetAnimationPlayer> ReadyPlayers;
    // Counts the animation steps, so that an animation started during a step waits for the next one.
    uint32 AnimationTick = 0;
    TWeakObjectPtr<APlayerController> PlayerContext;
    TWeakObjectPtr<UWorld> World;
    // The viewport showing the widget, while it is in one.
    TWeakObjectPtr<UGameViewportClient> ViewportClient;
    bool bInitialized = false;
    bool bInViewport = false;
};

namespace UE::UMG::Private
{
// The world of a player controller, and the first player controller of a world (null for null).
UWorld* GetPlayerWorld(const APlayerController* Player);
APlayerController* GetFirstPlayerController(const UWorld* World);

template <typename T> T* NewUserWidget(UClass* UserWidgetClass, const FName WidgetName)
{
    if (!UserWidgetClass || UserWidgetClass == StaticClass<T>())
    {
        return NewObject<T>(nullptr, WidgetName);
    }
    return NewObject<T>(nullptr, UserWidgetClass, WidgetName);
}
} // namespace UE::UMG::Private

// A new user widget of UserWidgetClass (T itself when null) for OwningPlayer, initialised. Null when the
// class is not a T or cannot be made. It belongs to the transient package, so it lives until the objects are
// shut down.
template <typename T = UUserWidget>
T* CreateWidget(APlayerController* OwningPlayer, UClass* UserWidgetClass = nullptr,
                const FName WidgetName = NAME_None)
{
    T* Widget = UE::UMG::Private::NewUserWidget<T>(UserWidgetClass, WidgetName);
    if (Widget)
    {
        Widget->SetOwningPlayer(OwningPlayer);
        Widget->SetWorld(UE::UMG::Private::GetPlayerWorld(OwningPlayer));
        Widget->Initialize();
    }
    return Widget;
}

// The same for a world; the owning player is the world's first player controller.
template <typename T = UUserWidget>
T* CreateWidget(UWorld* World, UClass* UserWidgetClass = nullptr, const FName WidgetName = NAME_None)
{
    T* Widget = UE::UMG::Private::NewUserWidget<T>(UserWidgetClass, WidgetName);
    if (Widget)
    {
        Widget->SetWorld(World);
        Widget->SetOwningPlayer(UE::UMG::Private::GetFirstPlayerController(World));
        Widget->Initialize();
    }
    return Widget;
}
