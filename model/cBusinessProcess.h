#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cActivities.h"
#include "cAttributes.h"
#include "cExtPropertiesGroups.h"
#include "cProfiles.h"
#include "cResStructures.h"
#include "cResources.h"
#include "cServers.h"
#include "cStates.h"
#include "cSubProcesses.h"
#include "cTasks.h"
#include "node_wrapper.h"

// The root of the process model: a wrapper over the `BusinessProcess` element of a process
// document. It offers the process properties (author, comments, the description per language),
// the documentation subtrees, the process-wide id counter `LastEntityId` and the repository id,
// and one collection object per top-level container, all made anew at every binding.
//
// It keeps the model consistent when an activity or an attribute is deleted through its own
// collection objects (those GetActivities and GetAttributes return): the activity's menu items
// in every profile are reset, and the attribute leaves the mono-instance list of every
// condition of every state. A delete through another collection object over the same container
// changes nothing else.
//
// The object subscribes to the events of the collection objects it holds, which callers may
// keep after the root is gone; it therefore is neither copied nor moved, and it drops its
// subscriptions when it is rebound or destroyed.
class cBusinessProcess : public model::NodeWrapper {
 public:
  cBusinessProcess() = default;
  cBusinessProcess(const cBusinessProcess&) = delete;
  cBusinessProcess& operator=(const cBusinessProcess&) = delete;
  ~cBusinessProcess();

  void ClearDefaultLanguage();
  std::shared_ptr<cActivities> GetActivities();
  std::shared_ptr<cAttributes> GetAttributes();
  std::string GetAuthor();
  // The bound element itself, or a deep copy of it.
  xml::Node GetBPXml(bool pClone = false);
  std::string GetComments();
  // The live `Properties/Description` element; a null node when there is none.
  xml::Node GetDescription();
  std::string GetDescriptionInLanguage(const std::string& pLang);
  std::string GetDefaultDescription();
  // The live `Documentation` element; a null node when there is none.
  xml::Node GetDocumentation();
  int32_t GetLastEntityId();
  std::shared_ptr<cProfiles> GetProfiles();
  // The live `Profiles` element; a null node when there is none.
  xml::Node GetProfilesXML();
  // A deep copy of `pProfiles` takes the place of `Profiles`; the profiles collection object
  // stays the same and is bound to the copy.
  void SetProfilesXML(const xml::Node& pProfiles);
  std::shared_ptr<cServers> GetServers();
  std::shared_ptr<cTasks> GetTasks();
  std::shared_ptr<cStates> GetStates();
  std::shared_ptr<cSubProcesses> GetSubProcesses();
  void SetAuthor(const std::string& pAuthor);
  // Binds the element (no copy) and makes every collection object anew.
  void SetBPXml(const xml::Node& pXmlBP);
  void SetComments(const std::string& pComments);
  // A deep copy of `pNodoDescription` replaces `Properties/Description` and goes last.
  void SetDescription(const xml::Node& pNodoDescription);
  void SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription);
  void SetLanguageAsDefault(const std::string& pLang);
  void SetLastEntityId(int32_t pEntityId);
  void SetPngId(int32_t pPngId);
  // The live `ExtendedDocumentation` element; a null node when there is none.
  xml::Node GetExtendedDocumentation();
  // A deep copy replaces `ExtendedPropertiesGroups` and goes last; the extended-property
  // collection object is made anew over it.
  void SetExtendedPropertiesXML(const xml::Node& pExtentedProperties);
  std::shared_ptr<cExtPropertiesGroups> GetExtendedProperties();
  std::shared_ptr<cResources> GetResources();
  std::shared_ptr<cResStructures> GetResourceStructures();
  model::Collection<cExtendedPropertyGroup> GetExtendedPropertiesAsCollection();
  model::Collection<cResource> GetResourcesAsCollection();
  model::Collection<cResStructure> GetResourceStructuresAsCollection();
  // The live containers (a null node when missing), or deep copies of them.
  xml::Node GetExtendedPropertiesAsXML(bool pCloned = false);
  xml::Node GetResourcesAsXML(bool pCloned = false);
  xml::Node GetResourceStructuresAsXML(bool pCloned = false);
  // Deep copies replace `Documentation` or `ExtendedDocumentation` and go last.
  void SetDocumentation(const xml::Node& pNodoDocumentation);
  void SetExtendedDocumentation(const xml::Node& pNodoDocumentation);
  // A deep copy of the container of the given collection object replaces this process's
  // `Resources` (or `ResourceStructures`) and goes last; the collection object of this process
  // is made anew over it, the object passed in stays bound to its own container.
  void SetResources(const std::shared_ptr<cResources>& pResources);
  void SetResourceStructures(const std::shared_ptr<cResStructures>& pStructures);

 private:
  void MakeCollections();
  // The cascades, run inside the delete that raised the event.
  void mActivities_DeleteActivity(int32_t pActId);
  void mActivities_DeleteActivities(const std::vector<int32_t>& pActIds);
  void mAttributes_DeleteAttribute(const std::string& pAtrId);
  // Ends the subscriptions to the activities and attributes objects held now.
  void unsubscribe();

  std::shared_ptr<cActivities> mActivities;
  std::shared_ptr<cSubProcesses> subProcesses_;
  std::shared_ptr<cStates> states_;
  std::shared_ptr<cAttributes> mAttributes;
  std::shared_ptr<cProfiles> profiles_;
  std::shared_ptr<cTasks> tasks_;
  std::shared_ptr<cServers> servers_;
  std::shared_ptr<cExtPropertiesGroups> extendedProperties_;
  std::shared_ptr<cResources> resources_;
  std::shared_ptr<cResStructures> resStructures_;
  int activitiesToken_ = 0;
  int activitiesBatchToken_ = 0;
  int attributesToken_ = 0;
};
