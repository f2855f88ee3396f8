#pragma once

#include "xml/xml.h"

// A read-only view of one user of the server: one user element, held live.
class cUser {
 public:
  // Holds `pUsrXML` (the user element, or none).
  void SetUsrXML(const xml::Node& pUsrXML);

 private:
  xml::Node mUser;
};
