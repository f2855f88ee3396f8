#pragma once

#include <string>

namespace styler {

// What the name dialogs reach of the open style wizard window: its operations, called with the
// text the user entered, and what they read of its tree.
class WizardWindow {
 public:
  virtual ~WizardWindow() = default;
  virtual void NewLanguage(const std::string& pLanguageId) = 0;
  virtual void EditLanguage(const std::string& pNewLanguageId) = 0;
  virtual void DuplicateLanguage(const std::string& pLanguageTo) = 0;
  virtual void NewStyle(const std::string& pStyleName) = 0;
  virtual void EditStyle(const std::string& pNewStyle) = 0;
  virtual void AsignFileToTemplate(const std::string& pTemplateName, const std::string& pTemplateFile,
                                   bool pTemplateModel) = 0;
  // Repeats the node-click handling for the selected node (list and commands refreshed).
  virtual void SeleccionarTreeView() = 0;
  virtual std::string TemplatesPath() const = 0;
  // The wizard's own language files' folder.
  virtual std::string LanguagesPath() const = 0;
  // The tree's selected node: its text and key ("" when none).
  virtual std::string SelectedNodeText() const = 0;
  virtual std::string SelectedNodeKey() const = 0;
};

}  // namespace styler
