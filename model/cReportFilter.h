#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cReportNets.h"
#include "cReportProfiles.h"
#include "node_wrapper.h"

// One report filter of a process document: a wrapper over a `ReportFilter` row with its key
// (`ReportId`), the name shown to the user (`Description`), and the nets and profiles the
// documentation output covers.
class cReportFilter : public model::NodeWrapper {
 public:
  // The nets and the profiles of the bound report; replaced at every binding.
  std::shared_ptr<cReportNets> oNets;
  std::shared_ptr<cReportProfiles> oProfiles;

  // Binds to a new `ReportFilter` (`ReportId`, `Description`, `Nets`, `Profiles`, all empty),
  // outside any document tree.
  void Create();
  std::string GetReportDescription();
  xml::Node GetReportFilterXML();
  int32_t GetReportId();
  void SetReportDescription(const std::string& pDescription);
  void SetReportFilterXML(const xml::Node& pXmlReport);
  void SetReportId(int32_t pReportId);

 private:
  void MakeCollections();
};
