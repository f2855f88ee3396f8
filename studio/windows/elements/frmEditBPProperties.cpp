#include "frmEditBPProperties.h"

#include <QComboBox>
#include <QDateTime>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>
#include <optional>
#include <utility>

#include "cBusinessProcess.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "combo_description_controls.h"
#include "description_editor.h"
#include "extended_properties_tab.h"
#include "flag_scope.h"
#include "moment_text.h"
#include "pictograms.h"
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

constexpr const char* kSection = "frmEditBPProperties";
constexpr int kPageWidth = 466;
constexpr int kPageHeight = 340;

// The controls that take the font colour and the button back colour alike.
constexpr const char* kColouredControls[] = {
    "cmdDeleteExtProp", "cmdDeleteServer", "cmdOk",          "cmdCancel",   "cmdSetAsDefault",
    "ssTabProperties",  "lblLanguage",     "lblDescription", "lblComments", "lblAuthor",
    "lblCreated",       "lblModified",     "lblLastAccess"};

// The pictures of the publication-records tree, by key.
QIcon TreeImage(const std::string& pKey) {
  if (pKey == "User") return Drawn(Person);
  struct Picture {
    const char* key;
    const char* letter;
    QColor tile;
  };
  static const Picture kPictures[] = {
      {"Process", "P", QColor(0, 128, 192)},      {"Server", "S", QColor(70, 90, 110)},
      {"Date", "D", QColor(190, 120, 40)},        {"Version", "V", QColor(60, 150, 90)},
      {"Profile", "R", QColor(150, 80, 160)},     {"Organization", "O", QColor(180, 70, 60)},
      {"Organizations", "G", QColor(120, 60, 50)}};
  for (const Picture& picture : kPictures)
    if (pKey == picture.key) return Letter(picture.letter, picture.tile);
  return {};
}

// A label's caption followed by a blank and the date, when the file system keeps that date.
void AppendDate(QLabel& pLabel, const std::optional<std::time_t>& pDate) {
  if (!pDate) return;
  const QDateTime moment = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(*pDate));
  pLabel.setText(pLabel.text() + " " + QLocale().toString(moment, QLocale::ShortFormat));
}

}  // namespace

frmEditBPProperties::frmEditBPProperties(const ProcessEditing& pRequest, QWidget* pParent)
    : FrameDialog(kSection, "Business Process Properties", QSize(kPageWidth + 14, kPageHeight + 92), pParent),
      request_(pRequest),
      editing_(pRequest.oBusinessProcess),
      chooser_(this) {
  ssTabProperties_ =
      MakeControl<QTabWidget>("ssTabProperties", *this, QRect(3, 22, kPageWidth + 8, kPageHeight + 36));
  AddTab(*BuildGeneral(), "General", "General");
  AddTab(*BuildSynchronize(), "Synchronize", "Synchronize");
  extendedProperties_ = new ExtendedPropertiesTab;
  AddTab(*extendedProperties_, "ExtendedProperties", "Extended Properties");
  const int top = ssTabProperties_->geometry().bottom() + 4;
  auto* cmdOk = MakeControl<QPushButton>("cmdOk", *this, QRect(width() - 176, top, 85, 25));
  cmdOk->setText("&Ok");
  auto* cmdCancel = MakeControl<QPushButton>("cmdCancel", *this, QRect(width() - 89, top, 85, 25));
  cmdCancel->setText("&Cancel");
  connect(cmdOk, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel, &QPushButton::clicked, this, &frmEditBPProperties::reject);
  Form_Load();
}

frmEditBPProperties::~frmEditBPProperties() = default;

QWidget* frmEditBPProperties::BuildGeneral() {
  auto* page = new QWidget;
  page->setObjectName("pageGeneral");
  MakeControl<QLabel>("lblAuthor", *page, QRect(9, 6, 300, 17))->setText("Author");
  txtAuthor_ = MakeControl<QLineEdit>("txtAuthor", *page, QRect(9, 24, 300, 21));
  MakeControl<QLabel>("lblComments", *page, QRect(9, 52, 448, 17))->setText("Comments");
  rtfComments_ = MakeControl<QTextEdit>("rtfComments", *page, QRect(9, 70, 448, 70));
  rtfComments_->setAcceptRichText(false);
  MakeControl<QLabel>("lblLanguage", *page, QRect(9, 146, 211, 17))->setText("Description Languages");
  auto* languages = MakeControl<QComboBox>("cmbDescriptionLanguages", *page, QRect(9, 164, 186, 21));
  const QIcon flag = style()->standardIcon(QStyle::SP_DialogApplyButton);
  auto* setAsDefault = dialogs::MakeToolButton("cmdSetAsDefault", *page, QRect(195, 164, 24, 21), flag);
  setAsDefault->setAutoRaise(false);
  MakeControl<QLabel>("lblDescription", *page, QRect(9, 190, 448, 17))->setText("Description");
  rtfDescription_ = MakeControl<QTextEdit>("rtfDescription", *page, QRect(9, 208, 448, 70));
  rtfDescription_->setAcceptRichText(false);
  MakeControl<QLabel>("lblCreated", *page, QRect(9, 284, 448, 17))->setText("Created:");
  MakeControl<QLabel>("lblModified", *page, QRect(9, 302, 448, 17))->setText("Modified:");
  MakeControl<QLabel>("lblLastAccess", *page, QRect(9, 320, 448, 17))->setText("Last Access:");
  descriptionControls_ =
      std::make_unique<ComboDescriptionControls>(*languages, *rtfDescription_, *setAsDefault, flag);
  connect(languages, &QComboBox::currentIndexChanged, this, [this] {
    Reporting("cmbDescriptionLanguages_Change", true, [&] { Description().LanguageChanged(); });
  });
  connect(rtfDescription_, &QTextEdit::textChanged, this,
          [this] { Reporting("rtfDescription_Change", true, [&] { Description().TextChanged(); }); });
  connect(setAsDefault, &QToolButton::clicked, this, [this] {
    Reporting("cmdSetAsDefault_Click", true, [&] { Description().SetDefaultForDisplay(); });
  });
  return page;
}

QWidget* frmEditBPProperties::BuildSynchronize() {
  auto* page = new QWidget;
  page->setObjectName("pageSynchronize");
  TreeServers_ = MakeControl<QTreeWidget>("TreeServers", *page, QRect(9, 9, 448, 290));
  TreeServers_->setHeaderHidden(true);
  QFont font("Courier New");
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  TreeServers_->setFont(font);
  cmdDeleteServer_ = MakeControl<QPushButton>("cmdDeleteServer", *page, QRect(9, 306, 120, 25));
  cmdDeleteServer_->setText("&Delete Server");
  cmdDeleteServer_->setEnabled(false);
  connect(TreeServers_, &QTreeWidget::currentItemChanged, this, &frmEditBPProperties::TreeServers_NodeClick);
  connect(cmdDeleteServer_, &QPushButton::clicked, this,
          [this] { Reporting("cmdDeleteServer_Click", true, [&] { DeleteServer(); }); });
  return page;
}

void frmEditBPProperties::AddTab(QWidget& pPage, const char* pKey, const char* pCaption) {
  const int index = ssTabProperties_->addTab(&pPage, pCaption);
  ssTabProperties_->tabBar()->setTabData(index, QString(pKey));
}

void frmEditBPProperties::LoadData() {
  {
    const model::FlagScope loading(bLoading);
    LoadStep([&] { editing_.Load(); });
    LoadStep([&] {
      rtfComments_->setPlainText(QString::fromStdString(editing_.Working().GetComments()));
      txtAuthor_->setText(QString::fromStdString(editing_.Working().GetAuthor()));
    });
    LoadStep([&] { ShowFileDates(); });
    LoadStep([&] {
      description_ = std::make_unique<model::DescriptionEditor>(
          kSection, *descriptionControls_, request_.oEntityDescription, request_.oDocLanguages);
      description_->Load();
      loadedDescription_ = description_->Element().xml();
    });
    LoadStep([&] { FillServers(); });
    LoadStep([&] { BindExtendedProperties(); });
  }
  LoadStep([&] { Description().LanguageChanged(); });
}

void frmEditBPProperties::ShowFileDates() {
  const std::optional<FileDates> dates = ReadFileDates(request_.DocumentFileName);
  if (!dates) return;
  auto* created = findChild<QLabel*>("lblCreated");
  AppendDate(*created, dates->created);
  if (dates->createdIsModified) created->setToolTip(QString::fromStdString(msgCreatedIsModified_));
  AppendDate(*findChild<QLabel*>("lblModified"), dates->modified);
  AppendDate(*findChild<QLabel*>("lblLastAccess"), dates->lastAccess);
}

void frmEditBPProperties::BindExtendedProperties() {
  ExtendedPropertyContext context = EditorContext(
      kSection, [this] { return editing_.Working().GetExtendedPropertiesAsXML(false); },
      request_.oDocLanguages, editing_.Working().GetAttributes(), windowTitle().toStdString());
  extendedProperties_->Bind(std::move(context), chooser_);
}

void frmEditBPProperties::FillServers() {
  Raising("FillServers", [&] {
    TreeServers_->clear();
    for (const ServerTreeNode& record : editing_.Servers(labelOrganizations_, MomentInLocale))
      AddNode(nullptr, record);
  });
}

void frmEditBPProperties::AddNode(QTreeWidgetItem* pParent, const ServerTreeNode& pNode) {
  auto* item = pParent ? new QTreeWidgetItem(pParent) : new QTreeWidgetItem(TreeServers_);
  item->setText(0, QString::fromStdString(pNode.text));
  item->setIcon(0, TreeImage(pNode.image));
  item->setData(0, Qt::UserRole, QString::fromStdString(pNode.tag));
  for (const ServerTreeNode& child : pNode.children) AddNode(item, child);
  item->setExpanded(pNode.expanded);
}

// The tree's own moves of the current node while it fills leave the button as the load set it.
void frmEditBPProperties::TreeServers_NodeClick(QTreeWidgetItem* pNode) {
  if (bLoading) return;
  cmdDeleteServer_->setEnabled(pNode != nullptr && pNode->data(0, Qt::UserRole).toString() == "SERVER");
}

// The deletion is noted and the record leaves the tree; the process changes only on OK.
void frmEditBPProperties::DeleteServer() {
  Raising("DeleteServer", [&] {
    QTreeWidgetItem* record = TreeServers_->currentItem();
    if (record == nullptr || record->data(0, Qt::UserRole).toString() != "SERVER") return;
    ui::UiServices* services = dialogs::CurrentUiServices();
    if (services == nullptr) com::Raise(com::kObjectNotSet);
    if (services->Ask(windowTitle().toStdString(), msgConfirmDeleteServer_, ui::Buttons::YesNo,
                      ui::Answer::No) != ui::Answer::Yes)
      return;
    editing_.DeleteServer(record->text(0).toStdString());
    delete record;
    cmdDeleteServer_->setEnabled(false);
  });
}

model::DescriptionEditor& frmEditBPProperties::Description() {
  if (!description_) com::Raise(com::kObjectNotSet);
  return *description_;
}

std::vector<TextItem> frmEditBPProperties::TextItems() {
  std::vector<TextItem> items;
  for (const char* name : {"cmdOk", "cmdCancel", "cmdDeleteServer", "lblLanguage", "lblDescription",
                           "lblComments", "lblAuthor", "lblCreated", "lblModified", "lblLastAccess"})
    items.push_back({TextKind::Text, name});
  for (const char* name : {"cmdSetAsDefault", "cmdNewExtProp", "cmdEditExtProp", "cmdDeleteExtProp"})
    items.push_back({TextKind::ToolTip, name});
  items.push_back({TextKind::Message, "LabelOrganizations", &labelOrganizations_});
  items.push_back({TextKind::Tabs, "ssTabProperties"});
  items.push_back({TextKind::Message, "MsgConfirmDeleteServer", &msgConfirmDeleteServer_});
  items.push_back({TextKind::Message, "MsgCreatedIsModified", &msgCreatedIsModified_});
  items.push_back({TextKind::Headings, "dtExtendedProperties"});
  return items;
}

std::vector<ColourItem> frmEditBPProperties::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* name : kColouredControls) items.push_back({SkinColour::Font, name});
  items.push_back({SkinColour::Font, "dtExtendedProperties"});
  for (const char* name : kColouredControls) items.push_back({SkinColour::Button, name});
  for (const char* name :
       {"dtExtendedProperties", "panelExtendedProperties", "cmdNewExtProp", "cmdEditExtProp"})
    items.push_back({SkinColour::Button, name});
  return items;
}

// A failing write leaves the process as it was: the editor closes as cancelled.
bool frmEditBPProperties::CheckAndWrite() {
  const bool written = Reporting("cmdOk_Click", true, [&] {
    if (description_) request_.oEntityDescription = description_->Accept();
    if (!ValidateData()) return;
    const bool described =
        request_.oEntityDescription && request_.oEntityDescription.xml() != loadedDescription_;
    editing_.WriteBack({txtAuthor_->text().toStdString(), rtfComments_->toPlainText().toStdString(),
                        described ? request_.oEntityDescription : xml::Node()});
  });
  if (written) return true;
  done(QDialog::Rejected);
  return false;
}

ProcessEditing frmEditBPProperties::Answers() const {
  ProcessEditing answers = request_;
  answers.Cancelado = Cancelado();
  return answers;
}

}  // namespace VireoStudio
