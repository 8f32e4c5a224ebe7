/*
 * Keeps one process-wide quit flag that is raised on request, polled by callers and lowered by an
 * explicit reset; QuitGame ignores its arguments and raises the same flag.
 */
#include "App.h"

#include "KismetSystemLibrary.h"

namespace
{
bool GQuitRequested = false;
}

void FApp::RequestQuit()
{
    GQuitRequested = true;
}

bool FApp::IsQuitRequested()
{
    return GQuitRequested;
}

void FApp::ResetQuitRequest()
{
    GQuitRequested = false;
}

FString FApp::GetProjectName()
{
    return FString(GInternalProjectName);
}

void UKismetSystemLibrary::QuitGame(const UObject*, APlayerController*, EQuitPreference::Type, bool)
{
    FApp::RequestQuit();
}
