#include "description_editor.h"

#include <algorithm>
#include <utility>

#include "com/location.h"
#include "document_languages.h"
#include "flag_scope.h"

using com::WithLocation;

namespace model {

DescriptionEditor::DescriptionEditor(std::string editor, DescriptionControls& controls,
                                     const xml::Node& element, xml::Node docLanguages, std::string blockPath,
                                     DefaultOnSave defaultOnSave)
    : editor_(std::move(editor)),
      controls_(controls),
      element_(element ? element.cloneNode(true) : xml::Node()),
      docLanguages_(std::move(docLanguages)),
      block_(element_, std::move(blockPath)),
      defaultOnSave_(defaultOnSave) {}

std::string DescriptionEditor::location(const char* routine) const {
  return " " + editor_ + "." + routine + "() ";
}

void DescriptionEditor::Load() {
  const FlagScope loading(bLoading);
  FillLanguages();
  MergeLanguages();
}

void DescriptionEditor::FillLanguages() {
  WithLocation(location("FillLanguages").c_str(), [&] {
    const DocumentLanguages list = ReadDocumentLanguages(docLanguages_);
    ids_.clear();
    for (const DocumentLanguage& entry : list.entries) ids_.push_back(entry.id);
    // A document without a default language shows its first one instead.
    docDefault_ = ids_.empty() ? std::string() : ids_[list.defaultIndex.value_or(0)];
    controls_.SetLanguages(ids_);
    controls_.SetEnabled(!ids_.empty());
  });
}

void DescriptionEditor::MergeLanguages() {
  WithLocation(location("MergeLanguages").c_str(), [&] {
    controls_.SetText("");
    // Without document languages there is nothing to show or edit: the copy stays as it came.
    if (ids_.empty()) return;
    const auto listed = [&](const std::string& id) { return std::ranges::find(ids_, id) != ids_.end(); };
    std::optional<std::string> own = block_.GetDefaultLanguage();
    if (own && !own->empty() && !listed(*own)) ClearDefaultLanguage();
    for (const std::string& id : ids_)
      if (!block_.HasLanguage(id)) block_.AddLanguage(id);
    const std::string shown = ChooseLanguage(docDefault_);
    displayLanguage_ = shown;
    for (int i = 0; i < static_cast<int>(ids_.size()); ++i) {
      if (ids_[i] != shown) continue;
      controls_.SetFlag(i, true);
      controls_.SelectLanguage(i);
      controls_.SetText(GetDescriptionInLanguage(shown));
      break;
    }
    currentLanguage_ = SelectedText();
  });
}

std::string DescriptionEditor::ChooseLanguage(const std::string& docDefault) {
  std::optional<std::string> own = block_.GetDefaultLanguage();
  if (!own) {
    SetLanguageAsDefault(docDefault);
    return docDefault;
  }
  return std::ranges::find(ids_, *own) != ids_.end() ? *own : docDefault;
}

void DescriptionEditor::LanguageChanged() {
  if (bLoading) return;
  const FlagScope loading(bLoading);
  currentLanguage_ = SelectedText();
  controls_.SetText("");
  controls_.SetText(GetDescriptionInLanguage(currentLanguage_));
}

void DescriptionEditor::TextChanged() {
  if (!bLoading) SaveDescriptionData();
}

void DescriptionEditor::SaveDescriptionData() {
  WithLocation(location("SaveDescriptionData").c_str(), [&] {
    if (currentLanguage_.empty()) return;
    SetDescriptionInLanguage(currentLanguage_, controls_.Text());
    if (defaultOnSave_ == DefaultOnSave::DisplayStored && displayLanguage_ == currentLanguage_) {
      ClearDefaultLanguage();
      SetLanguageAsDefault(displayLanguage_);
    }
  });
}

void DescriptionEditor::SetDefaultForDisplay() {
  WithLocation(location("SetDefaultForDisplay").c_str(), [&] {
    displayLanguage_ = SelectedText();
    ClearDefaultLanguage();
    SetLanguageAsDefault(displayLanguage_);
    for (int i = 0; i < static_cast<int>(ids_.size()); ++i) controls_.SetFlag(i, false);
    if (const int selected = controls_.SelectedLanguage(); selected >= 0) controls_.SetFlag(selected, true);
  });
}

xml::Node DescriptionEditor::Accept() {
  SaveDescriptionData();
  return element_;
}

void DescriptionEditor::ClearDefaultLanguage() {
  WithLocation(location("ClearDefaultLanguage").c_str(), [&] { block_.ClearDefaultLanguage(); });
}

void DescriptionEditor::SetLanguageAsDefault(const std::string& pLang) {
  WithLocation(location("SetLanguageAsDefault").c_str(), [&] { block_.SetLanguageAsDefault(pLang); });
}

std::string DescriptionEditor::GetDescriptionInLanguage(const std::string& pLang) {
  return WithLocation(location("GetDescriptionInLanguage").c_str(),
                      [&] { return block_.GetDescriptionInLanguage(pLang); });
}

void DescriptionEditor::SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription) {
  WithLocation(location("SetDescriptionInLanguage").c_str(),
               [&] { block_.SetDescriptionInLanguage(pLang, pDescription); });
}

std::string DescriptionEditor::SelectedText() const {
  const int selected = controls_.SelectedLanguage();
  return selected >= 0 && selected < static_cast<int>(ids_.size()) ? ids_[selected] : std::string();
}

}  // namespace model
