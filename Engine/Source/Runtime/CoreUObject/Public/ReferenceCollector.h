#pragma once

class UObject;

// Takes the objects an object refers to while the collector marks what is still in use.
class FReferenceCollector
{
public:
    virtual ~FReferenceCollector() = default;
    // Null and objects the collector is not deciding about are ignored.
    virtual void AddReferencedObject(const UObject* Object) = 0;
};
