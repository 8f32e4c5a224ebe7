#pragma once

#include "CoreUObjectMinimal.h"
#include "InputCoreTypes.h"
#include "InputScript.h"

#include <string>
#include <vector>

// The largest magnitude of a number (a float, or a part of a vector) a script may give: far beyond any
// control or tuning value, and small enough that the game's single-precision sums of it stay finite.
constexpr double MaxScriptNumberMagnitude = 1e6;

// The most characters the text commands of a script may type in all. Each character typed into a text field
// costs a copy of the field's text, so the cost of typing grows with the square of what is typed; this many
// stay well under a second, where a million would stall a frame for a minute.
constexpr int64 MaxScriptTypedCharacters = 100000;

// An input script bound to the objects it drives: each call and set is resolved to a reflected function or
// property of one of the targets (the first that has it) and its words converted to values once, before the
// run, so that a wrong name or value is reported before the first frame and playing costs no parsing.
class FInputScriptPlayer
{
public:
    // False with "file:line: reason" when a command names nothing the targets reflect, gives values of the
    // wrong type or count, or names an unknown key.
    bool Prepare(const FInputScript& Script, const TArray<UObject*>& Targets, std::string& OutError);

    // Runs the calls and sets of Frame on their targets and hands keys (FKey) and typed text (FString) to the
    // callbacks, in script order. False when a target has gone away since Prepare.
    template <typename KeyFunctionType, typename TextFunctionType>
    bool PlayFrame(const int64 Frame, KeyFunctionType&& OnKey, TextFunctionType&& OnText,
                   std::string& OutError)
    {
        while (NextInput < Inputs.size() && Inputs[NextInput].Frame < Frame)
        {
            ++NextInput;
        }
        for (; NextInput < Inputs.size() && Inputs[NextInput].Frame == Frame; ++NextInput)
        {
            const FPreparedInput& Input = Inputs[NextInput];
            if (Input.Action == EInputScriptAction::Key)
            {
                OnKey(Input.Key);
            }
            else if (Input.Action == EInputScriptAction::Text)
            {
                OnText(Input.Text);
            }
            else if (!Apply(Input, OutError))
            {
                return false;
            }
        }
        return true;
    }

private:
    struct FPreparedInput
    {
        int64 Frame = 0;
        EInputScriptAction Action = EInputScriptAction::Call;
        FWeakObjectPtr Target;
        const UFunction* Function = nullptr;
        const FProperty* Property = nullptr;
        TArray<FReflectedValue> Arguments;
        FKey Key;
        FString Text;
        std::string Where;
    };

    // Each resolves one kind of command into Input, or returns false with the reason.
    static bool PrepareCall(const FInputScriptCommand& Command, const TArray<UObject*>& Targets,
                            FPreparedInput& Input, std::string& OutReason);
    static bool PrepareSet(const FInputScriptCommand& Command, const TArray<UObject*>& Targets,
                           FPreparedInput& Input, std::string& OutReason);
    static bool PrepareKey(const FInputScriptCommand& Command, FPreparedInput& Input, std::string& OutReason);
    // TypedCharacters counts what the text commands so far type, this one included.
    static bool PrepareText(const FInputScriptCommand& Command, int64& TypedCharacters, FPreparedInput& Input,
                            std::string& OutReason);

    bool Apply(const FPreparedInput& Input, std::string& OutError) const;

    std::vector<FPreparedInput> Inputs;
    size_t NextInput = 0;
};

// The words of a command as values of the given types: bool (true, false, 1, 0), int32, float, FVector2D
// (two numbers) or FString (a string last in the list takes the rest of the text). False with the reason.
bool ConvertScriptArguments(const TArray<EReflectedValueType>& Types, const FInputScriptCommand& Command,
                            TArray<FReflectedValue>& OutValues, std::string& OutError);
