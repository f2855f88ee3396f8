/*
 * Connects a toolbar to the thumbnail browser below it. A tool click is looked up by the action's
 * object name and becomes a call on the browser, whose events come back to set the zoom box,
 * insert or preview. Construction builds, connects and then loads settings and texts, but only
 * remembers the pattern folder; LoadPatterns reads it later, once. The page indicator does not
 * follow the browser by itself, so code that changes the page or folder calls RefreshPages
 * afterwards.
 */
#include "frmTemplatesNavigator.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QScopeGuard>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <optional>
#include <utility>

#include "General.h"
#include "ThumbNetBws.h"
#include "VireoHerald.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/convert.h"
#include "com/location.h"
#include "frmPreview.h"
#include "lang/LanguageCatalog.h"
#include "navigator_images.h"
#include "qt/diagram/system_clipboard.h"
#include "single_toolbar_control.h"
#include "trees_toolbar.h"
#include "widget_colours.h"
#include "zoom_box.h"

using namespace VireoStudio;

namespace {

// The tools of the toolbar "Pages" in their order, with their captions before the language's.
constexpr std::pair<const char*, const char*> kTools[] = {{"ID_FirstPage", "First Page"},
                                                          {"ID_PreviousPage", "Previous Page"},
                                                          {"ID_NextPage", "Next Page"},
                                                          {"ID_LastPage", "Last Page"},
                                                          {"ID_Copy", "Copy"},
                                                          {"ID_Insert", "Insert"},
                                                          {"ID_SelectPath", "Select Path"},
                                                          {"ID_Refresh", "Refresh"},
                                                          {"ID_ZoomIn", "Zoom In"},
                                                          {"ID_ZoomOut", "Zoom Out"},
                                                          {"ID_Preview", "Preview"}};

// The zoom a thumbnail can take, in percent.

QString Q(const std::string& text) { return QString::fromStdString(text); }

// Null both without an application object and when the application has no active document, so
// callers need one test only.
cDocument* ActiveDocument() {
  return General::oApplication ? General::oApplication->ActiveDocument() : nullptr;
}

}  // namespace

frmTemplatesNavigator::frmTemplatesNavigator(QWidget* parent) : QWidget(parent) {
  setObjectName("frmTemplatesNavigator");
  setWindowTitle("Templates");
  setMinimumWidth(120);
  // The pictures and the controls must exist before Form_Load, which uses them without a null
  // test.
  imgIconos_ = std::make_unique<NavigatorImages>(*style());
  Build();
  Connect();
  Form_Load();
}

// Defined here, where the two classes held by unique_ptr are complete; the header only
// forward-declares them.
frmTemplatesNavigator::~frmTemplatesNavigator() = default;

void frmTemplatesNavigator::Build() {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  ToolbarBws_ = new QToolBar("Pages", this);
  ToolbarBws_->setObjectName("ToolbarBws");
  AddTools();
  toolbarControl_ = std::make_unique<SingleToolbarControl>(*ToolbarBws_);
  layout->addWidget(ToolbarBws_);
  NetBws_ = new ThumbNetBws(this);
  NetBws_->setObjectName("NetBws");
  layout->addWidget(NetBws_, 1);
}

void frmTemplatesNavigator::AddTools() {
  for (const auto& [id, caption] : kTools) {
    QAction* tool = ToolbarBws_->addAction(caption);
    // The object name is the tool's id everywhere: for the click, the picture and the language
    // text. The captions can therefore change freely, the names cannot.
    tool->setObjectName(id);
    tool->setToolTip(caption);
  }
  // ZoomBy starts from this text, so it must hold a number from the outset; the first thumbnail
  // selected replaces it with its own zoom.
  zoomValue_ = new QLineEdit("50", ToolbarBws_);
  zoomValue_->setObjectName("ID_ZoomValue");
  zoomValue_->setMaximumWidth(48);
  ToolbarBws_->addWidget(zoomValue_)->setObjectName("ID_ZoomValue");
  pages_ = new QLabel(ToolbarBws_);
  pages_->setObjectName("ID_Pages");
  ToolbarBws_->addWidget(pages_)->setObjectName("ID_Pages");
}

void frmTemplatesNavigator::Connect() {
  // The handlers run inside ReportingErrors because the methods they call can raise, as ZoomBy
  // does on a text that is no number.
  connect(ToolbarBws_, &QToolBar::actionTriggered, this, [this](QAction* tool) {
    General::ReportingErrors(" frmTemplatesNavigator.ToolbarBws_ToolClick() ",
                             [&] { ToolbarBws_ToolClick(tool->objectName().toStdString()); });
  });
  // Only the box is written here; the thumbnail already has this zoom, so nothing is sent back to
  // the browser.
  NetBws_->NetClickEvent.Subscribe([this](int32_t pZoom) {
    General::ReportingErrors(" frmTemplatesNavigator.NetBws_NetClick() ",
                             [&] { zoomValue_->setText(Q(com::ToText(pZoom))); });
  });
  // The double-clicked thumbnail is already the selected one, so InsertPattern copies the right
  // pattern without being told which.
  NetBws_->NetDoubleClickEvent.Subscribe([this] {
    General::ReportingErrors(" frmTemplatesNavigator.NetBws_NetDoubleClick() ", [&] { InsertPattern(); });
  });
  NetBws_->NetPreviewEvent.Subscribe([this](const std::string& pPath) {
    General::ReportingErrors(" frmTemplatesNavigator.NetBws_NetPreview() ",
                             [&] { NetBws_NetPreview(pPath); });
  });
}

void frmTemplatesNavigator::Form_Load() {
  General::ReportingErrors(" frmTemplatesNavigator.Form_Load() ", [&] {
    // Still true while ChangeLanguage runs below, which therefore leaves the page indicator alone
    // until a folder has been loaded.
    notLoaded_ = true;
    patternPath_.clear();
    // Without an application the notifier stays null, and InsertPattern then does nothing.
    if (General::oApplication) oNotifier = &General::oApplication->oNotifier();
    ChangeSettings();
    ChangeLanguage();
    patternPath_ = cCustomize().GetPatternsPath();
    RedrawOff quiet([this](bool on) { toolbarControl_->SetRedraw(on); });
    // The zoom box and the page label are actions of the toolbar too; their ids have no picture,
    // so Contains passes over them.
    for (QAction* tool : ToolbarBws_->actions())
      if (imgIconos_->Contains(tool->objectName().toStdString()))
        tool->setIcon(imgIconos_->Icon(tool->objectName().toStdString()));
  });
}

// Texts the language file lacks keep what is shown; the browser takes its texts in every case.
void frmTemplatesNavigator::ChangeLanguage() {
  com::WithLocation(" frmTemplatesNavigator.ChangeLanguage() ", [&] {
    LanguageCatalog catalog;
    if (General::LoadCurrentLanguage(catalog)) {
      // The widget's object name is also its section in the language file; a rename would lose all
      // of its texts.
      const std::string section = objectName().toStdString();
      ApplyText(catalog, section, "Caption", [&](const std::string& text) { setWindowTitle(Q(text)); });
      // The spaces are added here because the indicator is joined without any: "Page" and "of"
      // with page 2 of 5 give "Page 2 of 5".
      ApplyText(catalog, section, "PageName", [&](const std::string& text) { sPage = text + " "; });
      ApplyText(catalog, section, "PageOfName", [&](const std::string& text) { sPageOf = " " + text + " "; });
      ApplyText(catalog, section, "msgSelectPatternPath", msgSelectPatternPath);
      ApplyText(catalog, section, "msgPathNotFound", msgPathNotFound);
      ApplyText(catalog, section, "msgStatusLoadingPatterns", msgStatusLoadingPatterns);
      ApplyText(catalog, section, "msgPatternTooLarge", msgPatternTooLarge);
      RedrawOff quiet([this](bool on) { toolbarControl_->SetRedraw(on); });
      for (const auto& [id, caption] : kTools)
        ApplyText(catalog, section, id, [&](const std::string& text) {
          // The result is used without a null test: AddTools has made an action with this name for
          // each entry of kTools.
          QAction* tool = ToolbarBws_->findChild<QAction*>(id);
          tool->setText(Q(text));
          tool->setToolTip(Q(text));
        });
    }
    ChangeLanguageBrowse();
    // The indicator of a loaded folder follows the language at once.
    if (!notLoaded_) RefreshPages();
  });
}

void frmTemplatesNavigator::ChangeLanguageBrowse() {
  com::WithLocation(" frmTemplatesNavigator.ChangeLanguageBrowse() ", [&] {
    // The browser keeps its own copies of the texts, and all four must be set before ShowStatus
    // shows them.
    NetBws_->msgPathNotFound = msgPathNotFound;
    NetBws_->msgSelectPatternPath = msgSelectPatternPath;
    NetBws_->msgStatusLoadingPatterns = msgStatusLoadingPatterns;
    NetBws_->msgPatternTooLarge = msgPatternTooLarge;
    // A missing folder's text follows the language at once.
    NetBws_->ShowStatus();
  });
}

void frmTemplatesNavigator::ChangeSettings() {
  General::ReportingErrors(" frmTemplatesNavigator.ChangeSettings() ", [&] {
    const cCustomize settings;
    if (const std::optional<cSkin> skin = settings.GetSkin())
      if (const int32_t back = skin->GetFormBackColor(); back > -1)
        SetWidgetColour(*this, {QPalette::Window}, back);
    // The toolbar takes its look first, because its resulting palette colour is what the browser
    // gets below.
    settings.ToolbarChangeSettings(*toolbarControl_);
    // The browser's colour as the settings write colours: red in the low byte.
    const QColor bar = ToolbarBws_->palette().color(QPalette::Window);
    // Red 240, green 128 and blue 16 give 240 + 32768 + 1048576 = 1081584, that is 0x1080F0.
    NetBws_->SetBackColor(bar.red() | (bar.green() << 8) | (bar.blue() << 16));
  });
}

void frmTemplatesNavigator::LoadPatterns() {
  com::WithLocation(" frmTemplatesNavigator.LoadPatterns() ", [&] {
    if (!notLoaded_) return;
    // Cleared before the load, so that a call arriving while the folder is being read returns at
    // once.
    notLoaded_ = false;
    // The folder's first page is shown in one repaint.
    setUpdatesEnabled(false);
    // The guard turns repainting on again on every way out, also when LoadNets raises; otherwise
    // the pane would stay frozen.
    const auto showAgain = qScopeGuard([this] { setUpdatesEnabled(true); });
    NetBws_->LoadNets(patternPath_);
    RefreshPages();
  });
}

std::optional<int> frmTemplatesNavigator::EmptyWidth() const {
  if (NetBws_->NetsShown() > 0) return std::nullopt;
  // With a least width of 150 and a status text of 230 the answer is 230, so neither is cut off.
  return std::max(minimumSizeHint().width(), NetBws_->StatusWidth());
}

// The layout keeps the browser filling the window below the toolbar.
void frmTemplatesNavigator::Resize() {
  com::WithLocation(" frmTemplatesNavigator.Resize() ", [&] {
    if (isMinimized()) return;
    // Applies a pending layout now instead of at the next event, so the children have their final
    // sizes before the repaint.
    layout()->activate();
    update();
  });
}

void frmTemplatesNavigator::RefreshPages() {
  com::WithLocation(" frmTemplatesNavigator.RefreshPages() ", [&] {
    pages_->setText(
        Q(sPage + com::ToText(NetBws_->PageSelected()) + sPageOf + com::ToText(NetBws_->PagesCount())));
  });
}

// Only an insertion touches the document; paging, zoom, copy, preview and the folder leave its
// undo history as it is.
void frmTemplatesNavigator::ToolbarBws_ToolClick(const std::string& pId) {
  // The ids differ, so at most one command runs. The actions of the zoom box and the page label
  // have no entry and do nothing.
  const std::pair<const char*, std::function<void()>> commands[] = {
      {"ID_FirstPage", [this] { NetBws_->GoFirstPage(); }},
      {"ID_NextPage", [this] { NetBws_->GoNextPage(); }},
      {"ID_PreviousPage", [this] { NetBws_->GoPreviousPage(); }},
      {"ID_LastPage", [this] { NetBws_->GoLastPage(); }},
      {"ID_Refresh", [this] { NetBws_->RefreshNets(); }},
      {"ID_SelectPath", [this] { SelectPath(); }},
      {"ID_Copy", [this] { NetBws_->CopyToClipboard(); }},
      {"ID_Insert", [this] { InsertPattern(); }},
      {"ID_ZoomIn", [this] { ZoomBy(VireoStudio::kZoomToolStep); }},
      {"ID_ZoomOut", [this] { ZoomBy(-VireoStudio::kZoomToolStep); }},
      {"ID_Preview", [this] { NetBws_->ShowPreview(); }}};
  for (const auto& [id, command] : commands)
    if (pId == id) command();
  // Runs after the command, so the indicator shows the new page. SelectPath is not listed because
  // it refreshes the indicator itself.
  for (const char* paging : {"ID_FirstPage", "ID_NextPage", "ID_PreviousPage", "ID_LastPage", "ID_Refresh"})
    if (pId == paging) RefreshPages();
}

// A box text that is no number raises a type mismatch and changes nothing.
void frmTemplatesNavigator::ZoomBy(int32_t pStep) {
  // The step starts from the box, not from the thumbnail's zoom, and the limited value goes to
  // both. SetZoomValue without its second argument changes the selected thumbnail only.
  const int32_t zoom = VireoStudio::ZoomWithin(com::ToLong(zoomValue_->text().toStdString()) + pStep);
  zoomValue_->setText(Q(com::ToText(zoom)));
  NetBws_->SetZoomValue(zoom);
}

// A cancelled folder choice keeps the folder, which is stored again all the same.
void frmTemplatesNavigator::SelectPath() {
  NetBws_->ChangePath();
  // The browser is asked for the folder because ChangePath does not tell whether the choice was
  // cancelled.
  patternPath_ = NetBws_->ActualPath();
  cCustomize().SetPatternPath(patternPath_);
  RefreshPages();
}

void frmTemplatesNavigator::InsertPattern() {
  // Both tests come before any change, so without a document or notifier the undo history and the
  // clipboard stay untouched.
  cDocument* document = ActiveDocument();
  if (!document || !oNotifier) return;
  document->InicializarVector();
  // The pattern reaches the paste through the clipboard; what the user had copied is put back.
  const diagram_view::KeptClipboard kept;
  // Must follow the construction of the keeper above, which would otherwise save the pattern
  // instead of the user's content.
  NetBws_->CopyToClipboard();
  // The paste has to read the clipboard before this call returns, since the keeper's destructor
  // puts the old content back right after it.
  oNotifier->InsertFromThumbnail();
}

void frmTemplatesNavigator::NetBws_NetPreview(const std::string& pPath) {
  // The dialog can live on the stack because exec returns only once it is closed; the top-level
  // window is its parent.
  frmPreview preview(pPath, window());
  preview.exec();
}
