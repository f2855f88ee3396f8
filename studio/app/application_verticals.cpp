// The application object's import of the process types: the repository server's list of types
// and their icons becomes the per-user process-types template and the icon files of the images
// folder.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Funciones.h"
#include "application_helpers.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "config_folder.h"
#include "fs/files.h"
#include "process_type.h"
#include "xml/xml.h"

namespace Funciones = VireoStudio::Funciones;

namespace {

// Where the process-types service lies below the repository server's address.
constexpr const char* kVerticalsService = "/UsrSync/VerticalsLicense.asmx";

std::vector<xml::Node> ElementChildren(const xml::Node& parent) {
  std::vector<xml::Node> elements;
  for (const xml::Node& child : parent.childNodes())
    if (child.nodeType() == xml::NodeType::Element) elements.push_back(child);
  return elements;
}

// The type's identifier, when it may name files of the images folder: not empty and without a
// separator, a NUL or "..", so no icon can be written outside that folder.
std::optional<std::string> SafeId(const xml::Node& vertical) {
  const xml::Node id = vertical.selectSingleNode("Id");
  if (!id) return std::nullopt;
  const std::string text = id.text();
  if (text.empty() || text.find_first_of(std::string_view("/\\\0", 3)) != std::string::npos ||
      text.find("..") != std::string::npos)
    return std::nullopt;
  return text;
}

// True when the folder is the shipped data folder or lies inside it: the program never writes
// there.
bool InShippedData(const std::string& folder) {
  namespace sfs = std::filesystem;
  const sfs::path data = sfs::weakly_canonical(prefs::DataFolder());
  const sfs::path target = sfs::weakly_canonical(folder);
  auto [end, at] = std::mismatch(data.begin(), data.end(), target.begin(), target.end());
  return end == data.end();
}

// Writes the decoded icon of the element into the file and gives the element the file's path.
void WriteIcon(const xml::Node& icon, const std::string& path) {
  if (!icon) com::Raise(com::kObjectNotSet);
  const std::vector<uint8_t> bytes = Funciones::DecodeBase64(icon.text());
  fs::WriteFileAtomic(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  icon.setText(path);
}

// Copies a default icon of the program's folder; false when it is missing.
bool CopyDefaultIcon(const std::string& name, const std::string& path) {
  const std::optional<std::string> bytes = fs::ReadFile(cCustomize().GetPathApplication() + "/" + name);
  if (!bytes) return false;
  fs::WriteFileAtomic(path, *bytes);
  return true;
}

// The two icon files of one type: decoded from the answer, or copies of the default icons when
// the type brings none. False when a default icon is missing.
bool WriteIcons(const xml::Node& vertical, const std::string& id, const std::string& images) {
  const std::string base = images + "/" + id;
  if (const xml::Node icon16 = vertical.selectSingleNode("Icon16")) {
    WriteIcon(icon16, base + " 16.ico");
    WriteIcon(vertical.selectSingleNode("Icon32"), base + " 32.ico");
    return true;
  }
  return CopyDefaultIcon("Default.ico", base + " 16.ico") &&
         CopyDefaultIcon("Default32.ico", base + " 32.ico");
}

}  // namespace

bool cApplication::ImportVerticals() {
  try {
    if (!oSynchronize_.IsConnected()) return false;
    xml::Document document;
    if (!document.loadXML(Funciones::RequestVerticals(oSynchronize_.Url() + kVerticalsService))) return false;
    const xml::Node verticals = document.selectSingleNode("//Verticals");
    if (!verticals) return false;
    // Every identifier is checked before the first file is written.
    std::vector<std::pair<xml::Node, std::string>> types;
    for (const xml::Node& vertical : ElementChildren(verticals)) {
      const std::optional<std::string> id = SafeId(vertical);
      if (!id) return false;
      types.emplace_back(vertical, *id);
    }
    const std::string images = Funciones::GetPathSaveImagesVerticals();
    if (InShippedData(images) || InShippedData(VireoStudio::GetVerticalsTemplateFolders().imported))
      return false;
    std::filesystem::create_directories(images);
    for (const auto& [vertical, id] : types)
      if (!WriteIcons(vertical, id, images)) return false;
    return SaveVerticalsXml(document);
  } catch (const std::exception&) {
    return false;
  }
}

bool cApplication::SaveVerticalsXml(const xml::Document& pDocument) {
  try {
    // The per-user templates folder, made on the first import; the save replaces the file
    // atomically, so a reader sees the old template or the new one, never a part.
    const std::string folder = VireoStudio::GetVerticalsTemplateFolders().imported;
    std::filesystem::create_directories(folder);
    pDocument.save(folder + "/" + cCustomize().GetVerticalsTemplateName() + ".xml");
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void cApplication::SetToolbarRedraw(bool pRedraw) {
  VireoStudio::app_detail::Skipping([&] { oToolMain().SetRedraw(pRedraw); });
}
