/*
 * Shows an editor for each request and writes the edited values back into the caller's object. Run
 * copies the request into the editor and out again, while the activity and process editors take it
 * in their constructor and return it through Answers. These copies are made however the dialog was
 * closed; only EditText reports a cancel, by returning nothing.
 */
#include "qt_property_editors.h"

#include "com/location.h"
#include "frmEditActivity.h"
#include "frmEditBPProperties.h"
#include "frmEditText.h"
#include "later_editors.h"

namespace VireoStudio {

namespace {

// A fresh editor given the request, shown, and its answers taken back; it goes at the end.
template <class Editor, class Editing>
void Run(Editing& pEditing) {
  Editor editor;
  // The casts select the editor's request part, its base class, so only that part is copied and
  // not the dialog around it.
  static_cast<Editing&>(editor) = pEditing;
  editor.exec();
  pEditing = static_cast<Editing&>(editor);
}

}  // namespace

void QtPropertyEditors::EditActivity(ActivityEditing& pEditing) {
  frmEditActivity editor(pEditing, owner_);
  editor.exec();
  pEditing = editor.Answers();
}
void QtPropertyEditors::EditRefinedActivity(ProfilesEditing& pEditing) { Run<frmEditExpActivity>(pEditing); }
void QtPropertyEditors::EditOrgFrame(ProfilesEditing& pEditing) { Run<frmEditOrgFrame>(pEditing); }
void QtPropertyEditors::EditState(StateEditing& pEditing) { Run<frmEditState>(pEditing); }
void QtPropertyEditors::EditSubProcess(SubProcessEditing& pEditing) { Run<frmEditSubProcess>(pEditing); }
void QtPropertyEditors::EditProcess(ProcessEditing& pEditing) {
  frmEditBPProperties editor(pEditing, owner_);
  editor.exec();
  pEditing = editor.Answers();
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
