#include "frmEditAttribute.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <filesystem>
#include <utility>

#include "General.h"
#include "cAttribute.h"
#include "cCustomize.h"
#include "com/convert.h"
#include "combo_description_controls.h"
#include "description_editor.h"
#include "extended_properties_tab.h"
#include "form_helpers.h"
#include "frmEditGridData.h"
#include "qt/dialogs/dialog_controls.h"
#include "qt/dialogs/dialog_ui.h"
#include "ui/ui_services.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

constexpr const char* kSection = "frmEditAttribute";
constexpr int kPageWidth = 416;
constexpr int kPageHeight = 274;

constexpr const char* kLabels[] = {"lblId",          "lblDataType",     "lblLanguage",
                                   "lblDescription", "lblInitialValue", "lblExtendedInitialValue",
                                   "lblFileName",    "lblContentType"};
constexpr const char* kCheckBoxes[] = {"chkSaveLog", "chkVisibleFilterInbox", "chkUseItForGrid"};
constexpr const char* kPictureButtons[] = {"cmdSetAsDefault",  "cmdOpenFile",   "cmdDeleteFileName",
                                           "cmdRunFileName",   "cmdNewExtProp", "cmdEditExtProp",
                                           "cmdDeleteExtProp", "btnEditGrid"};
constexpr const char* kButtons[] = {"cmdOk", "cmdOkNew", "cmdCancel"};

QLabel* MakeLabel(const char* pName, QWidget& pPage, const QRect& pGeometry, const char* pText) {
  auto* label = MakeControl<QLabel>(pName, pPage, pGeometry);
  label->setText(pText);
  return label;
}

QToolButton* MakePicture(const char* pName, QWidget& pPage, const QRect& pGeometry,
                         QStyle::StandardPixmap pIcon) {
  auto* button = MakeControl<QToolButton>(pName, pPage, pGeometry);
  button->setIcon(pPage.style()->standardIcon(pIcon));
  button->setIconSize(QSize(16, 16));
  return button;
}

std::string Text(const QString& pText) { return pText.toStdString(); }

}  // namespace

frmEditAttribute::frmEditAttribute(const AttributeEditing& pRequest, QWidget* pParent)
    : FrameDialog(kSection, "Attribute Properties", QSize(kPageWidth + 14, kPageHeight + 92), pParent),
      core_(pRequest),
      chooser_(this),
      flag_(style()->standardIcon(QStyle::SP_DialogApplyButton)) {
  BuildControls();
  descriptionControls_ = std::make_unique<ComboDescriptionControls>(
      *cmbDescriptionLanguages_, *rtfDescription_, *cmdSetAsDefault_, flag_);
  Connect();
  Form_Load();
}

// The stored file written for the user goes when the editor closes, whichever way it closes.
frmEditAttribute::~frmEditAttribute() = default;

void frmEditAttribute::BuildControls() {
  ssTabProperties_ =
      MakeControl<QTabWidget>("ssTabProperties", *this, QRect(3, 22, kPageWidth + 8, kPageHeight + 36));
  auto* general = new QWidget;
  BuildGeneralTab(*general);
  AddTab(*general, "General", "General");
  auto* values = new QWidget;
  BuildValuesTab(*values);
  AddTab(*values, "Values", "Values");
  extendedProperties_ = new ExtendedPropertiesTab;
  AddTab(*extendedProperties_, "ExtendedProperties", "Extended Properties");
  const int top = ssTabProperties_->geometry().bottom() + 4;
  cmdOk_ = MakeControl<QPushButton>("cmdOk", *this, QRect(width() - 329, top, 107, 25));
  cmdOk_->setText("&Ok");
  cmdOkNew_ = MakeControl<QPushButton>("cmdOkNew", *this, QRect(width() - 220, top, 107, 25));
  cmdOkNew_->setText("Ok && &New");
  cmdCancel_ = MakeControl<QPushButton>("cmdCancel", *this, QRect(width() - 111, top, 107, 25));
  cmdCancel_->setText("&Cancel");
}

void frmEditAttribute::BuildGeneralTab(QWidget& pPage) {
  MakeLabel("lblId", pPage, QRect(6, 6, 190, 17), "Id");
  txtAtrId_ = MakeControl<QLineEdit>("txtAtrId", pPage, QRect(6, 24, 190, 21));
  MakeLabel("lblDataType", pPage, QRect(206, 6, 204, 17), "Data Type");
  cmbDataType_ = MakeControl<QComboBox>("cmbDataType", pPage, QRect(206, 24, 204, 21));
  chkSaveLog_ = MakeControl<QCheckBox>("chkSaveLog", pPage, QRect(6, 52, 190, 19));
  chkSaveLog_->setText("Save Log");
  // A row of its own: the filter's caption is long in every language.
  chkVisibleFilterInbox_ = MakeControl<QCheckBox>("chkVisibleFilterInbox", pPage, QRect(6, 72, 404, 19));
  chkVisibleFilterInbox_->setText("Visible in the in-box filter");
  MakeLabel("lblLanguage", pPage, QRect(6, 96, 186, 17), "Description Languages");
  cmbDescriptionLanguages_ = MakeControl<QComboBox>("cmbDescriptionLanguages", pPage, QRect(6, 114, 186, 21));
  cmdSetAsDefault_ = MakeControl<QToolButton>("cmdSetAsDefault", pPage, QRect(194, 113, 24, 22));
  cmdSetAsDefault_->setIcon(flag_);
  cmdSetAsDefault_->setIconSize(QSize(16, 16));
  MakeLabel("lblDescription", pPage, QRect(6, 140, 404, 17), "Description");
  rtfDescription_ = MakeControl<QTextEdit>("rtfDescription", pPage, QRect(6, 158, 404, 110));
  rtfDescription_->setAcceptRichText(false);
}

void frmEditAttribute::BuildValuesTab(QWidget& pPage) {
  MakeLabel("lblInitialValue", pPage, QRect(6, 6, 404, 17), "Initial Value");
  rtfIntialValue_ = MakeControl<QTextEdit>("rtfIntialValue", pPage, QRect(6, 24, 404, 84));
  rtfIntialValue_->setAcceptRichText(false);
  MakeLabel("lblExtendedInitialValue", pPage, QRect(6, 116, 404, 17), "Extended Initial Value");
  MakeLabel("lblFileName", pPage, QRect(6, 138, 250, 17), "File Name");
  txtFileName_ = MakeControl<QLineEdit>("txtFileName", pPage, QRect(6, 156, 250, 21));
  cmdOpenFile_ = MakePicture("cmdOpenFile", pPage, QRect(260, 155, 24, 22), QStyle::SP_DialogOpenButton);
  cmdDeleteFileName_ = MakePicture("cmdDeleteFileName", pPage, QRect(286, 155, 24, 22), QStyle::SP_TrashIcon);
  cmdRunFileName_ = MakePicture("cmdRunFileName", pPage, QRect(312, 155, 24, 22), QStyle::SP_MediaPlay);
  btnEditGrid_ =
      MakePicture("btnEditGrid", pPage, QRect(260, 155, 24, 22), QStyle::SP_FileDialogDetailedView);
  btnEditGrid_->hide();
  MakeLabel("lblContentType", pPage, QRect(6, 182, 250, 17), "Content Type");
  cmbContentType_ = MakeControl<QComboBox>("cmbContentType", pPage, QRect(6, 200, 250, 21));
  chkUseItForGrid_ = MakeControl<QCheckBox>("chkUseItForGrid", pPage, QRect(6, 230, 404, 19));
  chkUseItForGrid_->setText("Use it for a grid");
}

void frmEditAttribute::AddTab(QWidget& pPage, const char* pKey, const char* pCaption) {
  const int index = ssTabProperties_->addTab(&pPage, pCaption);
  ssTabProperties_->tabBar()->setTabData(index, QString(pKey));
}

void frmEditAttribute::Connect() {
  connect(txtAtrId_, &QLineEdit::textChanged, this,
          [this] { Handle("txtAtrId_Change", [&] { txtAtrId_Change(); }); });
  connect(cmbDescriptionLanguages_, &QComboBox::currentIndexChanged, this, [this] {
    Handle("cmbDescriptionLanguages_Change", [&] {
      if (description_) description_->LanguageChanged();
    });
  });
  connect(rtfDescription_, &QTextEdit::textChanged, this, [this] {
    Handle("rtfDescription_Change", [&] {
      if (description_) description_->TextChanged();
    });
  });
  connect(cmdSetAsDefault_, &QToolButton::clicked, this, [this] {
    Handle("cmdSetAsDefault_Click", [&] {
      if (description_) description_->SetDefaultForDisplay();
    });
  });
  connect(cmdOpenFile_, &QToolButton::clicked, this,
          [this] { Handle("cmdOpenFile_Click", [&] { cmdOpenFile_Click(); }); });
  connect(cmdDeleteFileName_, &QToolButton::clicked, this,
          [this] { Handle("cmdDeleteFileName_Click", [&] { cmdDeleteFileName_Click(); }); });
  connect(cmdRunFileName_, &QToolButton::clicked, this,
          [this] { Handle("cmdRunFileName_Click", [&] { cmdRunFileName_Click(); }); });
  connect(chkUseItForGrid_, &QCheckBox::clicked, this,
          [this] { Handle("chkUseItForGrid_Click", [&] { chkUseItForGrid_Click(); }); });
  connect(btnEditGrid_, &QToolButton::clicked, this,
          [this] { Handle("btnEditGrid_Click", [&] { btnEditGrid_Click(); }); });
  connect(cmdOk_, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdOkNew_, &QPushButton::clicked, this, &frmEditAttribute::cmdOkNew_Click);
  connect(cmdCancel_, &QPushButton::clicked, this, &FrameDialog::Cancel);
  connect(this, &QDialog::finished, this, [this] { core_.DropRunFolder(); });
}

// An error ends the load: the steps after it do not run.
void frmEditAttribute::LoadData() {
  core_.TakeAttribute();
  cAttribute& attribute = core_.Working();
  if (!core_.IsNew()) ShowReadOnlyId();
  description_ = std::make_unique<model::DescriptionEditor>(
      kSection, *descriptionControls_, attribute.GetDescription(), core_.Request().oDocLanguages);
  FillDataType();
  description_->Load();
  FillMimeType();
  BindExtendedProperties();
  if (core_.IsBuiltIn()) ShowBuiltIn();
  if (core_.IsNew())
    chkVisibleFilterInbox_->setChecked(true);
  else
    ShowStoredValues();
  HabilitarBotones();
  EnableContentType();
  if (Text(cmbContentType_->currentText()) == kGridContentType) ShowStoredGrid();
  newRequested_ = false;
}

void frmEditAttribute::ShowReadOnlyId() {
  txtAtrId_->setEnabled(false);
  QPalette palette = txtAtrId_->palette();
  palette.setColor(QPalette::Base, ssTabProperties_->palette().color(QPalette::Window));
  txtAtrId_->setPalette(palette);
}

// A built-in attribute is shown, never saved.
void frmEditAttribute::ShowBuiltIn() {
  for (QWidget* control : std::initializer_list<QWidget*>{
           chkSaveLog_, chkVisibleFilterInbox_, rtfDescription_, cmbDescriptionLanguages_, cmdSetAsDefault_,
           cmbDataType_, rtfIntialValue_, chkUseItForGrid_, txtFileName_, cmbContentType_})
    control->setEnabled(false);
  for (QWidget* control :
       std::initializer_list<QWidget*>{cmdOpenFile_, cmdOkNew_, cmdOk_, cmdDeleteFileName_, cmdRunFileName_})
    control->hide();
}

void frmEditAttribute::FillDataType() {
  const QSignalBlocker blocker(cmbDataType_);
  cmbDataType_->clear();
  for (const std::string& text : DataTypeTexts(cCustomize().GetCurrentLanguage()))
    cmbDataType_->addItem(QString::fromStdString(text));
  cmbDataType_->setCurrentIndex(com::ToLong(core_.Working().GetAtrDataType()));
}

void frmEditAttribute::FillMimeType() {
  cmbContentType_->clear();
  for (const std::string& type : cCustomize().GetContentTypes())
    cmbContentType_->addItem(QString::fromStdString(type));
  cmbContentType_->setCurrentIndex(-1);
}

void frmEditAttribute::BindExtendedProperties() {
  ExtendedPropertyContext context = EditorContext(
      kSection, [this] { return core_.Working().GetExtendedPropertiesAsXML(false); },
      core_.Request().oDocLanguages, core_.Request().Attributes, windowTitle().toStdString());
  extendedProperties_->Bind(std::move(context), chooser_);
}

void frmEditAttribute::ShowStoredValues() {
  cAttribute& attribute = core_.Working();
  {
    // A stored id is shown as it is, also one written before ids were cleaned.
    const QSignalBlocker blocker(txtAtrId_);
    txtAtrId_->setText(QString::fromStdString(attribute.GetAtrId()));
  }
  rtfIntialValue_->setPlainText(QString::fromStdString(attribute.GetAtrInitialValue()));
  if (attribute.AtrHasInitialExtendedValue()) {
    txtFileName_->setText(QString::fromStdString(attribute.GetAtrInitialExtendedValueFileName()));
    cmbContentType_->setCurrentIndex(
        cmbContentType_->findText(QString::fromStdString(attribute.GetAtrInitialExtendedValueType())));
  }
  chkSaveLog_->setChecked(attribute.GetLogStatus() != 0);
  chkVisibleFilterInbox_->setChecked(attribute.GetVisibleFilterInbox() != 0);
}

// Stored bytes that are no XML document leave the grid state without a definition, which the
// check refuses until the user defines the columns again or unticks the box.
void frmEditAttribute::ShowStoredGrid() {
  if (!core_.TakeStoredGrid())
    if (ui::UiServices* ui = General::CurrentServices().ui)
      ui->Inform(General::ApplicationTitle, "Cannot read xml", ui::Icon::None);
  chkUseItForGrid_->setChecked(true);
  btnEditGrid_->show();
  for (QWidget* button : {cmdDeleteFileName_, cmdOpenFile_, cmdRunFileName_}) button->hide();
  cmbContentType_->setEnabled(false);
}

// The cursor stays after the characters it stood after that were kept.
void frmEditAttribute::txtAtrId_Change() {
  const QString typed = txtAtrId_->text();
  const QString cleaned = QString::fromStdString(CleanAttributeId(Text(typed)));
  if (cleaned != typed) {
    const QSignalBlocker blocker(txtAtrId_);
    const size_t cursor = CleanAttributeId(Text(typed.left(txtAtrId_->cursorPosition()))).size();
    txtAtrId_->setText(cleaned);
    txtAtrId_->setCursorPosition(static_cast<int>(cursor));
  }
  HabilitarBotones();
}

void frmEditAttribute::HabilitarBotones() {
  const bool hasId = !com::Trim(Text(txtAtrId_->text())).empty();
  cmdOk_->setEnabled(hasId);
  cmdOkNew_->setEnabled(hasId);
}

// A file must be dropped before another one can be opened; its name can be retyped meanwhile.
void frmEditAttribute::EnableContentType() {
  const bool hasFile = !txtFileName_->text().isEmpty();
  for (QWidget* control :
       std::initializer_list<QWidget*>{txtFileName_, cmdDeleteFileName_, cmdRunFileName_, cmbContentType_})
    control->setEnabled(hasFile);
  cmdOpenFile_->setEnabled(!hasFile);
}

void frmEditAttribute::cmdOpenFile_Click() {
  ui::UiServices* ui = General::CurrentServices().ui;
  ui::FileChoice choice;
  choice.caption = Text(windowTitle().trimmed());
  choice.filters = {{General::LanguageText("CommonControls", "FilterAllFiles", "(*.*)All Files"), {"*"}}};
  const std::optional<std::string> path = ui ? ui->ChooseOpenFile(choice) : std::nullopt;
  if (path && !General::RefusedAsNoFile(*path, Text(windowTitle().trimmed())))
    txtFileName_->setText(QString::fromStdString(core_.OpenFile(*path)));
  EnableContentType();
}

void frmEditAttribute::cmdDeleteFileName_Click() {
  core_.DropFile();
  cmbContentType_->setCurrentIndex(-1);
  txtFileName_->clear();
  EnableContentType();
}

// The user is asked first; only a yes writes the file, into the editor's private folder, and
// has the desktop open it.
void frmEditAttribute::cmdRunFileName_Click() {
  ui::UiServices* ui = General::CurrentServices().ui;
  if (!ui || ui->Ask(Text(windowTitle().trimmed()), messages_.MsgConfirmRunFile, ui::Buttons::YesNo,
                     ui::Answer::No) != ui::Answer::Yes)
    return;
  const std::string path = core_.WriteRunFile(Text(txtFileName_->text()));
  General::LaunchApp(path, "", std::filesystem::path(path).parent_path().string());
}

void frmEditAttribute::chkUseItForGrid_Click() {
  if (chkUseItForGrid_->isChecked()) {
    txtFileName_->setText(kGridFileName);
    ShowGridState(true);
    cmbContentType_->setCurrentIndex(cmbContentType_->count() - 1);
    return;
  }
  core_.DropGrid();
  txtFileName_->clear();
  ShowGridState(false);
}

void frmEditAttribute::ShowGridState(bool pGrid) {
  btnEditGrid_->setVisible(pGrid);
  for (QWidget* button : {cmdDeleteFileName_, cmdOpenFile_, cmdRunFileName_}) button->setVisible(!pGrid);
  if (pGrid) {
    cmbContentType_->setEnabled(false);
    return;
  }
  cmbContentType_->setCurrentIndex(-1);
  EnableContentType();
}

// A first grid edit that is cancelled leaves the attribute without an extended value.
void frmEditAttribute::btnEditGrid_Click() {
  {
    frmEditGridData grid(core_.GridDefinition().value_or(xml::Node()), this);
    grid.exec();
    if (!grid.Cancelado()) core_.SetGridDefinition(grid.GridXML());
  }
  if (core_.GridDefinition()) return;
  chkUseItForGrid_->setChecked(false);
  txtFileName_->clear();
  ShowGridState(false);
}

void frmEditAttribute::cmdOkNew_Click() {
  newRequested_ = true;
  Ok();
  if (Cancelado()) newRequested_ = false;
}

AttributeValues frmEditAttribute::Values() const {
  AttributeValues values;
  values.id = Text(txtAtrId_->text());
  values.initialValue = Text(rtfIntialValue_->toPlainText());
  values.saveLog = chkSaveLog_->isChecked();
  values.visibleFilterInbox = chkVisibleFilterInbox_->isChecked();
  values.dataType = cmbDataType_->currentIndex();
  values.fileName = Text(txtFileName_->text());
  values.contentType = Text(cmbContentType_->currentText());
  values.useItForGrid = chkUseItForGrid_->isChecked();
  return values;
}

void frmEditAttribute::SelectTab(const char* pKey) {
  for (int tab = 0; tab < ssTabProperties_->count(); ++tab)
    if (ssTabProperties_->tabBar()->tabData(tab).toString() == pKey) ssTabProperties_->setCurrentIndex(tab);
}

// A built-in attribute has no OK; Enter cannot save it either.
bool frmEditAttribute::CheckAndWrite() {
  if (core_.IsBuiltIn() || !description_) return false;
  const AttributeValues values = Values();
  core_.StoreValues(values, description_->Accept());
  if (const std::optional<AttributeRefusal> refusal = core_.ValidateData(values, messages_)) {
    SelectTab(refusal->tab);
    dialogs::InformRefusal(*this, refusal->message, *findChild<QWidget*>(refusal->focus));
    return false;
  }
  core_.Commit(values);
  return true;
}

AttributeEditing frmEditAttribute::Answers() const {
  AttributeEditing answers = core_.Request();
  answers.Cancelado = Cancelado();
  answers.NewRequested = !Cancelado() && newRequested_;
  return answers;
}

std::vector<TextItem> frmEditAttribute::TextItems() {
  std::vector<TextItem> items;
  for (const char* name : kButtons) items.push_back({TextKind::Text, name});
  for (const char* name : kCheckBoxes) items.push_back({TextKind::Text, name});
  for (const char* name : kLabels) items.push_back({TextKind::Text, name});
  for (const char* name : kPictureButtons) items.push_back({TextKind::ToolTip, name});
  items.push_back({TextKind::Message, "MsgAttributeIdExist", &messages_.MsgAttributeIdExist});
  items.push_back({TextKind::Message, "MsgContentTypeEmpty", &messages_.MsgContentTypeEmpty});
  items.push_back({TextKind::Message, "MsgErrorDataGrid", &messages_.MsgErrorDataGrid});
  items.push_back({TextKind::Message, "MsgConfirmRunFile", &messages_.MsgConfirmRunFile});
  items.push_back({TextKind::Tabs, "ssTabProperties"});
  items.push_back({TextKind::Headings, "dtExtendedProperties"});
  return items;
}

std::vector<ColourItem> frmEditAttribute::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* name : {"btnEditGrid", "cmdOk", "cmdOkNew", "cmdCancel", "cmdSetAsDefault",
                           "ssTabProperties", "dtExtendedProperties"})
    items.push_back({SkinColour::Font, name});
  for (const char* name : kPictureButtons) items.push_back({SkinColour::Tab, name});
  for (const char* name : {"ssTabProperties", "panelExtendedProperties", "dtExtendedProperties"})
    items.push_back({SkinColour::Tab, name});
  for (const SkinColour colour : {SkinColour::Font, SkinColour::Tab}) {
    for (const char* name : kLabels) items.push_back({colour, name});
    for (const char* name : kCheckBoxes) items.push_back({colour, name});
  }
  for (const char* name : kButtons) items.push_back({SkinColour::Button, name});
  return items;
}

}  // namespace VireoStudio
