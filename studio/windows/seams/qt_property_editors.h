#pragma once

#include "property_editors.h"

class QWidget;

namespace VireoStudio {

// The property editors of the program: each call shows a new editor of the request's kind
// modally over `owner`, given the request's members in their order, and reads its answers back.
// The text editor is frmEditText.
class QtPropertyEditors : public PropertyEditors {
 public:
  explicit QtPropertyEditors(QWidget* owner = nullptr) : owner_(owner) {}

  void EditActivity(ActivityEditing& pEditing) override;
  void EditRefinedActivity(ProfilesEditing& pEditing) override;
  void EditOrgFrame(ProfilesEditing& pEditing) override;
  void EditState(StateEditing& pEditing) override;
  void EditSubProcess(SubProcessEditing& pEditing) override;
  void EditProcess(ProcessEditing& pEditing) override;
  std::optional<xml::Node> EditText(const xml::Node& pText, const xml::Node& pLanguages) override;

 private:
  QWidget* owner_;
};

}  // namespace VireoStudio
