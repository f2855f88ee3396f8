#pragma once

#include <string>

#include "xml/xml.h"

namespace VireoWebCall {

// The script pieces of the web-service dispatcher, read from `DspWebServiceConfig.xml` in the
// plug-in's data folder: `Sections/Section` elements, each a `SecId` and the piece's `EvalCode`.
// The file is read at the first request and kept for the object's life, so a code maker that
// makes its own object sees a changed file at its next call. Pieces are answered with CR LF
// line ends, as the run-time engine's scripts have them.
class DspConfig {
 public:
  // `pPathData` is the plug-in's data folder as the host gave it.
  explicit DspConfig(std::string pPathData);

  // Loads the file when no document is held yet; a missing or malformed file leaves none.
  void ConfigLoad();

  // The piece of the section `pstrScriptId`, "" when the section or its code is missing.
  // Without a loaded file it raises 91; errors carry " DspConfig.ScriptGetOne() ".
  std::string ScriptGetOne(const std::string& pstrScriptId);

 private:
  std::string pathData_;
  xml::Node root_;
};

}  // namespace VireoWebCall
