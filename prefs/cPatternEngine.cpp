#include "cPatternEngine.h"

#include "cCustomize.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "parsed_file_cache.h"

namespace {

constexpr const char* kGetPatternSource = "cPatternEngine.GetPattern()";
constexpr const char* kGetPatternXMLSource = "cPatternEngine.GetPatternXML()";

}  // namespace

xml::Node cPatternEngine::GetPattern(const std::string& pPatternName, const std::string& pPatternPath) const {
  return com::WithLocation(" cPatternEngine.GetPattern() ", [&] {
    return loadTemplate(pPatternName, pPatternPath, kGetPatternSource).documentElement();
  });
}

std::string cPatternEngine::GetPatternXML(const std::string& pPatternName, const std::string& pPatternPath,
                                          bool pRoot) const {
  return com::WithLocation(" cPatternEngine.GetPatternXML() ", [&] {
    xml::Document pattern = loadTemplate(pPatternName, pPatternPath, kGetPatternXMLSource);
    return pRoot ? pattern.xml() : pattern.documentElement().xml();
  });
}

xml::Document cPatternEngine::loadTemplate(const std::string& pPatternName, const std::string& pPatternPath,
                                           const char* source) const {
  cCustomize settings;
  std::string folder = pPatternPath;
  if (com::Trim(folder).empty()) {
    folder = settings.GetPathTemplates();
    if (com::Trim(folder).empty())
      throw com::ComError(prefs::kTemplatePathNotSet, "Template Path not exist in registry", source);
  }
  xml::Document pattern;
  if (!prefs::LoadParsedFile(settings.GetValidPath(folder + "/" + pPatternName + ".xml"), pattern)) {
    const xml::ParseError& error = pattern.parseError();
    throw com::ComError(error.errorCode, "DOM : " + error.reason, source);
  }
  return pattern;
}
