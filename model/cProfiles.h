#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cProfile.h"
#include "keyed_items.h"

// The profiles below one `Profiles` element (the process's own, or an organisation's in a
// publication record), keyed by `PrfId`.
class cProfiles {
 public:
  bool AddProfile(const std::shared_ptr<cProfile>& pProfile);
  bool DeleteProfile(const std::string& pProfileId);
  // The key is read from `pProfile` itself, so a profile renamed through a wrapper of the
  // stored element replaces that element and moves last.
  bool ModifyProfile(const std::shared_ptr<cProfile>& pProfile);
  void SetProfilesXML(const xml::Node& pXmlProfiles);
  std::shared_ptr<cProfile> GetProfile(const std::string& pProfileId);
  model::Collection<cProfile> GetProfilesAsCollection();
  bool ExistProfile(const std::string& pProfileId);
  // Writes `pSubProId` into every menu item, at any depth of every profile, that stands for
  // the activity `pActId`.
  void UpdateSubProIdToActivities(int32_t pActId, int32_t pSubProId);
  // A deep copy of the whole container.
  xml::Node GetProfilesXML();
  // The first `Language` of `oDom` replaces, in place, the `Lang` entry of the description of
  // the top-level item `Key` of the profile `Perfil`. `Valor` is not read: the caller has put
  // the text into `oDom` already.
  bool ModifyProfilesXML(const std::string& Perfil, const std::string& Key, const std::string& Lang,
                         const std::string& Valor, const xml::Document& oDom);

 private:
  model::KeyedItems<cProfile, &cProfile::SetProfileXML> items_{"Profile", "PrfId"};
};
