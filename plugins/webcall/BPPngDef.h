#pragma once

#include <string>

#include "xml/xml.h"

class cDataParser;

namespace VireoWebCall {

// Hands the wizards the process's attributes, as the plug-in's exchange document lists them.
class BPPngDef {
 public:
  // The exchange parser of the plug-in's current call; may be absent.
  explicit BPPngDef(const cDataParser* pDataParser = nullptr) : oDataParser_(pDataParser) {}

  std::string pubstrPngDef;

  void PngDefinicionLoad();
  // The attributes node's markup; "" without a parser or attributes.
  std::string AttributesGet() const;

 private:
  const cDataParser* oDataParser_;
  xml::Node oPngDef_;
};

}  // namespace VireoWebCall
