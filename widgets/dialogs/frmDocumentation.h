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

class DocumentationToolbar;

// The dialog in which the documentation of one element is written as formatted text, one text
// per language of the process document. The caller sets `oDocumentation` (the documentation
// element, whose `Languages` holds one `Language` entry per language with its RTF text) and
// `oLanguages` (the document's `Languages`, only read), shows the dialog modally and, when
// Cancelado is false, takes `oDocumentation`, the element as edited. When the dialog is first
// shown it completes the element with the document's languages and shows the default one; every
// change of the text is stored at once in the shown language; the toolbar formats the
// selection, moves it through the clipboard as RTF and finds text.
class frmDocumentation : public dialogs::FrameDialog, private model::DescriptionControls {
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
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void Connect();
  model::DescriptionEditor& Editor() const;

  void LoadLanguages();
  void UpdateToolStates();
  void ToolClick(const std::string& pId);
  void ComboCloseUp(const std::string& pId);
  void FindText(const QString& pText);
  // The colour the user chooses through the dialogs' user-interface services (the window
  // system's colour dialog when there are none); -1 when he cancels or the choice fails.
  int32_t PickColor();
  void ApplyColour(int32_t pColour);
  void ToggleAttribute(const std::string& pId);

  // model::DescriptionControls over the languages box and the rich-text box (its text as RTF).
  void SetLanguages(const std::vector<std::string>& ids) override;
  int SelectedLanguage() const override;
  void SelectLanguage(int index) override;
  void SetFlag(int index, bool shown) override;
  std::string Text() const override;
  void SetText(const std::string& text) override;
  void SetEnabled(bool enabled) override;

  std::unique_ptr<model::DescriptionEditor> editor_;
  DocumentationToolbar* toolbar_ = nullptr;
  QFrame* panelDoc_ = nullptr;
  QTextEdit* txtDocumentation_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
  // Set while the dialog changes its toolbar itself: tool clicks are ignored meanwhile.
  bool bBusy = false;
  // The colour of the font colour tool, set by every choice of the colour menu; black at first.
  int32_t rememberedColour_ = 0;
};

}  // namespace VireoWidgets
