#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attachment_opener.h"
#include "cNotification.h"
#include "dialog_settings.h"
#include "kit/EditorFrame.h"
#include "kit/PluginState.h"
#include "kit/PluginWindows.h"
#include "ui/ui_services.h"

class QButtonGroup;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QToolButton;

namespace VireoMailer {

// The mail-notification editor (window "frmMain"): sender, recipients, subject, body, signature,
// priority, attachments and execution engine, with the process's attribute and profile ids to
// drop into the fields. The window fills itself on its first showing. Attachments change the
// notification at once; the other fields are written by Validate, which OK calls before it
// raises ButtonClick(1). Cancel raises ButtonClick(0) and writes nothing.
class frmMain : public kit::EditorFrame {
  Q_OBJECT

 public:
  frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick, QWidget* pParent = nullptr);
  ~frmMain() override;

  // To, then From, must not be blank, and the exchange document must have its execution engine
  // element; otherwise a box (or an error) says so and nothing is written. Then the trimmed
  // fields, the free definition, the subject as description and the execution engine; True.
  bool Validate() override;
  void ChangeInterfaceLanguage(const std::string& pLanguageId) override;
  void ChangeSettings(std::shared_ptr<const cSkin> pSkin) override;

  // A row of `pSourceName` ("dtAttributes", "dtProfiles") with id `pId` dropped on the field
  // named `pFieldName`; false when the field ignores it. It can be called by name through the
  // window's meta-object, by whoever holds the window only as a widget.
  Q_INVOKABLE bool DropOnField(const std::string& pFieldName, const std::string& pSourceName,
                               const std::string& pId);
  // Replaces the desktop's file opener the attachments are opened with.
  void SetFileOpener(AttachmentOpener::OpenFile pOpen);
  // The opener's private folder, empty until an attachment was opened.
  const std::string& OpenedFolder() const;

  QFrame* panelHeader = nullptr;
  QLineEdit* txtFrom = nullptr;
  QLineEdit* txtTo = nullptr;
  QLineEdit* txtCC = nullptr;
  QLineEdit* txtBCC = nullptr;
  QLineEdit* txtSubject = nullptr;
  QToolButton* cmdPriority[3] = {};
  QTabWidget* TabMacros = nullptr;
  QTableWidget* dtAttributes = nullptr;
  QTableWidget* dtProfiles = nullptr;
  QTabWidget* ssTabMail = nullptr;
  QTextEdit* rtfBody = nullptr;
  QTextEdit* rtfSignature = nullptr;
  QLineEdit* txtExecutionEngine = nullptr;
  QToolButton* cmdOpenFile = nullptr;
  QToolButton* cmdDeleteFileName = nullptr;
  QToolButton* cmdRunFile = nullptr;
  QTableWidget* dtAtachments = nullptr;
  QPushButton* cmdOk = nullptr;
  QPushButton* cmdCancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  std::vector<dialogs::TextItem> TextItems() override;

 private:
  void BuildHeader();
  void BuildMacros();
  void BuildGeneral(QWidget& pPage);
  void BuildAttachments(QWidget& pPage);
  void ApplyKeyedTexts(const prefs::WindowTexts& pTexts);
  void FillDataToProcess() override;
  void LoadIds(QTableWidget& pGrid, const std::vector<std::string>& pIds);
  void AppendAttachmentRow(const cAttachment& pAttachment);
  cNotification& Notification();
  bool Required(QLineEdit& pField);
  void WriteFields();
  int32_t GetCmdPriorityValue() const;
  std::optional<int32_t> SelectedId() const;
  void NewAttachment();
  void DeleteFile();
  void RunFile();
  void SaveProgramAs(const std::string& pName, const std::vector<std::uint8_t>& pBytes);
  void AttributeChosen(int32_t pId, const std::string& pAtrId);
  bool HandleDrop(QObject* pField, QEvent* pEvent);
  ui::Answer Ask(const std::string& pText, ui::Icon pIcon, ui::Buttons pButtons);

  cNotification notification_;
  std::unique_ptr<AttachmentOpener> opener_;
  QButtonGroup* priorityGroup_ = nullptr;
  std::string msgFieldIncomplete_;
  std::string msgErrorLaunchFile_;
  std::string msgConfirmDeleteAttachment_;
  // The question asked before an attachment is written out and opened.
  std::string msgConfirmRunFile_;
};

}  // namespace VireoMailer
