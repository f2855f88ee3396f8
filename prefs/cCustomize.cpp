#include "cCustomize.h"

#include <algorithm>

#include "com/convert.h"
#include "com/location.h"
#include "fs/files.h"
#include "settings_access.h"

namespace {

bool StartsWithDrive(const std::string& path) {
  if (path.size() < 2 || path[1] != ':') return false;
  const char letter = path[0];
  return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z');
}

bool StartsWithNetworkShare(const std::string& path) { return path.rfind("\\\\", 0) == 0; }

}  // namespace

bool cCustomize::ExistLanguageInDisk(const std::string& pLang, const std::string& pPath) const {
  return com::WithLocation(" cCustomize.ExistLanguageInDisk() ",
                           [&] { return CheckLangInDisk(pLang, pPath); });
}

bool cCustomize::CheckLangInDisk(const std::string& pLang, const std::string& pPath) const {
  return com::WithLocation(" cCustomize.CheckLangInDisk() ",
                           [&] { return fs::FileExists(pPath + "/" + pLang + ".lng"); });
}

std::string cCustomize::GetCurrentLanguage() const {
  return com::WithLocation(" cCustomize.GetCurrentLanguage() ",
                           [] { return prefs::ReadSetting("Default/Language"); });
}

std::string cCustomize::GetDefinitionTemplateName() const {
  return com::WithLocation(" cCustomize.GetDefinitionTemplateName() ",
                           [] { return prefs::ReadSetting("Default/DefinitionTemplateName"); });
}

std::string cCustomize::GetEntitiesTemplateName() const {
  return com::WithLocation(" cCustomize.GetEntitiesTemplateName() ",
                           [] { return prefs::ReadSetting("Paths/Templates"); });
}

xml::Node cCustomize::GetNewNode(VireoNodeXMLTypes pTypeNode, const std::string& pNodeName) const {
  return com::WithLocation(" cCustomize.GetNewNode() ", [&] {
    xml::Document owner;
    return owner.createNode(prefs::ToNodeType(pTypeNode), com::Trim(pNodeName));
  });
}

std::string cCustomize::GetPathLanguages() const {
  return com::WithLocation(" cCustomize.GetPathLanguages() ",
                           [] { return prefs::ReadSetting("Paths/Languages"); });
}

std::string cCustomize::GetPathTemplates() const {
  return com::WithLocation(" cCustomize.GetPathTemplates() ",
                           [] { return prefs::ReadSetting("Paths/Templates"); });
}

std::string cCustomize::GetValidPath(const std::string& pPath) const {
  return com::WithLocation(" cCustomize.GetValidPath() ", [&] {
    std::string path = pPath;
    if (StartsWithDrive(path) || StartsWithNetworkShare(path))
      std::replace(path.begin(), path.end(), '/', '\\');
    else
      std::replace(path.begin(), path.end(), '\\', '/');
    return path;
  });
}

void cCustomize::SetTemplatesPath(const std::string& pPath) const {
  com::WithLocation(" cCustomize.SetTemplatesPath() ",
                    [&] { prefs::WriteSetting("Paths/Templates", pPath); });
}

std::string cCustomize::GetVerticalsTemplateName() const {
  return com::WithLocation(" cCustomize.GetVerticalsTemplateName() ",
                           [] { return std::string("Verticals"); });
}
