#include "Screenshot.h"

#include <SDL_image.h>

#include <filesystem>
#include <system_error>

bool SaveScreenshot(SDL_Renderer* Renderer, const SDL_Rect& Area, const std::string& Path,
                    std::string& OutError)
{
    const std::filesystem::path Folder = std::filesystem::path(Path).parent_path();
    if (!Folder.empty())
    {
        std::error_code Ignored;
        std::filesystem::create_directories(Folder, Ignored);
    }
    SDL_Surface* const Surface =
        SDL_CreateRGBSurfaceWithFormat(0, Area.w, Area.h, 32, SDL_PIXELFORMAT_RGBA32);
    if (Surface == nullptr)
    {
        OutError = "cannot make the screenshot " + Path + ": " + SDL_GetError();
        return false;
    }
    const bool bRead =
        SDL_RenderReadPixels(Renderer, &Area, SDL_PIXELFORMAT_RGBA32, Surface->pixels, Surface->pitch) == 0;
    const bool bSaved = bRead && IMG_SavePNG(Surface, Path.c_str()) == 0;
    if (!bSaved)
    {
        OutError = "cannot write the screenshot " + Path + ": " + SDL_GetError();
    }
    SDL_FreeSurface(Surface);
    return bSaved;
}
