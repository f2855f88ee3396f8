/*
 * Runs the wizard modally and publishes its window through objFrmGeneral meanwhile.
 */
#include "Engine.h"

#include "frmGeneral.h"

namespace styler {

namespace {

frmGeneral* openWizard = nullptr;

}  // namespace

frmGeneral* objFrmGeneral() { return openWizard; }

Engine::Engine(ui::UiServices& pUi, WordHost& pWord) : ui_(pUi), word_(pWord) {}

void Engine::InitWizard() {
  frmGeneral window(ui_, word_);
  frmGeneral* const before = openWizard;
  openWizard = &window;
  // Declared after `window`, so the pointer is restored before the window dies, also on
  // exceptions.
  struct Release {
    frmGeneral* before;
    ~Release() { openWizard = before; }
  } release{before};
  window.exec();
}

}  // namespace styler
