#pragma once

// What the process-return plug-in's tests share: a wizard that ends as the test says without
// showing a window, and the documents the engine and the editor work on.
#include <memory>
#include <string>

#include "kit/PluginWindows.h"
#include "xml/xml.h"

namespace returntest {

// Stands in for the process-return wizard: it "ends" with `script` (empty: cancelled) and
// counts how often it was shown.
class FakeWizard : public kit::WizardWindow {
 public:
  explicit FakeWizard(std::string pScript, int* pShown = nullptr)
      : script_(std::move(pScript)), shown_(pShown) {}
  void SetNodeData(const xml::Node&) override {}
  void SetNodeAttSource(const xml::Node&) override {}
  void ShowModal() override {
    if (shown_ != nullptr) ++*shown_;
  }
  std::string EvalCode() override { return script_; }
  void Unload() override {}

 private:
  std::string script_;
  int* shown_;
};

// An exchange document for `operation` in `language` whose result is already `result`, with a
// description and an execution engine; an edit carries a stored script.
inline std::string Exchange(int operation, int result = 5, const std::string& language = "English") {
  std::string text =
      "<DataExchange><Definition><Operation>" + std::to_string(operation) + "</Operation><Result>" +
      std::to_string(result) +
      "</Result><Description><![CDATA[Return to the caller]]></Description><Language>" + language +
      "</Language><LogErrorPath/><Attributes><AtrId>OrderNo</AtrId></Attributes>"
      "<ExtraProperties><ExecutionEngine><![CDATA[Engine A]]></ExecutionEngine></ExtraProperties>"
      "</Definition>";
  if (operation != 0)
    text +=
        "<FreeDefinition><RobotScript><Script><EvalCode><![CDATA[ReturnTo \"A < B\"]]></EvalCode>"
        "<Language><![CDATA[VBScript]]></Language></Script></RobotScript></FreeDefinition>";
  return text + "</DataExchange>";
}

}  // namespace returntest
