#pragma once

#include <memory>
#include <string>

#include "cReportProfile.h"
#include "keyed_items.h"

// The profiles of one report filter: the `Profile` rows below its `Profiles` element, keyed by
// `PfrId` compared as exact text (case and every character count).
class cReportProfiles {
 public:
  // Appends a deep copy of the profile's element; the profile stays bound to its own.
  void AddProfile(const std::shared_ptr<cReportProfile>& pProfile);
  bool ExistProfile(const std::string& pProfileId);
  model::Collection<cReportProfile> GetProfilesAsCollection();
  xml::Node GetReportProfilesXML();
  // Removes every child node of the container, whatever its kind.
  void RemoveAllProfiles();
  // Removes the first row with the id; nothing happens when there is none.
  void RemoveProfile(const std::string& pProfileId);
  void SetReportProfilesXML(const xml::Node& pXmlProfiles);

 private:
  model::KeyedItems<cReportProfile, &cReportProfile::SetProfileXML> items_{"Profile", "PfrId"};
};
