#pragma once

#include <QIcon>
#include <memory>
#include <string>
#include <vector>

#include "description_editor.h"
#include "qt/dialogs/frame_dialog.h"
#include "xml/xml.h"

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace VireoStudio {

class ComboDescriptionControls;

// The dialog that edits one text of the document in every language of the document: the list of
// the document's languages (the default one flagged), a button that makes the shown language the
// default, and the text in the shown language, stored as it is typed. It works on its own copy of
// the opener's element; after an OK, pubDescriptionXML is the edited element.
class frmEditText : public dialogs::FrameDialog {
 public:
  // `pDescriptionXML` is the element whose `Languages` child holds the text; `pLanguages` the
  // document's `Languages` element, only read.
  frmEditText(const xml::Node& pDescriptionXML, xml::Node pLanguages, QWidget* pParent = nullptr);
  ~frmEditText() override;

  // The edited element after an OK; before it, the element handed in.
  const xml::Node& pubDescriptionXML() const { return pubDescriptionXML_; }

  void ClearDefaultLanguage() { editor_->ClearDefaultLanguage(); }
  void SetDescriptionInLanguage(const std::string& pLang, const std::string& pDescription) {
    editor_->SetDescriptionInLanguage(pLang, pDescription);
  }
  void SetLanguageAsDefault(const std::string& pLang) { editor_->SetLanguageAsDefault(pLang); }

 protected:
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;

 private:
  void BuildControls();
  void Connect();

  xml::Node pubDescriptionXML_;
  std::unique_ptr<ComboDescriptionControls> controls_;
  std::unique_ptr<model::DescriptionEditor> editor_;
  QIcon flag_;
  QFrame* panelText_ = nullptr;
  QLabel* lblLanguage_ = nullptr;
  QComboBox* cmbDescriptionLanguages_ = nullptr;
  QToolButton* cmdSetAsDefault_ = nullptr;
  QLabel* lblDescription_ = nullptr;
  QTextEdit* txtText_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace VireoStudio
