#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cDeepView.h"
#include "cEvents.h"
#include "cExtPropertiesGroups.h"
#include "cPosStates.h"
#include "cPosSubProcesses.h"
#include "cPreStates.h"
#include "cSimulation.h"
#include "cWorkDays.h"
#include "node_wrapper.h"

// One activity of the process: a wrapper over an `Activity` element with its links to states
// and sub-processes, work days, events, extended properties, simulation and monitoring blocks
// (one child object each, made anew at every binding), its attribute references, properties
// and inbox configuration.
class cActivity : public model::NodeWrapper {
 public:
  void AddAttribute(const std::string& pAtrId);
  bool AddPosState(int32_t pSttId);
  bool AddPosSubProcess(int32_t pSubProId);
  bool AddPreState(int32_t pSttId);
  xml::Node Create();
  bool DeleteAllAttributes();
  void DeleteAllWorkDays();
  bool DeleteAttribute(const std::string& pAtrId);
  int32_t GetActId();
  std::vector<std::string> GetAttributesAsCollection();
  int32_t GetDefaultDueTime();
  int32_t GetDueTime();
  std::shared_ptr<cEvents> GetEvents();
  model::Collection<cEvent> GetEventsAsCollection();
  xml::Node GetEventsAsXML(bool pCloned = false);
  std::string GetExecutionType();
  xml::Node GetInstancesDescription();
  std::shared_ptr<cPosStates> GetPosStates();
  model::Collection<cPosState> GetPosStatesAsCollection();
  xml::Node GetPosStatesAsXML(bool pCloned = false);
  std::shared_ptr<cPosSubProcesses> GetPosSubProcesses();
  model::Collection<cPosSubProcess> GetPosSubProcessesAsCollection();
  xml::Node GetPosSubProcessesAsXML(bool pCloned = false);
  std::shared_ptr<cPreStates> GetPreStates();
  model::Collection<cPreState> GetPreStatesAsCollection();
  xml::Node GetPreStatesAsXML(bool pCloned = false);
  std::string GetType();
  int32_t GetSubProId();
  int32_t GetUnitDueTime();
  std::shared_ptr<cWorkDays> GetWorkDays();
  model::Collection<cWorkDay> GetWorkDaysAsCollection();
  xml::Node GetWorkDaysAsXML(bool pCloned = false);
  xml::Node GetXMLNode();
  void SetActId(int32_t pActId);
  void SetActivityXML(const xml::Node& pXmlActivity);
  void SetDefaultDueTime(int32_t pDueTime);
  void SetDescription(const xml::Node& pDesc);
  void SetDueTime(int32_t pDueTime);
  void SetExecutionType(const std::string& pExecType);
  void SetInstancesDescription(const xml::Node& pInsDesc);
  void SetSubProId(int32_t pSubProId);
  void SetType(const std::string& pType);
  void SetUnitDueTime(int32_t pUnitDueTime);
  model::Collection<cExtendedPropertyGroup> GetExtendedPropertiesAsCollection();
  xml::Node GetSimulationAsXML(bool pCloned = false);
  xml::Node GetExtendedPropertiesAsXML(bool pCloned = false);
  std::shared_ptr<cSimulation> GetSimulation();
  std::shared_ptr<cDeepView> GetDeepView();
  std::shared_ptr<cExtPropertiesGroups> GetExtendedProperties();
  xml::Node CreateFinalActivity();
  void SetPriority(int16_t pPriority);
  std::string GetPriority();
  void AddAttributeInbox(const xml::Node& oInstancesInBox);
  void DeleteAttributeInbox(bool lInbosBorrarTodos);
  xml::Node GetInstancesInBox();
  void CreateAttributeInbox();
  std::vector<std::string> GetAttributesAsCollectionDescription();
  // The five inbox flags: a setter reports whether the flag was written (false when its
  // element is missing); a getter gives 1 when visible, 0 when not or when missing.
  bool SaveMonoInstance(bool lValor);
  bool SaveNumberInstance(bool lValor);
  bool SaveOrigen(bool lValor);
  bool SaveBeginning(bool lValor);
  bool SaveDue(bool lValor);
  int16_t GetMonoInstance();
  int16_t GetNumberInstance();
  int16_t GetOrigen();
  int16_t GetBeginning();
  int16_t GetDue();

 private:
  void MakeCollections();
  // `Create` and `CreateFinalActivity`: the pattern with new simulation and monitoring blocks.
  xml::Node createFrom(const std::string& pattern);
  bool saveFlag(const char* location, const char* item, bool value);
  int16_t getFlag(const char* location, const char* item);
  int32_t readLong(const char* location, const char* path);
  void writeLong(const char* location, const char* path, int64_t value);
  std::vector<std::string> idsOf(const char* container);

  std::shared_ptr<cPreStates> preStates_;
  std::shared_ptr<cPosStates> posStates_;
  std::shared_ptr<cPosSubProcesses> posSubProcesses_;
  std::shared_ptr<cWorkDays> workDays_;
  std::shared_ptr<cEvents> events_;
  std::shared_ptr<cExtPropertiesGroups> extendedProperties_;
  std::shared_ptr<cSimulation> simulation_;
  std::shared_ptr<cDeepView> deepView_;
};
