/*
 * Loads, checks and stores one activity over a single state_ that the tab pages hold by reference,
 * so what one page writes there the others can read. The constructor copies the request in, builds
 * the controls and runs Form_Load, whose steps each report their own error. On OK, CheckAndWrite
 * has the visible pages validate, then Write has the pages store in a fixed order before
 * CommitActivity. Tabs are recognised by their keys, since captions change with the language.
 */
#include "frmEditActivity.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <utility>

#include "activity_attributes_page.h"
#include "activity_deep_view_page.h"
#include "activity_due_page.h"
#include "activity_editor_rules.h"
#include "activity_events_page.h"
#include "activity_general_page.h"
#include "activity_instance_page.h"
#include "activity_pre_states_page.h"
#include "activity_simulation_page.h"
#include "cActivity.h"
#include "dialog_settings.h"
#include "extended_properties_tab.h"
#include "lang/LanguageCatalog.h"
#include "node_wrapper.h"
#include "qt/dialogs/dialog_controls.h"
#include "side_tabs.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

constexpr const char* kSection = "frmEditActivity";

// The tabs of the activity's pages in tab order, with their design captions.
struct TabDesign {
  // Kept as the tab's data and compared with the layout's hidden keys and with kStoreOrder, so the
  // spelling must agree in all three places.
  const char* key;
  const char* caption;
};
// Entry i describes pages_[i]: BuildTabs and Write walk both by the same index. A new page needs
// an entry at the same position here and its key in kStoreOrder, or its Store is never called.
constexpr TabDesign kPageTabs[] = {{"General", "General"},
                                   {"Instance", "Instance Description"},
                                   {"PreStates", "PreStates"},
                                   {"Attributes", "Attributes"},
                                   {"Due", "Due"},
                                   {"Events", "Events"},
                                   {"Simulation", "Simulation"},
                                   {"DeepView", "Deep View"}};
constexpr TabDesign kExtendedPropertiesTab = {"ExtendedProperties", "Extended Properties"};

// The order in which the pages write into the working activity on OK: the attributes before
// the in-box attributes built from them, the controls' values after, the monitoring last.
constexpr const char* kStoreOrder[] = {"Attributes", "Instance", "General",   "Due",
                                       "Simulation", "DeepView", "PreStates", "Events"};

// The caption key of each type letter; other letters keep the design caption.
const char* CaptionKey(const std::string& pType) {
  if (pType == "I") return "CaptionInitialActivity";
  if (pType == "N") return "CaptionActivity";
  if (pType == "R") return "CaptionExternalProcess";
  return nullptr;
}

// True while the editor fills its controls; cleared however the fill ends.
class LoadingScope {
 public:
  explicit LoadingScope(bool& pLoading) : loading_(pLoading) { loading_ = true; }
  // Sets the flag to false rather than to its earlier value, so scopes must not be nested.
  ~LoadingScope() { loading_ = false; }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  bool& loading_;
};

}  // namespace

frmEditActivity::frmEditActivity(const ActivityEditing& pRequest, QWidget* pParent)
    : FrameDialog(kSection, "Activity Properties",
                  QSize(ActivityPage::kWidth + 14, ActivityPage::kHeight + 92), pParent),
      chooser_(this) {
  // Only the ActivityEditing base of state_ is assigned; the working copies are made later, in
  // Form_Load.
  static_cast<ActivityEditing&>(state_) = pRequest;
  BuildTabs();
  // QRect::bottom() is y + height - 1: tabs at y 22 with height kHeight + 36 end at kHeight + 57,
  // which puts the buttons at kHeight + 61.
  const int top = ssTabProperties_->geometry().bottom() + 4;
  auto* cmdOk = dialogs::MakeControl<QPushButton>("cmdOk", *this, QRect(width() - 176, top, 85, 25));
  cmdOk->setText("&Ok");
  auto* cmdCancel = dialogs::MakeControl<QPushButton>("cmdCancel", *this, QRect(width() - 89, top, 85, 25));
  cmdCancel->setText("&Cancel");
  connect(cmdOk, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel, &QPushButton::clicked, this, &frmEditActivity::reject);
  // Comes last because the load looks up controls by name and fills pages that must already exist.
  Form_Load();
}

frmEditActivity::~frmEditActivity() = default;

void frmEditActivity::BuildTabs() {
  ssTabProperties_ = dialogs::MakeControl<QTabWidget>(
      "ssTabProperties", *this, QRect(3, 22, ActivityPage::kWidth + 8, ActivityPage::kHeight + 36));
  // Also the first entry of pages_; kept under its own type for the priority list and the layout,
  // which the common page interface is not used for.
  general_ = new ActivityGeneralPage(state_);
  pages_ = {general_,
            new ActivityInstancePage(state_),
            new ActivityPreStatesPage(state_),
            new ActivityAttributesPage(state_),
            new ActivityDuePage(state_),
            new ActivityEventsPage(state_),
            new ActivitySimulationPage(state_),
            new ActivityDeepViewPage(state_)};
  // The pages are made without a parent; adding them to the tab widget makes it their owner.
  for (size_t i = 0; i < pages_.size(); ++i) AddTab(*pages_[i], kPageTabs[i].key, kPageTabs[i].caption);
  extendedProperties_ = new ExtendedPropertiesTab;
  AddTab(*extendedProperties_, kExtendedPropertiesTab.key, kExtendedPropertiesTab.caption);
  // Nine pages: their captions go in a column beside them, each whole in any language.
  dialogs::PutTabsAside(*ssTabProperties_);
}

// The editor grows by what the column of tabs takes with the language's captions, so that every
// page keeps its width; OK and Cancel stay at the right edge.
void frmEditActivity::FitTabs() {
  // The width still wanting for the captions. If 700 is needed and the tabs have 640, the tabs and
  // the window both grow by 60 and both buttons move right by 60.
  const int grow =
      dialogs::AsideTabsWidth(*ssTabProperties_, ActivityPage::kWidth) - ssTabProperties_->width();
  // The editor only ever widens; captions that already fit leave the geometry alone.
  if (grow <= 0) return;
  ssTabProperties_->resize(ssTabProperties_->width() + grow, ssTabProperties_->height());
  resize(width() + grow, height());
  for (const char* name : {"cmdOk", "cmdCancel"})
    if (auto* button = findChild<QPushButton*>(name)) button->move(button->x() + grow, button->y());
}

void frmEditActivity::AddTab(QWidget& pPage, const char* pKey, const char* pCaption) {
  const int index = ssTabProperties_->addTab(&pPage, pCaption);
  ssTabProperties_->tabBar()->setTabData(index, QString(pKey));
}

// The order of the steps matters: each uses what earlier ones left in state_ or in the controls. A
// failed step does not stop those after it, so later steps may run on incomplete state.
void frmEditActivity::Form_Load() {
  LoadStep([&] { ChangeSettings(); });
  LoadStep([&] {
    // Follows ChangeSettings so that it reads the tab widget's palette as that step left it.
    auto* txtId = findChild<QLineEdit*>("txtId");
    QPalette palette = txtId->palette();
    palette.setColor(QPalette::Base, ssTabProperties_->palette().color(QPalette::Window));
    txtId->setPalette(palette);
  });
  {
    // Covers the filling only. The flag is down again before the pages' Shown and KeepLoaded run.
    const LoadingScope loading(state_.bLoading);
    LoadStep([&] { state_.TakeActivity(); });
    LoadStep([&] { ChangeLanguage(state_.activityType); });
    // Must follow ChangeLanguage, which sets the title anew and would drop the leading space.
    setWindowTitle(" " + windowTitle());
    // Measured after the texts are applied, since the width depends on the translated captions.
    LoadStep([&] { FitTabs(); });
    LoadStep([&] { state_.TakeCopies(); });
    for (ActivityPage* page : pages_) LoadStep([&] { page->Fill(); });
    // ChangeLanguage has filled the priority list by now, and the pages have had their Fill.
    LoadStep([&] { general_->FillPriority(); });
    LoadStep([&] { BindExtendedProperties(); });
  }
  for (ActivityPage* page : pages_) LoadStep([&] { page->Shown(); });
  // A separate loop, so every page has had its Shown before the first one records its loaded
  // values; what Shown changes is then part of that record.
  for (ActivityPage* page : pages_) LoadStep([&] { page->KeepLoaded(); });
  LoadStep([&] { ApplyLayout(); });
}

void frmEditActivity::ChangeLanguage(const std::string& pType) {
  // The caption of the activity's kind, else the language's general one ("Caption").
  FrameDialog::ChangeLanguage();
  // The title set by the base class is the fallback: it stays when no language loads or the type
  // letter has no caption key.
  std::string caption = windowTitle().toStdString();
  LanguageCatalog catalog;
  const bool loaded = prefs::LoadCurrentLanguage(catalog);
  if (loaded) {
    if (const char* key = CaptionKey(pType)) ApplyText(catalog, kSection, key, caption);
    LoadActivityMessages(catalog, state_.messages);
  }
  setWindowTitle(QString::fromStdString(caption));
  general_->FillPriorityList(PriorityTexts(loaded ? &catalog : nullptr));
}

// Without a working activity the tab stays unbound: its fill would report on its own.
void frmEditActivity::BindExtendedProperties() {
  model::Need(state_.oActivity);
  // The callback looks up state_.oActivity at each call, so it reads the working activity of that
  // moment. The title passed on already carries the leading space added in Form_Load.
  ExtendedPropertyContext context = EditorContext(
      kSection, [this] { return model::Need(state_.oActivity).GetExtendedPropertiesAsXML(false); },
      state_.oDocLanguages, state_.oAttributes, windowTitle().toStdString());
  context.sEntityType = state_.entityType;
  extendedProperties_->Bind(std::move(context), chooser_);
}

void frmEditActivity::ApplyLayout() {
  const ActivityKindLayout layout = LayoutFor(state_);
  // Sets every tab either way, including the extended properties one, so a repeated call can show
  // a tab again. With "Due" among the hidden keys, the tab at index 4 disappears.
  for (int tab = 0; tab < ssTabProperties_->count(); ++tab) {
    const std::string key = ssTabProperties_->tabBar()->tabData(tab).toString().toStdString();
    bool hidden = false;
    for (const std::string& hiddenKey : layout.hiddenTabs) hidden = hidden || hiddenKey == key;
    ssTabProperties_->setTabVisible(tab, !hidden);
  }
  general_->ApplyLayout(layout);
}

std::vector<TextItem> frmEditActivity::TextItems() {
  // The extended properties tab is not in pages_, so its tool tips and headings are listed here
  // with the editor's own controls.
  std::vector<TextItem> items = {{TextKind::Text, "cmdOk"},
                                 {TextKind::Text, "cmdCancel"},
                                 {TextKind::Tabs, "ssTabProperties"},
                                 {TextKind::ToolTip, "cmdNewExtProp"},
                                 {TextKind::ToolTip, "cmdEditExtProp"},
                                 {TextKind::ToolTip, "cmdDeleteExtProp"},
                                 {TextKind::Headings, "dtExtendedProperties"}};
  for (ActivityPage* page : pages_)
    for (TextItem& item : page->TextItems()) items.push_back(std::move(item));
  return items;
}

std::vector<ColourItem> frmEditActivity::ColourItems() {
  std::vector<ColourItem> items;
  for (const SkinColour colour : {SkinColour::Font, SkinColour::Tab})
    for (const char* name : {"cmdOk", "cmdCancel", "ssTabProperties"}) items.push_back({colour, name});
  for (ActivityPage* page : pages_)
    for (ColourItem& item : page->ColourItems()) items.push_back(std::move(item));
  items.push_back({SkinColour::Button, "cmdOk"});
  items.push_back({SkinColour::Button, "cmdCancel"});
  return items;
}

// A page on a hidden tab is not checked: the user could not correct what it refuses.
bool frmEditActivity::CheckAndWrite() {
  for (size_t tab = 0; tab < pages_.size(); ++tab) {
    // Tab index and page index agree because the pages were added first and in order. The
    // visibility test comes first, so a hidden page's ValidateData is not even called; the first
    // refusal brings its tab to the front and ends the check.
    if (!ssTabProperties_->isTabVisible(static_cast<int>(tab)) || pages_[tab]->ValidateData()) continue;
    ssTabProperties_->setCurrentIndex(static_cast<int>(tab));
    return false;
  }
  // A failing write leaves the process as it was: the editor closes as cancelled.
  if (Reporting("cmdOk_Click", true, [&] { Write(); })) return true;
  // Closes through done rather than this class's reject, so the dispatcher lookup made on Cancel
  // is not run here.
  done(QDialog::Rejected);
  return false;
}

void frmEditActivity::Write() {
  // The outer loop sets the order and the inner one finds the page by key. Hidden pages store too,
  // although they were not validated. An exception from a Store leaves before CommitActivity, so
  // nothing is handed over.
  for (const char* key : kStoreOrder)
    for (size_t tab = 0; tab < pages_.size(); ++tab)
      if (std::string(kPageTabs[tab].key) == key) pages_[tab]->Store();
  CommitActivity(state_);
}

void frmEditActivity::reject() {
  // Looked up before closing so that Answers can return it. A failure is reported but does not
  // keep the editor open, and oActivity may be null when the load failed.
  Reporting("cmdCancel_Click", true, [&] {
    if (state_.oActivity) state_.ExistDispatchersInActivity = ExistDispatchers(*state_.oActivity);
  });
  FrameDialog::reject();
}

ActivityEditing frmEditActivity::Answers() const {
  // Copies just the request part of state_; the working copies stay behind.
  ActivityEditing answers = state_;
  answers.Cancelado = Cancelado();
  return answers;
}

}  // namespace VireoStudio
