#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attachment_opener.h"
#include "cNotification.h"
#include "frame_dialog.h"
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
class frmMain : public dialogs::FrameDialog, public kit::EditorWindow {
 public:
  frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick, QWidget* pParent = nullptr);
  ~frmMain() override;

  void Load() override;
  void Unload() override;
  void Hide() override;
  void Initialize() override {}
  void ShowModal() override;
  // To, then From, must not be blank, and the exchange document must have its execution engine
  // element; otherwise a box (or an error) says so and nothing is written. Then the trimmed
  // fields, the free definition, the subject as description and the execution engine; True.
  bool Validate() override;
  void SaveCode() override;
  // The window has no script: these do nothing.
  void SetScript(const std::string&) override {}
  void ColorizeCode() override {}
  void SetActividadFinal() override {}
  void ChangeInterfaceLanguage(const std::string& pLanguageId) override;
  std::string GetCaption() override;
  std::intptr_t GetHandle() override;
  void ChangeSettings(std::shared_ptr<const cSkin> pSkin) override;
  void ResizeForm() override {}
  void UpdateLanguages(const xml::Node&) override {}

  // A row of `pSourceName` ("dtAttributes", "dtProfiles") with id `pId` dropped on the field
  // named `pFieldName`; false when the field ignores it.
  bool DropOnField(const std::string& pFieldName, const std::string& pSourceName, const std::string& pId);
  // Replaces the desktop's file opener the attachments are opened with.
  void SetFileOpener(AttachmentOpener::OpenFile pOpen);
  // The opener's private folder, empty until an attachment was opened.
  const std::string& OpenedFolder() const;

  // Cancel, by the button, Escape or the window's close.
  void reject() override;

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
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  std::optional<prefs::WindowTexts> ReadTexts() const override;
  std::vector<dialogs::TextItem> TextItems() override;

 private:
  void BuildHeader();
  void BuildMacros();
  void BuildGeneral(QWidget& pPage);
  void BuildAttachments(QWidget& pPage);
  void ApplyKeyedTexts(const prefs::WindowTexts& pTexts);
  void FillDataToProcess();
  void LoadIds(QTableWidget& pGrid, const std::vector<std::string>& pIds);
  void AppendAttachmentRow(const cAttachment& pAttachment);
  cNotification& Notification();
  xml::Node ExecutionEngine() const;
  bool Required(QLineEdit& pField);
  void WriteFields();
  void WriteExecutionEngine(const xml::Node& pEngine);
  int32_t GetCmdPriorityValue() const;
  std::optional<int32_t> SelectedId() const;
  void NewAttachment();
  void DeleteFile();
  void RunFile();
  void SaveProgramAs(const std::string& pName, const std::vector<std::uint8_t>& pBytes);
  void AttributeChosen(int32_t pId, const std::string& pAtrId);
  bool HandleDrop(QObject* pField, QEvent* pEvent);
  void cmdOk_Click();
  ui::Answer Ask(const std::string& pText, ui::Icon pIcon, ui::Buttons pButtons);
  void ShowingErrors(const std::string& pLocation, const std::function<void()>& pBody);

  kit::PluginState& state_;
  cNotification notification_;
  std::function<void(int32_t)> buttonClick_;
  std::unique_ptr<AttachmentOpener> opener_;
  QButtonGroup* priorityGroup_ = nullptr;
  std::string msgFieldIncomplete_;
  std::string msgErrorLaunchFile_;
  std::string msgConfirmDeleteAttachment_;
  // The question asked before an attachment is written out and opened.
  std::string msgConfirmRunFile_;
  // Set while the window is loaded and not yet filled.
  bool firstFill_ = true;
};

}  // namespace VireoMailer
