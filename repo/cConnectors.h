#pragma once

#include <string>

#include "xml/xml.h"

// A read-only view of the functions of the server's function library: the root element of the server's
// answer, held live.
class cConnectors {
 public:
  // Loads the answer text into a new document and holds its root element; text that does not
  // parse raises nothing and leaves the view without an element.
  void SetConnectorsXML(const std::string& pText);

 private:
  xml::Node mRoot;
};
