#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "xml/xml.h"

// The library's own procedures around the settings file; not part of any class's interface.
namespace prefs::General {

// A new document holding the settings file as it stands now (an unchanged file is not parsed
// again, see parsed_file_cache.h). A missing, unreadable or malformed file gives
// an empty document and no error, so the member that then selects an element raises 91; why an
// existing file could not be loaded is written to the error log.
xml::Document GetDomSettings();

// Runs `read` over the settings file as it stands now without making a document for it: for
// reads that only take values out (`read` changes nothing and keeps no node). False, without
// running `read`, when the file could not be loaded; GetDomSettings then tells the rest.
bool ReadDomSettings(const std::function<void(const xml::Document&)>& read);

// Saves `pDom` over the settings file atomically: on failure the old file stays as it was.
void SetDomSettings(const xml::Document& pDom);

// The value of a colour text as GetHexColor writes it (either letter case, not trimmed): 13 for
// an empty or non-hexadecimal text, 6 for more than 32 bits.
int32_t GetColor(const std::string& pValue);

// The colour that an element of a skin holds: nullopt when its text is empty or blank (the skin
// leaves that colour alone), else GetColor of the trimmed text. A null element raises 91.
std::optional<int32_t> ReadColor(const xml::Node& pElement);

// The file name of a server's function cache: every "http://" and every "." removed, every "/"
// turned into "_", then ".fnc". Case counts; nothing else changes ("https://h" gives
// "https:__h.fnc").
std::string MakeFunctionFileName(const std::string& pUrl);

// When `pDom` failed to load the existing file `pPath`, writes the parser's reason to the error
// log with `pLocation` as its source. A file that is not there is no fault of its content and
// is not logged; a failure already logged for the file as it stands (same state, same error) is
// not logged again.
void LogLoadFailure(const xml::Document& pDom, const std::string& pPath, const char* pLocation);

}  // namespace prefs::General
