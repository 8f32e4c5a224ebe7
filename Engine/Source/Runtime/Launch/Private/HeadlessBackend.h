#pragma once

#include "LaunchBackend.h"

// The field drawn by SDL's software renderer into a 1920 x 1080 surface in memory: no display, no input
// devices (input comes from the script).
class FHeadlessBackend : public ILaunchBackend
{
public:
    FHeadlessBackend() = default;
    ~FHeadlessBackend() override;
    FHeadlessBackend(const FHeadlessBackend&) = delete;
    FHeadlessBackend& operator=(const FHeadlessBackend&) = delete;

    bool Initialize(std::string& OutError) override;
    SDL_Renderer* GetRenderer() const override { return Renderer; }
    FLetterbox GetOutputLetterbox() const override { return FLetterbox(); }
    bool PumpEvents(FInputRouter&) override { return true; }
    bool DrawsEveryFrame() const override { return false; }
    void Present() override {}

private:
    SDL_Surface* Surface = nullptr;
    SDL_Renderer* Renderer = nullptr;
};
