/*
 * Holds the text, hint and font of an SEditableTextBox and passes the user's edits on to
 * listeners. The setters store a value and also push it if the Slate field exists, while
 * SynchronizeProperties pushes all three. Edits come back through the two handlers, which store
 * the text before they broadcast, so a later synchronization puts back what was typed and not an
 * older text.
 */
#include "EditableTextBox.h"

#include "SEditableTextBox.h"

void UEditableTextBox::SetText(const FText& InText)
{
    Text = InText;
    if (MyEditableTextBlock)
    {
        MyEditableTextBlock->SetText(Text);
    }
}

FText UEditableTextBox::GetText() const
{
    // The live field answers while there is one; the stored copy serves before the build and after
    // the release.
    return MyEditableTextBlock ? MyEditableTextBlock->GetText() : Text;
}

void UEditableTextBox::SetHintText(const FText& InHintText)
{
    HintText = InHintText;
    if (MyEditableTextBlock)
    {
        MyEditableTextBlock->SetHintText(HintText);
    }
}

void UEditableTextBox::SetFont(const FSlateFontInfo& InFontInfo)
{
    Font = InFontInfo;
    if (MyEditableTextBlock)
    {
        MyEditableTextBlock->SetFont(Font);
    }
}

TSharedRef<SWidget> UEditableTextBox::RebuildWidget()
{
    // The Slate field may outlive this object (a panel someone still holds), so its handlers hold it weakly.
    const TWeakObjectPtr<UEditableTextBox> WeakThis(this);
    // Text, hint and font are not passed here, so a new field shows them after
    // SynchronizeProperties or a setter has run. bClearKeyboardFocusOnCommit is handed over at
    // construction, and SynchronizeProperties does not push it again.
    MyEditableTextBlock = SNew(SEditableTextBox)
                              .ClearKeyboardFocusOnCommit(bClearKeyboardFocusOnCommit)
                              .OnTextChanged(
                                  [WeakThis](const FText& InText)
                                  {
                                      // Get returns null once the object is gone, and the edit is
                                      // then dropped.
                                      if (UEditableTextBox* const Self = WeakThis.Get())
                                      {
                                          Self->HandleOnTextChanged(InText);
                                      }
                                  })
                              .OnTextCommitted(
                                  [WeakThis](const FText& InText, const ETextCommit::Type CommitMethod)
                                  {
                                      if (UEditableTextBox* const Self = WeakThis.Get())
                                      {
                                          Self->HandleOnTextCommitted(InText, CommitMethod);
                                      }
                                  });
    return MyEditableTextBlock.ToSharedRef();
}

void UEditableTextBox::SynchronizeProperties()
{
    UWidget::SynchronizeProperties();
    if (MyEditableTextBlock)
    {
        MyEditableTextBlock->SetText(Text);
        MyEditableTextBlock->SetHintText(HintText);
        MyEditableTextBlock->SetFont(Font);
    }
}

void UEditableTextBox::ReleaseSlateResources(const bool bReleaseChildren)
{
    UWidget::ReleaseSlateResources(bReleaseChildren);
    MyEditableTextBlock.Reset();
}

void UEditableTextBox::HandleOnTextChanged(const FText& InText)
{
    Text = InText;
    OnTextChanged.Broadcast(InText);
}

void UEditableTextBox::HandleOnTextCommitted(const FText& InText, const ETextCommit::Type CommitMethod)
{
    Text = InText;
    OnTextCommitted.Broadcast(InText, CommitMethod);
}
