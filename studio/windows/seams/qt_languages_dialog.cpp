#include "qt_languages_dialog.h"

#include "com/location.h"
#include "frmLanguageDoc.h"

namespace VireoStudio {

std::optional<xml::Node> QtLanguagesDialog::Edit(const xml::Node& pLanguages) {
  return com::WithLocation(" QtLanguagesDialog.Edit() ", [&]() -> std::optional<xml::Node> {
    if (!pLanguages) com::Raise(com::kObjectNotSet);
    frmLanguageDoc dialog(pLanguages.cloneNode(true), owner_);
    dialog.exec();
    if (dialog.Cancelado()) return std::nullopt;
    return dialog.oLanguages();
  });
}

}  // namespace VireoStudio
