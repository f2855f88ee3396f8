/*
 * Keeps the profile rows of one report filter and passes text ids to items_ unchanged, with no
 * numeric key in between. SetReportProfilesXML must supply the container first, which
 * cReportFilter does at every binding.
 */
#include "cReportProfiles.h"

#include "com/location.h"

using com::WithLocation;

void cReportProfiles::AddProfile(const std::shared_ptr<cReportProfile>& pProfile) {
  WithLocation(" cReportProfiles.AddProfile() ", [&] { items_.add(model::Need(pProfile).GetProfileXML()); });
}

bool cReportProfiles::ExistProfile(const std::string& pProfileId) {
  // A profile stored as "Ab1" is not found under "ab1", so callers must pass the id exactly as
  // SetProfileId wrote it.
  return WithLocation(" cReportProfiles.ExistProfile() ", [&] { return items_.exists(pProfileId); });
}

model::Collection<cReportProfile> cReportProfiles::GetProfilesAsCollection() {
  // The class has no lookup that returns a single profile; a caller who needs one goes through
  // this collection.
  return WithLocation(" cReportProfiles.GetProfilesAsCollection() ", [&] { return items_.all(); });
}

xml::Node cReportProfiles::GetReportProfilesXML() {
  return WithLocation(" cReportProfiles.GetReportProfilesXML() ", [&] { return items_.node(); });
}

void cReportProfiles::RemoveAllProfiles() {
  WithLocation(" cReportProfiles.RemoveAllProfiles() ", [&] { items_.removeAll(); });
}

void cReportProfiles::RemoveProfile(const std::string& pProfileId) {
  WithLocation(" cReportProfiles.RemoveProfile() ", [&] { items_.removeFirst(pProfileId); });
}

void cReportProfiles::SetReportProfilesXML(const xml::Node& pXmlProfiles) {
  WithLocation(" cReportProfiles.SetReportProfilesXML() ", [&] { items_.setContainer(pXmlProfiles); });
}
