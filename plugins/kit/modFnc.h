#pragma once

#include <memory>
#include <string>

#include "com/dispatch.h"

// Object creation by name and the system helpers of the dispatcher plug-ins.
namespace kit::modFnc {

// A new object of the component `pClassName` ("Library.Class"): from the component registry,
// else from the plug-in folder. This is the proxies' one routine: a non-empty `pServerName`
// raises 429, and every failure carries CRLF " Class : " and the class name in its description.
std::unique_ptr<com::Dispatch> CreateObject(const std::string& pClassName, const std::string& pServerName);

// A new identifier of 16 bytes from the system's random source, as 32 upper-case hexadecimal
// digits without braces or dashes (a version 4 GUID); "" when the random source fails.
std::string GUIDCreate();

}  // namespace kit::modFnc
