/*
 * Checks the commands of a parsed script against real widgets and keys, and turns them into inputs
 * that are ready to apply. Prepare goes through the commands in order and hands each to the method
 * for its action, which looks up the function, property or key and converts the words to typed
 * values. The first failure stops it with the script's name and line. Apply later carries out a
 * prepared call or set on its target, which is held weakly because it may be destroyed in between.
 */
#include "InputScriptPlayer.h"

#include "ParseInteger.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <strings.h>

namespace
{
// Accepts true and false in any letter case, or 1 and 0; other words are refused and leave
// OutValue alone.
bool ParseBool(const std::string& Word, bool& OutValue)
{
    if (strcasecmp(Word.c_str(), "true") == 0 || Word == "1")
    {
        OutValue = true;
        return true;
    }
    if (strcasecmp(Word.c_str(), "false") == 0 || Word == "0")
    {
        OutValue = false;
        return true;
    }
    return false;
}

bool ParseInt(const std::string& Word, int32& OutValue)
{
    int64 Value = 0;
    // The value is read as 64 bits within the limits of int32, so the cast below cannot change it.
    if (!ParseWholeInteger(Word, std::numeric_limits<int32>::min(), std::numeric_limits<int32>::max(), Value))
    {
        return false;
    }
    OutValue = static_cast<int32>(Value);
    return true;
}

bool ParseFloat(const std::string& Word, double& OutValue)
{
    // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
    // be mistaken for a new one.
    errno = 0;
    char* End = nullptr;
    const double Value = std::strtod(Word.c_str(), &End);
    // strtod reports ERANGE for a number too small for a normal double too (1e-310, 1e-400), and returns it
    // as a subnormal or zero; that lies within the range. Only an overflow, returned as infinite, is refused.
    const bool bOverflow = errno == ERANGE && !(std::fabs(Value) <= std::numeric_limits<double>::min());
    // An empty word needs its own test, since strtod stops at its end at once and it would pass as
    // 0. The test on End refuses trailing characters, as in "1.5x". The magnitude test is written
    // as a negated <= so that NaN, for which each comparison is false, is refused as well.
    if (Word.empty() || bOverflow || *End != '\0' || !(std::fabs(Value) <= MaxScriptNumberMagnitude))
    {
        return false;
    }
    OutValue = Value;
    return true;
}

// Only integers and floats are compared with the property's script range; values of other types
// pass.
bool IsInPropertyRange(const FProperty& Property, const FReflectedValue& Value)
{
    switch (Property.GetValueType())
    {
    case EReflectedValueType::Int32:
        return Property.IsInScriptRange(Value.AsInt());
    case EReflectedValueType::Float:
        return Property.IsInScriptRange(Value.AsFloat());
    default:
        return true;
    }
}

std::string FormatNumber(const double Value)
{
    // Ten significant digits with sign, point and exponent take fewer than 20 characters, so the
    // buffer has room to spare.
    char Text[64];
    std::snprintf(Text, sizeof(Text), "%.10g", Value);
    return Text;
}

// Characters, not code units: a surrogate pair is one.
int64 CountCharacters(const FString& Text)
{
    int64 Count = 0;
    for (int32 Index = 0; Index < Text.Len(); ++Index)
    {
        // The second half of a pair counts only when the unit before it is a first half. A letter
        // and one emoji are three units and count as 1 + 1 + 0 = 2; a lone surrogate counts as
        // one.
        const bool bSecondOfPair = Index > 0 && Text[Index] >= 0xDC00 && Text[Index] <= 0xDFFF &&
                                   Text[Index - 1] >= 0xD800 && Text[Index - 1] <= 0xDBFF;
        Count += bSecondOfPair ? 0 : 1;
    }
    return Count;
}

// The member of the first target whose class has one of the command's name, as Find looks it up, with that
// target in OutTarget; null with the reason when none has it. Kind names the member in the reason.
template <typename MemberType, typename OwnerType>
const MemberType* FindOnTargets(const TArray<UObject*>& Targets, const FInputScriptCommand& Command,
                                const MemberType* (OwnerType::*Find)(const FName&) const, const char* Kind,
                                FWeakObjectPtr& OutTarget, std::string& OutReason)
{
    const FName Name(Command.Name.c_str());
    // The order of the targets matters: when two widgets have a member of the same name, the first
    // one gets the command.
    for (UObject* Target : Targets)
    {
        if (const MemberType* Member = (Target->GetClass()->*Find)(Name))
        {
            OutTarget = Target;
            return Member;
        }
    }
    OutReason = std::string("no reflected ") + Kind + " " + QuoteScriptText(Command.Name) +
                " on the viewport's widgets";
    return nullptr;
}

std::string DescribeTypes(const TArray<EReflectedValueType>& Types)
{
    std::string Text = "(";
    for (int32 Index = 0; Index < Types.Num(); ++Index)
    {
        Text += (Index > 0 ? ", " : "") + FString(FReflectedValue::TypeToString(Types[Index])).ToUTF8();
    }
    return Text + ")";
}
} // namespace

bool ConvertScriptArguments(const TArray<EReflectedValueType>& Types, const FInputScriptCommand& Command,
                            TArray<FReflectedValue>& OutValues, std::string& OutError)
{
    // Word is the index of the next unused word, and each type moves it by the number of words it
    // takes. For Vector2D and String with "1 2 hello  world", the vector takes words 0 and 1, and
    // the string then takes everything from word 2, so Word ends at 4 and none are left over. On
    // failure OutValues may be partly filled and is not to be used.
    OutValues.Empty();
    const std::vector<std::string>& Words = Command.Arguments;
    size_t Word = 0;
    for (int32 Index = 0; Index < Types.Num(); ++Index)
    {
        const EReflectedValueType Type = Types[Index];
        const bool bLast = Index == Types.Num() - 1;
        const size_t WordsNeeded = Type == EReflectedValueType::Vector2D ? 2 : 1;
        // This check comes before any access to Words, including the second word of a vector
        // below.
        if (Word + WordsNeeded > Words.size())
        {
            OutError = QuoteScriptText(Command.Name) + " takes " + DescribeTypes(Types) + ": too few values";
            return false;
        }
        const std::string& Text = Words[Word];
        bool bParsed = true;
        switch (Type)
        {
        case EReflectedValueType::Bool:
        {
            bool Value = false;
            bParsed = ParseBool(Text, Value);
            OutValues.Add(FReflectedValue(Value));
            break;
        }
        case EReflectedValueType::Int32:
        {
            int32 Value = 0;
            bParsed = ParseInt(Text, Value);
            OutValues.Add(FReflectedValue(Value));
            break;
        }
        case EReflectedValueType::Float:
        {
            double Value = 0.0;
            bParsed = ParseFloat(Text, Value);
            OutValues.Add(FReflectedValue(static_cast<float>(Value)));
            break;
        }
        case EReflectedValueType::Vector2D:
        {
            double X = 0.0;
            double Y = 0.0;
            bParsed = ParseFloat(Text, X) && ParseFloat(Words[Word + 1], Y);
            OutValues.Add(FReflectedValue(FVector2D(X, Y)));
            break;
        }
        case EReflectedValueType::String:
        {
            // A string takes one word, unless it is the last parameter; then it takes the rest of
            // the original text with its inner spacing. Word then jumps to the end, so the check
            // for too many values does not fire.
            const std::string Value = bLast ? SkipScriptWords(Command.ArgumentText, Word) : Text;
            OutValues.Add(FReflectedValue(FString(Value.c_str())));
            Word = bLast ? Words.size() : Word + 1;
            continue;
        }
        case EReflectedValueType::None:
            OutError = QuoteScriptText(Command.Name) + " takes a value the script cannot give";
            return false;
        }
        if (!bParsed)
        {
            OutError = QuoteScriptText(Command.Name) + " takes " + DescribeTypes(Types) + ": " +
                       QuoteScriptText(WordsNeeded == 2 ? Text + " " + Words[Word + 1] : Text) +
                       " is not a " + FString(FReflectedValue::TypeToString(Type)).ToUTF8() +
                       (Type == EReflectedValueType::Float || Type == EReflectedValueType::Vector2D
                            ? " with parts from -1e6 to 1e6"
                            : "");
            return false;
        }
        Word += WordsNeeded;
    }
    if (Word < Words.size())
    {
        OutError = QuoteScriptText(Command.Name) + " takes " + DescribeTypes(Types) + ": too many values";
        return false;
    }
    return true;
}

bool FInputScriptPlayer::PrepareCall(const FInputScriptCommand& Command, const TArray<UObject*>& Targets,
                                     FPreparedInput& Input, std::string& OutReason)
{
    // When the lookup fails, OutReason is already filled in, and the null test keeps the
    // conversion from reading ParamTypes through a null pointer.
    Input.Function =
        FindOnTargets(Targets, Command, &UClass::FindFunctionByName, "function", Input.Target, OutReason);
    return Input.Function != nullptr &&
           ConvertScriptArguments(Input.Function->ParamTypes, Command, Input.Arguments, OutReason);
}

bool FInputScriptPlayer::PrepareSet(const FInputScriptCommand& Command, const TArray<UObject*>& Targets,
                                    FPreparedInput& Input, std::string& OutReason)
{
    Input.Property =
        FindOnTargets(Targets, Command, &UStruct::FindPropertyByName, "property", Input.Target, OutReason);
    if (Input.Property == nullptr)
    {
        return false;
    }
    // Tested before the conversion, which would refuse this type too, so that the message can name
    // the property's C++ type.
    if (Input.Property->GetValueType() == EReflectedValueType::None)
    {
        OutReason = "property " + QuoteScriptText(Command.Name) + " is a " +
                    Input.Property->GetCPPType().ToUTF8() + ", which the script cannot set";
        return false;
    }
    if (!ConvertScriptArguments({Input.Property->GetValueType()}, Command, Input.Arguments, OutReason))
    {
        return false;
    }
    // The successful conversion to one type guarantees that Arguments[0] exists, both as a value
    // here and as a word in the message below.
    if (!IsInPropertyRange(*Input.Property, Input.Arguments[0]))
    {
        OutReason = QuoteScriptText(Command.Name) + " takes " + FormatNumber(Input.Property->ScriptMin) +
                    " to " + FormatNumber(Input.Property->ScriptMax) + ", not " +
                    QuoteScriptText(Command.Arguments[0]);
        return false;
    }
    return true;
}

bool FInputScriptPlayer::PrepareKey(const FInputScriptCommand& Command, FPreparedInput& Input,
                                    std::string& OutReason)
{
    Input.Key = FKey(Command.Name.c_str());
    if (!Input.Key.IsValid())
    {
        OutReason = "unknown key " + QuoteScriptText(Command.Name);
        return false;
    }
    return true;
}

bool FInputScriptPlayer::PrepareText(const FInputScriptCommand& Command, int64& TypedCharacters,
                                     FPreparedInput& Input, std::string& OutReason)
{
    Input.Text = FString::FromUTF8(Command.ArgumentText.c_str());
    // The count runs on through all text commands of the script, so the limit is on their sum; a
    // total of exactly the limit is still accepted.
    TypedCharacters += CountCharacters(Input.Text);
    if (TypedCharacters > MaxScriptTypedCharacters)
    {
        OutReason = "the script's text commands type more than " + std::to_string(MaxScriptTypedCharacters) +
                    " characters in all";
        return false;
    }
    return true;
}

bool FInputScriptPlayer::Prepare(const FInputScript& Script, const TArray<UObject*>& Targets,
                                 std::string& OutError)
{
    // Starting afresh lets the same player be prepared again. All commands are resolved in this
    // one pass, so a misspelt name on the last line is reported here and not when its frame comes.
    // Inputs keeps the order of the script's commands, sorted by frame.
    Inputs.clear();
    NextInput = 0;
    int64 TypedCharacters = 0;
    for (const FInputScriptCommand& Command : Script.GetCommands())
    {
        FPreparedInput Input;
        Input.Frame = Command.Frame;
        Input.Action = Command.Action;
        Input.Where = Script.GetSourceName() + ":" + std::to_string(Command.Line);
        std::string Reason;
        bool bPrepared = false;
        switch (Command.Action)
        {
        case EInputScriptAction::Call:
            bPrepared = PrepareCall(Command, Targets, Input, Reason);
            break;
        case EInputScriptAction::Set:
            bPrepared = PrepareSet(Command, Targets, Input, Reason);
            break;
        case EInputScriptAction::Key:
            bPrepared = PrepareKey(Command, Input, Reason);
            break;
        case EInputScriptAction::Text:
            bPrepared = PrepareText(Command, TypedCharacters, Input, Reason);
            break;
        }
        if (!bPrepared)
        {
            OutError = Input.Where + ": " + Reason;
            return false;
        }
        Inputs.push_back(std::move(Input));
    }
    return true;
}

bool FInputScriptPlayer::Apply(const FPreparedInput& Input, std::string& OutError) const
{
    // Only PrepareCall and PrepareSet fill in a target, so this is for their inputs and not for
    // keys or text. The pointer is fetched anew at each call, because the widget may have gone
    // since Prepare.
    UObject* const Target = Input.Target.Get();
    if (Target == nullptr)
    {
        OutError = Input.Where + ": the widget it drives is gone";
        return false;
    }
    FString Error;
    // PrepareSet does not touch Function, so a function marks a call and otherwise Property is
    // used, with the single value that PrepareSet converted. Only Invoke is given Error to fill,
    // so a refused SetValue gets the general "cannot apply" message.
    const bool bApplied = Input.Function != nullptr ? Input.Function->Invoke(Target, Input.Arguments, &Error)
                                                    : Input.Property->SetValue(Target, Input.Arguments[0]);
    if (!bApplied)
    {
        OutError = Input.Where + ": " + (Error.Len() > 0 ? Error.ToUTF8() : std::string("cannot apply"));
    }
    return bApplied;
}
