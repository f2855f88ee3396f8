#include "kit/PluginState.h"

#include "com/com_error.h"
#include "kit/General.h"
#include "kit/XmlFncs.h"

namespace kit {

PluginState::PluginState() {
  std::string name = "Languages";
  oLanguages = General::GetNewNode(1, name);
}

xml::Node PluginState::ExecutionEngine() const {
  const xml::Node extra = oDataParser.GetExtraProperties();
  const xml::Node engine = extra ? extra.selectSingleNode("ExecutionEngine") : xml::Node();
  if (!engine) com::Raise(com::kObjectNotSet);
  return engine;
}

void PluginState::SetExecutionEngine(const std::string& pName) const {
  XmlFncs::writeFieldText(ExecutionEngine(), pName);
}

}  // namespace kit
