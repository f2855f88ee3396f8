/*
 * Shows and edits one mail notification in a dialog with header fields, body, signature,
 * attachments and two lists of ids that can be dragged onto fields. FillDataToProcess copies the
 * definition into the controls and Validate copies them back, whereas attachment changes go into
 * the definition at once. Both paths reach it through Notification(), which binds a private copy
 * and makes the engine's state refer to it. Control names double as keys: language texts and drops
 * find their widgets by them, so renaming a control breaks those lookups.
 */
#include "frmMain.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDropEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>
#include <utility>

#include "cell_button.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "dialog_controls.h"
#include "dialog_ui.h"
#include "frame_errors.h"
#include "fs/files.h"
#include "kit/ErrorBoxes.h"
#include "kit/General.h"
#include "mail_drops.h"

namespace VireoMailer {

namespace {

using dialogs::MakeCaptioned;
using dialogs::MakeControl;
using dialogs::TextItem;
using dialogs::TextKind;

constexpr const char* kWindowName = "frmMain";
// The window's caption before any language text is applied.
constexpr const char* kDesignCaption = "Mail Notification";
// These positions must match the order of the headings given to dtAtachments in BuildAttachments.
constexpr int kFileColumn = 0;
// The id shown in this column is also the row's link to its attachment: SelectedId reads it back
// from the cell.
constexpr int kIdColumn = 1;
constexpr int kAttributeColumn = 2;

// The controls whose captions come from the language file, by their names.
const std::vector<const char*>& TextControls() {
  // The names serve two purposes: TextItems turns them into caption entries, and ChangeSettings
  // searches them for the labels to skin.
  static const std::vector<const char*> names = {
      "cmdOk",       "cmdCancel", "lblTo",        "lblFrom",           "lblCC", "lblBCC", "lblSubject",
      "lblPriority", "lblDetail", "lblSignature", "lblExecutionEngine"};
  return names;
}

// The picture-only buttons whose tool tips come from the language file.
const std::vector<const char*>& TipControls() {
  static const std::vector<const char*> names = {"cmdOpenFile",  "cmdDeleteFileName", "cmdRunFile",
                                                 "cmdPriority0", "cmdPriority1",      "cmdPriority2"};
  return names;
}

// The one filter of the attachment choices: every file, also one whose name has no extension,
// which "*.*" would leave out. The plug-in's language files give no text for its name.
std::vector<ui::FileFilter> AllFiles() { return {{"(*.*)All Files", {"*"}}}; }

// Trimmed here once for both the required-field test and the stored value, so what passes the test
// is what gets written.
std::string TextOf(const QLineEdit& field) { return com::Trim(field.text().toStdString()); }
std::string TextOf(const QTextEdit& field) { return com::Trim(field.toPlainText().toStdString()); }

// Builds a grid whose selection is one whole row at most. SelectedId and DeleteFile rely on this
// when they take the row of the first selected item.
QTableWidget* MakeGrid(const char* pName, QWidget& pParent, const QRect& pGeometry,
                       const QStringList& pHeadings) {
  auto* grid = MakeControl<QTableWidget>(pName, pParent, pGeometry);
  // The columns must exist before the labels are set, because Qt labels just the columns already
  // there.
  grid->setColumnCount(static_cast<int>(pHeadings.size()));
  grid->setHorizontalHeaderLabels(pHeadings);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setStretchLastSection(true);
  return grid;
}

// Places a label and its field on row pRow, 24 pixels apart: row 0 is at y 6 and row 4 at 6 + 4 *
// 24 = 102. The priority line at 126 continues this as row 5.
QLineEdit* MakeField(const char* pLabel, const char* pCaption, const char* pName, QWidget& pParent,
                     int pRow) {
  auto* label = MakeCaptioned<QLabel>(pLabel, pCaption, pParent, QRect(6, 6 + pRow * 24, 70, 21));
  label->setFrameShape(QFrame::Panel);
  label->setFrameShadow(QFrame::Raised);
  label->setAutoFillBackground(true);
  return MakeControl<QLineEdit>(pName, pParent, QRect(80, 6 + pRow * 24, 300, 21));
}

void AddTab(QTabWidget& pTabs, QWidget* pPage, const char* pKey) {
  const int index = pTabs.addTab(pPage, pKey);
  // The key is kept as tab data because the visible text is replaced by the language text, and
  // ApplyKeyedTexts still needs the key at the next change of language.
  pTabs.tabBar()->setTabData(index, pKey);
}

}  // namespace

// Creates the widgets and connects them, without reading the definition; the content comes with
// FillDataToProcess.
frmMain::frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick, QWidget* pParent)
    : EditorFrame(pState, std::move(pButtonClick), kWindowName, kDesignCaption, " frmMain.Form_Activate() ",
                  QSize(600, 524), pParent) {
  BuildHeader();
  // Must follow BuildHeader, since the macro tabs are children of panelHeader.
  BuildMacros();
  // The pages are tall enough for the general page's last field below the tab row.
  ssTabMail = MakeControl<QTabWidget>("ssTabMail", *this, QRect(3, 200, 594, 286));
  // The pages are made without a parent; the tab widget takes ownership when AddTab inserts them.
  auto* general = new QWidget;
  auto* attachments = new QWidget;
  AddTab(*ssTabMail, general, "General");
  AddTab(*ssTabMail, attachments, "Attachments");
  BuildGeneral(*general);
  BuildAttachments(*attachments);
  cmdOk = MakeCaptioned<QPushButton>("cmdOk", "&Ok", *this, QRect(420, 492, 85, 26));
  cmdCancel = MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", *this, QRect(508, 492, 85, 26));
  cmdOk->setDefault(true);
  // Gives opener_ a value from the start, because RunFile and OpenedFolder use it without a null
  // test.
  SetFileOpener(AttachmentOpener::DesktopOpener());
  connect(cmdOk, &QPushButton::clicked, this, &frmMain::cmdOk_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmMain::reject);
}

frmMain::~frmMain() = default;

void frmMain::BuildHeader() {
  panelHeader = MakeControl<QFrame>("panelHeader", *this, QRect(3, 23, 594, 175));
  panelHeader->setFrameShape(QFrame::Panel);
  panelHeader->setAutoFillBackground(true);
  txtFrom = MakeField("lblFrom", "From:", "txtFrom", *panelHeader, 0);
  txtTo = MakeField("lblTo", "To:", "txtTo", *panelHeader, 1);
  txtCC = MakeField("lblCC", "CC:", "txtCC", *panelHeader, 2);
  txtBCC = MakeField("lblBCC", "BCC:", "txtBCC", *panelHeader, 3);
  txtSubject = MakeField("lblSubject", "Subject:", "txtSubject", *panelHeader, 4);
  MakeCaptioned<QLabel>("lblPriority", "Priority:", *panelHeader, QRect(6, 126, 70, 21));
  priorityGroup_ = new QButtonGroup(this);
  // Checking one button unchecks the others, so GetCmdPriorityValue can stop at the first checked
  // one.
  priorityGroup_->setExclusive(true);
  // The position in both arrays is the priority value, so pictures, names and cmdPriority indexes
  // have to stay in the same order.
  const QStyle::StandardPixmap pictures[] = {QStyle::SP_ArrowDown, QStyle::SP_DialogApplyButton,
                                             QStyle::SP_MessageBoxWarning};
  const char* names[] = {"cmdPriority0", "cmdPriority1", "cmdPriority2"};
  for (int i = 0; i < 3; ++i) {
    cmdPriority[i] = dialogs::MakeToolButton(names[i], *panelHeader, QRect(80 + i * 26, 126, 24, 22),
                                             style()->standardIcon(pictures[i]));
    cmdPriority[i]->setCheckable(true);
    priorityGroup_->addButton(cmdPriority[i], i);
  }
  for (QLineEdit* field : {txtFrom, txtTo, txtCC, txtBCC, txtSubject}) {
    field->setAcceptDrops(true);
    // Routes drags onto these fields, and the keys typed in txtFrom, through eventFilter.
    field->installEventFilter(this);
  }
}

void frmMain::BuildMacros() {
  TabMacros = MakeControl<QTabWidget>("TabMacros", *panelHeader, QRect(386, 4, 204, 166));
  // The rectangle is empty because the tab widget sizes its pages. The object name is also what
  // HandleDrop passes on as the name of the drag's source.
  dtAttributes = MakeGrid("dtAttributes", *TabMacros, QRect(), {"Attributes"});
  dtProfiles = MakeGrid("dtProfiles", *TabMacros, QRect(), {"Profiles"});
  AddTab(*TabMacros, dtAttributes, "Attributes");
  AddTab(*TabMacros, dtProfiles, "Profiles");
  for (QTableWidget* list : {dtAttributes, dtProfiles}) {
    list->setDragEnabled(true);
    // The cells hold ids that are dropped as they stand, so they must not be edited in place.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
  }
}

void frmMain::BuildGeneral(QWidget& pPage) {
  MakeCaptioned<QLabel>("lblDetail", "Detail:", pPage, QRect(4, 4, 580, 18));
  rtfBody = MakeControl<QTextEdit>("rtfBody", pPage, QRect(4, 22, 580, 100));
  MakeCaptioned<QLabel>("lblSignature", "Signature:", pPage, QRect(4, 126, 580, 18));
  rtfSignature = MakeControl<QTextEdit>("rtfSignature", pPage, QRect(4, 144, 580, 50));
  // The caption as tall as the others of the page, so that no accent or descender is lost.
  MakeCaptioned<QLabel>("lblExecutionEngine", "Execution Engine", pPage, QRect(4, 197, 580, 18));
  txtExecutionEngine = MakeControl<QLineEdit>("txtExecutionEngine", pPage, QRect(4, 215, 580, 21));
  for (QTextEdit* field : {rtfBody, rtfSignature}) {
    // Pasted text loses its formatting, which matches what is stored: TextOf reads these boxes as
    // plain text.
    field->setAcceptRichText(false);
    // The filter sits on the viewport, not on the text box, because that is where Qt delivers the
    // drops; HandleDrop goes back to the parent for the name.
    field->viewport()->installEventFilter(this);
  }
}

void frmMain::BuildAttachments(QWidget& pPage) {
  cmdOpenFile = dialogs::MakeToolButton("cmdOpenFile", pPage, QRect(4, 4, 24, 22),
                                        style()->standardIcon(QStyle::SP_DialogOpenButton));
  cmdDeleteFileName = dialogs::MakeToolButton("cmdDeleteFileName", pPage, QRect(30, 4, 24, 22),
                                              style()->standardIcon(QStyle::SP_TrashIcon));
  cmdRunFile = dialogs::MakeToolButton("cmdRunFile", pPage, QRect(56, 4, 24, 22),
                                       style()->standardIcon(QStyle::SP_MediaPlay));
  cmdOpenFile->setToolTip("Open File");
  cmdDeleteFileName->setToolTip("Delete File");
  cmdRunFile->setToolTip("Execute File");
  dtAtachments = MakeGrid("dtAtachments", pPage, QRect(4, 30, 580, 200), {"FileName", "Id", "Attribute"});
  dtAtachments->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The file name takes the room the id and the attribute leave, on one line beside its button.
  dtAtachments->setWordWrap(false);
  // Undoes the stretching set by MakeGrid, so that the attribute column keeps its width and the
  // file name column stretches instead.
  dtAtachments->horizontalHeader()->setStretchLastSection(false);
  dtAtachments->horizontalHeader()->setSectionResizeMode(kFileColumn, QHeaderView::Stretch);
  dtAtachments->setColumnWidth(kIdColumn, 60);
  dtAtachments->setColumnWidth(kAttributeColumn, 180);
  // Lets eventFilter answer the list's Delete, Enter and Insert keys before the table handles
  // them.
  dtAtachments->installEventFilter(this);
  connect(cmdOpenFile, &QToolButton::clicked, this, &frmMain::NewAttachment);
  connect(cmdDeleteFileName, &QToolButton::clicked, this, &frmMain::DeleteFile);
  connect(cmdRunFile, &QToolButton::clicked, this, &frmMain::RunFile);
  // The signal's row and column are dropped; RunFile goes by the selected row.
  connect(dtAtachments, &QTableWidget::cellDoubleClicked, this, &frmMain::RunFile);
}

// Loads the window from the state and can be run again, since the grids are emptied before they
// are filled. An error part of the way leaves the controls already set with their new values.
void frmMain::FillDataToProcess() {
  Raising("FillDataToProcess", [&] {
    ChangeSettings(state_.oSkin);
    ChangeInterfaceLanguage(state_.oDataParser.GetLanguage());
    cNotification& notification = Notification();
    txtTo->setText(QString::fromStdString(notification.GetTo()));
    txtFrom->setText(QString::fromStdString(notification.GetFrom()));
    txtCC->setText(QString::fromStdString(notification.GetCC()));
    txtBCC->setText(QString::fromStdString(notification.GetBCC()));
    txtSubject->setText(QString::fromStdString(notification.GetSubject()));
    rtfBody->setPlainText(QString::fromStdString(notification.GetBody()));
    rtfSignature->setPlainText(QString::fromStdString(notification.GetSignature()));
    // The execution engine is read from the state and not from the notification, and Validate
    // writes it back the same way.
    txtExecutionEngine->setText(QString::fromStdString(state_.ExecutionEngine().text()));
    const int32_t priority = notification.GetPriority();
    // The value indexes an array of three buttons, so a stored priority of 3 or -1 raises here
    // instead of reaching outside it.
    if (priority < 0 || priority > 2) com::Raise(com::kSubscriptOutOfRange);
    cmdPriority[priority]->setChecked(true);
    dtAtachments->setRowCount(0);
    for (const cAttachment& attachment : notification.oAttachments.GetAttachmentsAsCollection())
      AppendAttachmentRow(attachment);
    LoadIds(*dtAttributes, state_.oDataParser.GetAttributesAsCollection());
    LoadIds(*dtProfiles, state_.oDataParser.GetProfilesAsCollection());
  });
}

void frmMain::LoadIds(QTableWidget& pGrid, const std::vector<std::string>& pIds) {
  pGrid.setRowCount(0);
  for (const std::string& id : pIds) {
    const int row = pGrid.rowCount();
    pGrid.insertRow(row);
    pGrid.setItem(row, 0, new QTableWidgetItem(QString::fromStdString(id)));
  }
  // An empty list has no row to select, and its enabled state is left as it was.
  if (pGrid.rowCount() == 0) return;
  pGrid.selectRow(0);
  pGrid.setEnabled(true);
}

// The row of one attachment: its name with the file picture and the "..." button that opens it,
// its id, and the attribute chosen from "" and the process's attribute ids, which is tied to the
// attachment as soon as it changes.
void frmMain::AppendAttachmentRow(const cAttachment& pAttachment) {
  const int row = dtAtachments->rowCount();
  // The id is captured by value for the handler below. A row number would become wrong as soon as
  // an earlier row is deleted.
  const int32_t id = pAttachment.GetId();
  dtAtachments->insertRow(row);
  auto* name = new QTableWidgetItem(style()->standardIcon(QStyle::SP_FileIcon),
                                    QString::fromStdString(pAttachment.GetDescription()));
  dtAtachments->setItem(row, kFileColumn, name);
  dialogs::AddCellButton(*dtAtachments, row, kFileColumn, "dtAtachmentsCellButton", [this] { RunFile(); });
  dtAtachments->setItem(row, kIdColumn, new QTableWidgetItem(QString::number(id)));
  auto* choice = new QComboBox;
  choice->setObjectName("cmbAttribute");
  choice->addItem("");
  for (const std::string& atrId : state_.oDataParser.GetAttributesAsCollection())
    choice->addItem(QString::fromStdString(atrId));
  // Chosen before the signal is connected, so that filling the row does not write to the
  // attachment. A stored id that is missing from the list leaves the blank entry showing, and the
  // stored value stays until the user picks another.
  choice->setCurrentText(QString::fromStdString(pAttachment.GetAtrId()));
  dtAtachments->setCellWidget(row, kAttributeColumn, choice);
  connect(choice, &QComboBox::currentTextChanged, this,
          [this, id](const QString& text) { AttributeChosen(id, text.toStdString()); });
}

// The notification bound to the engine's free definition; the engine's state then refers to the
// notification's own copy, so that what the window changes is what GetData hands back.
cNotification& frmMain::Notification() {
  // Differs when the state has been given a definition this window has not bound yet. After the
  // rebinding below both refer to the same element, so later calls skip the copy.
  if (!(notification_.GetFreeDefinition() == state_.oFreeDefinition)) {
    notification_.SetFreeDefinition(state_.oFreeDefinition);
    // Without this assignment each call would find a difference and bind a fresh copy, losing the
    // attachment changes made so far.
    state_.oFreeDefinition = notification_.GetFreeDefinition();
  }
  return notification_;
}

// Blanks alone count as empty, because the text is trimmed before the test. The focus moves to the
// field once the message has been answered.
bool frmMain::Required(QLineEdit& pField) {
  if (!TextOf(pField).empty()) return true;
  Ask(msgFieldIncomplete_, ui::Icon::Information, ui::Buttons::Ok);
  pField.setFocus();
  return false;
}

// Carries the controls over to the definition, then to the data parser. A false result means a
// required field is empty and nothing has been written.
bool frmMain::Validate() {
  return Raising("Validate", [&] {
    // The test stops at the first failure: with both fields empty the user gets one message, and
    // the focus goes to txtTo.
    if (!Required(*txtTo) || !Required(*txtFrom)) return false;
    // Nothing is written unless the execution engine's element is there.
    state_.ExecutionEngine();
    WriteFields();
    // Cloned after WriteFields, so the parser gets the new values, in an element separate from the
    // one this window goes on editing.
    state_.oDataParser.SetFreeDefinition(Notification().GetFreeDefinition().cloneNode(true));
    // The subject doubles as the description, so an empty subject gives an empty description.
    state_.oDataParser.SetDescription(TextOf(*txtSubject));
    state_.SetExecutionEngine(TextOf(*txtExecutionEngine));
    return true;
  });
}

// Writes neither the type nor the attachments: the type keeps its stored value, and attachment
// changes are already in the bound copy.
void frmMain::WriteFields() {
  cNotification& notification = Notification();
  notification.SetBCC(TextOf(*txtBCC));
  notification.SetBody(TextOf(*rtfBody));
  notification.SetCC(TextOf(*txtCC));
  notification.SetSubject(TextOf(*txtSubject));
  notification.SetFrom(TextOf(*txtFrom));
  notification.SetPriority(GetCmdPriorityValue());
  notification.SetSignature(TextOf(*rtfSignature));
  notification.SetTo(TextOf(*txtTo));
}

int32_t frmMain::GetCmdPriorityValue() const {
  for (int i = 0; i < 3; ++i)
    if (cmdPriority[i]->isChecked()) return i;
  // With no button checked the priority is 0, the same as for the first button.
  return 0;
}

// Finds the attachment behind the selection through the id cell of the selected row; none when no
// row is selected.
std::optional<int32_t> frmMain::SelectedId() const {
  const QList<QTableWidgetItem*> selected = dtAtachments->selectedItems();
  if (selected.isEmpty()) return std::nullopt;
  const QTableWidgetItem* id = dtAtachments->item(selected.first()->row(), kIdColumn);
  if (!id) return std::nullopt;
  return static_cast<int32_t>(id->text().toLong());
}

// The file is read whole before anything is stored: a file that cannot be read is refused with
// its reason and leaves the list as it was.
void frmMain::NewAttachment() {
  ui::FileChoice choice;
  choice.caption = GetCaption();
  choice.filters = AllFiles();
  const std::optional<std::string> path = dialogs::CurrentUiServices()->ChooseOpenFile(choice);
  // Cancelling the choice ends here, before anything is read or created.
  if (!path || path->empty()) return;
  ShowingErrors(At("NewAttachment"), [&] {
    const std::vector<std::uint8_t> bytes = ReadAttachmentFile(com::Trim(*path));
    cAttachments& attachments = Notification().oAttachments;
    cAttachment attachment;
    attachment.Create(state_.strPathData);
    // The id is taken from the stored list, which does not hold the new attachment yet: with ids 1
    // and 4 present it becomes 5.
    attachment.SetId(attachments.GetNewId());
    // Just the last part of the path is kept, so "reports/may.pdf" is described as "may.pdf".
    attachment.SetDescription(std::filesystem::path(com::Trim(*path)).filename().string());
    attachment.SetData(bytes);
    attachments.AddAttachment(attachment);
    // The row comes after the list has accepted the attachment, so an error in storing it leaves
    // no row behind. Later actions find the stored copy by the row's id, not through this local
    // object.
    AppendAttachmentRow(attachment);
  });
}

void frmMain::DeleteFile() {
  const std::optional<int32_t> id = SelectedId();
  if (!id) return;
  ShowingErrors(At("DeleteFile"), [&] {
    // The return leaves the lambda before anything is removed, so any answer but Yes keeps the
    // attachment and its row.
    if (Ask(msgConfirmDeleteAttachment_, ui::Icon::Information, ui::Buttons::YesNo) != ui::Answer::Yes)
      return;
    // The definition is changed before the grid; if the removal raises, the row is still there.
    Notification().oAttachments.DeleteAttachment(*id);
    dtAtachments->removeRow(dtAtachments->selectedItems().first()->row());
  });
}

// Shared by the run button, the button in the cell, a double click and the Enter key. It takes no
// row from them and does nothing when no row is selected.
void frmMain::RunFile() {
  const std::optional<int32_t> id = SelectedId();
  if (!id) return;
  ShowingErrors(At("RunFile"), [&] {
    const std::optional<cAttachment> attachment = Notification().oAttachments.GetAttachment(*id);
    // Covers a row whose id no longer matches an attachment in the definition.
    if (!attachment) com::Raise(com::kObjectNotSet);
    const std::vector<std::uint8_t> bytes = attachment->GetData();
    // Two outcomes need a follow-up: a failed launch is reported, and a program is offered for
    // saving. The others end without a message.
    switch (opener_->Open(attachment->GetDescription(), bytes)) {
      case AttachmentOpener::Outcome::OpenFailed:
        Ask(msgErrorLaunchFile_, ui::Icon::Critical, ui::Buttons::Ok);
        break;
      case AttachmentOpener::Outcome::Program:
        // The stored description becomes the proposed file name after passing through
        // SafeAttachmentName; the user can still choose another.
        SaveProgramAs(SafeAttachmentName(attachment->GetDescription()), bytes);
        break;
      default:
        break;
    }
  });
}

// A program is never opened: the user may keep it as a file of their choice instead.
void frmMain::SaveProgramAs(const std::string& pName, const std::vector<std::uint8_t>& pBytes) {
  ui::FileChoice choice;
  choice.caption = GetCaption();
  choice.fileName = pName;
  choice.filters = AllFiles();
  const std::optional<std::string> path = dialogs::CurrentUiServices()->ChooseSaveFile(choice);
  if (!path || path->empty()) return;
  // The view is built with an explicit length, so zero bytes inside the content do not cut the
  // file short.
  fs::WriteFileAtomic(*path, std::string_view(reinterpret_cast<const char*>(pBytes.data()), pBytes.size()));
}

// Called on each change of a row's attribute box. Picking the blank entry passes an empty text on
// to the attachment in the same way.
void frmMain::AttributeChosen(int32_t pId, const std::string& pAtrId) {
  ShowingErrors(At("dtAtachments_Change"), [&] {
    const std::optional<cAttachment> attachment = Notification().oAttachments.GetAttachment(pId);
    if (!attachment) com::Raise(com::kObjectNotSet);
    // GetAttachment returns a live view, so this changes the definition itself and no step is
    // needed to store it back.
    attachment->SetAtrId(pAtrId);
  });
}

// Replaces the opener together with the folder that OpenedFolder reports.
void frmMain::SetFileOpener(AttachmentOpener::OpenFile pOpen) {
  opener_ = std::make_unique<AttachmentOpener>(
      [this] { return Ask(msgConfirmRunFile_, ui::Icon::Question, ui::Buttons::YesNo) == ui::Answer::Yes; },
      std::move(pOpen));
}

const std::string& frmMain::OpenedFolder() const { return opener_->Folder(); }

// Composes the field's new text from its current text and the dropped id, then replaces the whole
// content. The result is true just when a new text was set, so an unknown name, a refused drop and
// an error all give false.
bool frmMain::DropOnField(const std::string& pFieldName, const std::string& pSourceName,
                          const std::string& pId) {
  const std::optional<MailField> field = MailFieldNamed(pFieldName);
  const std::optional<DropSource> source = DropSourceNamed(pSourceName);
  auto* control = findChild<QWidget*>(QString::fromStdString(pFieldName));
  if (!field || !source || !control) return false;
  // At most one of the two casts succeeds; it decides how the text is read here and set below.
  auto* line = qobject_cast<QLineEdit*>(control);
  auto* rich = qobject_cast<QTextEdit*>(control);
  const QString current = line ? line->text() : rich ? rich->toPlainText() : QString();
  bool dropped = false;
  ShowingErrors(At((pFieldName + "_OLEDragDrop").c_str()), [&] {
    const std::optional<std::string> text = ComposeDrop(*field, current.toStdString(), *source, pId);
    // No composed text means the drop does not apply to this field, which keeps its content.
    if (!text) return;
    if (line) line->setText(QString::fromStdString(*text));
    if (rich) rich->setPlainText(QString::fromStdString(*text));
    dropped = true;
  });
  return dropped;
}

// Drags from the two lists onto the fields become script calls; the sender filters its keys;
// the attachment list answers Delete, Enter and Insert.
bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove ||
      event->type() == QEvent::Drop)
    return HandleDrop(watched, event);
  if (event->type() != QEvent::KeyPress) return FrameDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (watched == txtFrom) {
    const QString typed = key->text();
    // Returning true swallows the key. Keys without printable text, such as Backspace and the
    // arrows, are let through so that editing still works.
    return !typed.isEmpty() && typed.at(0).isPrint() && !SenderKeyPasses(typed.toUcs4().value(0));
  }
  if (watched != dtAtachments) return FrameDialog::eventFilter(watched, event);
  if (key->key() == Qt::Key_Delete)
    DeleteFile();
  else if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
    RunFile();
  else if (key->key() == Qt::Key_Insert)
    NewAttachment();
  else
    return false;
  // Stops the handled key here; otherwise Enter could go on to the dialog and press its default
  // button, cmdOk.
  return true;
}

// Handles the three drag events of a watched field. False leaves the event to the widget's own
// handling, and true means it has been dealt with.
bool frmMain::HandleDrop(QObject* pField, QEvent* pEvent) {
  // The cast holds for all three kinds, because Qt derives its drag enter and drag move events
  // from QDropEvent.
  auto* drop = static_cast<QDropEvent*>(pEvent);
  auto* list = qobject_cast<QTableWidget*>(drop->source());
  // Drags from elsewhere, such as text from another application, keep the field's normal
  // behaviour.
  if (!list || (list != dtAttributes && list != dtProfiles)) return false;
  const QTableWidgetItem* item = list->currentItem();
  if (!item) return true;
  // Enter and move events have to be accepted, or Qt would not deliver the drop that follows.
  if (pEvent->type() != QEvent::Drop) {
    drop->acceptProposedAction();
    return true;
  }
  // A text box's drops arrive at its viewport.
  QObject* field = qobject_cast<QTextEdit*>(pField->parent()) ? pField->parent() : pField;
  if (DropOnField(field->objectName().toStdString(), list->objectName().toStdString(),
                  item->text().toStdString()))
    drop->acceptProposedAction();
  // True even when nothing was dropped, so the field does not insert the table's drag data by
  // itself.
  return true;
}

void frmMain::ChangeInterfaceLanguage(const std::string& pLanguageId) {
  Raising("ChangeInterfaceLanguage", [&] {
    // Stored before the texts are loaded, so the state already names the new language while they
    // are applied.
    state_.strLanguageId = pLanguageId;
    ChangeLanguage();
    // A caption from the language file is shown after one blank.
    if (const std::optional<prefs::WindowTexts> texts = ReadTexts()) {
      setWindowTitle(QString::fromStdString(" " + texts->Text("Caption")));
      ApplyKeyedTexts(*texts);
    }
  });
}

// The tabs by their control's name, "TAB" and their key; the first column of each grid by its
// name and "HEADING0". Each text that cannot be applied is skipped.
void frmMain::ApplyKeyedTexts(const prefs::WindowTexts& pTexts) {
  for (QTabWidget* tabs : {ssTabMail, TabMacros})
    for (int i = 0; i < tabs->count(); ++i)
      dialogs::Skipping([&] {
        // For the second macro tab the key is "TabMacrosTABProfiles". It is built from the tab
        // data, not from the visible text, which may already be translated.
        const std::string key =
            tabs->objectName().toStdString() + "TAB" + tabs->tabBar()->tabData(i).toString().toStdString();
        tabs->setTabText(i, QString::fromStdString(pTexts.Text(key)));
      });
  // Each column's heading: the first one's key ends in "HEADING0", the next in "HEADING1" and so on.
  for (QTableWidget* grid : {dtAtachments, dtAttributes, dtProfiles})
    for (int column = 0; column < grid->columnCount(); ++column)
      dialogs::Skipping([&] {
        // The id column of the attachment list, for example, has the key "dtAtachmentsHEADING1".
        const std::string key = grid->objectName().toStdString() + "HEADING" + std::to_string(column);
        // The later headings the language does not give keep their own.
        if (column > 0 && !pTexts.Has(key)) return;
        grid->setHorizontalHeaderItem(column, new QTableWidgetItem(QString::fromStdString(pTexts.Text(key))));
      });
}

std::vector<TextItem> frmMain::TextItems() {
  std::vector<TextItem> items;
  for (const char* name : TextControls()) items.push_back({TextKind::Text, name});
  for (const char* name : TipControls()) items.push_back({TextKind::ToolTip, name});
  // Message entries carry the address of a member to be filled, so the returned items must not be
  // used after the window is gone.
  items.push_back({TextKind::Message, "MsgFieldIncomplete", &msgFieldIncomplete_});
  items.push_back({TextKind::Message, "MsgErrorLaunchFile", &msgErrorLaunchFile_});
  items.push_back({TextKind::Message, "MsgConfirmDeleteAttachment", &msgConfirmDeleteAttachment_});
  items.push_back({TextKind::Message, "MsgConfirmRunFile", &msgConfirmRunFile_});
  return items;
}

// The labels, the lists, the tabs and the buttons take the skin's colours.
void frmMain::ChangeSettings(std::shared_ptr<const cSkin> pSkin) {
  // Without a skin the controls keep their present look.
  if (!pSkin) return;
  std::vector<QWidget*> labels;
  for (const char* name : TextControls())
    if (auto* label = findChild<QLabel*>(name)) labels.push_back(label);
  SkinnedControls controls;
  controls.fonts = {cmdOk, cmdCancel, dtAtachments, dtAttributes, dtProfiles, ssTabMail, TabMacros};
  controls.fonts.insert(controls.fonts.end(), labels.begin(), labels.end());
  controls.fontsAsText = true;
  controls.tabs = {panelHeader,    ssTabMail,   TabMacros,         dtAtachments,
                   dtAttributes,   dtProfiles,  cmdPriority[0],    cmdPriority[1],
                   cmdPriority[2], cmdOpenFile, cmdDeleteFileName, cmdRunFile};
  controls.tabs.insert(controls.tabs.end(), labels.begin(), labels.end());
  ApplySkin(*pSkin, *cmdOk, *cmdCancel, controls);
}

ui::Answer frmMain::Ask(const std::string& pText, ui::Icon pIcon, ui::Buttons pButtons) {
  ui::Message message;
  message.icon = pIcon;
  message.buttons = pButtons;
  // The default of a yes/no question is No, so pressing Enter without reading neither deletes an
  // attachment nor agrees to open one.
  if (pButtons == ui::Buttons::YesNo) message.defaultButton = ui::Answer::No;
  message.caption = GetCaption();
  message.text = pText;
  return dialogs::CurrentUiServices()->ShowMessage(message);
}

}  // namespace VireoMailer
