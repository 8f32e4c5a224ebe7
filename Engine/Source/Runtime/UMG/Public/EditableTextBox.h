#pragma once

#include "CoreMinimal.h"
#include "MulticastEvent.h"
#include "SlateEnums.h"
#include "SlateFontInfo.h"
#include "Widget.h"

class SEditableTextBox;

using FOnEditableTextBoxChangedEvent = TMulticastEvent<const FText&>;
using FOnEditableTextBoxCommittedEvent = TMulticastEvent<const FText&, ETextCommit::Type>;

// A one-line text field (SEditableTextBox). Typing reaches it while it has the keyboard focus (SetFocus);
// every change and every commit (Enter) is passed on to the handlers of the two events.
UCLASS()
class UEditableTextBox : public UWidget
{
    GENERATED_BODY()

public:
    // Replaces the text without a change event.
    void SetText(const FText& InText);
    // What the field holds, typing included.
    FText GetText() const;
    void SetHintText(const FText& InHintText);
    void SetFont(const FSlateFontInfo& InFontInfo);

    void SynchronizeProperties() override;
    void ReleaseSlateResources(bool bReleaseChildren) override;

    FOnEditableTextBoxChangedEvent OnTextChanged;
    FOnEditableTextBoxCommittedEvent OnTextCommitted;

    // Whether Enter drops the keyboard focus before the commit is passed on; fixed once the field is built.
    bool bClearKeyboardFocusOnCommit = true;

protected:
    TSharedRef<SWidget> RebuildWidget() override;
    void HandleOnTextChanged(const FText& InText);
    void HandleOnTextCommitted(const FText& InText, ETextCommit::Type CommitMethod);

    FText Text;
    FText HintText;
    FSlateFontInfo Font;

private:
    TSharedPtr<SEditableTextBox> MyEditableTextBlock;
};
