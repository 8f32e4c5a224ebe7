#pragma once

#include "ContentManifest.h"
#include "CoreMinimal.h"
#include "SlateBrush.h"

class UObject;
class USoundBase;
class UTexture2D;
class UVantirSpriteWidgetAtlas;

// Loads the generated sheets and sounds from the content folder into assets owned by Outer. Every file that
// cannot be loaded is logged with its full path and remembered; the asset is then left empty. A folder that does
// not exist is logged once, and every file is then remembered as missing without a line of its own.
class FVoidmereContentLoader
{
public:
    FVoidmereContentLoader(const FString& InFolder, UObject* InOuter);

    // An atlas asset over the sheet: brush image size = the sheet's size, its grid, cel count and frame rate.
    UVantirSpriteWidgetAtlas* LoadAtlas(VoidmereContent::ESheet Sheet);
    // A brush over the whole sheet, its image size the sheet's size; without a texture when it is missing.
    FSlateBrush LoadBrush(VoidmereContent::ESheet Sheet);
    USoundBase* LoadSound(VoidmereContent::ESound Sound);

    const TArray<FString>& GetMissingFiles() const { return MissingFiles; }
    FString GetPath(std::string_view FileName) const;

private:
    UTexture2D* LoadTexture(VoidmereContent::ESheet Sheet);

    FString Folder;
    UObject* Outer;
    bool bFolderExists;
    TArray<FString> MissingFiles;
};
