#pragma once

#include <string>

#include "xml/xml.h"

// A read-only view of the processes of one process answer: the root element of the server's answer, held
// live.
class cProcesses {
 public:
  // Loads the answer text into a new document and holds its root element; text that does not
  // parse raises nothing and leaves the view without an element.
  void SetProcessesXML(const std::string& pText);

 private:
  xml::Node mRoot;
};
