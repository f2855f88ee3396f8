#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "xml/xml.h"

// The access rules every settings member follows. Elements are named by their path below the
// root `Settings` ("Paths/Templates"). Every call loads the file afresh; nothing is cached. A
// missing element raises 91, and a changing call raises it before anything is written.
namespace prefs {

// The settings file as it stands now, in a document of its own. A file that does not load gives
// an empty document whose parseError tells why, and the failure is logged as for every member.
xml::Document LoadSettings();

// The element at `path` below `Settings` in `dom`; raises 91 when there is none.
xml::Node SettingElement(const xml::Document& dom, std::string_view path);

// The element's whole text content, unchanged.
std::string ReadSetting(std::string_view path);

// Writes a simple value by the one text-writing rule of the XML layer.
void WriteSetting(std::string_view path, std::string_view value);

// A deep copy of the element, attached to no tree: changes to it never reach the file.
xml::Node ReadSettingNode(std::string_view path);

// Puts a deep copy of `value` in the element's place, at the same position.
void ReplaceSettingNode(std::string_view path, const xml::Node& value);

// Puts a copy of `pSettings` in the settings file's place for the rest of the run, or until
// UseSettingsFile: every member then reads it and changes it alone, and the file is neither read
// nor written. The program starts so when the user's file is refused at start.
void UseSettingsInMemory(const xml::Document& pSettings);
// The settings file again, as at start.
void UseSettingsFile();
// Whether the settings are held in memory in place of the file.
bool SettingsInMemory();

// One read-modify-write of the file: holds the config folder's lock, loads the file, lets
// `change` edit the document and saves it atomically, every password in it sealed (see
// stored_passwords.h). When `change` or a sealing raises, nothing is written.
void ChangeSettings(const std::function<void(const xml::Document&)>& change);

}  // namespace prefs
