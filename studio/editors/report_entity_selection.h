#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "xml/xml.h"

// What the report filters window reads from its copy of the document's nets when shapes of a
// drawn net enter a report: which kinds may, the process element each one stands for, its
// description in a language, and where the pointing hand goes above a chosen shape. Nets and
// entities are found by their ids compared as numbers; language ids as whole literal texts.
namespace VireoStudio {

// Activities, initial activities, external processes, sub-processes and states.
bool IsReportEntityKind(const std::string& pKind);
// The tools of the select-by-kind menu with the kind each selects; "" stands for any of the
// five kinds above.
const std::vector<std::pair<std::string, std::string>>& SelectByKindTools();
// Whether a shape of `pKind` is selected by the menu tool of `pRequested`.
bool SelectedByKind(const std::string& pKind, const std::string& pRequested);

// The `Entity` of the shape `pEntityId` in the net `pNetId` of `pNets`; raises 91 when the net
// or the shape is missing.
xml::Node ReportShapeEntity(const xml::Node& pNets, int32_t pNetId, int32_t pEntityId);
// The id of the process element the shape stands for: its `ActId` for the activity kinds, its
// `SubProId` for a sub-process, its `SttId` for a state; raises 91 for any other kind.
int32_t ProcessIdOfShape(const xml::Node& pNets, int32_t pNetId, int32_t pEntityId, const std::string& pKind);
// The shape's description in the language; "" when it has none in it.
std::string DescriptionInLanguage(const xml::Node& pNets, int32_t pNetId, int32_t pEntityId,
                                  const std::string& pLanguage);

// Where the pointing hand goes for a shape: centred above it when there is room above and the
// shape is at least as wide as the hand, else at the shape's top or left edge.
struct HandPlace {
  double left = 0;
  double top = 0;
};
HandPlace PlaceHand(double pNodeLeft, double pNodeTop, double pNodeWidth, double pHandWidth,
                    double pHandHeight);

}  // namespace VireoStudio
