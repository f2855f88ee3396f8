#pragma once

#include <memory>
#include <string>

#include "cDataParser.h"
#include "xml/xml.h"

class cSkin;

namespace kit {

// What one engine and the windows it made share while a dispatcher is edited: the exchange
// document, the free definition being edited, the host's languages and skin, the plug-in's data
// folder, the error-log path and the interface language. Each engine owns one, so two engines
// (two edits) never see or release each other's.
class PluginState {
 public:
  PluginState();

  // The exchange document's `ExtraProperties/ExecutionEngine`; raises 91 when it is missing.
  xml::Node ExecutionEngine() const;
  // Writes `pName` as the execution engine's text, one CDATA section. Raises 91 when the element
  // is missing.
  void SetExecutionEngine(const std::string& pName) const;

  // The exchange document of the current call.
  cDataParser oDataParser;
  // The dispatcher's free definition being edited (a `FreeDefinition` element).
  xml::Node oFreeDefinition;
  // The host's languages; no window reads them.
  xml::Node oLanguages;
  std::shared_ptr<const cSkin> oSkin;
  std::string strPathData;
  std::string strLogErrorPath;
  std::string strLanguageId;
};

}  // namespace kit
