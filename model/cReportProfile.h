#pragma once

#include <string>

#include "node_wrapper.h"

// One profile of a report filter: a wrapper over a `Profile` element whose `PfrId` holds the
// text id of a process profile.
class cReportProfile : public model::NodeWrapper {
 public:
  // Binds to a new `Profile` with an empty `PfrId`, outside any document tree.
  void Create();
  std::string GetProfileId();
  xml::Node GetProfileXML();
  void SetProfileId(const std::string& pProfileId);
  void SetProfileXML(const xml::Node& pXmlProfile);
};
