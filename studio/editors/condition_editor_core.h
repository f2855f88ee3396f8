#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "condition_store.h"
#include "description_editor.h"
#include "xml/xml.h"

class cAttributes;

namespace VireoStudio {

// The syntax check the editors run on their script: none when the script compiles, else the
// error text shown on the line after the "msgCodeEvalError" text.
using ScriptCheck = std::function<std::optional<std::string>(const std::string& pScript)>;

// Why OK may not store the condition: the language key of the message, what follows the key's
// text in the message, and the control that takes the focus.
struct ConditionEditRefusal {
  std::string messageKey;
  std::string detail;
  std::string control;

  // The message shown, given the text of `messageKey`.
  std::string Text(const std::string& pMessageText) const { return pMessageText + detail; }
  bool operator==(const ConditionEditRefusal&) const = default;
};

// One row of the attributes panel: an attribute id and its description in the panel's language.
struct AttributeRow {
  std::string id;
  std::string description;

  bool operator==(const AttributeRow&) const = default;
};

// The logic of the condition editor and of the dispatcher-condition editor, without a window.
// It works on a detached copy of one stored condition: its description in every document
// language (through the description block editor, over the dialog's controls), its script and,
// for a state's condition, its execution probability and mono-instance attributes. Only OK
// writes, and only into the list the store is bound to; dropping the core writes nothing.
// Errors carry " <editor>.<routine>() ".
class ConditionEditorCore {
 public:
  // `pLanguages` is the document's `Languages` element, only read; `pAttributes` the process
  // attributes (null for none); `pCheck` the script check OK runs.
  ConditionEditorCore(std::unique_ptr<ConditionStore> pStore, model::DescriptionControls& pDescription,
                      xml::Node pLanguages, cAttributes* pAttributes, ScriptCheck pCheck);

  // Takes the copy of the condition `pConditionId` and fills the core from it: the description
  // block completed with the document's languages and shown in its language, the script, and the
  // probability and mono-instance list where the kind has them.
  void Load(int32_t pConditionId);

  const std::string& EditorName() const { return store_->EditorName(); }
  // The copy's id; after OK, the id of the condition written back.
  int32_t ConditionId() const { return conditionId_; }
  // The description block editor over the copy; valid after Load.
  model::DescriptionEditor& Description() { return *description_; }
  // The document's language ids in order: the items of the attribute-language list.
  const std::vector<std::string>& Languages() const { return languages_; }

  const std::string& Script() const { return script_; }
  void SetScript(std::string pScript) { script_ = std::move(pScript); }

  // Every process attribute in order with its description in `pLang`.
  std::vector<AttributeRow> FillAttributes(const std::string& pLang) const;
  // The descriptions in `pLang` of the attributes `pAtrIds`, in order.
  std::vector<std::string> ChangeAttributeDescriptionLanguage(const std::vector<std::string>& pAtrIds,
                                                              const std::string& pLang) const;

  // Whether the condition has an execution probability and mono-instance attributes.
  bool HasSimulation() const { return store_->Simulation() != nullptr; }
  int32_t Probability() const { return probability_; }
  void SetProbability(int32_t pProbability) { probability_ = pProbability; }
  const std::vector<std::string>& MonoInstanceAtrs() const { return monoInstanceAtrs_; }
  // Appends each of `pAtrIds` in order that the list does not hold yet.
  void AddAtributes(const std::vector<std::string>& pAtrIds);
  bool ExistAtrInSelected(const std::string& pAtrId) const;
  // Removes the rows `pRows` of the mono-instance list; rows past its end are ignored.
  void RemoveAttributes(std::vector<int> pRows);

  // The script must pass the check; then, where the kind has a probability, the probability
  // with the list's other conditions must not exceed 100.
  std::optional<ConditionEditRefusal> ValidateData();
  // Stores the shown description, validates, then writes the script, the probability and the
  // mono-instance list into the copy and hands it to the list. Nothing reaches the list when
  // a refusal is returned; the description stays stored in the copy.
  std::optional<ConditionEditRefusal> Ok();

 private:
  std::string location(const char* routine) const;

  std::unique_ptr<ConditionStore> store_;
  model::DescriptionControls& descriptionControls_;
  xml::Node languagesXml_;
  cAttributes* attributes_;
  ScriptCheck check_;
  std::unique_ptr<model::DescriptionEditor> description_;
  std::vector<std::string> languages_;
  int32_t conditionId_ = 0;
  std::string script_;
  int32_t probability_ = 0;
  std::vector<std::string> monoInstanceAtrs_;
};

}  // namespace VireoStudio
