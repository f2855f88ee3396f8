/*
 * Maps the shapes of a drawn net to the process elements they stand for, through a small fixed
 * table pairing each allowed kind with an element name. The kind checks and the id lookup share
 * that table, while the id and description lookups both reach the shape through ReportShapeEntity.
 * Nothing is kept between lookups, so the nets are passed in each time.
 */
#include "report_entity_selection.h"

#include <algorithm>
#include <array>

#include "com/com_error.h"
#include "com/convert.h"
#include "net/net_lookup.h"
#include "node_wrapper.h"
#include "xml/keyed.h"

namespace VireoStudio {

namespace {

// The kinds a report may hold, with the element of their entity naming their process element.
struct ReportKind {
  const char* kind;
  const char* processId;
};
constexpr std::array<ReportKind, 5> kReportKinds = {{{"Activity", "ActId"},
                                                     {"Initial_Activity", "ActId"},
                                                     {"External_Process", "ActId"},
                                                     {"Subprocess", "SubProId"},
                                                     {"State", "SttId"}}};

// Compares the whole text, letter case included. The pointer leads into the constant table, so it
// stays valid for the whole run; null means the kind may not enter a report.
const ReportKind* KindOf(const std::string& pKind) {
  const auto found = std::find_if(kReportKinds.begin(), kReportKinds.end(),
                                  [&](const ReportKind& k) { return pKind == k.kind; });
  return found == kReportKinds.end() ? nullptr : &*found;
}

}  // namespace

bool IsReportEntityKind(const std::string& pKind) { return KindOf(pKind) != nullptr; }

const std::vector<std::pair<std::string, std::string>>& SelectByKindTools() {
  static const std::vector<std::pair<std::string, std::string>> tools = {
      {"ID_SelectAllEntities", ""},
      {"ID_SelectAllInitialActivities", "Initial_Activity"},
      {"ID_SelectAllActivities", "Activity"},
      {"ID_SelectAllExternalProcesses", "External_Process"},
      {"ID_SelectAllSubprocesses", "Subprocess"},
      {"ID_SelectAllStates", "State"}};
  return tools;
}

bool SelectedByKind(const std::string& pKind, const std::string& pRequested) {
  return pRequested.empty() ? IsReportEntityKind(pKind) : pKind == pRequested;
}

xml::Node ReportShapeEntity(const xml::Node& pNets, int32_t pNetId, int32_t pEntityId) {
  return model::Need(VireoCanvas::EntityById(model::Need(VireoCanvas::NetById(pNets, pNetId)), pEntityId));
}

int32_t ProcessIdOfShape(const xml::Node& pNets, int32_t pNetId, int32_t pEntityId,
                         const std::string& pKind) {
  const ReportKind* kind = KindOf(pKind);
  // The kind is checked before the nets are searched, so a kind outside the table raises even when
  // the shape exists.
  if (!kind) com::Raise(com::kObjectNotSet);
  const xml::Node entity = ReportShapeEntity(pNets, pNetId, pEntityId);
  return com::ToLong(model::Need(entity.selectSingleNode(kind->processId)).text());
}

std::string DescriptionInLanguage(const xml::Node& pNets, int32_t pNetId, int32_t pEntityId,
                                  const std::string& pLanguage) {
  // A missing net or shape raises here, whereas a missing language list, entry or text below gives
  // an empty result.
  const xml::Node entity = ReportShapeEntity(pNets, pNetId, pEntityId);
  const xml::Node languages = entity.selectSingleNode("Properties/Description/Languages");
  if (!languages) return "";
  const xml::Node entry = xml::FindKeyed(languages, "Language", "LanguageId", pLanguage);
  if (!entry) return "";
  const xml::Node description = entry.selectSingleNode("Description");
  return description ? description.text() : "";
}

HandPlace PlaceHand(double pNodeLeft, double pNodeTop, double pNodeWidth, double pHandWidth,
                    double pHandHeight) {
  HandPlace place;
  // A top of 50 and a hand 30 high give 20. A top of 30 would give exactly 0, which does not count
  // as room, so the hand stays at 30.
  place.top = pNodeTop - pHandHeight > 0 ? pNodeTop - pHandHeight : pNodeTop;
  // Half the spare width goes on the left: a shape at 10, 100 wide, and a hand 40 wide give 10 +
  // 30 = 40.
  place.left = pNodeWidth >= pHandWidth ? pNodeLeft + (pNodeWidth - pHandWidth) / 2 : pNodeLeft;
  return place;
}

}  // namespace VireoStudio
