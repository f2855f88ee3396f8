#pragma once

#include <QDialog>
#include <map>
#include <memory>
#include <string>

#include "language_list.h"
#include "xml/xml.h"

class QFrame;
class QPushButton;
class QToolButton;
class QTreeWidget;

// The modal dialog in which the user maintains the documentation languages of a process
// document: it lists the entries of a `Languages` element, adds and deletes languages and marks
// the default one, changing the element as it goes. The caller hands it a copy of the document's
// element and adopts that copy only when the dialog was left with OK, which needs a default
// language. A borderless window with its own caption bar.
class frmLanguageDoc : public QDialog {
 public:
  // Loads the dialog over `pLanguages` (held, not copied); new names are asked through the
  // user-interface services. A `Language` without `LanguageId` or `Default` raises.
  explicit frmLanguageDoc(xml::Node pLanguages, QWidget* parent = nullptr);
  ~frmLanguageDoc() override;

  // The languages node being edited.
  const xml::Node& oLanguages() const { return list_->Languages(); }
  // True unless the dialog was left with a successful OK.
  bool Cancelado() const { return cancelado_; }

  void ChangeLanguage();
  void ChangeSettings();

  // Closing the dialog in any way other than OK cancels it.
  void reject() override;
  // The first show puts the box centred over the window it belongs to.
  void setVisible(bool pVisible) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Form_Load();
  void BuildControls();
  // Shows the entries, the default one bold with its picture, and selects the entry at `pSelect`.
  void FillList(std::optional<size_t> pSelect = std::nullopt);
  std::optional<size_t> SelectedIndex() const;
  void Inform(const std::string& pText) const;

  void cmdNew_Click();
  void cmdDelete_Click();
  void cmdSetAsDefault_Click();
  void cmdOk_Click();
  void cmdCancel_Click();
  // Runs the closing fade and ends the dialog.
  void Close(bool pCancelled);

  std::unique_ptr<VireoStudio::LanguageList> list_;
  bool cancelado_ = true;
  std::map<std::string, QIcon> imgIconos_;
  std::string MsgDeleteLanguage_;
  std::string MsgMustExistOneLanguage_;
  std::string MsgNoDefaultLanguageSelected_;
  std::string MsgPromptNewLanguage_;

  QFrame* panelToolBar_ = nullptr;
  QToolButton* cmdNew_ = nullptr;
  QToolButton* cmdSetAsDefault_ = nullptr;
  QToolButton* cmdDelete_ = nullptr;
  QFrame* panelLanguage_ = nullptr;
  QTreeWidget* TreeLanguages_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};
