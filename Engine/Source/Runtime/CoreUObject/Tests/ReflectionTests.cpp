/*
 * Registers a small struct and two classes under one package, then uses them through reflection
 * alone. The first test looks up the descriptions: package contents, inheritance, flags and type
 * texts. The second calls functions and sets properties by name, and the third reads and writes
 * through FProperty and makes objects from a UClass. Direct C++ access to the same members
 * confirms that the reflected calls reached the real object.
 */
#include "CoreUObjectMinimal.h"

#include <gtest/gtest.h>

// At global scope, as reflected types are: the type texts show C++ names without a namespace.
USTRUCT()
struct FTestAtlas
{
    int32 CelsAcross = 1;
    float FrameRate = 30.f;
};

UCLASS()
class UTestBase : public UObject
{
public:
    bool bBaseFlag = false;
};

// LastName, LastAim and Fired are left out of the registration. They record what the handlers
// received and are read directly by the tests.
UCLASS()
class UTestView : public UTestBase
{
public:
    float RotationForce = 0.f;
    int32 StartingScore = 0;
    FString LastName;
    FVector2D LastAim;
    int32 Fired = 0;
    UTestBase* Bound = nullptr;
    TObjectPtr<UTestView> Other;
    TArray<TObjectPtr<UObject>> Sounds;
    FTestAtlas Atlas;

    void OnFireTorpedo() { ++Fired; }
    void OnAimPlayerShip(const FVector2D& Direction) { LastAim = Direction; }
    void OnEnterHighScore(FString Name) { LastName = MoveTemp(Name); }
};

// The lambda is handed to a global object, so no test has to call the registration itself. The
// order of the Property calls matters, because the first test compares the property list in that
// order.
static FCompiledInRegistrant GRegisterTestTypes(
    []
    {
        RegisterCompiledInInfo(
            TEXT("/Script/ReflectionTest"),
            TStructRegistration<FTestAtlas>(TEXT("TestAtlas"), STRUCT_RequiredAPI)
                .Property(TEXT("CelsAcross"), &FTestAtlas::CelsAcross, CPF_Edit | CPF_ReadOnly)
                .Property(TEXT("FrameRate"), &FTestAtlas::FrameRate, CPF_Edit | CPF_ReadOnly));
        // CLASS_Abstract is only a registered flag; the C++ class itself could be constructed. The
        // flag is what makes CanCreateInstance refuse.
        RegisterCompiledInInfo(
            TEXT("/Script/ReflectionTest"),
            TClassRegistration<UTestBase, UObject>(TEXT("TestBase"), CLASS_Abstract)
                .Property(TEXT("bBaseFlag"), &UTestBase::bBaseFlag, CPF_Edit | CPF_ReadWrite));
        // Each property is given by name and member pointer, and the second template argument
        // names the super type, through which bBaseFlag is reached from TestView.
        RegisterCompiledInInfo(
            TEXT("/Script/ReflectionTest"),
            TClassRegistration<UTestView, UTestBase>(TEXT("TestView"), CLASS_RequiredAPI)
                .Property(TEXT("RotationForce"), &UTestView::RotationForce,
                          CPF_ReadWrite | CPF_Transient | CPF_Public)
                .Property(TEXT("StartingScore"), &UTestView::StartingScore,
                          CPF_Edit | CPF_ReadWrite | CPF_Protected)
                .Property(TEXT("Bound"), &UTestView::Bound, CPF_Bound | CPF_ReadWrite)
                .Property(TEXT("Other"), &UTestView::Other, CPF_Edit)
                .Property(TEXT("Sounds"), &UTestView::Sounds, CPF_Edit)
                .Property(TEXT("Atlas"), &UTestView::Atlas, CPF_Edit)
                .Function(TEXT("OnFireTorpedo"), &UTestView::OnFireTorpedo, FUNC_Final | FUNC_Native)
                .Function(TEXT("OnAimPlayerShip"), &UTestView::OnAimPlayerShip, FUNC_Final | FUNC_Native)
                .Function(TEXT("OnEnterHighScore"), &UTestView::OnEnterHighScore, FUNC_Final | FUNC_Native));
    });

TEST(ReflectionTest, PackagesClassesAndPropertiesInRegistrationOrder)
{
    const FReflectedPackage* Package = FReflectionRegistry::Get().FindPackage(TEXT("/Script/ReflectionTest"));
    ASSERT_NE(Package, nullptr);
    // TestBase and TestView, with TestAtlas as the one struct. Registering another type in this
    // package changes these counts.
    ASSERT_EQ(Package->Classes.Num(), 2);
    ASSERT_EQ(Package->Structs.Num(), 1);
    EXPECT_EQ(Package->Structs[0]->GetName(), FString(TEXT("TestAtlas")));

    UClass* View = FReflectionRegistry::Get().FindClass(TEXT("/Script/ReflectionTest.TestView"));
    ASSERT_NE(View, nullptr);
    // The short name and the full path find the same class object, so pointers can be compared.
    EXPECT_EQ(FReflectionRegistry::Get().FindClass(TEXT("TestView")), View);
    EXPECT_EQ(StaticClass<UTestView>(), View);
    EXPECT_EQ(View->GetSuperClass(), FReflectionRegistry::Get().FindClass(TEXT("TestBase")));
    EXPECT_TRUE(View->IsChildOf(StaticClass<UObject>()));
    EXPECT_TRUE(View->HasAnyClassFlags(CLASS_RequiredAPI));
    EXPECT_FALSE(View->GetSuperClass()->CanCreateInstance());

    // Seven names: bBaseFlag from the base class first, then the six properties of TestView as
    // registered.
    TArray<FString> Names;
    for (const FProperty* Property : View->GetAllProperties())
    {
        Names.Add(Property->GetName());
    }
    EXPECT_EQ(Names, (TArray<FString>{TEXT("bBaseFlag"), TEXT("RotationForce"), TEXT("StartingScore"),
                                      TEXT("Bound"), TEXT("Other"), TEXT("Sounds"), TEXT("Atlas")}));
    const FProperty* Bound = View->FindPropertyByName(TEXT("Bound"));
    ASSERT_NE(Bound, nullptr);
    EXPECT_TRUE(Bound->HasAnyPropertyFlags(CPF_Bound));
    // The text is the C++ spelling, with the prefix and the pointer sign, not the reflected name
    // TestBase.
    EXPECT_EQ(Bound->GetCPPType(), FString(TEXT("UTestBase*")));
    // For an object pointer the property also knows the class it points to, here the one
    // registered for UTestBase.
    EXPECT_EQ(Bound->GetPropertyClass(), View->GetSuperClass());
    EXPECT_EQ(View->FindPropertyByName(TEXT("Other"))->GetCPPType(), FString(TEXT("TObjectPtr<UTestView>")));
    EXPECT_EQ(View->FindPropertyByName(TEXT("Sounds"))->GetCPPType(),
              FString(TEXT("TArray<TObjectPtr<UObject>>")));
    EXPECT_EQ(View->FindPropertyByName(TEXT("StartingScore"))->GetCPPType(), FString(TEXT("int32")));
    EXPECT_TRUE(
        View->FindPropertyByName(TEXT("RotationForce"))->HasAllPropertyFlags(CPF_Transient | CPF_Public));
}

TEST(ReflectionTest, CallsFunctionsAndSetsControlsByName)
{
    UTestView* View = NewObject<UTestView>();
    EXPECT_EQ(View->GetClass(), StaticClass<UTestView>());
    // The braces hold the arguments, and an empty list fits a function without parameters.
    EXPECT_TRUE(FReflectionRegistry::CallFunctionByName(View, TEXT("OnFireTorpedo"), {}));
    EXPECT_TRUE(
        FReflectionRegistry::CallFunctionByName(View, TEXT("OnAimPlayerShip"), {FVector2D(3.0, -4.0)}));
    EXPECT_TRUE(FReflectionRegistry::CallFunctionByName(View, TEXT("OnEnterHighScore"), {TEXT("Ace")}));
    EXPECT_EQ(View->Fired, 1);
    EXPECT_EQ(View->LastAim, FVector2D(3.0, -4.0));
    EXPECT_EQ(View->LastName, FString(TEXT("Ace")));

    FString Error;
    // Three refused calls: one argument too many, a float where a vector is expected, and an
    // unknown name. They share Error, which is looked at once after the last.
    EXPECT_FALSE(FReflectionRegistry::CallFunctionByName(View, TEXT("OnFireTorpedo"), {1}, &Error));
    EXPECT_FALSE(FReflectionRegistry::CallFunctionByName(View, TEXT("OnAimPlayerShip"), {1.f}, &Error));
    EXPECT_FALSE(FReflectionRegistry::CallFunctionByName(View, TEXT("NoSuchFunction"), {}, &Error));
    EXPECT_FALSE(Error.IsEmpty());
    // Still 1, so the call with the surplus argument was refused before the function ran.
    EXPECT_EQ(View->Fired, 1);

    EXPECT_TRUE(FReflectionRegistry::SetPropertyByName(View, TEXT("RotationForce"), -1.f));
    EXPECT_TRUE(FReflectionRegistry::SetPropertyByName(View, TEXT("StartingScore"), 250));
    // bBaseFlag is declared in UTestBase, so the lookup by name has to reach the super type.
    EXPECT_TRUE(FReflectionRegistry::SetPropertyByName(View, TEXT("bBaseFlag"), true));
    // Text does not convert to an int32. The property keeps the 250 set before, as checked below.
    EXPECT_FALSE(FReflectionRegistry::SetPropertyByName(View, TEXT("StartingScore"), TEXT("x")));
    EXPECT_EQ(View->RotationForce, -1.f);
    EXPECT_EQ(View->StartingScore, 250);
    EXPECT_TRUE(View->bBaseFlag);
    FReflectedValue Read;
    ASSERT_TRUE(FReflectionRegistry::GetPropertyByName(View, TEXT("RotationForce"), Read));
    EXPECT_EQ(Read.AsFloat(), -1.f);
}

TEST(ReflectionTest, ObjectPropertiesCheckTheirTypeAndStructPropertiesResolve)
{
    UTestView* View = NewObject<UTestView>();
    // Owned by View, but what matters here is its type: a UTestView is also a UTestBase, so Bound
    // accepts it.
    UTestView* Other = NewObject<UTestView>(View);
    UPackage* NotATestBase = GetTransientPackage();
    const FProperty* Bound = StaticClass<UTestView>()->FindPropertyByName(TEXT("Bound"));
    EXPECT_TRUE(Bound->SetObjectValue(View, Other));
    EXPECT_EQ(View->Bound, Other);
    // A package is a UObject but not a UTestBase. The refused write leaves the earlier value,
    // Other, in place.
    EXPECT_FALSE(Bound->SetObjectValue(View, NotATestBase));
    EXPECT_EQ(Bound->GetObjectValue(View), Other);
    // Here the package is the container, not the value. It is not a UTestView and has no Bound
    // member, hence null.
    EXPECT_EQ(Bound->GetValuePtr(NotATestBase), nullptr);

    // The template type is the base, but the UClass decides what is made. NewObject returns it as
    // a UTestBase, and Cast shows that it really is a UTestView.
    UTestView* Made = Cast<UTestView>(NewObject<UTestBase>(View, StaticClass<UTestView>()));
    ASSERT_NE(Made, nullptr);
    EXPECT_EQ(Made->GetOuter(), View);
    // NewObject returns null as soon as CanCreateInstance refuses, before it sets a pending outer
    // and name that a later constructor could take.
    EXPECT_EQ(NewObject<UTestBase>(View, StaticClass<UTestBase>()), nullptr) << "abstract";

    const UScriptStruct* Atlas = StaticStruct<FTestAtlas>();
    ASSERT_NE(Atlas, nullptr);
    const FProperty* Rate = Atlas->FindPropertyByName(TEXT("FrameRate"));
    // GetValuePtrInStruct takes the address of the struct itself, not of the object around it. The
    // 30 read here is the default FrameRate of FTestAtlas.
    EXPECT_EQ(*static_cast<float*>(Rate->GetValuePtrInStruct(&View->Atlas)), 30.f);
    const FProperty* AtlasProperty = StaticClass<UTestView>()->FindPropertyByName(TEXT("Atlas"));
    // The value pointer of a struct property is the address of the embedded struct, which is what
    // GetValuePtrInStruct needs above. Chaining the two reaches a nested member from the object.
    EXPECT_EQ(AtlasProperty->GetValuePtr(View), &View->Atlas);
}
