#pragma once

#include <QDialog>
#include <QPixmap>
#include <map>
#include <string>

#include "xml/xml.h"

class QAction;
class QLabel;
class QLineEdit;
class QToolBar;
namespace VireoStudio {
class ListView;
}

// The modal dialog in which the user names a new process and chooses its process type before
// the new document is made. The types come from the process-types template, each with its small
// and large icon (a placeholder stands in for an icon that cannot be loaded); the list shows
// them as large icons, small icons, a list or a report with their descriptions; a list of one
// type has it selected. OK (or Enter) needs a name and a type, and is enabled only while a type
// is selected; Cancel, Escape and closing the window cancel.
class frmNewProcess : public QDialog {
  Q_OBJECT

 public:
  explicit frmNewProcess(QWidget* parent = nullptr);
  ~frmNewProcess() override;

  // Lists the types, proposes the name `pName` and shows the dialog modally. Afterwards `pName`
  // holds the name entered and `pType` the markup of the chosen type's `Vertical`; both are
  // empty unless the dialog was accepted. True when it was. A template that cannot be read
  // raises, and no dialog is shown.
  bool CreateNewProcess(std::string& pName, std::string& pType);
  // What CreateNewProcess does before the dialog is shown: the types of the template, the
  // texts of the current language and the proposed name.
  void Prepare(const std::string& pName);
  // Loads the dialog's texts in the current interface language; without a language file the
  // designed texts stay and the two messages stay empty.
  void ChangeLanguage();

  // The name as entered and the id of the chosen type, set by a successful OK.
  const std::string& EnteredName() const { return name_; }
  const std::string& ChosenTypeId() const { return typeId_; }
  // True unless the dialog was left with a successful OK.
  bool Cancelado() const { return !accepted_; }

  // Closing the dialog in any way other than OK cancels it.
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  void BuildToolbar();
  void FillTypes();
  QPixmap LoadIcon(const std::string& pPath, bool pLarge) const;
  // Enter and Escape, seen by the dialog before its controls.
  bool TakeKey(int pKey);
  void tbActions_ButtonClick(const std::string& pKey);
  void tbActions_ButtonMenuClick(const std::string& pKey);
  void Aceptar();
  void Cancel();
  void Inform(const std::string& pText) const;

  xml::Node types_;
  // The types' icons by the key of their list item ("K1", "K2", ...).
  std::map<std::string, QPixmap> Image16_;
  std::map<std::string, QPixmap> Image32_;
  std::string name_;
  std::string typeId_;
  bool accepted_ = false;
  std::string msgboxSelectProcessType_;
  std::string msgboxInsertProcessName_;
  // The refusal of a name with a control character, and the word before its place.
  std::string msgboxProcessNameControl_;
  std::string msgboxProcessNameCharacter_;

  QLabel* lblNameProcess_ = nullptr;
  QLineEdit* txtBusinessProcessName_ = nullptr;
  VireoStudio::ListView* lstViewTypeProcess_ = nullptr;
  QToolBar* tbActions_ = nullptr;
  QAction* cmdOk_ = nullptr;
  QAction* cmdCancel_ = nullptr;
  QAction* cmdViews_ = nullptr;
};
