#include "qt_property_editors.h"

#include "com/location.h"
#include "frmEditActivity.h"
#include "frmEditBPProperties.h"
#include "frmEditExpActivity.h"
#include "frmEditOrgFrame.h"
#include "frmEditState.h"
#include "frmEditSubProcess.h"
#include "frmEditText.h"

namespace VireoStudio {

namespace {

// An editor made over the request, shown, and its answers copied back into the request.
template <class Editor, class Editing>
void RunEditor(Editing& pEditing, QWidget* pOwner) {
  Editor editor(pEditing, pOwner);
  editor.exec();
  pEditing = editor.Answers();
}

}  // namespace

void QtPropertyEditors::EditActivity(ActivityEditing& pEditing) {
  RunEditor<frmEditActivity>(pEditing, owner_);
}
void QtPropertyEditors::EditRefinedActivity(ProfilesEditing& pEditing) {
  RunEditor<frmEditExpActivity>(pEditing, owner_);
}
void QtPropertyEditors::EditOrgFrame(ProfilesEditing& pEditing) {
  RunEditor<frmEditOrgFrame>(pEditing, owner_);
}
void QtPropertyEditors::EditState(StateEditing& pEditing) { RunEditor<frmEditState>(pEditing, owner_); }
void QtPropertyEditors::EditSubProcess(SubProcessEditing& pEditing) {
  RunEditor<frmEditSubProcess>(pEditing, owner_);
}
void QtPropertyEditors::EditProcess(ProcessEditing& pEditing) {
  RunEditor<frmEditBPProperties>(pEditing, owner_);
}

std::optional<xml::Node> QtPropertyEditors::EditText(const xml::Node& pText, const xml::Node& pLanguages) {
  return com::WithLocation(" QtPropertyEditors.EditText() ", [&]() -> std::optional<xml::Node> {
    if (!pText || !pLanguages) com::Raise(com::kObjectNotSet);
    frmEditText dialog(pText, pLanguages, owner_);
    dialog.exec();
    if (dialog.Cancelado()) return std::nullopt;
    return dialog.pubDescriptionXML();
  });
}

}  // namespace VireoStudio
