// The class factories of the server (one per implemented coclass, made when
// the library loads) and what registration writes.
#pragma once

#include <string>
#include <vector>

#include "com/typelib.h"
#include "platform/com/comregistry.h"

// The factory of a class identifier, or null (unknown class, or a class that
// nothing implements).
IClassFactory* FindClassFactory(const CLSID& Clsid);
// Number of class factories.
size_t ClassFactoryCount();

// The registration file entries of every class and of the type library, for
// the server library at Path.
std::vector<comregistry::Entry> RegistrationEntries(const std::u16string& Path);
// The keys that unregistration deletes (each with everything below it).
std::vector<std::u16string> RegistrationKeys();
