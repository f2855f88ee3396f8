#include "cFormEngine.h"

#include <memory>
#include <utility>

#include "cNotification.h"
#include "com/cFormEngine.h"
#include "frmMain.h"

namespace VireoMailer {

kit::PluginPolicy MailerPolicy() {
  kit::PluginPolicy policy;
  policy.libraryName = "VireoMailer";
  policy.members = kit::ContractMembers();
  policy.defaultTemplate = "NTFSMTP";
  policy.newDispatcher = kit::NewDispatcherRoad::EditorAsForEdit;
  policy.afterButtonClick = kit::AfterButtonClick::Hide;
  // The notification binds a copy of the template's definition; that copy, of the kind "SMTP",
  // is the one edited.
  policy.startNewDefinition = [](const xml::Node& definition) {
    cNotification notification;
    notification.SetFreeDefinition(definition);
    notification.SetType("SMTP");
    return notification.GetFreeDefinition();
  };
  policy.makeEditor = [](kit::PluginState& state, std::function<void(int32_t)> buttonClick) {
    return std::make_unique<frmMain>(state, std::move(buttonClick));
  };
  return policy;
}

cFormEngine::cFormEngine() : kit::PluginEngine(MailerPolicy()) {}

}  // namespace VireoMailer

FLOWQUILL_FORM_ENGINE_PLUGIN(VireoMailer::cFormEngine)
