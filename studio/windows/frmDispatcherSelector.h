#pragma once

#include <QIcon>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cLauncherDispatcher.h"
#include "qt/dialogs/frame_dialog.h"
#include "xml/xml.h"

class QEvent;
class QFrame;
class QPushButton;
class QShowEvent;
class QTableWidget;

namespace VireoStudio {

// The dialog in which the user picks the dispatcher plug-in for a new dispatcher: it lists the
// catalogue's entries offered for the kind of activity being edited (type, interface type and
// description) and hands back the one chosen with OK. The list is made when the dialog is first
// shown or activated, after the caller has set EntityType; when the catalogue cannot be read the
// list stays empty and the next activation tries again.
class frmDispatcherSelector : public dialogs::FrameDialog {
 public:
  explicit frmDispatcherSelector(QWidget* pParent = nullptr);
  ~frmDispatcherSelector() override;

  // The entity kind the catalogue is filtered by ("Initial_Activity", "Activity",
  // "External_Process", "FinalActivity", or "" for every entry); set before showing.
  std::string EntityType;

  // A new entry object over the entry chosen with OK; its reads raise 91 before an OK.
  std::shared_ptr<cLauncherDispatcher> GetSelectedDispatcher() const;
  // Makes the list again from the catalogue; selects the first row and enables OK when there is
  // one. Raises when the catalogue cannot be read, leaving the list empty.
  void FillDispatchers();

 protected:
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;

  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void Connect();
  // The first activation, and every one after a failed fill, makes the list.
  void Form_Activate();
  // OK for the current row, when there is one.
  void OkOnRow(int pRow);

  std::map<std::string, QIcon> imgIconos_;
  // The copy of the entry chosen with OK.
  xml::Node selected_;
  bool firstActivation_ = false;
  // A failed fill is shown once; the retries after it only log, so that closing the box
  // (which activates the dialog again) cannot raise the next box for ever.
  bool fillFailureShown_ = false;

  QFrame* PanelDispatchers_ = nullptr;
  QTableWidget* dtDispatchers_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace VireoStudio
