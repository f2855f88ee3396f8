#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "cDispatchers.h"
#include "description_block.h"
#include "node_wrapper.h"

// One dispatcher condition of an activity event: a wrapper over a `DispatcherCondition`
// element (a condition script with a description per document language) that keeps one
// `cDispatchers` over its `Dispatchers` child, made anew at each binding.
class cDispatcherCondition : public model::NodeWrapper {
 public:
  void SetDispatcherConditionId(int32_t pCondId);
  // The kept dispatcher list, the same object until the next binding.
  std::shared_ptr<cDispatchers> GetDispatchers();
  void SetDispatcherConditionXML(const xml::Node& pDispatcherConditionXML);
  xml::Node Create();
  xml::Node GetXMLNode();
  int32_t GetConditionId();
  // Appends one description entry per document language; the default one reads "Cond. <id>".
  void AddFirstDescription(const xml::Node& pLangs);
  void ClearDefaultLanguage();
  // The live `Description` block; null when there is none.
  xml::Node GetDescription();
  std::string GetDescriptionInLanguage(const std::string& pLang);
  std::string GetEvalCode();
  void SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription);
  void SetEvalCode(const std::string& pEvalCode);
  void SetLanguageAsDefault(const std::string& pLang);

 private:
  void MakeCollections();
  model::DescriptionBlock description() const { return model::DescriptionBlock(bound(), "Description"); }

  std::shared_ptr<cDispatchers> dispatchers_;
};
