#pragma once

#include "CoreMinimal.h"
#include "CoreUObjectMinimal.h"

class UPanelWidget;
class UWidget;

// A panel's place for one child widget. Layout settings live in the derived slots, kept like a widget's
// settings: they reach the Slate slot when the panel builds it and whenever they change afterwards.
UCLASS()
class UPanelSlot : public UObject
{
    GENERATED_BODY()

public:
    // Pushes the kept settings to the Slate slot, if it is built.
    virtual void SynchronizeProperties() {}
    // Forgets the Slate slot; with bReleaseChildren the content drops its Slate widget too.
    virtual void ReleaseSlateResources(bool bReleaseChildren);
    void AddReferencedObjects(FReferenceCollector& Collector) const override;

    UPanelWidget* Parent = nullptr;
    UWidget* Content = nullptr;
};
