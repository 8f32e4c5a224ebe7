#pragma once

#include "Object.h"

// A package object. Only the transient package exists: it owns the objects made without an outer.
class UPackage : public UObject
{
};

// The package that owns objects made without an outer; made on first use, emptied and freed by
// FUObjectRegistry::ShutdownAll.
UPackage* GetTransientPackage();
