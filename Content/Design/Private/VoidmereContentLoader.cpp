/*
 * Turns entries of the content manifest into textures, brushes, atlases and sounds read from one
 * folder. Each loader looks up the entry, builds the path and loads the file with the given outer
 * object. A failure does not stop loading: it is logged, its path joins MissingFiles, and the
 * caller gets a null texture or sound, or a brush or atlas without its texture. The caller reads
 * the list once everything has been requested.
 */
#include "VoidmereContentLoader.h"

#include <sys/stat.h>

#include "SoundWave.h"
#include "Texture2D.h"
#include "VantirSpriteWidgetAtlas.h"

DEFINE_LOG_CATEGORY_STATIC(LogVoidmereContent, Log, All);

using namespace VoidmereContent;

namespace
{
bool IsFolder(const FString& Path)
{
    struct stat Info{};
    // stat follows symbolic links, so a link to a folder counts as one; a failed call counts as no
    // folder.
    return stat(Path.ToUTF8().c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
}

void ReportUnreadable(const FString& Path, TArray<FString>& MissingFiles)
{
    UE_LOG(LogVoidmereContent, Error,
           TEXT("content file %s is missing or unreadable: the build writes it into the content folder (set "
                "VOIDMERE_CONTENT_DIR or --content-dir to another folder)"),
           *Path);
    MissingFiles.Add(Path);
}
} // namespace

FVoidmereContentLoader::FVoidmereContentLoader(const FString& InFolder, UObject* InOuter)
    : Folder(InFolder), Outer(InOuter), bFolderExists(IsFolder(InFolder))
{
    // Without the folder every file would be missing: one line says so instead of one for each file.
    if (!bFolderExists)
    {
        UE_LOG(LogVoidmereContent, Error,
               TEXT("content folder %s does not exist or is not a folder: the build writes the content there (set "
                    "VOIDMERE_CONTENT_DIR or --content-dir to another folder)"),
               *Folder);
    }
}

FString FVoidmereContentLoader::GetPath(const std::string_view FileName) const
{
    // A string_view need not end in a null character, so its length is passed along.
    return FPaths::Combine(Folder, FString::FromUTF8(FileName.data(), static_cast<int32>(FileName.size())));
}

UTexture2D* FVoidmereContentLoader::LoadTexture(const ESheet Sheet)
{
    const FSheetSpec& Spec = GetSheet(Sheet);
    const FString Path = GetPath(Spec.FileName);
    if (!bFolderExists)
    {
        // Listed but not logged, since the constructor has already reported the absent folder.
        MissingFiles.Add(Path);
        return nullptr;
    }
    UTexture2D* const Texture = UTexture2D::LoadFromFile(Path, Outer);
    if (!Texture)
    {
        ReportUnreadable(Path, MissingFiles);
        return nullptr;
    }
    // The atlas grid is laid over the sheet's stated size: a sheet of another size would cut wrong cels.
    if (Texture->GetSizeX() != Spec.Width || Texture->GetSizeY() != Spec.Height)
    {
        UE_LOG(LogVoidmereContent, Error, TEXT("content file %s is %d x %d pixels, expected %d x %d"), *Path,
               Texture->GetSizeX(), Texture->GetSizeY(), Spec.Width, Spec.Height);
        // A sheet of the wrong size is listed as missing although the file exists, because the
        // game cannot use it.
        MissingFiles.Add(Path);
        return nullptr;
    }
    return Texture;
}

FSlateBrush FVoidmereContentLoader::LoadBrush(const ESheet Sheet)
{
    const FSheetSpec& Spec = GetSheet(Sheet);
    FSlateBrush Brush;
    Brush.SetResourceObject(LoadTexture(Sheet));
    // The size comes from the manifest rather than the texture, so a brush whose texture failed to
    // load still has its intended dimensions.
    Brush.SetImageSize(FVector2D(Spec.Width, Spec.Height));
    return Brush;
}

UVantirSpriteWidgetAtlas* FVoidmereContentLoader::LoadAtlas(const ESheet Sheet)
{
    const FSheetSpec& Spec = GetSheet(Sheet);
    UVantirSpriteWidgetAtlas* const Asset = NewObject<UVantirSpriteWidgetAtlas>(Outer);
    // The atlas is returned even when its texture failed, so a non-null result does not prove that
    // the sheet loaded; MissingFiles tells.
    Asset->Atlas.AtlasBrush = LoadBrush(Sheet);
    Asset->Atlas.CelsAcross = Spec.CelsAcross;
    Asset->Atlas.CelsDown = Spec.CelsDown;
    Asset->Atlas.NumCels = Spec.NumCels;
    Asset->Atlas.FrameRate = Spec.FrameRate;
    return Asset;
}

USoundBase* FVoidmereContentLoader::LoadSound(const ESound Sound)
{
    const FString Path = GetPath(GetSound(Sound).FileName);
    if (!bFolderExists)
    {
        MissingFiles.Add(Path);
        return nullptr;
    }
    USoundWave* const Wave = USoundWave::LoadFromFile(Path, Outer);
    if (!Wave)
    {
        ReportUnreadable(Path, MissingFiles);
    }
    // Null after a failed load, which has been logged and listed by then.
    return Wave;
}
