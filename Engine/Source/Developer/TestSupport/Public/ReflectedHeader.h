#pragma once

#include <string>
#include <vector>

// The reflection markers of one header as its text declares them: each type marked UCLASS or USTRUCT with
// the members marked UPROPERTY and UFUNCTION, in declaration order. The registrations hold the flags; the
// header is where the names, types and access come from, so the two are compared against each other.
class FReflectedHeader
{
public:
    enum class EAccess
    {
        Public,
        Protected,
        Private,
    };

    struct FMember
    {
        std::string Name;
        // A property's type, or a function's parameter types, spelt as the registry spells them
        // ("TObjectPtr<USoundBase>", "UTextBlock*", "const FVector2D&").
        std::vector<std::string> Types;
        EAccess Access = EAccess::Public;
        int Line = 0;
    };

    struct FType
    {
        // The C++ name ("UMyWidget").
        std::string Name;
        bool bIsStruct = false;
        std::vector<FMember> Properties;
        std::vector<FMember> Functions;
        int Line = 0;
    };

    // False, with OutError saying why, when the file cannot be read.
    static bool Load(const std::string& Path, FReflectedHeader& OutHeader, std::string& OutError);
    static FReflectedHeader Parse(const std::string& Text);

    const std::vector<FType>& GetTypes() const { return Types; }
    // What the parser could not make sense of ("line 12: a property marker outside a marked type").
    const std::vector<std::string>& GetProblems() const { return Problems; }

private:
    std::vector<FType> Types;
    std::vector<std::string> Problems;
};
