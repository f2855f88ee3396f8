/*
 * Reads and changes settings by paths below the `/Settings` root. Writes go through
 * ChangeSettings, which loads, changes, seals and saves under one lock; reads take no lock here. A
 * missing element raises and is not created.
 */
#include "settings_access.h"

#include "General.h"
#include "com/com_error.h"
#include "config_folder.h"
#include "fs/files.h"
#include "stored_passwords.h"
#include "xml/keyed.h"

namespace prefs {

xml::Document LoadSettings() { return General::GetDomSettings(); }

xml::Node SettingElement(const xml::Document& dom, std::string_view path) {
  xml::Node found = dom.selectSingleNode("/Settings/" + std::string(path));
  if (!found) com::Raise(com::kObjectNotSet);
  return found;
}

std::string ReadSetting(std::string_view path) {
  std::string value;
  if (General::ReadDomSettings([&](const xml::Document& dom) { value = SettingElement(dom, path).text(); }))
    return value;
  return SettingElement(General::GetDomSettings(), path).text();  // logs why the file failed
}

void WriteSetting(std::string_view path, std::string_view value) {
  ChangeSettings([&](const xml::Document& dom) { xml::WriteValue(SettingElement(dom, path), value); });
}

xml::Node ReadSettingNode(std::string_view path) {
  // The caller gets a detached copy; editing it changes no setting until it is passed to
  // ReplaceSettingNode.
  return SettingElement(General::GetDomSettings(), path).cloneNode(true);
}

void ReplaceSettingNode(std::string_view path, const xml::Node& value) {
  if (!value) com::Raise(com::kObjectNotSet);
  ChangeSettings([&](const xml::Document& dom) {
    xml::Node old = SettingElement(dom, path);
    // A copy is inserted, so the caller's node stays in its own tree.
    old.parentNode().replaceChild(value.cloneNode(true), old);
  });
}

void ChangeSettings(const std::function<void(const xml::Document&)>& change) {
  // The folder of the file really rewritten, which differs from the config folder when the
  // settings file is a link.
  fs::FolderLock lock(fs::ParentFolder(fs::ReplacedFile(SettingsPath())));
  // Loaded under the lock, so the change builds on what an earlier holder saved. If `change`
  // raises, nothing is written.
  xml::Document dom = General::GetDomSettings();
  change(dom);
  SealStoredPasswords(dom);
  General::SetDomSettings(dom);
}

}  // namespace prefs
