// The activity shapes selected on the net shown, for the main window's profile tool.
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "activity_entities.h"
#include "cDocument.h"
#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "xml/keyed.h"

using VireoStudio::activity_entities::DefaultDescription;
using VireoStudio::activity_entities::IsActivityKind;
using VireoStudio::activity_entities::TextAt;

namespace {

// The entity ids of the diagram's selected shapes: their keys without "K|", trimmed.
std::set<std::string, std::less<>> SelectedEntityIds(const diagram::FlowDiagram& pFlow) {
  // The set drops duplicates, and its transparent comparator lets lookups accept string-like keys
  // without building a std::string.
  std::set<std::string, std::less<>> ids;
  for (const diagram::FlowNode* node : pFlow.SelNodes()) {
    std::string key = node->Key();
    // Searches again from the start after each removal, so it takes out every "K|" wherever it
    // stands, including one that a removal brings together: "K|12" gives "12", and "KK||5" becomes
    // "K|5", then "5".
    for (size_t at; (at = key.find("K|")) != std::string::npos;) key.erase(at, 2);
    ids.insert(com::Trim(key));
  }
  return ids;
}

}  // namespace

std::vector<cDataEntity> cDocument::GetNodeSelecteds() const {
  return com::WithLocation(" cDocument.GetNodeSelecteds() ", [&] {
    std::vector<cDataEntity> found;
    // Without a current net, or with a net that has no Entities, the result is an empty list, not
    // an error.
    const xml::Node entities = net_ ? net_.selectSingleNode("Entities") : xml::Node();
    if (!entities) return found;
    const auto selected = SelectedEntityIds(Window().Diagram());
    // Walking the entities rather than the selection gives the records in the order of the net's
    // XML, whatever order the shapes were selected in.
    for (const xml::Node& entity : xml::ChildElements(entities, "Entity")) {
      const std::string type = TextAt(entity, "Type");
      // Ids are compared as trimmed text, not as numbers: " 12" matches "12", but "012" does not.
      if (!IsActivityKind(type) || !selected.contains(com::Trim(TextAt(entity, "EntityId")))) continue;
      cDataEntity record;
      record.ActId = TextAt(entity, "ActId");
      record.EntityType = type;
      record.Description = DefaultDescription(entity);
      found.push_back(record);
    }
    return found;
  });
}
