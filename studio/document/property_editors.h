#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "xml/xml.h"

class cActivities;
class cAttributes;
class cBusinessProcess;
class cProfiles;
class cStates;
class cSubProcesses;

namespace VireoStudio {

// What a property editor is given and what it answers. The members are handed to the editor in
// the order they are declared; after the editor closed, `Cancelado` and the edited texts
// (`oEntityDescription`) are read back, with the answers an editor has beyond those.

// An activity, a final or initial activity, or an external process.
struct ActivityEditing {
  xml::Node oEntityDescription;
  xml::Node oDocLanguages;
  std::shared_ptr<cAttributes> oAttributes;
  std::shared_ptr<cStates> oStates;
  std::shared_ptr<cSubProcesses> oSubProcesses;
  std::shared_ptr<cActivities> oActivities;
  std::shared_ptr<cBusinessProcess> oBusinessProcess;
  bool IsExternalProcess = false;
  int32_t ActivityId = 0;

  bool Cancelado = true;
  // Whether some event of the activity has a dispatcher after the edit.
  bool ExistDispatchersInActivity = false;
};

// A refined activity or an organisational frame, with the rights of each profile on the shape.
struct ProfilesEditing {
  xml::Node oEntityDescription;
  xml::Node oDocLanguages;
  std::shared_ptr<cProfiles> Profiles;
  int32_t NetId = 0;
  int32_t EntityId = 0;
  int32_t SubNetId = 0;
  // Called while the editor is open, each time it hands its edited rights to the process.
  std::function<void(const std::shared_ptr<cProfiles>&)> UpdateProfiles;

  bool Cancelado = true;
};

struct StateEditing {
  xml::Node oEntityDescription;
  xml::Node oDocLanguages;
  std::shared_ptr<cAttributes> oAttributes;
  std::shared_ptr<cStates> oStates;
  int32_t StateId = 0;

  bool Cancelado = true;
};

// A sub-process: the members of its state's request, then its own.
struct SubProcessEditing : StateEditing {
  std::shared_ptr<cSubProcesses> oSubProcesses;
  int32_t SubprocessId = 0;
};

// The process itself: its texts are those of the top net's title.
struct ProcessEditing {
  xml::Node oEntityDescription;
  xml::Node oDocLanguages;
  std::shared_ptr<cBusinessProcess> oBusinessProcess;
  std::string DocumentFileName;

  bool Cancelado = true;
};

// The property editors as a document opens them. Each call shows a new modal editor, fills it
// from the request, waits until it is closed and writes its answers back into the request.
class PropertyEditors {
 public:
  virtual ~PropertyEditors() = default;

  virtual void EditActivity(ActivityEditing& pEditing) = 0;
  virtual void EditRefinedActivity(ProfilesEditing& pEditing) = 0;
  virtual void EditOrgFrame(ProfilesEditing& pEditing) = 0;
  virtual void EditState(StateEditing& pEditing) = 0;
  virtual void EditSubProcess(SubProcessEditing& pEditing) = 0;
  virtual void EditProcess(ProcessEditing& pEditing) = 0;
  // The text editor over a copy of `pText` (an element whose `Languages` holds the text) in the
  // languages of `pLanguages`: the edited element after OK, none after Cancel.
  virtual std::optional<xml::Node> EditText(const xml::Node& pText, const xml::Node& pLanguages) = 0;
};

}  // namespace VireoStudio
