/*
 * Stands in for the wizard's window so that a test can see what a dialog asked of it. Operations
 * turn their name and arguments into one line of text and pass it to a common recorder, which
 * stores it and may then throw. Queries are answered from public fields that a test sets
 * beforehand.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "com/com_error.h"
#include "styler/wizard_window.h"

namespace styler_test {

// A wizard window that records each operation the dialogs call ("NewLanguage[fr]"), answers
// the tree's selected node and the folders it is given, and raises `failure` from every
// operation when one is set.
class FakeWizard : public styler::WizardWindow {
 public:
  void NewLanguage(const std::string& pLanguageId) override { Record("NewLanguage[" + pLanguageId + "]"); }
  void EditLanguage(const std::string& pNewLanguageId) override {
    Record("EditLanguage[" + pNewLanguageId + "]");
  }
  void DuplicateLanguage(const std::string& pLanguageTo) override {
    Record("DuplicateLanguage[" + pLanguageTo + "]");
  }
  void NewStyle(const std::string& pStyleName) override { Record("NewStyle[" + pStyleName + "]"); }
  void EditStyle(const std::string& pNewStyle) override { Record("EditStyle[" + pNewStyle + "]"); }
  void AsignFileToTemplate(const std::string& pTemplateName, const std::string& pTemplateFile,
                           bool pTemplateModel) override {
    Record("AsignFileToTemplate[" + pTemplateName + "|" + pTemplateFile + "|" +
           (pTemplateModel ? "model" : "blank") + "]");
  }
  void SeleccionarTreeView() override { Record("SeleccionarTreeView"); }
  // These four neither appear in `calls` nor raise `failure`; only the operations above go through
  // Record.
  std::string TemplatesPath() const override { return templatesPath; }
  std::string LanguagesPath() const override { return languagesPath; }
  std::string SelectedNodeText() const override { return nodeText; }
  std::string SelectedNodeKey() const override { return nodeKey; }

  std::vector<std::string> calls;
  std::optional<com::ComError> failure;
  std::string templatesPath = "/docs/Templates";
  std::string languagesPath;
  std::string nodeText = "Corporate";
  std::string nodeKey = "English/Corporate";

 private:
  void Record(const std::string& pCall) {
    // The call is stored before the throw, so a failed operation still shows in `calls`. `failure`
    // stays set, and later operations throw too until a test resets it.
    calls.push_back(pCall);
    if (failure) throw *failure;
  }
};

}  // namespace styler_test
