#include "DspConfig.h"

#include <utility>

#include "com/com_error.h"
#include "com/location.h"
#include "kit/General.h"
#include "kit/XmlFncs.h"
#include "xml/keyed.h"

namespace VireoWebCall {

namespace {

constexpr const char* kConfigFile = "\\DspWebServiceConfig.xml";

// The XML parser hands every line end over as LF; the scripts carry CR LF.
std::string WithCrLf(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (c == '\n') result += '\r';
    result += c;
  }
  return result;
}

}  // namespace

DspConfig::DspConfig(std::string pPathData) : pathData_(std::move(pPathData)) {}

void DspConfig::ConfigLoad() {
  com::WithLocation(" DspConfig.ConfigLoad() ", [&] {
    if (root_) return;
    const std::string path = kit::General::GetValidPath(pathData_ + kConfigFile);
    root_ = kit::XmlFncs::xmlDomLoad(path, path);
  });
}

std::string DspConfig::ScriptGetOne(const std::string& pstrScriptId) {
  return com::WithLocation(" DspConfig.ScriptGetOne() ", [&] {
    ConfigLoad();
    if (!root_)
      throw com::ComError(com::kObjectNotSet, "The script pieces of the web-service dispatcher (" +
                                                  kit::General::GetValidPath(pathData_ + kConfigFile) +
                                                  ") are missing or not well-formed.");
    const xml::Node sections = root_.selectSingleNode("Sections");
    if (!sections) return std::string();
    const xml::Node section = xml::FindKeyed(sections, "Section", "SecId", pstrScriptId);
    return WithCrLf(kit::XmlFncs::xmlNodeValueGet(section, "EvalCode"));
  });
}

}  // namespace VireoWebCall
