#pragma once

#include <string>

#include "xml/xml.h"

// A read-only view of the server's organisations: the root element of the server's answer, held live.
class cOrganizations {
 public:
  // Loads the answer text into a new document and holds its root element; text that does not
  // parse raises nothing and leaves the view without an element.
  void SetOrganizationsXML(const std::string& pText);

 private:
  xml::Node mRoot;
};
