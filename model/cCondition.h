#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "keyed_items.h"
#include "node_wrapper.h"

// One condition of a state: a wrapper over a `Condition` element holding the script that
// guards the state (`EvalCode`), a description per document language, the mono-instance
// attribute list, the entity to notify and the execution probability used by simulation.
class cCondition : public model::NodeWrapper {
 public:
  // Appends one description entry per language of `pLangs`; the default language's text is
  // "Cond. " and the identifier, so the identifier must be set first.
  void AddFirstDescription(const xml::Node& pLangs);
  // Sets `NotifyEntity/Type` and appends one more `ActId` to `NotifyEntity`.
  void AddNotifyEntity(const std::string& pType, int32_t pActId = 0);
  void ClearDefaultLanguage();
  xml::Node Create();
  // Removes the first `HighWay` when the type is exactly "R", else the first `ActId`.
  void DeleteNotifyEntity();
  int32_t GetConditionId();
  xml::Node GetDescription();
  std::string GetDescriptionInLanguage(const std::string& pLang);
  std::string GetEvalCode();
  xml::Node GetXMLNode();
  void SetConditionId(int32_t pCondId);
  void SetConditionXML(const xml::Node& pXmlCondition);
  void SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription);
  void SetEvalCode(const std::string& pEvalCode);
  void SetLanguageAsDefault(const std::string& pLang);
  bool AddMonoInstanceAtr(const std::string& pAtrId);
  bool DeleteMonoInstanceAtr(const std::string& pAtrId);
  bool ExistMonoInstanceAtr(const std::string& pAtrId);
  bool DeleteAllMonoInstanceAtr();
  int32_t GetExecutionProbability();
  std::vector<std::string> GetMonoInstanceAtrsAsCollection();
  void SetExecutionProbability(int32_t pData);

 private:
  // The mono-instance list, keyed by `AtrId`; 91 when the condition has no such list.
  model::KeyedItemsBase monoInstanceAtrs() const;
};
