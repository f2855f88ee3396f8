#pragma once

namespace ui {
class UiServices;
}

namespace styler {

class WordHost;
class frmGeneral;

// The style wizard's entry, created by the name "VireoDocStyler.Engine": InitWizard shows a new
// wizard window modally and returns once the user has closed it.
class Engine {
 public:
  Engine(ui::UiServices& pUi, WordHost& pWord);

  // Shows a fresh wizard window modally, without an owner window, and releases it once closed.
  // Errors reach the caller.
  void InitWizard();

 private:
  ui::UiServices& ui_;
  WordHost& word_;
};

// The wizard window open at the moment; none while no wizard is shown.
frmGeneral* objFrmGeneral();

}  // namespace styler
