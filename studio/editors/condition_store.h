#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "xml/xml.h"

class cConditions;
class cDispatchersConditions;

namespace VireoStudio {

// The values only a state's conditions have: the execution probability used by simulation and
// the mono-instance attributes, read from and written into the working copy.
class ConditionSimulation {
 public:
  virtual ~ConditionSimulation() = default;
  virtual int32_t GetExecutionProbability() = 0;
  virtual std::vector<std::string> GetMonoInstanceAtrs() = 0;
  // The sum of the execution probabilities of the list's conditions other than the copy's.
  virtual int64_t OthersProbability() = 0;
  // Stores the probability, then replaces the mono-instance list by `pAtrIds`, in order.
  virtual void Write(int32_t pProbability, const std::vector<std::string>& pAtrIds) = 0;
};

// The list whose condition an editor changes, and the working copy of that condition: the one
// place where a state's conditions and an event's dispatcher conditions differ for the editor.
class ConditionStore {
 public:
  virtual ~ConditionStore() = default;
  // The dialog named in error locations ("frmEditCondition").
  virtual const std::string& EditorName() const = 0;
  // The stored element of the condition `pConditionId`, live; 91 when the list has none.
  virtual xml::Node StoredCondition(int32_t pConditionId) = 0;
  // Wraps `pCopy`, a detached copy of a stored condition; the members below act on it.
  virtual void BindCopy(const xml::Node& pCopy) = 0;
  virtual int32_t GetConditionId() = 0;
  virtual std::string GetEvalCode() = 0;
  virtual void SetEvalCode(const std::string& pEvalCode) = 0;
  // Hands the copy to the list, which stores it in place of the condition with its id.
  virtual void Modify() = 0;
  // The simulation values of a kind that has them; null for the others.
  virtual ConditionSimulation* Simulation() = 0;
};

// The conditions of a state (the condition editor's list) and the dispatcher conditions of an
// activity event (the dispatcher-condition editor's), both bound to the document's live lists.
std::unique_ptr<ConditionStore> StateConditionStore(std::shared_ptr<cConditions> pConditions);
std::unique_ptr<ConditionStore> DispatcherConditionStore(
    std::shared_ptr<cDispatchersConditions> pDispatchersConditions);

}  // namespace VireoStudio
