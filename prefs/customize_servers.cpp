#include "General.h"
#include "cCustomize.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "config_folder.h"
#include "customize_members.h"
#include "settings_access.h"
#include "xml/keyed.h"

// The settings members of repository servers, recent files, the plug-in catalogues and the
// function-library plug-in.

namespace {

using prefs::member::Read;

// A new element holding `value` in one CDATA section, attached to no tree.
xml::Node TextElement(const cCustomize& settings, const std::string& name, const std::string& value) {
  xml::Node element = settings.GetNewNode(VireoNodeElement, name);
  xml::Node cdata = element.appendChild(settings.GetNewNode(VireoNodeCDATA));
  cdata.setText(value);
  return element;
}

// Appends a deep copy of `entry` as the last child of the container at `path`.
void AppendEntry(std::string_view path, const xml::Node& entry) {
  prefs::ChangeSettings(
      [&](const xml::Document& dom) { prefs::SettingElement(dom, path).appendChild(entry.cloneNode(true)); });
}

// Removes every child node of the container at `path`: elements, texts and comments alike.
void RemoveAllEntries(std::string_view path) {
  prefs::ChangeSettings([&](const xml::Document& dom) {
    const xml::Node container = prefs::SettingElement(dom, path);
    while (xml::Node child = container.firstChild()) container.removeChild(child);
  });
}

// A deep copy of the root of the catalogue file that the element `pathElement` names; null when
// the file cannot be loaded, and the reason of an existing file that does not parse is logged.
// The shipped catalogue names the plug-ins' data folders through "@DATA@", filled in here.
xml::Node LoadCatalogue(const char* location, const char* pathElement) {
  return com::WithLocation(location, [&] {
    const std::string path = prefs::ReadSetting(pathElement);
    xml::Document catalogue;
    if (!catalogue.load(path)) {
      prefs::General::LogLoadFailure(catalogue, path, location);
      return xml::Node();
    }
    const xml::Node root = catalogue.documentElement().cloneNode(true);
    prefs::FillFolderPlaceholders(root);
    return root;
  });
}

}  // namespace

void cCustomize::AddServer(const std::string& mServerUrl) const {
  com::WithLocation(" cCustomize.AddServer() ", [&] {
    const std::string url = com::LCase(com::Trim(mServerUrl));
    xml::Node server = GetNewNode(VireoNodeElement, "Server");
    server.appendChild(TextElement(*this, "Url", url));
    server.appendChild(TextElement(*this, "FunctionFile", prefs::General::MakeFunctionFileName(url)));
    AppendEntry("Servers", server);
  });
}

void cCustomize::DeleteAllServers() const {
  com::WithLocation(" cCustomize.DeleteAllServers() ", [] { RemoveAllEntries("Servers"); });
}

std::string cCustomize::GetFunctionsExeName() const {
  return Read(" cCustomize.GetFunctionsExeName() ", "Functions/ExeName");
}

xml::Node cCustomize::GetLauncherDispatchers() const {
  return LoadCatalogue(" cCustomize.GetLauncherDispatchers() ", "Dispatchers/Path");
}

std::string cCustomize::GetPathFunctions() const {
  return Read(" cCustomize.GetPathFunctions() ", "Functions/Path");
}

int32_t cCustomize::GetFunctionsAppId() const { return com::ToLong(prefs::ReadSetting("Functions/AppId")); }

std::string cCustomize::GetServerFunctionFile(const std::string& pServerId) const {
  return com::WithLocation(" cCustomize.GetServerFunctionFile() ", [&] {
    const xml::Document dom = prefs::General::GetDomSettings();
    const xml::Node servers = dom.selectSingleNode("/Settings/Servers");
    const xml::Node server = servers ? xml::FindKeyed(servers, "Server", "Url", pServerId) : xml::Node();
    if (!server) return std::string();
    const xml::Node file = server.selectSingleNode("FunctionFile");
    if (!file) com::Raise(com::kObjectNotSet);
    return file.text();
  });
}

std::vector<std::string> cCustomize::GetServers() const {
  return prefs::member::ReadList(" cCustomize.GetServers() ", "Servers", [](const xml::Node& server) {
    const xml::Node url = server.selectSingleNode("Url");
    if (!url) com::Raise(com::kObjectNotSet);
    return url.text();
  });
}

void cCustomize::AddRecentUsedFile(const std::string& pFile) const {
  com::WithLocation(" cCustomize.AddRecentUsedFile() ",
                    [&] { AppendEntry("RecentUsed", TextElement(*this, "File", com::Trim(pFile))); });
}

void cCustomize::DeleteAllRecentUsed() const {
  com::WithLocation(" cCustomize.DeleteAllRecentUsed() ", [] { RemoveAllEntries("RecentUsed"); });
}

xml::Node cCustomize::GetExtendedProperties() const {
  return LoadCatalogue(" cCustomize.GetExtendedProperties() ", "ExtendedProperties/Path");
}

std::vector<std::string> cCustomize::GetRecentUsed() const {
  return prefs::member::ReadList(" cCustomize.GetRecentUsed() ", "RecentUsed",
                                 [](const xml::Node& file) { return file.text(); });
}
