#pragma once

#include "xml/xml.h"

// The library's own procedures around the settings file; not part of any class's interface.
namespace prefs::General {

// A new document holding the parsed settings file. A missing, unreadable or malformed file gives
// an empty document and no error, so the member that then selects an element raises 91.
xml::Document GetDomSettings();

// Saves `pDom` over the settings file atomically: on failure the old file stays as it was.
void SetDomSettings(const xml::Document& pDom);

}  // namespace prefs::General
