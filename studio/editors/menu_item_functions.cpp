#include "menu_item_functions.h"

#include "cCustomize.h"
#include "cDataParser.h"
#include "cFunctions.h"
#include "cMenuItem.h"
#include "node_wrapper.h"

namespace VireoStudio {

namespace {

constexpr int32_t kNewItem = 0;
constexpr int32_t kConfirmed = 1;

// A detached `FreeDefinition` holding a copy of the item's functions; an empty `Functions` for
// an item that lacks the element.
xml::Node FreeDefinitionOf(cMenuItem& item) {
  xml::Document owner;
  xml::Node freeDefinition = owner.createElement("FreeDefinition");
  const xml::Node functions = item.GetFunctionsAsXML();
  freeDefinition.appendChild(functions ? owner.importNode(functions, true)
                                       : owner.createElement("Functions"));
  return freeDefinition;
}

}  // namespace

std::optional<xml::Node> PickFunctions(cMenuItem& pItem, const FunctionPicking& pPicking,
                                       const RepositoryConnection& pConnection) {
  cDataParser exchange;
  StartExchange(exchange, kNewItem);
  exchange.SetPwd(pConnection.Password());
  exchange.SetUsrId(pConnection.UsrId());
  exchange.SetUrl(pConnection.Url());
  exchange.SetAttributes(model::Need(pPicking.AttributesList));
  exchange.SetDescription(pPicking.Description);
  exchange.SetFreeDefinition(FreeDefinitionOf(pItem));

  const cCustomize settings;
  PluginLaunch launch;
  launch.ExeName = settings.GetFunctionsExeName();
  launch.Path = settings.GetPathFunctions();
  launch.Languages = pPicking.Languages;
  launch.Caption = pPicking.Caption;
  launch.LaunchErrorText = kCantLoadFunctions;
  launch.TipoVertical = pPicking.TipoVertical;
  if (!RunPlugin(launch, exchange) || exchange.GetResult() != kConfirmed) return std::nullopt;
  const xml::Node functions = model::Need(exchange.GetFreeDefinition()).selectSingleNode("Functions");
  return model::Need(functions).cloneNode(true);
}

std::string StoreFunctions(cMenuItem& pItem, const xml::Node& pFunctions) {
  pItem.SetFunctionsXML(pFunctions);
  const bool hasFunctions = pItem.HasFunctions();
  cFunctions& functions = model::Need(pItem.GetFunctions());
  if (hasFunctions && !functions.ExistDefaultFunction()) functions.SetDefaultFunction();
  const std::string kind = pItem.GetType();
  if (hasFunctions && kind == "MenuItem") pItem.SetType("AppNet");
  if (!hasFunctions && kind == "AppNet") pItem.SetType("MenuItem");
  return pItem.GetType();
}

}  // namespace VireoStudio
