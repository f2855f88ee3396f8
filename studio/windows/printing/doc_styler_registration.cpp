#include "doc_styler_registration.h"

#include "General.h"
#include "com/com_error.h"
#include "doc_engines.h"
#include "styler/Engine.h"
#include "styler/WordHost.h"
#include "ui/ui_services.h"

namespace VireoStudio {

namespace {

// The designer's side of the wizard: the library's engine over the designer's boxes and the
// desktop's word processor.
class DocStylerAdapter : public DocStylerEngine {
 public:
  void InitWizard() override {
    ui::UiServices* services = General::CurrentServices().ui;
    if (!services) com::Raise(com::kObjectNotSet, " DocStylerAdapter.InitWizard() ");
    styler::Engine(*services, word_).InitWizard();
  }

 private:
  styler::DesktopWordHost word_;
};

}  // namespace

void RegisterDocumentationStyler() {
  RegisterDocStyler([] { return std::make_unique<DocStylerAdapter>(); });
}

}  // namespace VireoStudio
