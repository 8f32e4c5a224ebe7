/*
 * Registers Voidmere as the primary game module, using the engine's default implementation.
 */
#include "ModuleManager.h"
#include "Voidmere.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Voidmere, "Voidmere");
