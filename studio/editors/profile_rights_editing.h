#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class cEntities;
class cProfiles;

namespace VireoStudio {

// The rights grid of one profile: the catalogue's rights in catalogue order and, row by row,
// whether the profile holds the right on the shape.
struct RightsView {
  std::vector<std::string> rights;
  std::vector<bool> granted;
};

// The rights that each profile of a process holds on one shape (a refined activity or an
// organisational frame), edited on a working copy of the opener's profiles. A profile's rights
// live in the entity record keyed by the shape's net and id; the rights that can be granted are
// the catalogue of the settings. Rights shown for a profile are written into the copy when the
// user leaves the profile or confirms; only Commit hands the written records to the opener's
// profiles, so a cancelled edit changes nothing. A profile merely looked at gets no record, and
// nothing is written while no catalogue is shown.
class ProfileRightsEditing {
 public:
  // Called once for each profile whose record Commit wrote, with the opener's profiles.
  using Update = std::function<void(const std::shared_ptr<cProfiles>&)>;

  // `pEditor` names the editor in error locations ("frmEditOrgFrame"); `pEntityType` is the
  // `Type` of a record made for the shape ("Organizational_Frame").
  ProfileRightsEditing(std::string pEditor, std::string pEntityType, std::shared_ptr<cProfiles> pProfiles,
                       int32_t pNetId, int32_t pEntityId, int32_t pSubNetId);

  // The ids of the profiles, in document order.
  std::vector<std::string> ProfileIds();
  // Reads the catalogue afresh and shows the rights `pProfileId` holds on the shape ("" for no
  // profile: the catalogue without marks). A stored right the catalogue does not list has no
  // row. When the catalogue cannot be read the error is raised and no profile is shown.
  RightsView Show(const std::string& pProfileId);
  // Writes the marks of the grid, row by row over the catalogue shown, into the working copy's
  // record of the shown profile, in catalogue order. Nothing is written while no profile is
  // shown, nor for a profile without a record while nothing is marked.
  void WriteShown(const std::vector<bool>& pGranted);
  // Puts the record of every profile written into the opener's profiles, in the order they
  // were first written, and calls `pUpdate` after each.
  void Commit(const Update& pUpdate);

  // The profiles written so far, in the order of their first write.
  const std::vector<std::string>& Written() const { return written_; }

 private:
  // Replaces the rights of the profile's record in `pProfiles` by `pRights`, making the record
  // first when the profile has none.
  void StoreRights(cProfiles& pProfiles, const std::string& pProfileId,
                   const std::vector<std::string>& pRights);
  std::vector<std::string> StoredRights(cProfiles& pProfiles, const std::string& pProfileId);
  bool HasRecord(cProfiles& pProfiles, const std::string& pProfileId);
  // The entities of the profile; 91 when there is no such profile.
  static std::shared_ptr<cEntities> EntitiesOf(cProfiles& pProfiles, const std::string& pProfileId);
  std::string At(const char* pRoutine) const;

  std::string editor_;
  std::string entityType_;
  std::shared_ptr<cProfiles> original_;
  std::shared_ptr<cProfiles> copy_;
  int32_t netId_;
  int32_t entityId_;
  int32_t subNetId_;
  std::vector<std::string> catalogue_;
  std::optional<std::string> shown_;
  std::vector<std::string> written_;
};

}  // namespace VireoStudio
