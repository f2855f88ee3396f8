/*
 * Builds the resource window as a toolbar above a splitter, with the outlook bar on the left and a
 * tab widget on the right, then colours, translates and fills it before the constructor returns. A
 * click on the bar reaches SelectGroup, which sets group_, turns the tab page and shows that
 * group's tools. A click on a tool reaches ToolClick, which passes the id to the resource page or
 * to the handler SetStructurePage stored. Both pages disable the toolbar while they edit. Loading
 * depends on its order, because the language step gathers the titles and messages that the bar and
 * the pages receive afterwards.
 */
#include "frmResourceManager.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSplitter>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <initializer_list>
#include <vector>

#include "General.h"
#include "cCustomize.h"
#include "lang/LanguageCatalog.h"
#include "outlook_bar.h"
#include "resource_catalogue_page.h"
#include "resource_structure_page.h"
#include "widget_colours.h"

namespace General = VireoStudio::General;

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

// The groups in which a tool is visible; ResourceInProcess narrows Resource further, to process
// mode.
enum class Shown { Both, Resource, Structure, ResourceInProcess };

// One tool of the toolbar. The id serves three purposes, as the action's object name, as its key
// in the language catalogue and as the argument of ToolClick, so a changed id must change in all
// three places.
struct ToolRow {
  const char* id;
  const char* text;
  Shown shown;
  QStyle::StandardPixmap picture;
};

// The toolbar's tools in their order, with their built-in texts and the group that shows each.
const std::vector<ToolRow>& ToolRows() {
  // Built on the first call and shared from then on. The order of the rows is the order on the
  // toolbar, and BuildToolbar places its separators by id, so a moved row takes its separator
  // along.
  static const std::vector<ToolRow> rows = {
      {"ID_Close", "Close", Shown::Both, QStyle::SP_DialogCloseButton},
      {"ID_NewRootStructure", "New &Root Structure", Shown::Structure, QStyle::SP_DirHomeIcon},
      {"ID_NewStructure", "&New Structure", Shown::Structure, QStyle::SP_FileDialogNewFolder},
      {"ID_EditStructure", "Edit &Structure", Shown::Structure, QStyle::SP_FileDialogDetailedView},
      {"ID_DeleteStructure", "&Delete Structure", Shown::Structure, QStyle::SP_TrashIcon},
      {"ID_NewResource", "&New Resource", Shown::Resource, QStyle::SP_FileIcon},
      {"ID_AddRemoveResources", "&Add/Remove Resources", Shown::Structure, QStyle::SP_FileDialogListView},
      {"ID_EditResource", "&Edit Resource", Shown::Both, QStyle::SP_FileDialogContentsView},
      {"ID_DeleteResource", "&Delete Resource", Shown::Resource, QStyle::SP_DialogDiscardButton},
      {"ID_RefreshResources", "&Refresh Resources", Shown::ResourceInProcess, QStyle::SP_BrowserReload},
  };
  return rows;
}

// Decides one tool's visibility from the group and the mode. ID_RefreshResources with group
// "Resource" gives true in mode 1 and false in mode 0, while ID_Close gives true for both groups.
bool ShownWith(const ToolRow& pRow, const std::string& pGroup, int32_t pMode) {
  switch (pRow.shown) {
    case Shown::Both:
      return true;
    case Shown::Resource:
      return pGroup == "Resource";
    case Shown::Structure:
      return pGroup == "Structure";
    case Shown::ResourceInProcess:
      return pGroup == "Resource" && pMode == 1;
  }
  // The four cases above all return, so only a value outside the enumeration gets here, and its
  // tool stays hidden.
  return false;
}

// The captions of the two editors' controls that the language names by control.
constexpr std::initializer_list<const char*> kControlTexts = {"lblId",
                                                              "lblType",
                                                              "lblCost",
                                                              "lblCostByUnitResource",
                                                              "lblQuantity",
                                                              "lblDisponibility",
                                                              "chkConsumable",
                                                              "cmdOkResource",
                                                              "cmdCancelResource",
                                                              "cmdEditSchedule",
                                                              "cmdEditDocumentation",
                                                              "lblResId",
                                                              "lblResType",
                                                              "lblResCost",
                                                              "lblCostByUnitRes",
                                                              "lblResQuantity",
                                                              "lblResDisponibility",
                                                              "chkResConsumable",
                                                              "cmdOkResStructure",
                                                              "cmdCancelResStructure",
                                                              "cmdResEditSchedule",
                                                              "cmdResEditDocumentation"};

// The messages and prompts of the pages.
constexpr std::initializer_list<const char*> kMessages = {
    "MsgResourceFilled", "MsgResourceExist",      "MsgTypeFilled",
    "MsgUnitTimeFilled", "MsgDeleteResource",     "MsgDeleteStructure",
    "NewStructureTitle", "NewStructureRootTitle", "NewStructurePrompt"};

}  // namespace

// The request is kept by reference, so every change made through the pages lands directly in the
// caller's lists.
frmResourceManager::frmResourceManager(VireoStudio::ResourceManagerEditing& pEditing, QWidget* pParent)
    : QDialog(pParent), editing_(pEditing) {
  setObjectName("frmResourceManager");
  setWindowTitle("Resource Manager");
  // Keyed by group, not by catalogue key. These built-in titles are what the window shows when no
  // language can be loaded.
  titles_ = {{"TitleGeneral", "General"}, {"Resource", "Resources"}, {"Structure", "Structures"}};
  // Must run before Form_Load, which uses the toolbar, the bar and the pages without checking them
  // for null.
  BuildControls();
  Form_Load();
}

frmResourceManager::~frmResourceManager() = default;

void frmResourceManager::BuildControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // The toolbar has to exist before the resource page is made, because that page calls back to
  // enable it from within its own constructor.
  ssToolbarMain = BuildToolbar();
  layout->addWidget(ssToolbarMain);
  ssSplitterGeneral = new QSplitter(Qt::Horizontal, this);
  ssSplitterGeneral->setObjectName("ssSplitterGeneral");
  layout->addWidget(ssSplitterGeneral, 1);
  pvOutlook = new VireoStudio::OutlookBar("pvOutlook", ssSplitterGeneral);
  pvOutlook->ItemClick = [this](const std::string& key) { SelectGroup(key); };
  auto* pages = new QWidget(ssSplitterGeneral);
  auto* pagesLayout = new QVBoxLayout(pages);
  pagesLayout->setContentsMargins(0, 0, 0, 0);
  panelTitle = new QLabel(pages);
  panelTitle->setObjectName("panelTitle");
  panelTitle->setAutoFillBackground(true);
  panelTitle->setMinimumHeight(28);
  pagesLayout->addWidget(panelTitle);
  ssTabResources = new QTabWidget(pages);
  ssTabResources->setObjectName("ssTabResources");
  // With the tab bar hidden the user cannot switch pages here, so the page, the title and the
  // visible tools change together through SelectGroup.
  ssTabResources->tabBar()->hide();
  pagesLayout->addWidget(ssTabResources, 1);
  resourcePage_ = new VireoStudio::ResourceCataloguePage(
      editing_, [this](bool enabled) { ssToolbarMain->setEnabled(enabled); }, ssTabResources);
  ssTabResources->addTab(resourcePage_, "Resource");
  // An empty widget holds index 1 until SetStructurePage swaps it for the real page. In catalogue
  // mode it stays there, and SelectGroup refuses to turn to it.
  structurePage_ = new QWidget(ssTabResources);
  structurePage_->setObjectName("Structure");
  ssTabResources->addTab(structurePage_, "Structure");
  if (Mode() == 1) PlugStructurePage();
  ssSplitterGeneral->setSizes({107, 600});
  resize(720, 380);
}

QToolBar* frmResourceManager::BuildToolbar() {
  auto* toolbar = new QToolBar(this);
  toolbar->setObjectName("ssToolbarMain");
  toolbar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  for (const ToolRow& row : ToolRows()) {
    if (std::string(row.id) == "ID_NewResource") toolbar->addSeparator();
    QAction* action = toolbar->addAction(style()->standardIcon(row.picture), row.text);
    // Tool finds the action by this name when visibility changes, and ChangeLanguage finds it by
    // the same name when it sets the text.
    action->setObjectName(row.id);
    // Copied so that the lambda owns its id and does not depend on the loop's variables when the
    // click comes.
    const std::string id = row.id;
    connect(action, &QAction::triggered, this, [this, id] { ToolClick(id); });
    if (id == "ID_Close" || id == "ID_DeleteStructure") toolbar->addSeparator();
  }
  return toolbar;
}

void frmResourceManager::Form_Load() {
  // Colours and language are two separate steps, each run under its own location text.
  General::LoggingErrors(" frmResourceManager.ChangeSettings() ", [&] { ChangeSettings(); });
  General::LoggingErrors(" frmResourceManager.ChangeLanguage() ", [&] { ChangeLanguage(); });
  // The space goes in front after ChangeLanguage, which replaces the whole title and would
  // otherwise drop it. The built-in title becomes " Resource Manager".
  setWindowTitle(" " + windowTitle());
  // The page uses this caption for its message boxes, so it is taken once the title is final.
  resourcePage_->Caption = windowTitle().toStdString();
  const QIcon resourceIcon = style()->standardIcon(QStyle::SP_FileIcon);
  // The titles are read only now because ChangeLanguage may have replaced them; the bar keeps the
  // text it is given and is not refreshed later.
  pvOutlook->SetGroup("General", titles_["TitleGeneral"]);
  pvOutlook->AddItem("Resource", titles_["Resource"], resourceIcon);
  // Process mode alone offers the second item, matching the test in SelectGroup.
  if (Mode() == 1)
    pvOutlook->AddItem("Structure", titles_["Structure"], style()->standardIcon(QStyle::SP_DirIcon));
  ShowGroupTools("Resource");
  // The combos come before the resources, because FillResources ends by showing the first one and
  // looks up its type and time unit in them. With empty combos both lookups would fail and leave
  // the two boxes blank.
  resourcePage_->FillCombos();
  resourcePage_->FillResources();
  // Runs after FillCombos as well, since the structure page copies its choices from the resource
  // page's combos.
  if (Mode() == 1)
    General::ReportingErrors(" frmResourceManager.FillStructures() ", [&] { FillStructurePage(); });
  // Brings the tab, the tools, the title panel and group_ into agreement for the start.
  SelectGroup("Resource");
}

void frmResourceManager::PlugStructurePage() {
  // Made without a parent; SetStructurePage below puts it into the tab widget, which then owns it.
  auto* page = new VireoStudio::ResourceStructurePage;
  structures_ = page;
  // The page gets plain pointers while the request keeps ownership, so the two lists must not be
  // replaced in the request while the window is open.
  page->oStructures = editing_.oStructures.get();
  page->oResources = editing_.oResources.get();
  // This callback reports editing, whereas the resource page's callback reports whether the
  // toolbar is enabled, hence the negation here.
  page->editModeChanged = [this](bool editing) { ssToolbarMain->setEnabled(!editing); };
  // Schedule and documentation editing is lent by the resource page, so both pages use the same
  // editors. The page passes its own resource, and the change goes straight into that one.
  page->editSchedule = [this](cResource& resource) { resourcePage_->EditScheduleOf(resource); };
  page->editDocumentation = [this](cResource& resource) { resourcePage_->EditDocumentationOf(resource); };
  // At most one of these comparisons can match, and an id that matches none does nothing.
  SetStructurePage(page, [page](const std::string& id) {
    if (id == "ID_NewRootStructure") page->NewRootStructure();
    if (id == "ID_NewStructure") page->NewStructure();
    if (id == "ID_EditStructure") page->EditStructure();
    if (id == "ID_DeleteStructure") page->DeleteStructure();
    if (id == "ID_EditResource") page->EditResource();
    if (id == "ID_AddRemoveResources") page->AddRemoveResources();
  });
}

// The page takes the window's messages, the editor's choices and the structures.
void frmResourceManager::FillStructurePage() {
  VireoStudio::ResourceStructurePage* page = structures_;
  // Items without a message target are passed over, and an item whose name has no entry in Texts
  // keeps the text it has.
  for (const dialogs::TextItem& item : page->TextItems()) {
    const auto text = resourcePage_->Texts.find(item.name);
    if (item.message && text != resourcePage_->Texts.end()) *item.message = text->second;
  }
  // Copies the entries in their order, so that a position in the structure page's choices equals
  // the position in the combo here.
  const auto entries = [](const QComboBox& box) {
    QStringList texts;
    for (int i = 0; i < box.count(); ++i) texts << box.itemText(i);
    return texts;
  };
  page->SetChoices(entries(*resourcePage_->cmbType), entries(*resourcePage_->cmbUnitTime));
  page->FillStructures();
}

void frmResourceManager::ChangeLanguage() {
  LanguageCatalog catalog;
  // Without a language the window keeps its built-in texts, and no message is added to Texts.
  if (!General::LoadCurrentLanguage(catalog)) return;
  // The catalogue section is the window's object name, so renaming the object would detach it from
  // its texts.
  const std::string section = objectName().toStdString();
  ApplyText(catalog, section, "Caption", [&](const std::string& text) { setWindowTitle(Q(text)); });
  // Each pair joins a catalogue key to a key of titles_, so the text of "TitleResources" is stored
  // under "Resource", where SelectGroup looks for it. The lambda takes title by an init-capture
  // because C++17 does not let it capture a structured binding directly.
  for (auto [key, title] :
       {std::pair{"TitleGeneral", "TitleGeneral"}, std::pair{"TitleResources", "Resource"},
        std::pair{"TitleStructures", "Structure"}})
    ApplyText(catalog, section, key,
              [&, title = title](const std::string& text) { titles_[title] = Q(text); });
  // The search covers the whole window and so reaches controls of both pages. Setting the "text"
  // property serves labels, check boxes and buttons alike, without a cast for each type.
  for (const char* name : kControlTexts)
    ApplyText(catalog, section, name, [&](const std::string& text) {
      for (QWidget* control : findChildren<QWidget*>(name)) control->setProperty("text", Q(text));
    });
  // A tool's text goes to its entry in the structure tree's menu as well.
  for (const ToolRow& row : ToolRows())
    ApplyText(catalog, section, row.id, [&](const std::string& text) {
      for (QAction* tool : findChildren<QAction*>(Q(row.id))) tool->setText(Q(text));
    });
  // The key is the tree's object name followed by "Heading0", and only the first column's heading
  // is set.
  for (auto* list : findChildren<QTreeWidget*>())
    ApplyText(catalog, section, list->objectName().toStdString() + "Heading0",
              [&](const std::string& text) { list->headerItem()->setText(0, Q(text)); });
  for (const char* key : kMessages) ApplyText(catalog, section, key, resourcePage_->Texts[key]);
}

void frmResourceManager::ChangeSettings() {
  const std::optional<cSkin> skin = cCustomize().GetSkin();
  // No skin means no painting at all, so the widgets keep the palette they already have.
  if (!skin) return;
  using Roles = std::initializer_list<QPalette::ColorRole>;
  const auto paint = [](int32_t colour, std::initializer_list<QWidget*> widgets, Roles roles) {
    // A negative value stands for a colour the skin does not set, and the widgets keep their own.
    if (colour < 0) return;
    for (QWidget* widget : widgets) VireoStudio::SetWidgetColour(*widget, roles, colour);
  };
  paint(skin->GetTabBackColor(), {resourcePage_->panelResourceDetail}, {QPalette::Window});
  paint(skin->GetColorFont(), {resourcePage_->panelResourceDetail},
        {QPalette::WindowText, QPalette::ButtonText});
  // The title panel shares the splitter's background; it shows because BuildControls turned on the
  // panel's background filling.
  paint(skin->GetSplitterBackColor(), {ssSplitterGeneral, panelTitle}, {QPalette::Window});
  paint(skin->GetTitleNetColorFont(), {panelTitle, pvOutlook}, {QPalette::WindowText, QPalette::Text});
  paint(skin->GetToolbarBackColor(), {ssToolbarMain}, {QPalette::Window, QPalette::Button});
  paint(skin->GetToolbarColorFont(), {ssToolbarMain}, {QPalette::WindowText, QPalette::ButtonText});
  paint(skin->GetFormBackColor(), {this}, {QPalette::Window});
}

// Searches the toolbar only, unlike ChangeLanguage, so an action of the same name in a page's menu
// is not returned. The result is null for an id that BuildToolbar did not add.
QAction* frmResourceManager::Tool(const std::string& pId) const {
  return ssToolbarMain->findChild<QAction*>(Q(pId));
}

void frmResourceManager::ShowGroupTools(const std::string& pGroupKey) {
  // Painting is held back while the tools change, so the toolbar does not redraw for each one. In
  // process mode "Resource" ends up with five tools and "Structure" with seven; in catalogue mode
  // "Resource" has four.
  ssToolbarMain->setUpdatesEnabled(false);
  for (const ToolRow& row : ToolRows()) Tool(row.id)->setVisible(ShownWith(row, pGroupKey, Mode()));
  ssToolbarMain->setUpdatesEnabled(true);
  ssToolbarMain->update();
}

void frmResourceManager::SelectGroup(const std::string& pKey) {
  General::ReportingErrors(" frmResourceManager.pvOutlook_ItemClick() ", [&] {
    // An unknown key, or "Structure" outside process mode, returns before anything changes, so the
    // group, page and tools stay as they were.
    if (pKey != "Resource" && (pKey != "Structure" || Mode() != 1)) return;
    // ToolClick reads this to choose between the pages for ID_EditResource and to admit the
    // structure tools.
    group_ = pKey;
    // The numbers follow the order of the addTab calls in BuildControls, and SetStructurePage
    // keeps that order.
    ssTabResources->setCurrentIndex(pKey == "Resource" ? 0 : 1);
    ShowGroupTools(pKey);
    panelTitle->setText(" " + titles_[pKey]);
  });
}

void frmResourceManager::SetStructurePage(QWidget* pPage,
                                          std::function<void(const std::string&)> pToolClick) {
  // Read before the old page goes, so that the new one takes the same place and index 1 still
  // means "Structure".
  const int index = ssTabResources->indexOf(structurePage_);
  ssTabResources->removeTab(index);
  // removeTab takes the page out without destroying it, so it is deleted here.
  delete structurePage_;
  structurePage_ = pPage;
  structurePage_->setObjectName("Structure");
  ssTabResources->insertTab(index, structurePage_, "Structure");
  // Removing and inserting a tab can change the current page, so it is set again from group_.
  ssTabResources->setCurrentIndex(group_ == "Resource" ? 0 : 1);
  structureToolClick_ = std::move(pToolClick);
}

void frmResourceManager::ToolClick(const std::string& pToolId) {
  General::ReportingErrors(" frmResourceManager.ssToolbarMain_ToolClick() ", [&] {
    VireoStudio::ResourceCataloguePage& page = *resourcePage_;
    // The order of the tests matters for ID_EditResource. With "Resource" shown it edits on the
    // resource page; with "Structure" shown that test fails, the ones after it do not match, and
    // the id reaches the structure handler in the last branch. A tool that matches nothing is
    // ignored.
    if (pToolId == "ID_Close")
      close();
    else if (pToolId == "ID_NewResource")
      page.NewResource();
    else if (pToolId == "ID_EditResource" && group_ == "Resource")
      page.EditResource();
    else if (pToolId == "ID_DeleteResource")
      page.DeleteResource();
    else if (pToolId == "ID_RefreshResources" && Mode() == 1)
      page.RefreshResources();
    else if (structureToolClick_ && group_ == "Structure")
      structureToolClick_(pToolId);
  });
}
