#include "config_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "cCustomize.h"
#include "com/com_error.h"
#include "folder_seeding.h"
#include "fs/files.h"
#include "parsed_file_cache.h"
#include "settings_access.h"
#include "xml/xml.h"

namespace prefs {

namespace {

constexpr std::string_view kDataPlaceholder = "@DATA@";
constexpr std::string_view kConfigPlaceholder = "@CONFIG@";

std::optional<std::string> Env(const char* name) {
  const char* value = std::getenv(name);
  if (!value || !*value) return std::nullopt;
  return std::string(value);
}

std::string HomeFolder() {
  if (std::optional<std::string> home = Env("HOME")) return *home;
  const passwd* user = ::getpwuid(::getuid());
  return user && user->pw_dir ? user->pw_dir : "";
}

// The value of the XDG_DOCUMENTS_DIR line of a user-dirs.dirs file: quoted, starting with
// "$HOME" or "/"; none when the file has no such line or its value has another form.
std::optional<std::string> DocumentsEntry(const std::string& pFile, const std::string& pHome) {
  const std::optional<std::string> text = fs::ReadFile(pFile);
  if (!text) return std::nullopt;
  constexpr std::string_view kKey = "XDG_DOCUMENTS_DIR=";
  std::optional<std::string> found;
  size_t start = 0;
  while (start < text->size()) {
    size_t end = text->find('\n', start);
    if (end == std::string::npos) end = text->size();
    std::string_view line(text->data() + start, end - start);
    start = end + 1;
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    if (line.size() >= 2 && line.front() == '"' && line.back() == '"') line = line.substr(1, line.size() - 2);
    if (line.starts_with("$HOME"))
      found = pHome + std::string(line.substr(5));
    else if (line.starts_with('/'))
      found = std::string(line);
    if (found && found->size() > 1 && found->back() == '/') found->pop_back();
  }
  return found;
}

bool ReplaceAll(std::string& text, std::string_view from, const std::string& to) {
  bool changed = false;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
    changed = true;
  }
  return changed;
}

// Fills the folders into every text and CDATA value below `node`. Working on the values, not
// on the file's bytes, keeps the document well-formed whatever characters a folder holds.
void FillPlaceholders(const xml::Node& node, const std::string& data, const std::string& config) {
  for (const xml::Node& child : node.childNodes()) {
    xml::NodeType type = child.nodeType();
    if (type == xml::NodeType::Element) {
      FillPlaceholders(child, data, config);
    } else if (type == xml::NodeType::Text || type == xml::NodeType::CData) {
      std::string value = child.text();
      bool changed = ReplaceAll(value, kDataPlaceholder, data);
      changed = ReplaceAll(value, kConfigPlaceholder, config) || changed;
      if (changed) child.setText(value);
    }
  }
}

// The folders of the settings that the user adds to, each with the shipped folder it starts as.
constexpr std::array<std::pair<const char*, const char*>, 4> kUserFolders = {{
    {"Paths/Templates", "templates"},
    {"Paths/Patterns", "patterns"},
    {"Paths/Skins", "skins"},
    {"Paths/Images", "images"},
}};

// A copy of the shipped folder, or an empty folder where nothing is shipped, that its user may
// change: the shipped files may be read-only in an installation.
void CopyShippedFolder(const std::string& shipped, const std::string& made) {
  namespace stdfs = std::filesystem;
  if (!fs::FolderExists(shipped)) return;
  stdfs::copy(shipped, made, stdfs::copy_options::recursive);
  for (const stdfs::directory_entry& entry : stdfs::recursive_directory_iterator(made))
    stdfs::permissions(entry.path(), stdfs::perms::owner_read | stdfs::perms::owner_write,
                       stdfs::perm_options::add);
}

// Fills each user folder that the settings place inside the config folder from the shipped one,
// where it does not exist yet; the shipped data itself is only read.
void FillUserFolders(const xml::Document& settings, const std::string& config) {
  for (const auto& [path, shipped] : kUserFolders) {
    const xml::Node node = settings.selectSingleNode("/Settings/" + std::string(path));
    const std::string target = node ? node.text() : std::string();
    if (!target.starts_with(config + "/")) continue;
    FillNewFolder(target, "user folder",
                  [&](const std::string& made) { CopyShippedFolder(DataFolder() + "/" + shipped, made); });
  }
}

xml::Document LoadShippedSettings() {
  xml::Document shipped;
  if (!shipped.load(DataFolder() + "/BPSettings.xml")) {
    const xml::ParseError& error = shipped.parseError();
    throw com::ComError(error.errorCode, "DOM : " + error.reason, "PrepareConfigFolder()");
  }
  return shipped;
}

}  // namespace

std::string ConfigFolder() {
  if (std::optional<std::string> home = Env("FLOWQUILL_HOME")) return *home;
  if (std::optional<std::string> xdg = Env("XDG_CONFIG_HOME")) return *xdg + "/flowquill";
  return HomeFolder() + "/.config/flowquill";
}

std::string DocumentsFolder() {
  const std::string home = HomeFolder();
  const std::string config = Env("XDG_CONFIG_HOME").value_or(home + "/.config");
  const std::string documents =
      DocumentsEntry(config + "/user-dirs.dirs", home).value_or(home + "/Documents");
  return fs::FolderExists(documents) ? documents : home;
}

std::string DataFolder() {
  if (std::optional<std::string> data = Env("FLOWQUILL_DATA")) return *data;
  return FLOWQUILL_DATA_DIR;
}

std::string SettingsPath() { return cCustomize().GetValidPath(ConfigFolder() + "/BPSettings.xml"); }

std::string ErrorLogPath() { return cCustomize().GetValidPath(ConfigFolder() + "/VireoPrefs.Log"); }

std::string ToolbarLayoutPath() { return cCustomize().GetValidPath(ConfigFolder() + "/BPDef.Atb"); }

std::string EncoderKeyPath() { return cCustomize().GetValidPath(ConfigFolder() + "/VireoEncoder.key"); }

std::string DeploymentKeyPath() { return cCustomize().GetValidPath(ConfigFolder() + "/DeploymentKey.key"); }

void PrepareConfigFolder() {
  const std::string path = SettingsPath();
  const std::string folder = fs::ParentFolder(path);
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error)
    throw com::ComError(com::kPathFileAccessError,
                        "Cannot create the config folder '" + folder + "': " + error.message(),
                        "PrepareConfigFolder()");
  fs::FolderLock lock(folder);
  if (fs::KindOfFile(path) != fs::FileKind::None) return;
  xml::Document settings = LoadShippedSettings();
  FillPlaceholders(settings.asNode(), DataFolder(), folder);
  // The settings are written last: a start that failed to fill a folder tries again.
  FillUserFolders(settings, folder);
  settings.save(path);
}

std::optional<SettingsRefusal> TakeShippedSettingsIfRefused() {
  const std::string path = SettingsPath();
  xml::Document current;
  const bool loaded = LoadParsedFile(path, current);
  if (loaded && current.selectSingleNode("/Settings/Paths")) return std::nullopt;
  SettingsRefusal refusal{path, loaded ? xml::ParseError() : current.parseError(), loaded};
  xml::Document shipped = LoadShippedSettings();
  FillPlaceholders(shipped.asNode(), DataFolder(), fs::ParentFolder(path));
  UseSettingsInMemory(shipped);
  return refusal;
}

void FillFolderPlaceholders(const xml::Node& pNode) { FillPlaceholders(pNode, DataFolder(), ConfigFolder()); }

}  // namespace prefs
