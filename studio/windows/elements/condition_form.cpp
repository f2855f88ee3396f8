#include "condition_form.h"

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <utility>

#include "General.h"
#include "combo_description_controls.h"
#include "frmCodeScript.h"
#include "frmWizardCondition.h"
#include "pictograms.h"
#include "qt/dialogs/dialog_controls.h"
#include "qt/dialogs/dialog_ui.h"
#include "script_box.h"
#include "script_commands.h"
#include "toolbar_images.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// The script box's width beside the attributes panel and without it.
constexpr int kScriptWithPanel = 267;
constexpr int kScriptAlone = 527;

// The tools of the script strip, left to right.
const char* const kScriptTools[] = {"cmdCut",         "cmdCopy",       "cmdPaste",  "cmdColorizeCode",
                                    "cmdCheckSyntax", "cmdExpandCode", "cmdWizard", "cmdAttributes"};

// Watches a grid's viewport for the press and the move that start a drag of the grid.
class GridDragStart : public QObject {
 public:
  explicit GridDragStart(QTableWidget& pGrid) : QObject(&pGrid), grid_(pGrid) {
    grid_.viewport()->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* press = static_cast<QMouseEvent*>(event);
      pressed_ = press->button() == Qt::LeftButton;
      pressAt_ = press->position().toPoint();
    } else if (event->type() == QEvent::MouseMove && pressed_) {
      const auto* move = static_cast<QMouseEvent*>(event);
      if ((move->position().toPoint() - pressAt_).manhattanLength() >= QApplication::startDragDistance() &&
          grid_.currentRow() >= 0) {
        pressed_ = false;
        auto* drag = new QDrag(&grid_);
        auto* data = new QMimeData;
        data->setText(grid_.item(grid_.currentRow(), 0) ? grid_.item(grid_.currentRow(), 0)->text()
                                                        : QString());
        drag->setMimeData(data);
        drag->exec(Qt::CopyAction);
        return true;
      }
    } else if (event->type() == QEvent::MouseButtonRelease) {
      pressed_ = false;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QTableWidget& grid_;
  bool pressed_ = false;
  QPoint pressAt_;
};

}  // namespace

void StartDragsFrom(QTableWidget& pGrid) { new GridDragStart(pGrid); }

QTableWidget* MakeGrid(const char* pName, QWidget& pParent, const QRect& pGeometry,
                       const std::vector<const char*>& pHeadings) {
  auto* grid = MakeControl<QTableWidget>(pName, pParent, pGeometry);
  grid->setColumnCount(static_cast<int>(pHeadings.size()));
  QStringList headings;
  for (const char* heading : pHeadings) headings << heading;
  grid->setHorizontalHeaderLabels(headings);
  grid->horizontalHeader()->setStretchLastSection(true);
  grid->verticalHeader()->hide();
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  return grid;
}

void FillColumn(QTableWidget& pGrid, int pColumn, const std::vector<std::string>& pTexts) {
  if (pGrid.rowCount() < static_cast<int>(pTexts.size())) pGrid.setRowCount(static_cast<int>(pTexts.size()));
  for (int row = 0; row < static_cast<int>(pTexts.size()); ++row)
    pGrid.setItem(row, pColumn, new QTableWidgetItem(QString::fromStdString(pTexts[row])));
}

void FillAttributeRows(QTableWidget& pGrid, const std::vector<AttributeRow>& pRows) {
  pGrid.setRowCount(0);
  std::vector<std::string> ids;
  std::vector<std::string> descriptions;
  for (const AttributeRow& row : pRows) {
    ids.push_back(row.id);
    descriptions.push_back(row.description);
  }
  FillColumn(pGrid, 0, ids);
  FillColumn(pGrid, 1, descriptions);
}

std::vector<std::string> ColumnTexts(const QTableWidget& pGrid, int pColumn) {
  std::vector<std::string> texts;
  for (int row = 0; row < pGrid.rowCount(); ++row) {
    const QTableWidgetItem* item = pGrid.item(row, pColumn);
    texts.push_back(item ? item->text().toStdString() : std::string());
  }
  return texts;
}

ConditionForm::ConditionForm(const char* pName, const QString& pCaption,
                             std::unique_ptr<ConditionStore> pStore, xml::Node pLanguages,
                             std::shared_ptr<cAttributes> pAttributes, int32_t pConditionId,
                             bool pOkTitledWithCaption, QWidget* pParent)
    : FrameDialog(pName, pCaption, QSize(539, 298), pParent),
      pubAttributes_(std::move(pAttributes)),
      conditionId_(pConditionId),
      okTitledWithCaption_(pOkTitledWithCaption),
      flag_(style()->standardIcon(QStyle::SP_DialogApplyButton)) {
  ssTabProperties_ = MakeControl<QTabWidget>("ssTabProperties", *this, QRect(3, 22, 534, 247));
  BuildGeneral(AddTab("General", "General"));
  descriptionControls_ = std::make_unique<ComboDescriptionControls>(
      *cmbDescriptionLanguages_, *rtfDescription_, *cmdSetAsDefault_, flag_);
  core_ = std::make_unique<ConditionEditorCore>(
      std::move(pStore), *descriptionControls_, std::move(pLanguages), pubAttributes_.get(),
      [this](const std::string& pScript) -> std::optional<std::string> {
        std::string message;
        if (EvalCode(ScriptControl_, pScript, message)) return std::nullopt;
        return message;
      });
  BuildEvalCode(AddTab("EvalCode", "Eval Code"));
  cmdOk_ = MakeControl<QPushButton>("cmdOk", *this, QRect(366, 270, 85, 25));
  cmdOk_->setText("&Ok");
  cmdCancel_ = MakeControl<QPushButton>("cmdCancel", *this, QRect(451, 270, 85, 25));
  cmdCancel_->setText("&Cancel");
  Connect();
}

ConditionForm::~ConditionForm() = default;

QWidget& ConditionForm::AddTab(const char* pKey, const char* pCaption) {
  auto* page = new QWidget;
  page->setObjectName(QString("tab") + pKey);
  const int index = ssTabProperties_->addTab(page, pCaption);
  ssTabProperties_->tabBar()->setTabData(index, QString(pKey));
  return *page;
}

QToolButton& ConditionForm::ToolButton(const char* pName) { return *findChild<QToolButton*>(pName); }

void ConditionForm::BuildGeneral(QWidget& pPage) {
  MakeControl<QLabel>("lblId", pPage, QRect(9, 3, 187, 17))->setText("Id");
  txtId_ = MakeControl<QLineEdit>("txtId", pPage, QRect(9, 21, 187, 21));
  txtId_->setReadOnly(true);
  MakeControl<QFrame>("SSFrame1", pPage, QRect(9, 47, 511, 2))->setFrameShape(QFrame::HLine);
  MakeControl<QLabel>("lblLanguage", pPage, QRect(9, 50, 211, 17))->setText("Description Languages");
  cmbDescriptionLanguages_ = MakeControl<QComboBox>("cmbDescriptionLanguages", pPage, QRect(9, 67, 186, 21));
  cmdSetAsDefault_ = dialogs::MakeToolButton("cmdSetAsDefault", pPage, QRect(195, 67, 24, 21), flag_);
  cmdSetAsDefault_->setAutoRaise(false);
  MakeControl<QLabel>("lblDescription", pPage, QRect(9, 89, 511, 17))->setText("Description");
  rtfDescription_ = MakeControl<QTextEdit>("rtfDescription", pPage, QRect(9, 106, 511, 104));
  rtfDescription_->setAcceptRichText(false);
}

void ConditionForm::BuildEvalCode(QWidget& pPage) {
  const ToolbarImages images(*style());
  const QIcon pictures[] = {images.Icon("ID_Cut"),
                            images.Icon("ID_Copy"),
                            images.Icon("ID_Paste"),
                            Letter("A", QColor(0, 0, 160)),
                            style()->standardIcon(QStyle::SP_DialogApplyButton),
                            style()->standardIcon(QStyle::SP_TitleBarMaxButton),
                            style()->standardIcon(QStyle::SP_FileDialogContentsView),
                            style()->standardIcon(QStyle::SP_FileDialogDetailedView)};
  auto* panelToolBar = MakeControl<QFrame>("panelToolBar", pPage, QRect(0, 0, 300, 27));
  panelToolBar->setAutoFillBackground(true);
  int left = 5;
  for (int i = 0; i < 8; ++i, left += 23)
    dialogs::MakeToolButton(kScriptTools[i], *panelToolBar, QRect(left, 4, 22, 22), pictures[i]);
  ToolButton("cmdAttributes").setCheckable(true);
  rtfScript_ = new ScriptBox(&pPage);
  rtfScript_->setObjectName("rtfScript");
  rtfScript_->setGeometry(1, 27, kScriptWithPanel, 190);
  lblAttributesLanguages_ = MakeControl<QLabel>("lblAttributesLanguages", pPage, QRect(311, 6, 216, 19));
  lblAttributesLanguages_->setText("Attributes Languages");
  cmbAttributesLanguages_ = MakeControl<QComboBox>("cmbAttributesLanguages", pPage, QRect(311, 27, 216, 21));
  lblAttributes_ = MakeControl<QLabel>("lblAttributes", pPage, QRect(311, 49, 217, 16));
  lblAttributes_->setText("Attributes");
  dtAttributes_ = MakeGrid("dtAttributes", pPage, QRect(311, 65, 217, 152), {"Id", "Description"});
  dtAttributes_->setSelectionMode(QAbstractItemView::SingleSelection);
  dtAttributes_->setDragEnabled(false);
  StartDragsFrom(*dtAttributes_);
  cmdAddMacroAttribute_ = dialogs::MakeToolButton("cmdAddMacroAttribute", pPage, QRect(276, 101, 27, 23),
                                                  style()->standardIcon(QStyle::SP_ArrowLeft));
  rtfScript_->SetMacroGrid(*dtAttributes_);
}

void ConditionForm::Connect() {
  // Each handler's error is reported with its own location; the dialog stays as it is.
  connect(cmbDescriptionLanguages_, &QComboBox::currentIndexChanged, this, [this] {
    Reporting("cmbDescriptionLanguages_Change", true, [&] { core_->Description().LanguageChanged(); });
  });
  connect(rtfDescription_, &QTextEdit::textChanged, this,
          [this] { Reporting("rtfDescription_Change", true, [&] { core_->Description().TextChanged(); }); });
  connect(cmdSetAsDefault_, &QToolButton::clicked, this, [this] {
    Reporting("cmdSetAsDefault_Click", true, [&] { core_->Description().SetDefaultForDisplay(); });
  });
  connect(cmbAttributesLanguages_, &QComboBox::currentIndexChanged, this, [this] {
    if (isLoading_) return;
    Reporting("cmbAttributesLanguages_Change", true, [&] { ChangeAttributeDescriptionLanguage(); });
  });
  connect(cmdAddMacroAttribute_, &QToolButton::clicked, this, [this] {
    Reporting("cmdAddMacroAttribute_Click", true, [&] { rtfScript_->DropFrom(dtAttributes_); });
  });
  ConnectScriptTools();
  connect(cmdOk_, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel_, &QPushButton::clicked, this, &FrameDialog::Cancel);
}

void ConditionForm::ConnectScriptTools() {
  connect(&ToolButton("cmdCut"), &QToolButton::clicked, this,
          [this] { Reporting("cmdCut_Click", true, [&] { rtfScript_->Copy(true); }); });
  connect(&ToolButton("cmdCopy"), &QToolButton::clicked, this,
          [this] { Reporting("cmdCopy_Click", true, [&] { rtfScript_->Copy(false); }); });
  connect(&ToolButton("cmdPaste"), &QToolButton::clicked, this,
          [this] { Reporting("cmdPaste_Click", true, [&] { rtfScript_->Paste(); }); });
  connect(&ToolButton("cmdColorizeCode"), &QToolButton::clicked, this,
          [this] { Reporting("cmdColorizeCode_Click", true, [&] { rtfScript_->Colorize(); }); });
  connect(&ToolButton("cmdCheckSyntax"), &QToolButton::clicked, this, &ConditionForm::CheckSyntax);
  connect(&ToolButton("cmdExpandCode"), &QToolButton::clicked, this, &ConditionForm::ExpandCode);
  connect(&ToolButton("cmdWizard"), &QToolButton::clicked, this, &ConditionForm::Wizard);
  connect(&ToolButton("cmdAttributes"), &QToolButton::toggled, this, [this](bool pressed) {
    Reporting("cmdAttributes_Click", true, [&] { ShowPanelAttributes(pressed); });
  });
}

void ConditionForm::LoadData() {
  isLoading_ = true;
  Raising("LoadData", [&] {
    core_->Load(conditionId_);
    cmbAttributesLanguages_->clear();
    for (const std::string& id : core_->Languages())
      cmbAttributesLanguages_->addItem(QString::fromStdString(General::LanguageName(id)),
                                       QString::fromStdString(id));
    FillAttributes();
    LoadExtras();
  });
  isLoading_ = false;
  txtId_->setText(QString::number(core_->ConditionId()));
  rtfScript_->SetPlainText(core_->Script());
  ToolButton("cmdAttributes").setChecked(true);
  ShowPanelAttributes(true);
  Raising("ColorizeCode", [&] { rtfScript_->Colorize(); });
  cmbAttributesLanguages_->setCurrentIndex(0);
  ChangeAttributeDescriptionLanguage();
}

void ConditionForm::FillAttributes() {
  dtAttributes_->setUpdatesEnabled(false);
  FillAttributeRows(*dtAttributes_,
                    core_->FillAttributes(cmbAttributesLanguages_->currentData().toString().toStdString()));
  dtAttributes_->setUpdatesEnabled(true);
}

void ConditionForm::ChangeAttributeDescriptionLanguage() {
  dtAttributes_->setUpdatesEnabled(false);
  const std::vector<std::string> descriptions = core_->ChangeAttributeDescriptionLanguage(
      ColumnTexts(*dtAttributes_, 0), cmbAttributesLanguages_->currentData().toString().toStdString());
  FillColumn(*dtAttributes_, 1, descriptions);
  dtAttributes_->setUpdatesEnabled(true);
}

void ConditionForm::ShowPanelAttributes(bool pShow) {
  rtfScript_->resize(pShow ? kScriptWithPanel : kScriptAlone, rtfScript_->height());
  for (QWidget* control :
       {static_cast<QWidget*>(lblAttributesLanguages_), static_cast<QWidget*>(lblAttributes_),
        static_cast<QWidget*>(dtAttributes_), static_cast<QWidget*>(cmbAttributesLanguages_),
        static_cast<QWidget*>(cmdAddMacroAttribute_)})
    control->setVisible(pShow);
}

void ConditionForm::CheckSyntax() {
  Reporting("cmdCheckSyntax_Click", true, [&] {
    const std::string caption = windowTitle().toStdString();
    const std::string okTitle = okTitledWithCaption_ ? caption : General::ApplicationTitle;
    VireoStudio::CheckSyntax(dialogs::CurrentUiServices(), ScriptControl_, rtfScript_->PlainText(),
                             {okTitle, caption, msgCodeEvalError_});
  });
}

void ConditionForm::ExpandCode() {
  Reporting("cmdExpandCode_Click", true, [&] {
    frmCodeScript editor(rtfDescription_->toPlainText().toStdString(), false, rtfScript_->PlainText(), this);
    editor.exec();
    rtfScript_->SetPlainText(editor.pubScript);
    rtfScript_->Colorize();
  });
}

void ConditionForm::Wizard() {
  Reporting("cmdWizard_Click", true, [&] {
    frmWizardCondition wizard(pubAttributes_, rtfScript_->PlainText(), this);
    wizard.exec();
    if (wizard.Cancelado()) return;
    rtfScript_->SetPlainText(wizard.pubScript);
    rtfScript_->Colorize();
  });
}

std::vector<TextItem> ConditionForm::TextItems() {
  return {{TextKind::Text, "cmdOk"},
          {TextKind::Text, "cmdCancel"},
          {TextKind::ToolTip, "cmdSetAsDefault"},
          {TextKind::Text, "lblLanguage"},
          {TextKind::Text, "lblId"},
          {TextKind::Text, "lblDescription"},
          {TextKind::Text, "lblAttributesLanguages"},
          {TextKind::Text, "lblAttributes"},
          {TextKind::Message, "msgCodeEvalError", &msgCodeEvalError_},
          {TextKind::ToolTip, "cmdCut"},
          {TextKind::ToolTip, "cmdCopy"},
          {TextKind::ToolTip, "cmdExpandCode"},
          {TextKind::ToolTip, "cmdPaste"},
          {TextKind::ToolTip, "cmdCheckSyntax"},
          {TextKind::ToolTip, "cmdColorizeCode"},
          {TextKind::ToolTip, "cmdAddMacroAttribute"},
          {TextKind::ToolTip, "cmdWizard"},
          {TextKind::ToolTip, "cmdAttributes"},
          {TextKind::Headings, "dtAttributes"},
          {TextKind::Tabs, "ssTabProperties"}};
}

std::vector<ColourItem> ConditionForm::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* name :
       {"cmdOk", "cmdCancel", "cmdSetAsDefault", "ssTabProperties", "lblId", "lblDescription", "lblLanguage",
        "cmdAddMacroAttribute", "lblAttributesLanguages", "lblAttributes", "dtAttributes"})
    items.push_back({SkinColour::Font, name});
  for (const char* name :
       {"ssTabProperties", "lblId", "lblDescription", "lblLanguage", "cmdAddMacroAttribute",
        "cmdSetAsDefault", "panelToolBar", "lblAttributesLanguages", "lblAttributes", "dtAttributes"})
    items.push_back({SkinColour::Tab, name});
  for (const char* name : kScriptTools) items.push_back({SkinColour::Tab, name});
  items.push_back({SkinColour::Button, "cmdOk"});
  items.push_back({SkinColour::Button, "cmdCancel"});
  return items;
}

bool ConditionForm::CheckAndWrite() {
  core_->SetScript(rtfScript_->PlainText());
  StoreExtras();
  if (const std::optional<ConditionEditRefusal> refusal = core_->Ok()) {
    Refuse(*refusal);
    return false;
  }
  conditionId_ = core_->ConditionId();
  return true;
}

void ConditionForm::Refuse(const ConditionEditRefusal& pRefusal) {
  const std::string& text = pRefusal.messageKey == "msgCondition" ? msgCondition_ : msgCodeEvalError_;
  QWidget* focus = findChild<QWidget*>(QString::fromStdString(pRefusal.control));
  if (focus == nullptr) focus = cmdOk_;
  // The control to correct shows on its tab before it takes the focus.
  for (int tab = 0; tab < ssTabProperties_->count(); ++tab)
    if (ssTabProperties_->widget(tab)->isAncestorOf(focus)) ssTabProperties_->setCurrentIndex(tab);
  dialogs::InformRefusal(*this, pRefusal.Text(text), *focus);
}

}  // namespace VireoStudio
