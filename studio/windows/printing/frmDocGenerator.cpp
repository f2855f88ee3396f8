/*
 * Leads the user through five tabs and then writes and announces a Word file. The current tab is
 * the only record of the step: Step() derives the number from it, and ApplyStep sets Back and Next
 * afresh from that number and from the choices whenever a signal reports a change. Finish runs
 * from cmdNext_Click through GenerateReport to Generate and, when that succeeds, Announce. The
 * choices are read from the lists themselves, apart from the file, which is kept in outputPath_.
 * The step message is not tied to a signal, so code that changes the tab must also call
 * ShowStepMessage.
 */
#include "frmDocGenerator.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>

#include "General.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/location.h"
#include "doc_engines.h"
#include "doc_generator_rules.h"
#include "fadeable_widget.h"
#include "form_helpers.h"
#include "frmReportFilters.h"
#include "fs/files.h"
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

// The number of the last step as well as the count. The tabs made in BuildSteps, the cases of
// StepChosen, the message names in TextItems and the array size of stepMessages_ must agree with
// it.
constexpr int kSteps = 5;
// The design captions of Back, Next and Finish, kept while the language gives none.
constexpr const char* kBackCaption = "<< &Back";
constexpr const char* kNextCaption = "&Next >>";
constexpr const char* kFinishCaption = "&Finish";

QString Q(const std::string& text) { return QString::fromStdString(text); }

// An empty text means that the language gives no caption: with MsgNext empty, the button keeps
// "&Next >>".
QString CaptionOr(const std::string& text, const char* design) { return text.empty() ? design : Q(text); }

// Throws instead of returning null, so callers can use the result without a check.
ui::UiServices& Ui() {
  ui::UiServices* services = dialogs::CurrentUiServices();
  if (!services)
    throw com::ComError(com::kObjectNotSet, "There are no user-interface services to show a box");
  return *services;
}

bool HasSelection(const QListWidget& list) { return list.currentRow() >= 0; }

// Needs a current item; the caller must have made sure of a selection, as the pointer is not
// checked here.
std::string Selected(const QListWidget& list) { return list.currentItem()->text().toStdString(); }

// A language list's entry: the language's name shown, its id kept.
QListWidgetItem* AddLanguage(QListWidget& list, const std::string& id) {
  // Passing the list to the constructor inserts the item and makes the list its owner. The list
  // sorts by the name shown, so the row need not follow the order of insertion.
  auto* item = new QListWidgetItem(Q(VireoStudio::General::LanguageName(id)), &list);
  item->setData(Qt::UserRole, Q(id));
  return item;
}

// The id of the language chosen in a language list.
std::string SelectedLanguage(const QListWidget& list) {
  return list.currentItem()->data(Qt::UserRole).toString().toStdString();
}

// Selects the first entry of a filled list; an empty list has no selection.
void SelectFirst(QListWidget& list) { list.setCurrentRow(list.count() > 0 ? 0 : -1); }

}  // namespace

frmDocGenerator::frmDocGenerator(cDocument& pDocument, QWidget* pParent)
    : FrameDialog("frmDocGenerator", "Word Documentation Generator", QSize(551, 346), pParent),
      document_(pDocument) {
  // The controls must exist before Connect uses their pointers, and the signals are joined before
  // the form is loaded. Loading is started here because virtual calls from a base constructor
  // would not reach this class's overrides.
  BuildControls();
  Connect();
  Form_Load();
}

// Takes the busy pointer back should the dialog go while it is still disabled. The members are
// destroyed only after this body, so busy_ can still be used.
frmDocGenerator::~frmDocGenerator() { EnableForm(true); }

void frmDocGenerator::BuildControls() {
  auto* banner = MakeControl<QFrame>("panelDocumentation", *this, QRect(2, 22, 547, 52));
  banner->setAutoFillBackground(true);
  lblMsg_ = MakeControl<QLabel>("lblMsg", *banner, QRect(10, 6, 527, 40));
  lblMsg_->setWordWrap(true);
  lblMsg_->setText("Welcome to Report Wizard. Please select Filename for your report:");
  MakeControl<QFrame>("SSFrame1", *this, QRect(2, 75, 547, 2))->setFrameShape(QFrame::HLine);
  BuildSteps();
  MakeControl<QFrame>("SSFrame2", *this, QRect(2, 306, 547, 2))->setFrameShape(QFrame::HLine);
  cmdBack_ = MakeControl<QPushButton>("cmdBack", *this, QRect(284, 314, 85, 25));
  cmdBack_->setText(kBackCaption);
  cmdNext_ = MakeControl<QPushButton>("cmdNext", *this, QRect(370, 314, 85, 25));
  cmdNext_->setText(kNextCaption);
  cmdCancel_ = MakeControl<QPushButton>("cmdCancel", *this, QRect(460, 314, 85, 25));
  cmdCancel_->setText("&Cancel");
}

// Adds a tab at the end, so the order of the calls decides the step numbers. The tab widget
// becomes the owner of the panel, and the returned reference lives as long as that panel.
QWidget& frmDocGenerator::AddStep(const char* pPanel, const QString& pCaption, const QString& pKey) {
  auto* panel = new QWidget;
  panel->setObjectName(pPanel);
  const int index = ssTabWizard_->addTab(panel, pCaption);
  ssTabWizard_->tabBar()->setTabData(index, pKey);
  return *panel;
}

QListWidget* frmDocGenerator::AddChoice(QWidget& pStep, const char* pLabel, const QString& pText,
                                        QLabel*& pLabelControl, const char* pList) {
  pLabelControl = MakeControl<QLabel>(pLabel, pStep, QRect(8, 8, 400, 20));
  pLabelControl->setText(pText);
  auto* list = MakeControl<QListWidget>(pList, pStep, QRect(8, 30, 400, 150));
  list->setSelectionMode(QAbstractItemView::SingleSelection);
  // Sorting means that a row number says nothing about the order of filling. Code that needs an
  // entry later must keep its item or the data stored in it.
  list->setSortingEnabled(true);
  return list;
}

void frmDocGenerator::BuildSteps() {
  ssTabWizard_ = MakeControl<QTabWidget>("ssTabWizard", *this, QRect(4, 80, 543, 222));
  // The steps are passed with Back and Next only, so the tab headers are not shown.
  ssTabWizard_->tabBar()->hide();
  // The five panels follow in step order; StepChosen and stepMessages_ count on Filename being
  // step 1 and Style step 5.
  QWidget& file = AddStep("SSActiveTabPanel1", "Filename", "Filename");
  lblFileName_ = MakeControl<QLabel>("lblFileName", file, QRect(8, 8, 400, 20));
  lblFileName_->setText("FileName");
  txtFileName_ = MakeControl<QLineEdit>("txtFileName", file, QRect(8, 30, 490, 22));
  // Text gets in through cmdOpenFile_Click alone, so a name shown here has already passed through
  // WordFileOf.
  txtFileName_->setReadOnly(true);
  cmdOpenFile_ = dialogs::MakeToolButton("cmdOpenFile", file, QRect(502, 29, 26, 24),
                                         style()->standardIcon(QStyle::SP_DialogOpenButton));
  cmdOpenFile_->setToolTip("Open File");
  QWidget& filters = AddStep("SSActiveTabPanel2", "Filters", "Filters");
  lstFilters_ = AddChoice(filters, "lblFilters", "Report Filter", lblFilters_, "lstFilters");
  cmdFilters_ = MakeControl<QPushButton>("cmdFilters", filters, QRect(416, 30, 110, 25));
  cmdFilters_->setText("Filters...");
  QWidget& languages = AddStep("SSActiveTabPanel3", "Language", "Language");
  lstLanguages_ = AddChoice(languages, "lblLanguages", "Languages", lblLanguages_, "lstLanguages");
  QWidget& templates = AddStep("SSActiveTabPanel4", "Template Language", "TemplateLanguage");
  lstTemplateLanguages_ = AddChoice(templates, "lblTemplatesLanguages", "Templates Languages",
                                    lblTemplatesLanguages_, "lstTemplateLanguages");
  QWidget& styles = AddStep("SSActiveTabPanel5", "Style", "Style");
  lstStyles_ = AddChoice(styles, "lblReportStyle", "Report Style", lblReportStyle_, "lstStyles");
  // Shorter than the other lists to leave room for the check box: it ends at 30 + 126 = 156, above
  // the box at 162, where the usual height of 150 would reach 180.
  lstStyles_->resize(400, 126);
  cmdStyles_ = MakeControl<QPushButton>("cmdStyles", styles, QRect(416, 30, 110, 25));
  cmdStyles_->setText("Styles...");
  chkLaunch_ = MakeControl<QCheckBox>("chkLaunch", styles, QRect(8, 162, 400, 20));
  chkLaunch_->setText("Launch document when finish");
  chkLaunch_->setChecked(true);
}

void frmDocGenerator::Connect() {
  connect(cmdOpenFile_, &QToolButton::clicked, this, &frmDocGenerator::cmdOpenFile_Click);
  connect(cmdFilters_, &QPushButton::clicked, this, &frmDocGenerator::cmdFilters_Click);
  connect(cmdStyles_, &QPushButton::clicked, this, &frmDocGenerator::cmdStyles_Click);
  connect(cmdNext_, &QPushButton::clicked, this, &frmDocGenerator::cmdNext_Click);
  connect(cmdBack_, &QPushButton::clicked, this, &frmDocGenerator::cmdBack_Click);
  connect(cmdCancel_, &QPushButton::clicked, this, &FrameDialog::Cancel);
  connect(txtFileName_, &QLineEdit::textChanged, this, &frmDocGenerator::ApplyStep);
  connect(ssTabWizard_, &QTabWidget::currentChanged, this, &frmDocGenerator::ApplyStep);
  // The template language list is left out here because its own connection below also refills the
  // styles.
  for (QListWidget* list : {lstFilters_, lstLanguages_, lstStyles_})
    connect(list, &QListWidget::currentRowChanged, this, &frmDocGenerator::ApplyStep);
  // The styles always belong to the template language selected.
  connect(lstTemplateLanguages_, &QListWidget::currentRowChanged, this, [this] {
    // Next is brought up to date before the styles are read from disk, so trouble there cannot
    // leave it stale.
    ApplyStep();
    Reporting("lstTemplateLanguages_Click", true, [&] { FillStyles(); });
  });
}

// Reads MsgBack, MsgNext and the step messages, so the language texts must already be in place.
// The three loads run in separate Reporting calls, which keeps their errors apart.
void frmDocGenerator::LoadData() {
  cmdBack_->setText(CaptionOr(MsgBack, kBackCaption));
  cmdNext_->setText(CaptionOr(MsgNext, kNextCaption));
  // The proposal goes into outputPath_ but not into the text box. Step 1 therefore counts as open
  // until the user confirms a file in the save dialog, which starts from this proposal.
  Reporting("Form_Load", false, [&] { outputPath_ = docgen::ProposedWordFile(document_.Caption()); });
  Reporting("Form_Load", false, [&] { FillLanguages(); });
  Reporting("Form_Load", false, [&] { FillReportFilters(); });
  ShowStepMessage();
  ssTabWizard_->setCurrentIndex(0);
  // Called directly because setting index 0 on a tab widget that already stands there emits no
  // currentChanged.
  ApplyStep();
}

// The message entries hold addresses of this dialog's strings, so the list must not be used after
// the dialog is gone.
std::vector<TextItem> frmDocGenerator::TextItems() {
  std::vector<TextItem> items = {{TextKind::Text, "cmdCancel"},
                                 {TextKind::Text, "chkLaunch"},
                                 {TextKind::ToolTip, "cmdOpenFile"},
                                 {TextKind::Text, "lblFileName"},
                                 {TextKind::Text, "lblLanguages"},
                                 {TextKind::Text, "lblTemplatesLanguages"},
                                 {TextKind::Text, "lblFilters"},
                                 {TextKind::Text, "lblReportStyle"},
                                 {TextKind::Text, "cmdFilters"},
                                 {TextKind::Text, "cmdStyles"},
                                 {TextKind::Message, "msgDocGenerated", &msgDocGenerated},
                                 {TextKind::Message, "msgDocNotOpened", &msgDocNotOpened}};
  // In step order, since the index links name and message: "MsgLanguage" at i = 2 fills
  // stepMessages_[2], the message of step 3.
  const char* steps[kSteps] = {"MsgFilename", "MsgFilter", "MsgLanguage", "MsgTemplateLanguage", "MsgStyles"};
  for (int i = 0; i < kSteps; ++i) items.push_back({TextKind::Message, steps[i], &stepMessages_[i]});
  items.push_back({TextKind::Message, "MsgBack", &MsgBack});
  items.push_back({TextKind::Message, "MsgNext", &MsgNext});
  items.push_back({TextKind::Message, "MsgFinish", &MsgFinish});
  return items;
}

// A name may stand in more than one group: "lblMsg" takes a font colour and a tab colour,
// "cmdBack" a font colour and a button colour.
std::vector<ColourItem> frmDocGenerator::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* name : {"cmdBack", "cmdNext", "chkLaunch", "cmdCancel", "lblFileName", "lblLanguages",
                           "lblTemplatesLanguages", "lblReportStyle", "lblFilters", "lblMsg", "cmdFilters",
                           "cmdStyles", "ssTabWizard"})
    items.push_back({SkinColour::Font, name});
  for (const char* name :
       {"panelDocumentation", "ssTabWizard", "lblFileName", "lblLanguages", "lblTemplatesLanguages",
        "lblReportStyle", "lblFilters", "cmdFilters", "chkLaunch", "cmdStyles", "cmdOpenFile", "lblMsg"})
    items.push_back({SkinColour::Tab, name});
  for (const char* name : {"cmdBack", "cmdNext", "cmdCancel"}) items.push_back({SkinColour::Button, name});
  return items;
}

void frmDocGenerator::FillLanguages() {
  Raising("FillLanguages", [&] {
    const docgen::DocLanguages languages = docgen::ReadDocLanguages(document_.GetLanguagesAvailablesforDoc());
    lstLanguages_->clear();
    QListWidgetItem* preselected = nullptr;
    for (size_t i = 0; i < languages.ids.size(); ++i) {
      QListWidgetItem* item = AddLanguage(*lstLanguages_, languages.ids[i]);
      // The item is remembered and not the row, since sorting may put ids[0] further down. If
      // `selected` matches no index, nothing is preselected.
      if (int(i) == languages.selected) preselected = item;
    }
    if (preselected) lstLanguages_->setCurrentItem(preselected);
    lstTemplateLanguages_->clear();
    const std::string templates = docgen::TemplatesFolder(cCustomize().GetWordDocumentationPath());
    // Leaves the lambda with the language list filled and the template list empty; step 4 then has
    // nothing to choose and cannot be passed.
    if (!fs::FolderExists(templates)) return;
    for (const std::string& name : docgen::SubFolderNames(templates))
      AddLanguage(*lstTemplateLanguages_, name);
    // No template language is preselected here, unlike the filters and styles, which start on
    // their first entry.
    lstTemplateLanguages_->setCurrentRow(-1);
  });
}

void frmDocGenerator::FillReportFilters() {
  Raising("FillReportFilters", [&] {
    lstFilters_->clear();
    for (const docgen::ReportEntry& entry : docgen::ReadReportEntries(document_.GetReportFilters())) {
      auto* item = new QListWidgetItem(Q(entry.description), lstFilters_);
      // The id travels with the item, and Generate reads it back as an int; two filters with the
      // same description stay distinct this way.
      item->setData(Qt::UserRole, entry.reportId);
    }
    SelectFirst(*lstFilters_);
  });
}

void frmDocGenerator::FillStyles() {
  Raising("FillStyles", [&] {
    // Cleared before the check, so that no styles of an earlier template language stay behind when
    // none is selected now.
    lstStyles_->clear();
    if (!HasSelection(*lstTemplateLanguages_)) return;
    const std::string folder = docgen::StylesFolder(cCustomize().GetWordDocumentationPath(),
                                                    SelectedLanguage(*lstTemplateLanguages_));
    // The folder name is itself the text shown, so Generate can build the style path from the
    // selected text.
    for (const std::string& name : docgen::SubFolderNames(folder)) lstStyles_->addItem(Q(name));
    SelectFirst(*lstStyles_);
  });
}

// Steps count from 1 and tabs from 0. With no current tab the index is -1 and the result 0, which
// StepChosen answers with false.
int frmDocGenerator::Step() const { return ssTabWizard_->currentIndex() + 1; }

void frmDocGenerator::ShowStepMessage() {
  const int step = Step();
  // The range check keeps the array index between 0 and 4.
  if (step >= 1 && step <= kSteps) lblMsg_->setText(Q(stepMessages_[step - 1]));
}

bool frmDocGenerator::StepChosen(int pStep) const {
  switch (pStep) {
    case 1:
      // A name made of blanks alone counts as no file.
      return !txtFileName_->text().trimmed().isEmpty();
    case 2:
      return HasSelection(*lstFilters_);
    case 3:
      return HasSelection(*lstLanguages_);
    case 4:
      return HasSelection(*lstTemplateLanguages_);
    case 5:
      return HasSelection(*lstStyles_);
    default:
      return false;
  }
}

void frmDocGenerator::ApplyStep() {
  const int step = Step();
  cmdBack_->setVisible(step >= 2);
  cmdNext_->setText(step == kSteps ? CaptionOr(MsgFinish, kFinishCaption) : CaptionOr(MsgNext, kNextCaption));
  cmdNext_->setEnabled(StepChosen(step));
}

// Called with true more than once in a run: after generating or after a failure, and again by the
// destructor. Showing and hiding the busy pointer must therefore stand repeated calls.
void frmDocGenerator::EnableForm(bool pEnabled) {
  setEnabled(pEnabled);
  busy_.Show(!pEnabled);
}

void frmDocGenerator::cmdOpenFile_Click() {
  Reporting("cmdOpenFile_Click", true, [&] {
    ui::FileChoice choice;
    choice.fileName = outputPath_;
    choice.filters = {
        {General::LanguageText("CommonControls", "FilterDocx", "DOCX Files (*.docx)"), {"*.docx"}}};
    choice.defaultSuffix = "docx";
    const std::optional<std::string> chosen = Ui().ChooseSaveFile(choice);
    // A cancelled dialog leaves both the path and the box as they were.
    if (!chosen) return;
    outputPath_ = docgen::WordFileOf(*chosen);
    // Sets off textChanged and through it ApplyStep, which enables Next.
    txtFileName_->setText(Q(outputPath_));
  });
}

void frmDocGenerator::cmdFilters_Click() {
  Reporting("cmdFilters_Click", true, [&] {
    {
      // The inner block destroys the filter dialog before the list is read again.
      frmReportFilters filters(document_, this);
      filters.exec();
    }
    // Done however the dialog was closed. The refill selects the first entry, so an earlier choice
    // of filter is not kept.
    FillReportFilters();
  });
}

void frmDocGenerator::cmdStyles_Click() {
  Reporting("cmdStyles_Click", true, [&] {
    CreateDocStyler()->InitWizard();
    // The wizard may have changed the style folders, so they are listed again; the selection goes
    // back to the first style.
    FillStyles();
  });
}

void frmDocGenerator::cmdNext_Click() {
  Reporting("cmdNext_Click", true, [&] {
    const int step = Step();
    // Checks the choice again here, so moving on does not depend on the button's enabled state
    // alone.
    if (!StepChosen(step)) return;
    if (step == kSteps) return GenerateReport();
    // The step counts from 1 and the index from 0, so the current step is the index of the next
    // tab: from step 2, index 2 opens step 3.
    ssTabWizard_->setCurrentIndex(step);
    ShowStepMessage();
  });
}

void frmDocGenerator::cmdBack_Click() {
  Reporting("cmdBack_Click", true, [&] {
    const int step = Step();
    if (step < 2) return;
    // Two less for the same reason: step 3 stands at index 2 and goes back to index 1, which is
    // step 2.
    ssTabWizard_->setCurrentIndex(step - 2);
    ShowStepMessage();
  });
}

void frmDocGenerator::GenerateReport() {
  const std::string caption = windowTitle().toStdString();
  // A failure is told in the dialog's own box, then only logged; the dialog closes in any case.
  auto failed = [&](const com::ComError& error) {
    // Generate may have thrown while the form was disabled, so this comes before the box is shown.
    EnableForm(true);
    // Ui() itself throws when there are no services, so the box has its own wrapper apart from the
    // report that follows.
    dialogs::Skipping(
        [&] { Ui().Inform(caption, docgen::GenerationErrorText(error), ui::Icon::Information); });
    dialogs::Report(error, error.source() + " frmDocGenerator.GenerateReport ", caption, false);
  };
  try {
    // False means that the pictures were not saved; nothing is announced then. An exception from
    // Announce is handled like one from Generate.
    if (Generate()) Announce();
  } catch (const com::ComError& e) {
    failed(e);
  } catch (const std::exception& e) {
    // Converted so that both kinds of error go through the same box and report.
    failed(com::ToComError(e));
  }
  // Stands after the try block, so it is reached on success, on false and after either handler.
  done(QDialog::Accepted);
}

// Needs a selection in the four lists, as their current items are read without a check. An
// exception leaves the form disabled, and GenerateReport's handler enables it again.
bool frmDocGenerator::Generate() {
  // The dialog fades out at once; the rest runs behind the disabled, hidden window.
  FadeableWidget fade(*this);
  cCustomize().EffectClose(fade, CloseSpeed());
  // Returns before the form is disabled, so there is nothing to undo on this path.
  if (!General::oApplication || !General::oApplication->SaveGraphicsForWordDoc()) return false;
  EnableForm(false);
  const std::string documentXml = document_.GetDocumentAsXMLAsItStands();
  std::unique_ptr<DocBuilderEngine> engine = CreateDocBuilder();
  const std::string wordDocFolder = cCustomize().GetWordDocumentationPath();
  engine->GenerateDocumentations(
      documentXml, outputPath_, wordDocFolder, SelectedLanguage(*lstLanguages_),
      docgen::StylePath(SelectedLanguage(*lstTemplateLanguages_), Selected(*lstStyles_)),
      lstFilters_->currentItem()->data(Qt::UserRole).toInt());
  // The component is released while the form is still disabled and the busy pointer still shows.
  engine.reset();
  EnableForm(true);
  return true;
}

void frmDocGenerator::Announce() {
  const std::string caption = windowTitle().toStdString();
  if (!chkLaunch_->isChecked()) {
    Ui().Inform(caption, msgDocGenerated + outputPath_, ui::Icon::Information);
    return;
  }
  // Told once the desktop gave up on it, which may be after the dialog is gone.
  const std::string notOpened = msgDocNotOpened + outputPath_;
  // The callback holds copies of its two texts and no `this`, and asks for the services when it
  // runs, because neither the dialog nor its members need exist by then.
  General::OpenWithDesktop(outputPath_, [caption, notOpened] {
    if (ui::UiServices* ui = General::CurrentServices().ui)
      ui->Inform(caption, notOpened, ui::Icon::Information);
  });
}

}  // namespace VireoStudio
