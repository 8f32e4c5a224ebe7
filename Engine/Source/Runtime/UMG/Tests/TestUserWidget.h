#pragma once

#include "CoreMinimal.h"
#include "UserWidget.h"

class UWidgetAnimation;

// A user widget whose design is given by the test, recording the animations that finish.
class UTestUserWidget : public UUserWidget
{
public:
    using UUserWidget::CreateAnimation;

    TFunction<void(UTestUserWidget&)> Design;
    // Runs in the finished hook, after the animation is recorded.
    TFunction<void(const UWidgetAnimation*)> OnFinished;
    TArray<const UWidgetAnimation*> Finished;

protected:
    void BuildDesign() override
    {
        if (Design)
        {
            Design(*this);
        }
    }
    void OnAnimationFinished_Implementation(const UWidgetAnimation* Animation) override
    {
        Finished.Add(Animation);
        if (OnFinished)
        {
            OnFinished(Animation);
        }
    }
};
