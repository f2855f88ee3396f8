#include "condition_editor_core.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "cAttributes.h"
#include "com/convert.h"
#include "com/location.h"
#include "document_languages.h"

using com::WithLocation;

namespace VireoStudio {

ConditionEditorCore::ConditionEditorCore(std::unique_ptr<ConditionStore> pStore,
                                         model::DescriptionControls& pDescription, xml::Node pLanguages,
                                         cAttributes* pAttributes, ScriptCheck pCheck)
    : store_(std::move(pStore)),
      descriptionControls_(pDescription),
      languagesXml_(std::move(pLanguages)),
      attributes_(pAttributes),
      check_(std::move(pCheck)) {}

std::string ConditionEditorCore::location(const char* routine) const {
  return " " + EditorName() + "." + routine + "() ";
}

void ConditionEditorCore::Load(int32_t pConditionId) {
  // The description editor takes the detached copy every other edit goes into as well.
  description_ = std::make_unique<model::DescriptionEditor>(EditorName(), descriptionControls_,
                                                            store_->StoredCondition(pConditionId),
                                                            languagesXml_, "Description");
  store_->BindCopy(description_->Element());
  WithLocation(location("FillLanguages").c_str(), [&] {
    languages_.clear();
    for (const model::DocumentLanguage& entry : model::ReadDocumentLanguages(languagesXml_).entries)
      languages_.push_back(entry.id);
  });
  description_->Load();
  if (ConditionSimulation* simulation = store_->Simulation()) {
    WithLocation(location("FillAttributesMonoInstances").c_str(),
                 [&] { monoInstanceAtrs_ = simulation->GetMonoInstanceAtrs(); });
    probability_ = simulation->GetExecutionProbability();
  }
  conditionId_ = store_->GetConditionId();
  script_ = store_->GetEvalCode();
}

std::vector<AttributeRow> ConditionEditorCore::FillAttributes(const std::string& pLang) const {
  return WithLocation(location("FillAttributes").c_str(), [&] {
    std::vector<AttributeRow> rows;
    if (!attributes_) return rows;
    for (const std::shared_ptr<cAttribute>& attribute : attributes_->GetAttributesAsCollection())
      rows.push_back({attribute->GetAtrId(), attribute->GetDescriptionInLanguage(pLang)});
    return rows;
  });
}

std::vector<std::string> ConditionEditorCore::ChangeAttributeDescriptionLanguage(
    const std::vector<std::string>& pAtrIds, const std::string& pLang) const {
  return WithLocation(location("ChangeAttributeDescriptionLanguage").c_str(), [&] {
    std::vector<std::string> descriptions;
    for (const std::string& atrId : pAtrIds) {
      const std::shared_ptr<cAttribute> attribute = attributes_ ? attributes_->GetAttribute(atrId) : nullptr;
      descriptions.push_back(model::Need(attribute).GetDescriptionInLanguage(pLang));
    }
    return descriptions;
  });
}

void ConditionEditorCore::AddAtributes(const std::vector<std::string>& pAtrIds) {
  WithLocation(location("AddAtributes").c_str(), [&] {
    for (const std::string& atrId : pAtrIds)
      if (!ExistAtrInSelected(atrId)) monoInstanceAtrs_.push_back(atrId);
  });
}

bool ConditionEditorCore::ExistAtrInSelected(const std::string& pAtrId) const {
  return std::ranges::find(monoInstanceAtrs_, pAtrId) != monoInstanceAtrs_.end();
}

void ConditionEditorCore::RemoveAttributes(std::vector<int> pRows) {
  WithLocation(location("RemoveAttributes").c_str(), [&] {
    // From the last row up, so each index still names the row it named when chosen.
    std::ranges::sort(pRows, std::greater<>());
    const auto repeated = std::ranges::unique(pRows);
    pRows.erase(repeated.begin(), repeated.end());
    for (const int row : pRows)
      if (row >= 0 && row < static_cast<int>(monoInstanceAtrs_.size()))
        monoInstanceAtrs_.erase(monoInstanceAtrs_.begin() + row);
  });
}

std::optional<ConditionEditRefusal> ConditionEditorCore::ValidateData() {
  return WithLocation(location("ValidateData").c_str(), [&]() -> std::optional<ConditionEditRefusal> {
    if (std::optional<std::string> error = check_(script_))
      return ConditionEditRefusal{"msgCodeEvalError", "\r" + *error, "rtfScript"};
    ConditionSimulation* simulation = store_->Simulation();
    if (!simulation) return std::nullopt;
    const int64_t others = simulation->OthersProbability();
    if (static_cast<double>(probability_) + static_cast<double>(others) > 100.0)
      return ConditionEditRefusal{"msgCondition", " " + com::ToText(100 - others), "pvExecute"};
    return std::nullopt;
  });
}

std::optional<ConditionEditRefusal> ConditionEditorCore::Ok() {
  description_->Accept();
  if (std::optional<ConditionEditRefusal> refusal = ValidateData()) return refusal;
  store_->SetEvalCode(script_);
  if (ConditionSimulation* simulation = store_->Simulation())
    simulation->Write(probability_, monoInstanceAtrs_);
  store_->Modify();
  conditionId_ = store_->GetConditionId();
  return std::nullopt;
}

}  // namespace VireoStudio
