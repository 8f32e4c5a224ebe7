// The design's input: keyboard, mouse and gamepad bindings on the owning player controller's input component,
// forwarded as the play widget's reflected calls and controls, as a design's script forwards them.

#include "VoidmerePlayView.h"

#include "EditableTextBox.h"
#include "InputComponent.h"
#include "PlayerController.h"
#include "PlayerShip.h"
#include "ReflectionRegistry.h"
#include "VoidmereControls.h"

#include <initializer_list>

DEFINE_LOG_CATEGORY_STATIC(LogVoidmereInput, Log, All);

namespace
{

// Made on first use: the engine's key objects are statics of another module, not yet made while this
// module's statics are.
const TArray<FKey>& TurnLeftKeys()
{
    static const TArray<FKey> Keys = {EKeys::Left, EKeys::A};
    return Keys;
}

const TArray<FKey>& TurnRightKeys()
{
    static const TArray<FKey> Keys = {EKeys::Right, EKeys::D};
    return Keys;
}

const TArray<FKey>& ThrustKeys()
{
    static const TArray<FKey> Keys = {EKeys::Up, EKeys::W, EKeys::Gamepad_RightTrigger};
    return Keys;
}

const TArray<FKey>& ShieldKeys()
{
    static const TArray<FKey> Keys = {EKeys::Down, EKeys::S, EKeys::LeftShift, EKeys::RightShift,
                                      EKeys::Gamepad_LeftTrigger};
    return Keys;
}

// Keys whose press calls one of the play widget's functions, in binding order.
struct FPressBinding
{
    FKey Key;
    const TCHAR* FunctionName;
};

const TArray<FPressBinding>& PressBindings()
{
    // Up and Down also move through the menus; the play widget ignores them outside the main menu.
    static const TArray<FPressBinding> Bindings = {
        {EKeys::Up, TEXT("OnBackButtonPressed")},
        {EKeys::Gamepad_DPad_Up, TEXT("OnBackButtonPressed")},
        {EKeys::Down, TEXT("OnForwardButtonPressed")},
        {EKeys::Gamepad_DPad_Down, TEXT("OnForwardButtonPressed")},
        {EKeys::SpaceBar, TEXT("OnFireTorpedo")},
        {EKeys::LeftMouseButton, TEXT("OnFireTorpedo")},
        {EKeys::Gamepad_FaceButton_Bottom, TEXT("OnFireTorpedo")},
        {EKeys::Enter, TEXT("OnStartButtonPressed")},
        {EKeys::Gamepad_Special_Right, TEXT("OnStartButtonPressed")},
        {EKeys::Escape, TEXT("OnAbortButtonPressed")},
        {EKeys::Gamepad_Special_Left, TEXT("OnAbortButtonPressed")},
    };
    return Bindings;
}

// The keys of the lists and of the press bindings that call one of the functions, each once, in order.
TArray<FKey> KeysOf(const std::initializer_list<const TArray<FKey>*> Lists,
                    const std::initializer_list<const TCHAR*> FunctionNames = {})
{
    TArray<FKey> Keys;
    for (const TArray<FKey>* const List : Lists)
    {
        for (const FKey& Key : *List)
        {
            Keys.AddUnique(Key);
        }
    }
    for (const TCHAR* const FunctionName : FunctionNames)
    {
        for (const FPressBinding& Binding : PressBindings())
        {
            if (FCString::Strcmp(Binding.FunctionName, FunctionName) == 0)
            {
                Keys.AddUnique(Binding.Key);
            }
        }
    }
    return Keys;
}

const TArray<FKey>& TurnAxisKeys()
{
    static const TArray<FKey> Keys = {EKeys::Gamepad_LeftX};
    return Keys;
}

const TArray<FKey>& AimAxisKeys()
{
    static const TArray<FKey> Keys = {EKeys::Gamepad_RightX, EKeys::Gamepad_RightY};
    return Keys;
}

// The right stick aims only when pushed well away from its centre, so that it does not fight the left stick.
constexpr double AimStickThreshold = 0.5;

bool AnyHeld(const APlayerController& Controller, const TArray<FKey>& Keys)
{
    for (const FKey& Key : Keys)
    {
        if (Controller.IsInputKeyDown(Key))
        {
            return true;
        }
    }
    return false;
}

} // namespace

const TArray<FVoidmereControl>& GetVoidmereControls()
{
    static const TArray<FVoidmereControl> Controls = {
        {TEXT("TURN"), TEXT("LEFT / RIGHT  or  A / D  or  LEFT STICK"),
         KeysOf({&TurnLeftKeys(), &TurnRightKeys(), &TurnAxisKeys()})},
        {TEXT("THRUST"), TEXT("UP  or  W  or  RIGHT TRIGGER"), KeysOf({&ThrustKeys()})},
        {TEXT("SHIELD"), TEXT("DOWN  or  S  or  SHIFT  or  LEFT TRIGGER"), KeysOf({&ShieldKeys()})},
        {TEXT("FIRE"), TEXT("SPACE  or  LEFT MOUSE BUTTON  or  A"), KeysOf({}, {TEXT("OnFireTorpedo")})},
        {TEXT("AIM"), TEXT("MOUSE  or  RIGHT STICK"), KeysOf({&AimAxisKeys()})},
        {TEXT("MENUS"), TEXT("UP / DOWN  or  D-PAD,  ENTER  or  START"),
         KeysOf({},
                {TEXT("OnBackButtonPressed"), TEXT("OnForwardButtonPressed"), TEXT("OnStartButtonPressed")})},
        {TEXT("LEAVE A GAME"), TEXT("ESCAPE  or  BACK"), KeysOf({}, {TEXT("OnAbortButtonPressed")})},
    };
    return Controls;
}

void UVoidmerePlayView::BindInput(APlayerController& Controller)
{
    if (!Controller.InputComponent)
    {
        Controller.InputComponent = NewObject<UInputComponent>(&Controller);
    }
    UInputComponent& Input = *Controller.InputComponent;
    const TWeakObjectPtr<UVoidmerePlayView> WeakView(this);
    const auto OnView = [WeakView](TFunction<void(UVoidmerePlayView&)> Action)
    {
        return [WeakView, Action = MoveTemp(Action)]()
        {
            if (UVoidmerePlayView* const View = WeakView.Get())
            {
                Action(*View);
            }
        };
    };
    const auto BindPress = [&](const FKey& Key, const TCHAR* FunctionName)
    {
        Input.BindKey(Key, IE_Pressed,
                      // The name is looked up once here rather than at every press.
                      OnView([Function = FName(FunctionName)](UVoidmerePlayView& View)
                             { View.CallDesignFunction(Function); }));
    };
    const auto BindHeld = [&](const FKey& Key)
    {
        Input.BindKey(Key, IE_Pressed, OnView([](UVoidmerePlayView& View) { View.UpdateControls(); }));
        Input.BindKey(Key, IE_Released, OnView([](UVoidmerePlayView& View) { View.UpdateControls(); }));
    };

    for (const TArray<FKey>* const Keys : {&TurnLeftKeys(), &TurnRightKeys(), &ThrustKeys(), &ShieldKeys()})
    {
        for (const FKey& Key : *Keys)
        {
            BindHeld(Key);
        }
    }

    for (const FPressBinding& Binding : PressBindings())
    {
        BindPress(Binding.Key, Binding.FunctionName);
    }

    Input.BindAxisKey(TurnAxisKeys()[0],
                      [WeakView](const float Value)
                      {
                          if (UVoidmerePlayView* const View = WeakView.Get())
                          {
                              View->LeftStickX = Value;
                              View->UpdateControls();
                          }
                      });
    Input.BindAxisKey(AimAxisKeys()[0],
                      [WeakView](const float Value)
                      {
                          if (UVoidmerePlayView* const View = WeakView.Get())
                          {
                              View->RightStick.X = Value;
                              View->AimAlongStick();
                          }
                      });
    Input.BindAxisKey(AimAxisKeys()[1],
                      [WeakView](const float Value)
                      {
                          if (UVoidmerePlayView* const View = WeakView.Get())
                          {
                              View->RightStick.Y = Value;
                              View->AimAlongStick();
                          }
                      });
    Input.BindMouseMove(
        [WeakView](const FVector2D Position)
        {
            if (UVoidmerePlayView* const View = WeakView.Get())
            {
                View->AimAtFieldPoint(Position);
            }
        });
}

void UVoidmerePlayView::BindNameEntry()
{
    if (!HighScoreNameEntry)
    {
        return;
    }
    const TWeakObjectPtr<UVoidmerePlayView> WeakView(this);
    HighScoreNameEntry->OnTextCommitted.Add(
        [WeakView](const FText& Text, const ETextCommit::Type CommitMethod)
        {
            UVoidmerePlayView* const View = WeakView.Get();
            if (!View || CommitMethod != ETextCommit::OnEnter ||
                View->GameState != EGameState::EnterHighScore)
            {
                return;
            }
            View->CallDesignFunction(TEXT("OnEnterHighScore"), {FReflectedValue(Text.ToString())});
            // The name field keeps its Enter from the controller, so it is passed on as the start press it
            // also is, whether the name was taken or refused: the high-score screen swallows the press that
            // confirmed a name, and the name entry answers a refused one as any start press there.
            View->CallDesignFunction(TEXT("OnStartButtonPressed"));
        });
}

void UVoidmerePlayView::CallDesignFunction(const FName Name, const TArray<FReflectedValue>& Arguments)
{
    FString Error;
    if (!FReflectionRegistry::CallFunctionByName(this, Name, Arguments, &Error))
    {
        UE_LOG(LogVoidmereInput, Error, TEXT("cannot call %s: %s"), *Name.ToString(), *Error);
    }
}

void UVoidmerePlayView::SetControl(const TCHAR* Name, const FReflectedValue& Value)
{
    FString Error;
    if (!FReflectionRegistry::SetPropertyByName(this, FName(Name), Value, &Error))
    {
        UE_LOG(LogVoidmereInput, Error, TEXT("cannot set %s: %s"), Name, *Error);
    }
}

void UVoidmerePlayView::UpdateControls()
{
    const APlayerController* const Controller = GetOwningPlayer();
    if (!Controller)
    {
        return;
    }
    const float Keys = (AnyHeld(*Controller, TurnRightKeys()) ? 1.f : 0.f) -
                       (AnyHeld(*Controller, TurnLeftKeys()) ? 1.f : 0.f);
    SetControl(TEXT("RotationForce"), FReflectedValue(FMath::Clamp(Keys + LeftStickX, -1.f, 1.f)));
    SetControl(TEXT("bThrustActive"), FReflectedValue(AnyHeld(*Controller, ThrustKeys())));
    SetControl(TEXT("bShieldActive"), FReflectedValue(AnyHeld(*Controller, ShieldKeys())));
}

void UVoidmerePlayView::AimAtFieldPoint(const FVector2D& FieldPoint)
{
    // The ship is kept between lives, so a ship waiting to respawn is aimed too.
    if (const FPlayerShip* const Ship = GetPlayerShip())
    {
        CallDesignFunction(TEXT("OnAimPlayerShip"), {FReflectedValue(FieldPoint - Ship->GetPosition())});
    }
}

void UVoidmerePlayView::AimAlongStick()
{
    if (RightStick.Size() >= AimStickThreshold)
    {
        // Sticks grow upwards, the field downwards.
        CallDesignFunction(TEXT("OnAimPlayerShip"),
                           {FReflectedValue(FVector2D(RightStick.X, -RightStick.Y))});
    }
}

void UVoidmerePlayView::NativeTick(const FGeometry& MyGeometry, const float InDeltaTime)
{
    const APlayerController* const Controller = GetOwningPlayer();
    const bool bInputEnabled = Controller && Controller->IsInputEnabled();
    if (bInputEnabled && !bControllerInputWasEnabled)
    {
        UpdateControls();
    }
    bControllerInputWasEnabled = bInputEnabled;
    UPlayViewBase::NativeTick(MyGeometry, InDeltaTime);
}
