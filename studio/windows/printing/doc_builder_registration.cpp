/*
 * Ties the documentation engine to the designer by registering a factory for an adapter around it.
 * A generation loads the template limits into the engine, runs it and then joins its notices into
 * one information box.
 */
#include "doc_builder_registration.h"

#include "General.h"
#include "doc_engines.h"
#include "docs/Engine.h"
#include "template_limits.h"
#include "ui/ui_services.h"

namespace VireoStudio {

namespace {

// The designer's side of the generator: the library's engine with the template limits of the
// settings, its notices shown through the user-interface services.
class DocBuilderAdapter : public DocBuilderEngine {
 public:
  void GenerateDocumentations(const std::string& pXmlBusinessProcess, const std::string& pPathDocToSave,
                              const std::string& pPathDocumentation,
                              const std::string& pBusinessProcessLanguageId,
                              const std::string& pPathTemplates, int32_t pReportId) override {
    // Asked for on each generation, before the engine starts, rather than once when the adapter is
    // made.
    engine_.SetTemplateLimits(prefs::TemplateLimits());
    engine_.GenerateDocumentations(pXmlBusinessProcess, pPathDocToSave, pPathDocumentation,
                                   pBusinessProcessLanguageId, pPathTemplates, pReportId);
    // An exception from the engine skips this, so notices are shown only after a run that
    // returned.
    ShowNotices();
  }

 private:
  void ShowNotices() const {
    ui::UiServices* services = General::CurrentServices().ui;
    // Without user-interface services the notices are dropped silently.
    if (engine_.Notices().empty() || !services) {
      return;
    }
    std::string text;
    for (const std::string& notice : engine_.Notices()) {
      // The break goes before a notice once there is text, so "A" and "B" give two lines with no
      // empty one at the end.
      text += (text.empty() ? "" : "\n") + notice;
    }
    ui::Message message;
    message.icon = ui::Icon::Information;
    message.caption = kDocBuilderName;
    message.text = text;
    services->ShowMessage(message);
  }

  docs::Engine engine_;
};

}  // namespace

void RegisterDocumentationGenerator() {
  RegisterDocBuilder([] { return std::make_unique<DocBuilderAdapter>(); });
}

}  // namespace VireoStudio
