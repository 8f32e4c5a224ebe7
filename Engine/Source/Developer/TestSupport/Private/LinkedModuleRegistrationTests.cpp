// Linked into every test binary from CoreUObject up: the types the linked modules' headers mark for
// reflection are registered, with the members the headers mark, in the same order and with the same types
// and access. A module whose objects did not reach the binary fails here rather than in some later lookup.
#include "LinkedModuleHeaders.h"
#include "ReflectedHeader.h"

#include "Class.h"
#include "ReflectionRegistry.h"
#include "ScriptStruct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

namespace
{
std::string ToUtf8(const FString& Text)
{
    return std::string(TCHAR_TO_UTF8(*Text));
}

// A property with neither flag counts as private, so one registered without access flags passes
// only against a private member.
FReflectedHeader::EAccess PropertyAccess(const FProperty& Property)
{
    return Property.HasAnyPropertyFlags(CPF_Public)      ? FReflectedHeader::EAccess::Public
           : Property.HasAnyPropertyFlags(CPF_Protected) ? FReflectedHeader::EAccess::Protected
                                                         : FReflectedHeader::EAccess::Private;
}

FReflectedHeader::EAccess FunctionAccess(const UFunction& Function)
{
    return Function.HasAnyFunctionFlags(FUNC_Public)      ? FReflectedHeader::EAccess::Public
           : Function.HasAnyFunctionFlags(FUNC_Protected) ? FReflectedHeader::EAccess::Protected
                                                          : FReflectedHeader::EAccess::Private;
}

const char* AccessName(const FReflectedHeader::EAccess Access)
{
    switch (Access)
    {
    case FReflectedHeader::EAccess::Public:
        return "public";
    case FReflectedHeader::EAccess::Protected:
        return "protected";
    default:
        return "private";
    }
}

std::vector<std::string> Texts(const TArray<FString>& Strings)
{
    std::vector<std::string> Result;
    for (const FString& String : Strings)
    {
        Result.push_back(ToUtf8(String));
    }
    return Result;
}

// Walks the marked and the registered properties side by side, by position. One missing entry
// shifts the rest: marked A, B, C against registered A, C fails at B, which meets C, and then
// reports C as not registered, though B is the one missing.
void ExpectPropertiesAsMarked(const std::string& Where, const FReflectedHeader::FType& Marked,
                              const UStruct& Registered)
{
    const TArray<TUniquePtr<FProperty>>& Properties = Registered.GetOwnProperties();
    // Runs to the longer list, so that extras on either side are reported; the two checks below
    // keep each index inside its own list.
    const size_t Count = std::max(Marked.Properties.size(), static_cast<size_t>(Properties.Num()));
    for (size_t Index = 0; Index < Count; ++Index)
    {
        if (Index >= Marked.Properties.size())
        {
            ADD_FAILURE() << Where << ": " << Marked.Name << " registers property "
                          << ToUtf8(Properties[static_cast<int32>(Index)]->GetName())
                          << " that its header does not mark";
            continue;
        }
        const FReflectedHeader::FMember& Member = Marked.Properties[Index];
        const std::string MemberWhere =
            Where + ":" + std::to_string(Member.Line) + ": " + Marked.Name + "::" + Member.Name;
        if (Index >= static_cast<size_t>(Properties.Num()))
        {
            ADD_FAILURE() << MemberWhere << " is marked but not registered";
            continue;
        }
        const FProperty& Property = *Properties[static_cast<int32>(Index)];
        EXPECT_EQ(ToUtf8(Property.GetName()), Member.Name) << MemberWhere << ": registered in another order";
        // The header reader stores exactly one type for a property, so front() is there. Both
        // sides are compared as text, so spacing has to agree too.
        EXPECT_EQ(ToUtf8(Property.GetCPPType()), Member.Types.front()) << MemberWhere;
        EXPECT_STREQ(AccessName(PropertyAccess(Property)), AccessName(Member.Access)) << MemberWhere;
    }
}

// Functions are registered in name order, whatever order the header declares them in.
void ExpectFunctionsAsMarked(const std::string& Where, const FReflectedHeader::FType& Marked,
                             const UStruct& Registered)
{
    // Functions are listed only for a class. For a struct the cast gives null and the list stays
    // empty, so a function marked in one is reported as not registered.
    const UClass* const Class = dynamic_cast<const UClass*>(&Registered);
    std::vector<const UFunction*> Functions;
    if (Class)
    {
        for (const TUniquePtr<UFunction>& Function : Class->GetOwnFunctions())
        {
            Functions.push_back(Function.Get());
        }
    }
    std::vector<FReflectedHeader::FMember> Members = Marked.Functions;
    // Functions are matched by name, so this order decides only the order of the failures.
    std::sort(Members.begin(), Members.end(), [](const auto& A, const auto& B) { return A.Name < B.Name; });
    std::set<std::string> RegisteredNames;
    for (const UFunction* const Function : Functions)
    {
        // Starts with all registered names; each match takes one out, and what is left has no
        // marker in the header.
        RegisteredNames.insert(ToUtf8(Function->GetName()));
    }
    for (const FReflectedHeader::FMember& Member : Members)
    {
        const std::string MemberWhere =
            Where + ":" + std::to_string(Member.Line) + ": " + Marked.Name + "::" + Member.Name;
        const auto Found = std::find_if(Functions.begin(), Functions.end(),
                                        [&Member](const UFunction* Function)
                                        { return ToUtf8(Function->GetName()) == Member.Name; });
        if (Found == Functions.end())
        {
            ADD_FAILURE() << MemberWhere << " is marked but not registered";
            continue;
        }
        // Parameter types have to agree in number, order and spelling. The return type is not
        // compared, since the header reader does not keep it.
        EXPECT_EQ(Texts((*Found)->ParamTypeTexts), Member.Types) << MemberWhere;
        EXPECT_STREQ(AccessName(FunctionAccess(**Found)), AccessName(Member.Access)) << MemberWhere;
        RegisteredNames.erase(Member.Name);
    }
    for (const std::string& Name : RegisteredNames)
    {
        ADD_FAILURE() << Where << ": " << Marked.Name << " registers function " << Name
                      << " that its header does not mark";
    }
    std::vector<std::string> Order;
    for (const UFunction* const Function : Functions)
    {
        Order.push_back(ToUtf8(Function->GetName()));
    }
    // Checks the order in which the registry returned its functions, which the matching by name
    // above would not notice.
    EXPECT_TRUE(std::is_sorted(Order.begin(), Order.end())) << Where << ": " << Marked.Name;
}
} // namespace

// Compares in both directions. The first pass goes from the headers to the registry: each marked
// type is looked up and its members compared. The second goes back from the registry: in the
// packages that the found types belong to, each registered class and struct needs a marker in some
// header. A package is visited only if at least one marked type was found in it.
TEST(LinkedModules, EveryTypeTheirHeadersMarkIsRegisteredAsMarkedAndNothingElse)
{
    std::set<std::string> MarkedNames;
    std::set<std::string> PackagesOfMarkedTypes;
    for (const std::string& Folder : GetLinkedModuleHeaderFolders())
    {
        // Ends the test here, as the directory iterator below would throw on a missing folder.
        ASSERT_TRUE(std::filesystem::is_directory(Folder)) << Folder;
        std::vector<std::filesystem::path> Headers;
        for (const auto& Entry : std::filesystem::recursive_directory_iterator(Folder))
        {
            if (Entry.is_regular_file() && Entry.path().extension() == ".h")
            {
                Headers.push_back(Entry.path());
            }
        }
        // Directory iteration has no set order; sorting keeps the failures in the same order from
        // run to run.
        std::sort(Headers.begin(), Headers.end());
        for (const std::filesystem::path& Path : Headers)
        {
            FReflectedHeader Header;
            std::string Error;
            ASSERT_TRUE(FReflectedHeader::Load(Path.string(), Header, Error)) << Error;
            for (const std::string& Problem : Header.GetProblems())
            {
                // What could not be read is a failure, but the types that were read are still
                // compared.
                ADD_FAILURE() << Path.string() << ": " << Problem;
            }
            for (const FReflectedHeader::FType& Marked : Header.GetTypes())
            {
                const std::string Where = Path.string() + ":" + std::to_string(Marked.Line);
                const FString Name(UTF8_TO_TCHAR(Marked.Name.c_str()));
                // The marker, and not the class or struct keyword, decides which lookup is used.
                const UStruct* const Registered =
                    Marked.bIsStruct
                        ? static_cast<const UStruct*>(FReflectionRegistry::Get().FindStruct(Name))
                        : FReflectionRegistry::Get().FindClass(Name);
                // Noted even if the lookup fails, because the second pass asks only whether some
                // header marks a name.
                MarkedNames.insert(Marked.Name);
                if (!Registered)
                {
                    ADD_FAILURE() << Where << ": " << Marked.Name
                                  << " is marked but not registered: are all of its module's objects linked?";
                    continue;
                }
                PackagesOfMarkedTypes.insert(ToUtf8(Registered->GetPackageName()));
                ExpectPropertiesAsMarked(Path.string(), Marked, *Registered);
                ExpectFunctionsAsMarked(Path.string(), Marked, *Registered);
            }
        }
    }

    for (const std::string& PackageName : PackagesOfMarkedTypes)
    {
        const FReflectedPackage* const Package =
            FReflectionRegistry::Get().FindPackage(FString(UTF8_TO_TCHAR(PackageName.c_str())));
        // Package is dereferenced right below, so a null has to end the test.
        ASSERT_NE(Package, nullptr) << PackageName;
        std::vector<std::string> Registered;
        for (const UClass* const Class : Package->Classes)
        {
            // MarkedNames holds names as the headers spell them, so the C++ name is the one to
            // compare.
            Registered.push_back(ToUtf8(Class->GetCPPName()));
        }
        for (const UScriptStruct* const Struct : Package->Structs)
        {
            Registered.push_back(ToUtf8(Struct->GetCPPName()));
        }
        for (const std::string& Name : Registered)
        {
            EXPECT_TRUE(MarkedNames.count(Name)) << Name << " is registered in " << PackageName
                                                 << " but no header of the linked modules marks it";
        }
    }
}
