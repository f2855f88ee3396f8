#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cFilters.h"
#include "cFunctions.h"
#include "description_block.h"
#include "node_wrapper.h"

class cMenuItems;

// One item of a profile's menu tree: a wrapper over a `MenuItem` element. It may stand for an
// activity (`BusinessProcessProperties/ActId` and the sub-process that holds it), carries its
// functions and filters under `BusinessProcessProperties`, a description per language and its
// own sub-items in `MenuItems`. Each binding makes new collection objects over the filters, the
// functions and the sub-items; they are handed out until the next binding.
class cMenuItem : public model::NodeWrapper {
 public:
  model::Collection<cFilter> GetFiltersAsCollection();
  model::Collection<cFunction> GetFunctionsAsCollection();
  model::Collection<cMenuItem> GetMenuItemsAsCollection();
  int32_t GetSubProId();
  bool HasFunctions();
  bool HasChildMenus();
  // A deep copy of `pDesc` replaces the description block and goes last.
  void SetDescription(const xml::Node& pDesc);
  void SetActId(int32_t pActId);
  // A deep copy of `pFunctions` replaces the function container, and the kept functions
  // collection is bound to it.
  void SetFunctionsXML(const xml::Node& pFunctions);
  // The same for the filter container.
  void SetFiltersXML(const xml::Node& pFilters);
  void SetMenuItemId(int32_t pId);
  void SetMenuItemKey(const std::string& pKey);
  std::shared_ptr<cFilters> GetFilters();
  std::shared_ptr<cFunctions> GetFunctions();
  std::shared_ptr<cMenuItems> GetMenuItems();
  xml::Node GetFiltersAsXML(bool pCloned = false);
  xml::Node GetFunctionsAsXML(bool pCloned = false);
  xml::Node GetMenuItemsAsXML(bool pCloned = false);
  xml::Node GetXMLNode();
  xml::Node GetDescription();
  std::string GetDescriptionInLanguage(const std::string& pLang);
  void SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription);
  void SetLanguageAsDefault(const std::string& pLang);
  void ClearDefaultLanguage();
  int32_t GetActId();
  int32_t GetMenuItemId();
  std::string GetMenuItemKey();
  std::string GetType();
  // Binds the item; raises 91 when `pXmlMenuItem` is no node.
  void SetMenuItemXML(const xml::Node& pXmlMenuItem);
  xml::Node Create();
  void SetSubProId(int32_t pSubProId);
  void SetType(const std::string& pType);

 private:
  void MakeCollections();
  model::DescriptionBlock description() const;

  std::shared_ptr<cFilters> filters_;
  std::shared_ptr<cFunctions> functions_;
  std::shared_ptr<cMenuItems> menuItems_;
};
