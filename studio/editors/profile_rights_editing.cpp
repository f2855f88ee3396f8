/*
 * Edits the rights profiles hold on one shape by moving them between a grid of marks and entity
 * records. Show loads the catalogue and one profile's marks; WriteShown turns marks back into
 * names by row number, so it must get the grid of the latest Show. Written profiles are remembered
 * by id, and Commit copies their final rights from the working copy to the opener's profiles. The
 * lookup and store helpers take the profiles as a parameter, so the same code serves both sets.
 */
#include "profile_rights_editing.h"

#include <algorithm>
#include <utility>

#include "cCustomize.h"
#include "cEntities.h"
#include "cEntity.h"
#include "cProfile.h"
#include "cProfiles.h"
#include "cRight.h"
#include "cRights.h"
#include "com/location.h"
#include "node_wrapper.h"

namespace VireoStudio {

namespace {

// Compares exactly, so names or ids differing in letter case count as different.
bool Contains(const std::vector<std::string>& pTexts, const std::string& pText) {
  return std::find(pTexts.begin(), pTexts.end(), pText) != pTexts.end();
}

// The names of the settings' catalogue of rights, in catalogue order.
std::vector<std::string> ReadCatalogue() {
  cRights catalogue;
  catalogue.SetRightsXML(cCustomize().GetRightsFromSettings());
  std::vector<std::string> names;
  for (const std::shared_ptr<cRight>& right : catalogue.GetRightsAsCollection())
    names.push_back(right->GetType());
  return names;
}

}  // namespace

ProfileRightsEditing::ProfileRightsEditing(std::string pEditor, std::string pEntityType,
                                           std::shared_ptr<cProfiles> pProfiles, int32_t pNetId,
                                           int32_t pEntityId, int32_t pSubNetId)
    : editor_(std::move(pEditor)),
      entityType_(std::move(pEntityType)),
      original_(std::move(pProfiles)),
      copy_(std::make_shared<cProfiles>()),
      netId_(pNetId),
      entityId_(pEntityId),
      subNetId_(pSubNetId) {
  // Reads original_ because pProfiles has already been moved from; Need raises here when no
  // profiles were given.
  copy_->SetProfilesXML(model::Need(original_).GetProfilesXML());
}

// Gives, for example, " frmEditOrgFrame.FillRights() ", with a blank on both sides.
std::string ProfileRightsEditing::At(const char* pRoutine) const {
  return " " + editor_ + "." + pRoutine + "() ";
}

std::vector<std::string> ProfileRightsEditing::ProfileIds() {
  // The temporary string lives until the whole call ends, so the pointer stays valid while the
  // lambda runs.
  return com::WithLocation(At("FillProfiles").c_str(), [&] {
    std::vector<std::string> ids;
    for (const std::shared_ptr<cProfile>& profile : copy_->GetProfilesAsCollection())
      ids.push_back(profile->GetProfileId());
    return ids;
  });
}

RightsView ProfileRightsEditing::Show(const std::string& pProfileId) {
  return com::WithLocation(At("FillRights").c_str(), [&] {
    // Both are emptied before the catalogue is read, so if reading raises, a later WriteShown
    // finds no shown profile and writes nothing.
    shown_.reset();
    catalogue_.clear();
    catalogue_ = ReadCatalogue();
    RightsView view{catalogue_, std::vector<bool>(catalogue_.size(), false)};
    // shown_ is still empty here, so the unmarked grid cannot be written to a profile.
    if (pProfileId.empty()) return view;
    // A name listed twice marks its first row only.
    for (const std::string& right : StoredRights(*copy_, pProfileId)) {
      // With the catalogue "Read", "Edit", "Sign" and a stored "Edit", row 1 is found and the
      // marks become false, true, false.
      const auto row = std::find(catalogue_.begin(), catalogue_.end(), right);
      if (row != catalogue_.end()) view.granted[row - catalogue_.begin()] = true;
    }
    // Set last, so a profile whose rights could not be read does not count as shown.
    shown_ = pProfileId;
    return view;
  });
}

void ProfileRightsEditing::WriteShown(const std::vector<bool>& pGranted) {
  com::WithLocation(At("UpdateProfileRights").c_str(), [&] {
    if (!shown_) return;
    std::vector<std::string> rights;
    // Stops at the shorter of the two lists, so catalogue rows without a mark count as not
    // granted. A name marked in two rows is stored once.
    for (size_t row = 0; row < catalogue_.size() && row < pGranted.size(); ++row)
      if (pGranted[row] && !Contains(rights, catalogue_[row])) rights.push_back(catalogue_[row]);
    // An existing record goes on to be written even with no marks, which is how its last right is
    // taken away.
    if (rights.empty() && !HasRecord(*copy_, *shown_)) return;
    StoreRights(*copy_, *shown_, rights);
    // A second write keeps the profile's first place in the list; Commit reads the rights from the
    // copy, so it still gets the latest ones.
    if (!Contains(written_, *shown_)) written_.push_back(*shown_);
  });
}

void ProfileRightsEditing::Commit(const Update& pUpdate) {
  com::WithLocation(At("UpdateProfileRights").c_str(), [&] {
    for (const std::string& profileId : written_) {
      // Goes through StoreRights again, so a record the opener's profile lacks is made there too.
      // written_ is not emptied, so another Commit would repeat these writes.
      StoreRights(*original_, profileId, StoredRights(*copy_, profileId));
      if (pUpdate) pUpdate(original_);
    }
  });
}

// The wrappers are kept in locals: each lookup hands out a new one, owned by its caller.
std::shared_ptr<cEntities> ProfileRightsEditing::EntitiesOf(cProfiles& pProfiles,
                                                            const std::string& pProfileId) {
  const std::shared_ptr<cProfile> profile = pProfiles.GetProfile(pProfileId);
  std::shared_ptr<cEntities> entities = model::Need(profile).GetEntities();
  model::Need(entities);
  return entities;
}

// A record without rights still counts, which tells it apart from no record; StoredRights gives an
// empty list for both.
bool ProfileRightsEditing::HasRecord(cProfiles& pProfiles, const std::string& pProfileId) {
  return EntitiesOf(pProfiles, pProfileId)->ExistEntity(netId_, entityId_);
}

std::vector<std::string> ProfileRightsEditing::StoredRights(cProfiles& pProfiles,
                                                            const std::string& pProfileId) {
  std::vector<std::string> rights;
  const std::shared_ptr<cEntities> entities = EntitiesOf(pProfiles, pProfileId);
  if (!entities->ExistEntity(netId_, entityId_)) return rights;
  const std::shared_ptr<cEntity> entity = entities->GetEntity(netId_, entityId_);
  for (const std::shared_ptr<cRight>& right : model::Need(entity).GetRightsAsCollection())
    rights.push_back(right->GetType());
  return rights;
}

void ProfileRightsEditing::StoreRights(cProfiles& pProfiles, const std::string& pProfileId,
                                       const std::vector<std::string>& pRights) {
  const std::shared_ptr<cEntities> entities = EntitiesOf(pProfiles, pProfileId);
  // The new record gets the same net and entity id that the lookup below uses. A record already
  // there keeps its sub-net and type.
  if (!entities->ExistEntity(netId_, entityId_)) {
    auto record = std::make_shared<cEntity>();
    record->Create();
    record->SetEntityId(entityId_);
    record->SetNetId(netId_);
    record->SetSubNetId(subNetId_);
    record->SetType(entityType_);
    entities->AddEntity(record);
  }
  // Fetched anew in both cases, so the rights go into the entry the collection hands out and not
  // into the local record.
  const std::shared_ptr<cEntity> entity = entities->GetEntity(netId_, entityId_);
  const std::shared_ptr<cRights> rights = model::Need(entity).GetRights();
  // Clearing first makes this a replacement: rights not named in pRights disappear, and the new
  // ones stand in the order given.
  model::Need(rights).DeleteAllRights();
  for (const std::string& name : pRights) {
    auto right = std::make_shared<cRight>();
    right->Create();
    right->SetType(name);
    rights->AddRight(right);
  }
}

}  // namespace VireoStudio
