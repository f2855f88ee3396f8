#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cEntities.h"
#include "cMenuItems.h"
#include "node_wrapper.h"

// One profile, a role of the process's users: a wrapper over a `Profile` element with its
// identifier `PrfId`, its menu tree (`MenuItems`), the diagram entities it may see
// (`Entities`) and two documentation blocks. Each binding makes new collection objects over
// the top level of the menu and over the entities, handed out until the next binding.
class cProfile : public model::NodeWrapper {
 public:
  xml::Node Create();
  // Resets every menu item of the tree, at any depth, that stands for the activity `pActId`:
  // no activity, no sub-process, type "MenuItem", no functions and no filters. The items stay.
  void DeleteMenuItemsByAct(int32_t pActId);
  // The same for every activity of `pActIds`, in one walk of the tree.
  void DeleteMenuItemsByActs(const std::vector<int32_t>& pActIds);
  // The first item of the tree, at any depth, whose key is `pKey`; raises 91 when none has it.
  std::shared_ptr<cMenuItem> GetMenuItemFromTree(const std::string& pKey);
  xml::Node GetXMLNode();
  void SetProfileXML(const xml::Node& pXmlProfile);
  std::shared_ptr<cMenuItems> GetMenuItems();
  std::shared_ptr<cEntities> GetEntities();
  model::Collection<cMenuItem> GetMenuItemsAsCollection();
  model::Collection<cEntity> GetEntitiesAsCollection();
  xml::Node GetMenuItemsAsXML(bool pCloned = false);
  xml::Node GetEntitiesAsXML(bool pCloned = false);
  // The live `Documentation` element; a null node when the profile has none.
  xml::Node GetDocumentation();
  std::string GetProfileId();
  void SetProfileId(const std::string& pProfileId);
  // The live `ExtendedDocumentation` element; a null node when the profile has none.
  xml::Node GetExtendedDocumentation();

 private:
  void MakeCollections();

  std::shared_ptr<cMenuItems> menuItems_;
  std::shared_ptr<cEntities> entities_;
};
