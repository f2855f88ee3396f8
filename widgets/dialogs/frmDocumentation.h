#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "description_editor.h"
#include "qt/dialogs/frame_dialog.h"
#include "xml/xml.h"

class QFrame;
class QPushButton;
class QTextEdit;

namespace VireoWidgets {

class DocumentationCommands;
class DocumentationToolbar;
class ToolbarDescriptionControls;

// The dialog in which the documentation of one element is written as formatted text, one text
// per language of the process document. The caller sets `oDocumentation` (the documentation
// element, whose `Languages` holds one `Language` entry per language with its RTF text) and
// `oLanguages` (the document's `Languages`, only read), shows the dialog modally and, when
// Cancelado is false, takes `oDocumentation`, the element as edited. When the dialog is first
// shown it completes the element with the document's languages and shows the default one; every
// change of the text is stored at once in the shown language; the toolbar formats the
// selection, moves it through the clipboard as RTF and finds text.
class frmDocumentation : public dialogs::FrameDialog {
 public:
  explicit frmDocumentation(QWidget* pParent = nullptr);
  ~frmDocumentation() override;

  // The document's language list; set before the dialog is shown.
  xml::Node oLanguages;
  // The documentation element; set before the dialog is shown. From the first showing on it is
  // the dialog's working copy of that element, as edited so far.
  xml::Node oDocumentation;

  void ClearDefaultLanguage();
  void SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription);
  void SetLanguageAsDefault(const std::string& pLang);

 protected:
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;
  void showEvent(QShowEvent* event) override;

 private:
  void BuildControls();
  void Connect();
  model::DescriptionEditor& Editor() const;

  void LoadLanguages();

  std::unique_ptr<ToolbarDescriptionControls> controls_;
  std::unique_ptr<model::DescriptionEditor> editor_;
  DocumentationToolbar* toolbar_ = nullptr;
  QFrame* panelDoc_ = nullptr;
  QTextEdit* txtDocumentation_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  DocumentationCommands* commands_ = nullptr;
  // Set while the dialog changes its toolbar itself: tool clicks are ignored meanwhile.
  bool bBusy = false;
};

}  // namespace VireoWidgets
