#pragma once

#include <QCoreApplication>
#include <optional>

#include "activity_page.h"
#include "dialog_look.h"
#include "dialog_settings.h"

namespace studio_test {

// Loads a page of the activity editor as the editor does: the current language's texts (when
// `pTexts`), the fill while the state is loading, the steps that follow it; then shows the page.
inline void LoadAsTheEditor(VireoStudio::ActivityPage& pPage, VireoStudio::ActivityEditorState& pState,
                            bool pTexts = true) {
  if (pTexts)
    if (const std::optional<prefs::WindowTexts> texts = prefs::ReadWindowTexts("frmEditActivity"))
      dialogs::ApplyTexts(pPage, *texts, pPage.TextItems());
  pState.bLoading = true;
  pPage.Fill();
  pState.bLoading = false;
  pPage.Shown();
  pPage.KeepLoaded();
  pPage.show();
  QCoreApplication::processEvents();
}

}  // namespace studio_test
