#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "xml/xml.h"

class cDispatchersConditions;
class cEvents;

namespace VireoStudio {

// The script a new dispatcher condition starts with: it always holds.
inline constexpr const char* kDefaultDispatcherConditionScript =
    "Function EvalCondition\r\n\tEvalCondition=True\r\nEnd Function";

// The columns of the events tab's details grid. The first two describe the dispatcher
// conditions of an event, the next three the dispatchers of a condition; the last holds the
// dispatcher's id and is never shown.
inline constexpr int kConditionIdColumn = 0;
inline constexpr int kConditionDescriptionColumn = 1;
inline constexpr int kDispatcherTypeColumn = 2;
inline constexpr int kDispatcherInterfaceColumn = 3;
inline constexpr int kDispatcherDescriptionColumn = 4;
inline constexpr int kDispatcherIdColumn = 5;
inline constexpr int kDetailsColumns = 6;

// Which family of operations a column of the details grid leads to.
enum class DetailsGroup { None, Conditions, Dispatchers };
DetailsGroup GroupOfColumn(int pColumn);

// The key of a condition node of the events tree: the event type, "/" and the condition id.
std::string ConditionKey(const std::string& pEventType, int32_t pConditionId);
// The condition id of a condition node's key: the number after its last "/"; 13 when that is
// not a number.
int32_t ConditionIdOfKey(const std::string& pKey);

// What the six buttons of the events tab show: the group of buttons shown (none, the three
// condition buttons or the three dispatcher buttons), whether its New button is enabled and
// whether its Edit and Delete buttons are.
struct EventButtons {
  DetailsGroup shown = DetailsGroup::None;
  bool newEnabled = false;
  bool editEnabled = false;
};
// The one event of a final activity that holds dispatchers: the process returns when it ends.
inline constexpr const char* kFinalActivityEvent = "End";

// The buttons for the selected tree node's level (0 an event, 1 a condition, -1 no node) and
// whether the grid has a selected row. A final activity shows them only under its End event
// (`pEventType`, the type of the selected event or of the selected condition's event).
EventButtons EnabledButtonsEvents(bool pFinalActivity, int pLevel, bool pRowSelected,
                                  const std::string& pEventType = {});

// One dispatcher condition as the tree and the grid show it.
struct EventConditionRow {
  int32_t id = 0;
  std::string description;
};
// One dispatcher as the grid shows it.
struct DispatcherRow {
  std::string type;
  std::string interfaceType;
  std::string description;
  int32_t id = 0;
};
// One event node of the tree with its condition nodes, in the model's order.
struct EventNode {
  std::string type;
  std::vector<EventConditionRow> conditions;
};

// The events of the editor's working activity as the events tab lists and changes them. Every
// change goes into the working copy at once; only the editor's OK takes it into the process.
// Events are found by their type, conditions by their id within the event. A final activity
// is made without events: its End event is listed all the same, and made in the working copy
// with its first condition.
class ActivityEvents {
 public:
  // `pDocLanguages` is the document's `Languages` element; new conditions get one description
  // per language in it.
  ActivityEvents(std::shared_ptr<cEvents> pEvents, xml::Node pDocLanguages, bool pFinalActivity = false);

  // Every event with its conditions described in `pLanguage`.
  std::vector<EventNode> Tree(const std::string& pLanguage) const;
  // The conditions of one event described in `pLanguage`.
  std::vector<EventConditionRow> ConditionRows(const std::string& pEventType,
                                               const std::string& pLanguage) const;
  // The dispatchers of one condition.
  std::vector<DispatcherRow> DispatcherRows(const std::string& pEventType, int32_t pConditionId) const;
  // The description of one condition in `pLanguage`, "" when it has none there.
  std::string ConditionDescription(const std::string& pEventType, int32_t pConditionId,
                                   const std::string& pLanguage) const;

  // Appends a new condition to the event: the event's highest condition id plus one, the
  // default script, and "Cond. " with its id in the document's default language (empty in the
  // others). Answers it described in `pLanguage`.
  EventConditionRow NewCondition(const std::string& pEventType, const std::string& pLanguage);
  // Removes the condition with everything below it, its dispatchers included.
  void DeleteCondition(const std::string& pEventType, int32_t pConditionId);
  void DeleteDispatcher(const std::string& pEventType, int32_t pConditionId, int32_t pDispatcherId);

  // The event's live condition list; 91 when the activity has no event of that type.
  std::shared_ptr<cDispatchersConditions> Conditions(const std::string& pEventType) const;

 private:
  // A final activity's End event that is not made yet.
  bool Unmade(const std::string& pEventType) const;

  std::shared_ptr<cEvents> events_;
  xml::Node docLanguages_;
  bool finalActivity_ = false;
};

}  // namespace VireoStudio
