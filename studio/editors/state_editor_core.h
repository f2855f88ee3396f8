#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "property_editors.h"
#include "xml/xml.h"

class cConditions;
class cState;
class cSubProcess;

namespace VireoStudio {

// One row of the conditions grid: the condition's id and its text in the language shown.
struct StateConditionRow {
  int32_t id = 0;
  std::string description;
};

// The simulation values of a state as the editor's boxes hold them: the three figures as typed,
// the unit as its position in the time-unit list (-1 when none is chosen).
struct StateSimulationTexts {
  std::string load;
  std::string quantity;
  std::string cost;
  int32_t unit = -1;
};

// The same values read as numbers; a unit of none leaves the stored one as it is.
struct StateSimulationFigures {
  double load = 0;
  double quantity = 0;
  double cost = 0;
  std::optional<int32_t> unit;
};

// The box whose text is no number.
enum class SimulationBox { Load, Quantity, Cost };

// Reads every box before anything is written: the figures, or the first box, in the order the
// values are written (load, quantity, cost), that holds no number.
std::variant<StateSimulationFigures, SimulationBox> ParseSimulation(const StateSimulationTexts& pTexts);

// The working copies of the state editor and of the sub-process editor, which edits a
// sub-process together with its state. The process's elements are copied when the editor loads
// and are replaced by the copies only by WriteBack; the condition editor and the
// extended-property tab edit the copies in place.
class StateEditorCore {
 public:
  explicit StateEditorCore(const StateEditing& pRequest);
  explicit StateEditorCore(const SubProcessEditing& pRequest);
  ~StateEditorCore();

  // The form whose texts and error locations the editor uses.
  const char* FormName() const;
  bool IsSubProcess() const { return subProcess_; }
  const SubProcessEditing& Request() const { return request_; }
  // The edited description of the shape, which the opener reads back after OK.
  void SetEntityDescription(xml::Node pDescription) { request_.oEntityDescription = std::move(pDescription); }

  // Copies the state (and the sub-process) to edit; 91 when the process lacks it.
  void Load();
  // The id the editor shows: the sub-process's for a sub-process, the state's otherwise.
  int32_t ShownId();
  // The live extended-property groups of the working sub-process or state.
  xml::Node ExtendedPropertiesXML();

  // The working state's conditions in their order, with their texts in `pLanguage`.
  std::vector<StateConditionRow> Conditions(const std::string& pLanguage);
  // The text in `pLanguage` of the working state's condition `pConditionId`; empty when the
  // state has no such condition or it has no text in that language.
  std::string ConditionDescription(int32_t pConditionId, const std::string& pLanguage);
  // A conditions object bound to the working state's own `Conditions`, so that what the
  // condition editor accepts lands in the working copy.
  std::shared_ptr<cConditions> WorkingConditions();

  StateSimulationFigures Simulation();
  // The OK: the figures into the working state, then the working copies into the process (the
  // sub-process first); each replaced element goes to the end of its container.
  void WriteBack(const StateSimulationFigures& pFigures);

 private:
  cState& State();
  std::string At(const char* pRoutine) const;

  SubProcessEditing request_;
  bool subProcess_;
  std::shared_ptr<cState> oState_;
  std::shared_ptr<cSubProcess> oSubProcess_;
};

}  // namespace VireoStudio
