/*
 * Edits an element's description and the rights of each profile on it, on two tab pages over a
 * copy of the request. A description editor drives the first page through a controls adapter. The
 * second page shows the rights of one profile at a time: its ticks go back to the rights model
 * when another profile is chosen and once more on OK, when the model commits them to the request.
 * The constructor builds the pages, connects them and loads, and the opener reads the outcome
 * through Answers.
 */
#include "rights_editor_form.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <utility>

#include "combo_description_controls.h"
#include "dialog_settings.h"
#include "page_items.h"
#include "qt/dialogs/dialog_controls.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// The window and the tab widget are sized from these two: 420 by 300 gives a window of 434 by 392
// and a tab widget of 428 by 336.
constexpr int kPageWidth = 420;
constexpr int kPageHeight = 300;

// A grid of whole-row selection whose cells the user does not type into.
QTableWidget* MakeRightsGrid(const char* pName, QWidget& pParent, const QRect& pGeometry,
                             const QStringList& pHeadings) {
  auto* grid = MakeControl<QTableWidget>(pName, pParent, pGeometry);
  grid->setColumnCount(static_cast<int>(pHeadings.size()));
  grid->setHorizontalHeaderLabels(pHeadings);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->hide();
  grid->horizontalHeader()->setStretchLastSection(true);
  return grid;
}

QTableWidgetItem* TextCell(const std::string& pText, const QIcon& pPicture) {
  auto* cell = new QTableWidgetItem(pPicture, QString::fromStdString(pText));
  // The flags leave out editing, so the text stays fixed even if the grid's edit triggers are
  // changed.
  cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  return cell;
}

QTableWidgetItem* CheckCell(bool pChecked) {
  auto* cell = new QTableWidgetItem;
  // Ticking a box is not an edit to Qt, so it works although the grid has no edit triggers.
  cell->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
  cell->setCheckState(pChecked ? Qt::Checked : Qt::Unchecked);
  return cell;
}

}  // namespace

RightsEditorForm::RightsEditorForm(const char* pName, const char* pCaption, const char* pEntityType,
                                   const ProfilesEditing& pRequest, QWidget* pParent)
    : FrameDialog(pName, pCaption, QSize(kPageWidth + 14, kPageHeight + 92), pParent),
      request_(pRequest),
      rights_(pName, pEntityType, pRequest.Profiles, pRequest.NetId, pRequest.EntityId, pRequest.SubNetId),
      flag_(style()->standardIcon(QStyle::SP_DialogApplyButton)) {
  ssTabProperties_ =
      MakeControl<QTabWidget>("ssTabProperties", *this, QRect(3, 22, kPageWidth + 8, kPageHeight + 36));
  // The pages are made without a parent; addTab puts them under the tab widget, which then deletes
  // them.
  auto* general = new QWidget;
  auto* rights = new QWidget;
  ssTabProperties_->addTab(general, "General");
  ssTabProperties_->addTab(rights, "Rights");
  // The tab data is kept apart from the caption, so it still identifies the page after the caption
  // is replaced.
  ssTabProperties_->tabBar()->setTabData(0, "General");
  ssTabProperties_->tabBar()->setTabData(1, "Rights");
  BuildGeneral(*general);
  BuildRights(*rights);
  // QRect::bottom is top plus height minus one, here 22 + 336 - 1 = 357. The buttons thus start at
  // 361 and end within the window's 392.
  const int top = ssTabProperties_->geometry().bottom() + 4;
  cmdOk_ = MakeControl<QPushButton>("cmdOk", *this, QRect(width() - 176, top, 85, 25));
  cmdOk_->setText("&Ok");
  cmdCancel_ = MakeControl<QPushButton>("cmdCancel", *this, QRect(width() - 89, top, 85, 25));
  cmdCancel_->setText("&Cancel");
  // Made after BuildGeneral, which creates the adapter, and before Connect, whose handlers
  // dereference the editor.
  description_ = std::make_unique<model::DescriptionEditor>(
      pName, *descriptionControls_, request_.oEntityDescription, request_.oDocLanguages);
  Connect();
  Load();
}

RightsEditorForm::~RightsEditorForm() = default;

void RightsEditorForm::BuildGeneral(QWidget& pPage) {
  MakeControl<QLabel>("lblLanguage", pPage, QRect(9, 12, 211, 17))->setText("Description Languages");
  cmbDescriptionLanguages_ = MakeControl<QComboBox>("cmbDescriptionLanguages", pPage, QRect(9, 30, 186, 21));
  cmdSetAsDefault_ = dialogs::MakeToolButton("cmdSetAsDefault", pPage, QRect(195, 30, 24, 21), flag_);
  cmdSetAsDefault_->setAutoRaise(false);
  MakeControl<QLabel>("lblDescription", pPage, QRect(9, 58, 400, 17))->setText("Description");
  rtfDescription_ = MakeControl<QTextEdit>("rtfDescription", pPage, QRect(9, 76, 400, 210));
  rtfDescription_->setAcceptRichText(false);
  descriptionControls_ = std::make_unique<ComboDescriptionControls>(
      *cmbDescriptionLanguages_, *rtfDescription_, *cmdSetAsDefault_, flag_);
}

void RightsEditorForm::BuildRights(QWidget& pPage) {
  MakeControl<QLabel>("lblProfiles", pPage, QRect(9, 12, 160, 17))->setText("Profiles");
  dtProfiles_ = MakeRightsGrid("dtProfiles", pPage, QRect(9, 30, 160, 256), {"Profiles"});
  lblRights_ = MakeControl<QLabel>("lblRights", pPage, QRect(179, 12, 230, 17));
  // The label is put together from the message and a colon, and FillRights later adds the profile.
  // That is why TextItems lists the message and not the label.
  lblRights_->setText(QString::fromStdString(msgRights_ + ": "));
  dtRights_ = MakeRightsGrid("dtRights", pPage, QRect(179, 30, 230, 256), {"Right", "Allow"});
  dtRights_->setColumnWidth(0, 150);
}

void RightsEditorForm::Connect() {
  connect(cmbDescriptionLanguages_, &QComboBox::currentIndexChanged, this, [this] {
    Reporting("cmbDescriptionLanguages_Change", true, [&] { description_->LanguageChanged(); });
  });
  connect(rtfDescription_, &QTextEdit::textChanged, this,
          [this] { Handle("rtfDescription_Change", [&] { description_->TextChanged(); }); });
  connect(cmdSetAsDefault_, &QToolButton::clicked, this, [this] {
    Reporting("cmdSetAsDefault_Click", true, [&] { description_->SetDefaultForDisplay(); });
  });
  connect(dtProfiles_, &QTableWidget::currentCellChanged, this,
          [this](int pRow, int, int pPreviousRow, int) { ProfileChanged(pRow, pPreviousRow); });
  connect(cmdOk_, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel_, &QPushButton::clicked, this, &FrameDialog::Cancel);
}

// A load that fails keeps the busy flag raised, so that the profiles grid and the description
// stop reacting for the rest of the dialog.
void RightsEditorForm::Load() {
  // Filling the controls sends the same signals as the user's actions; the raised flag keeps the
  // description and the profiles grid from answering them.
  bLoading_ = true;
  ChangeSettings();
  Reporting("Form_Load", false, [&] {
    ChangeLanguage();
    description_->Load();
    FillProfiles();
    // The selection made in FillProfiles went unanswered while the flag was raised, so the first
    // profile's rights are filled here directly. Without profiles the current row is -1.
    FillRights(dtProfiles_->currentRow());
    bLoading_ = false;
  });
}

void RightsEditorForm::ChangeLanguage() {
  FrameDialog::ChangeLanguage();
  // The leading space is added only when texts can be read for this window's name; otherwise the
  // title stays as the base left it.
  if (prefs::ReadWindowTexts(objectName().toStdString())) setWindowTitle(" " + windowTitle());
  // The base may have replaced the message, so the label is put together again. No profile is
  // named yet, because Load calls this before it shows one.
  lblRights_->setText(QString::fromStdString(msgRights_ + ": "));
}

void RightsEditorForm::FillProfiles() {
  // Painting is held back while the rows are added, so that the grid is not redrawn for each one.
  dtProfiles_->setUpdatesEnabled(false);
  dtProfiles_->setRowCount(0);
  const QIcon picture = style()->standardIcon(QStyle::SP_DirHomeIcon);
  for (const std::string& id : rights_.ProfileIds()) {
    // The row count before the insertion is the index of the appended row: with three rows there,
    // the new one is row 3.
    const int row = dtProfiles_->rowCount();
    dtProfiles_->insertRow(row);
    dtProfiles_->setItem(row, 0, TextCell(id, picture));
  }
  dtProfiles_->setUpdatesEnabled(true);
  if (dtProfiles_->rowCount() > 0) dtProfiles_->setCurrentCell(0, 0);
}

// The grid is emptied first, so that no catalogue is shown when it cannot be read.
void RightsEditorForm::FillRights(int pRow) {
  dtRights_->setRowCount(0);
  // A negative row or a missing cell gives an empty profile id, and the model is still asked with
  // it.
  const QTableWidgetItem* profile = pRow >= 0 ? dtProfiles_->item(pRow, 0) : nullptr;
  const std::string profileId = profile ? profile->text().toStdString() : "";
  // The profile is taken out of the heading before the model is asked, so that an error in Show
  // does not leave the former profile's name above an empty grid.
  lblRights_->setText(QString::fromStdString(msgRights_ + ": "));
  // WriteShown gets no profile id, so this call also settles which profile the ticks read later
  // belong to.
  const RightsView view = rights_.Show(profileId);
  lblRights_->setText(QString::fromStdString(msgRights_ + ": " + profileId));
  const QIcon picture = style()->standardIcon(QStyle::SP_FileIcon);
  for (size_t i = 0; i < view.rights.size(); ++i) {
    const int row = static_cast<int>(i);
    // The rights and their grants are parallel lists, so the same index serves both. Rows keep the
    // model's order, on which Granted relies.
    dtRights_->insertRow(row);
    dtRights_->setItem(row, 0, TextCell(view.rights[i], picture));
    dtRights_->setItem(row, 1, CheckCell(view.granted[i]));
  }
}

// Leaving a profile keeps its ticks in the copy before the next profile's rights are shown.
void RightsEditorForm::ProfileChanged(int pRow, int pPreviousRow) {
  // The signal is also sent when only the column changes; the profile is then the same and needs
  // neither writing nor refilling.
  if (pRow == pPreviousRow) return;
  // The previous row is -1 when none was current. The write has to come first because FillRights
  // empties the grid that Granted reads: going from row 0 to row 2 stores the ticks of row 0, then
  // shows row 2.
  if (pPreviousRow >= 0) Handle("dtProfiles_RowUnSel", [&] { rights_.WriteShown(Granted()); });
  Handle("dtProfiles_RowSel", [&] { FillRights(pRow); });
}

// Reads the ticks of the "Allow" column in row order, one entry for each right shown. Three rights
// with only the second ticked give false, true, false. A missing cell counts as not allowed.
std::vector<bool> RightsEditorForm::Granted() const {
  std::vector<bool> granted;
  for (int row = 0; row < dtRights_->rowCount(); ++row) {
    const QTableWidgetItem* cell = dtRights_->item(row, 1);
    granted.push_back(cell && cell->checkState() == Qt::Checked);
  }
  return granted;
}

bool RightsEditorForm::CheckAndWrite() {
  // The profile on show has not been left yet, so its ticks are still only in the grid. Without
  // this step before Commit, the last changes would be missing.
  rights_.WriteShown(Granted());
  rights_.Commit(request_.UpdateProfiles);
  request_.oEntityDescription = description_->Accept();
  return true;
}

// Returns a copy of the request with the cancel flag as it stands at the call, so it is meant to
// be read after the dialog has closed.
ProfilesEditing RightsEditorForm::Answers() const {
  ProfilesEditing answers = request_;
  answers.Cancelado = Cancelado();
  return answers;
}

std::vector<TextItem> RightsEditorForm::TextItems() {
  std::vector<TextItem> items =
      NamedTexts({"cmdOk", "cmdCancel", "lblDescription", "lblLanguage", "lblProfiles"});
  items.push_back({TextKind::ToolTip, "cmdSetAsDefault"});
  items.push_back({TextKind::Message, "msgRights", &msgRights_});
  items.push_back({TextKind::Headings, "dtProfiles"});
  items.push_back({TextKind::Headings, "dtRights"});
  items.push_back({TextKind::Tabs, "ssTabProperties"});
  return items;
}

std::vector<ColourItem> RightsEditorForm::ColourItems() {
  std::vector<ColourItem> items =
      FontAndTabColours({"lblDescription", "lblLanguage", "lblProfiles", "lblRights", "ssTabProperties",
                         "dtRights", "dtProfiles"});
  // Each button needs two entries, one for its font and one for its surface.
  for (const char* name : {"cmdOk", "cmdCancel"}) {
    items.push_back({SkinColour::Font, name});
    items.push_back({SkinColour::Button, name});
  }
  items.push_back({SkinColour::Tab, "cmdSetAsDefault"});
  return items;
}

}  // namespace VireoStudio
