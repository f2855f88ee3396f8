#include "frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "General.h"
#include "cCustomize.h"
#include "com/com_error.h"
#include "document_layout.h"
#include "floating_panel.h"
#include "frmAbout.h"
#include "frmBuscar.h"
#include "frmConnect.h"
#include "frmDocGenerator.h"
#include "frmDocument.h"
#include "frmManageProcess.h"
#include "frmOptions.h"
#include "frmPageSettings.h"
#include "frmPrintPreview.h"
#include "frmReportFilters.h"
#include "frmSynchronize.h"
#include "frmTemplatesNavigator.h"
#include "lang/LanguageCatalog.h"
#include "main_toolbar.h"
#include "qt/diagram/colour_map.h"
#include "server_wait_dialog.h"
#include "shape_picture_dialog.h"
#include "splitter_style.h"
#include "tool_layout.h"

namespace {

// The width the side panes open with.
constexpr int kPaneWidth = 267;
// The wheel's turn of one notch.
constexpr int kWheelNotch = 120;

QString Text(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

frmMain::frmMain() : imgToolbar_(*style()) {
  setObjectName("frmMain");
  SetCaption("Flowquill");
  QObject::connect(qApp, &QGuiApplication::applicationDisplayNameChanged, this, [this] { ShowCaption(); });
  style_ = new VireoStudio::SplitterStyle;
  style_->setParent(this);
  setStyle(style_);
  VireoStudio::AddMainTools(tools_);
  ssToolMain_ = std::make_unique<VireoStudio::MainToolbar>(*this, tools_, imgToolbar_);

  MDIClient_ = new QMdiArea(this);
  MDIClient_->setObjectName("MDIClient");
  setCentralWidget(MDIClient_);
  connect(MDIClient_, &QMdiArea::subWindowActivated, this, [this] { ShowDocumentChanged(); });
  // The wheel over a document reaches the window before the diagram scrolls.
  qApp->installEventFilter(this);

  TabDockMain_ = new QDockWidget(this);
  TabDockMain_->setObjectName("TabDockMain");
  TabDockMain_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable |
                            QDockWidget::DockWidgetClosable);
  TabDockMain_->hide();
  // The view action follows the pane's own shows and hides, not those of the main window.
  QObject::connect(TabDockMain_->toggleViewAction(), &QAction::toggled, this,
                   [this](bool shown) { TabDockMain_ShownChanged(shown); });

  auto* connect = new QWidget(this);
  connect->setObjectName("Connect");
  auto* panel = new QHBoxLayout(connect);
  panel->setContentsMargins(4, 0, 4, 0);
  connectPicture_ = new QLabel(connect);
  connectPicture_->setObjectName("ConnectPicture");
  connectText_ = new QLabel(connect);
  connectText_->setObjectName("ConnectText");
  panel->addWidget(connectPicture_);
  panel->addWidget(connectText_);
  statusBar()->setObjectName("StatusBar");
  statusBar()->addWidget(connect);
  auto* position = new QLabel(this);
  position->setObjectName("XY");
  statusBar()->addWidget(position);
  panels_ = {{"Connect", connectText_}, {"XY", position}};
  tools_.PopupMenuEvent.Subscribe(
      [this](const VireoStudio::Tool& menu, float x, float y) { PopupMenu(menu, x, y); });

  PlaceOnScreen();
  MDIForm_Load();
}

// The pane's signals stop before the window's parts go: the pane hides while it is taken down.
frmMain::~frmMain() {
  QObject::disconnect(TabDockMain_->toggleViewAction(), nullptr, this, nullptr);
  QObject::disconnect(TabDockMain_, nullptr, this, nullptr);
}

void frmMain::PlaceOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return resize(1200, 800);
  const QRect area = screen->availableGeometry();
  resize(area.width() * 9 / 10, area.height() * 9 / 10);
  move(area.center() - rect().center());
}

prefs::ToolbarControl& frmMain::ToolbarControl() { return *ssToolMain_; }

void frmMain::MDIForm_Load() {
  VireoStudio::General::ReportingErrors(" frmMain.MDIForm_Load() ", [&] {
    firstActivation_ = true;
    ofrmTemplates_ = new frmTemplatesNavigator(this);
    tools_.SetRedraw(false);
    // A tool without a picture of its own shows its caption.
    for (const VireoStudio::Tool* tool : tools_.All())
      if (imgToolbar_.Contains(tool->id)) tools_.SetPicture(tool->id, tool->id);
    tools_.SetPicture("ID_Lock_UnlockDrawing", "Unlock");
    tools_.SetAlternatePicture("ID_Lock_UnlockDrawing", "Lock");
    tools_.SetRedraw(true);
    ChangeStatusBarConnectStatus(false,
                                 VireoStudio::General::LanguageText("frmMain", "StatusOffline", "Offline"));
  });
}

void frmMain::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  MDIForm_Activate();
}

void frmMain::MDIForm_Activate() {
  VireoStudio::General::ReportingErrors(" frmMain.MDIForm_Activate() ", [&] {
    if (!firstActivation_) return;
    firstActivation_ = false;
    TabDockMain_->setWidget(ofrmTemplates_);
    TabDockMain_->setWindowTitle(ofrmTemplates_->windowTitle());
    addDockWidget(Qt::LeftDockWidgetArea, TabDockMain_);
    // Connected before the pane is first shown, so that a pane shown at the start loads too.
    QObject::connect(TabDockMain_, &QDockWidget::visibilityChanged, this, [this](bool shown) {
      if (!shown) return;
      ofrmTemplates_->LoadPatterns();
      if (!TabDockMain_->isFloating()) resizeDocks({TabDockMain_}, {TemplatesPaneWidth()}, Qt::Horizontal);
    });
    TabDockMain_->setVisible(WinTemplatesVisible);
    // A pane the saved layout placed was shown with the window, before the signal was connected.
    if (TabDockMain_->isVisible()) ofrmTemplates_->LoadPatterns();
    resizeDocks({TabDockMain_}, {TemplatesPaneWidth()}, Qt::Horizontal);
    QObject::connect(TabDockMain_, &QDockWidget::topLevelChanged, this,
                     [this](bool floating) { TabDockMain_FloatChanged(floating); });
    TabDockMain_->installEventFilter(this);
  });
}

void frmMain::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  FitTemplatesPane();
}

// A pane without patterns takes only what its bar and its status line need.
int frmMain::TemplatesPaneWidth() const {
  const std::optional<int> empty = ofrmTemplates_->EmptyWidth();
  return empty ? std::min(*empty, kPaneWidth) : kPaneWidth;
}

// Docked, the pane takes at most a share of the window's width, so that the document area keeps
// the rest; floating, it is as wide as the user makes it.
void frmMain::FitTemplatesPane() {
  const int share = std::max(VireoStudio::SidePanelShare(width()), TabDockMain_->minimumSizeHint().width());
  TabDockMain_->setMaximumWidth(TabDockMain_->isFloating() ? QWIDGETSIZE_MAX : share);
}

// A pane that floats opens beside the window, where it covers neither the documents nor their panels.
void frmMain::TabDockMain_FloatChanged(bool pFloating) {
  const char* location =
      pFloating ? " frmMain.TabDockMain_FormUnDocked() " : " frmMain.TabDockMain_FormDocked() ";
  VireoStudio::General::ReportingErrors(location, [&] {
    FitTemplatesPane();
    if (pFloating) VireoStudio::PlaceBeside(*TabDockMain_, *this, QSize(TabDockMain_->width(), height()));
    ofrmTemplates_->Resize();
  });
}

void frmMain::TabDockMain_ShownChanged(bool pShown) {
  const char* location = pShown ? " frmMain.TabDockMain_FormShow() " : " frmMain.TabDockMain_FormHide() ";
  VireoStudio::General::ReportingErrors(location, [&] {
    const std::string name = ofrmTemplates_ ? ofrmTemplates_->objectName().toStdString() : std::string();
    (pShown ? TabDockMainFormShowEvent : TabDockMainFormHideEvent).Raise(name);
  });
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == TabDockMain_ && event->type() == QEvent::Resize && ofrmTemplates_) ofrmTemplates_->Resize();
  if ((event->type() == QEvent::ModifiedChange && qobject_cast<QMdiSubWindow*>(watched)) ||
      (event->type() == QEvent::WindowTitleChange && watched == this))
    ShowDocumentChanged();
  if (event->type() == QEvent::Wheel && watched->isWidgetType() &&
      MDIClient_->isAncestorOf(static_cast<QWidget*>(watched)))
    return WheelZoom(*static_cast<QWheelEvent*>(event));
  return QMainWindow::eventFilter(watched, event);
}

// The wheel turned with Ctrl held over a document zooms it one step per notch, instead of
// scrolling, through the zoom commands, so that it acts only while they are enabled.
bool frmMain::WheelZoom(QWheelEvent& event) {
  if (!(event.modifiers() & Qt::ControlModifier)) return false;
  event.accept();
  wheelAngle_ += event.angleDelta().y();
  for (; wheelAngle_ >= kWheelNotch; wheelAngle_ -= kWheelNotch) ClickIfEnabled("ID_ZoomIn");
  for (; wheelAngle_ <= -kWheelNotch; wheelAngle_ += kWheelNotch) ClickIfEnabled("ID_ZoomOut");
  return true;
}

void frmMain::ClickIfEnabled(const std::string& pId) {
  if (tools_.Get(pId).enabled) tools_.Click(pId);
}

void frmMain::closeEvent(QCloseEvent* event) {
  if (unloading_) {
    event->accept();
    return;
  }
  event->ignore();
  DestroyEvent.Raise();
}

void frmMain::ShowAbout() {
  frmAbout about(this);
  about.exec();
}

void frmMain::ShowReportFilters(cDocument& pDocument) {
  frmReportFilters filters(pDocument, this);
  filters.exec();
}

void frmMain::ShowFind(cDocument& pDocument) {
  frmBuscar find(this);
  find.Abrir(pDocument);
}

void frmMain::ShowOptions(VireoStudio::VireoHerald& pNotifier, std::function<bool()> pIsConnected) {
  VireoStudio::frmOptions options(&pNotifier, std::move(pIsConnected));
  options.exec();
}

void frmMain::ShowPrintPreview(diagram::FlowDiagram* pFlow, const std::string& pDocumentCaption,
                               const std::string& pBusinessProcessName, const std::string& pNetName) {
  frmPrintPreview preview(this);
  preview.FlowHandle = pFlow;
  preview.DocumentCaption = pDocumentCaption;
  preview.BusinessProcessName = pBusinessProcessName;
  preview.NetName = pNetName;
  preview.ShowModal();
}

bool frmMain::ShowPageSettings() {
  VireoStudio::frmPageSettings settings(this);
  settings.exec();
  return !settings.Cancelado();
}

std::optional<diagram::Picture> frmMain::SelectPicture(const std::optional<diagram::Picture>& pCurrent) {
  return VireoStudio::ChooseShapePicture(pCurrent, this);
}

void frmMain::ShowDocGenerator(cDocument& pDocument) {
  VireoStudio::frmDocGenerator generator(pDocument, this);
  generator.exec();
}

void frmMain::ShowConnect(cSinchronize& pSynchronize) {
  frmConnect connect(this);
  connect.Abrir(pSynchronize);
}

void frmMain::ShowManageProcesses(cSinchronize& pSynchronize) {
  frmManageProcess manager(this);
  manager.oSinchronize = &pSynchronize;
  manager.exec();
}

void frmMain::ShowSynchronize(cDocument& pDocument, cSinchronize& pSynchronize) {
  frmSynchronize publish(this);
  publish.oSinchronize = &pSynchronize;
  publish.oDocument = &pDocument;
  publish.exec();
}

bool frmMain::WaitForServer(const std::string& pText, std::function<void()> pWork) {
  VireoStudio::ServerWaitDialog wait(this);
  return wait.Wait(pText, std::move(pWork));
}

void frmMain::Unload() {
  unloading_ = true;
  hide();
}

void frmMain::ChangeLanguage() {
  VireoStudio::General::ReportingErrors(" frmMain.ChangeLanguage() ", [&] {
    ofrmTemplates_->ChangeLanguage();
    TabDockMain_->setWindowTitle(ofrmTemplates_->windowTitle());
    LanguageCatalog catalog;
    if (!VireoStudio::General::LoadCurrentLanguage(catalog)) return;
    for (QToolBar* toolbar : ssToolMain_->Toolbars())
      ApplyText(catalog, objectName().toStdString(), toolbar->objectName().toStdString(),
                [&](const std::string& text) { toolbar->setWindowTitle(Text(text)); });
  });
}

void frmMain::ChangeSettings() {
  VireoStudio::General::ReportingErrors(" frmMain.ChangeSettings() ", [&] {
    if (const std::optional<cSkin> skin = cCustomize().GetSkin()) {
      if (const int32_t back = skin->GetApplicationBackColor(); back > -1)
        MDIClient_->setBackground(diagram_view::ToQColor(back, palette()));
      if (const int32_t splitter = skin->GetSplitterBackColor(); splitter > -1)
        style_->setSplitterColor(diagram_view::ToQColor(splitter, palette()));
    }
    ofrmTemplates_->ChangeSettings();
    update();
  });
}

QColor frmMain::SplitterColor() const { return style_->splitterColor(); }

void frmMain::ChangeStatusBarConnectStatus(bool pConnected, const std::string& pText) {
  VireoStudio::General::ReportingErrors(" frmMain.ChangeStatusBarConnectStatus() ", [&] {
    connectPicture_->setPixmap(imgToolbar_.Icon(pConnected ? "ID_Connect" : "ID_Disconnect").pixmap(16));
    connectText_->setText(Text(pText));
  });
}

void frmMain::SetPanelText(const std::string& pKey, const std::string& pText) {
  const auto panel = panels_.find(pKey);
  if (panel == panels_.end()) com::Raise(com::kSubscriptOutOfRange);
  panel->second->setText(Text(pText));
}

// The point is one of the document window the request came from: the current one of the area.
void frmMain::PopupMenu(const VireoStudio::Tool& pMenu, float pX, float pY) {
  QMenu* menu = ssToolMain_->Menu(pMenu.id);
  if (!menu) com::Raise(com::kSubscriptOutOfRange);
  const QMdiSubWindow* frame = MDIClient_->currentSubWindow();
  const QWidget* document = frame && frame->widget() ? frame->widget() : MDIClient_->viewport();
  menu->popup(document->mapToGlobal(QPointF(pX, pY)).toPoint());
}

void frmMain::SetCaption(const std::string& pCaption) {
  caption_ = Text(pCaption);
  ShowCaption();
}

// The desktop puts the program's name after every window title that does not end with it, so a
// caption that is that name is left to it; a maximised document then shows its own title before
// the name, and the name stands in the title once.
void frmMain::ShowCaption() {
  const QString shown = caption_ == QGuiApplication::applicationDisplayName() ? QString() : caption_;
  if (windowTitle() != shown) setWindowTitle(shown);
}

void frmMain::ShowDocumentChanged() {
  const QMdiSubWindow* active = MDIClient_->activeSubWindow();
  setWindowModified(windowTitle().contains("[*]") && active && active->isWindowModified());
}

void frmMain::ShowTemplatesPane(bool pVisible) { TabDockMain_->setVisible(pVisible); }

void frmMain::Arrange(int32_t pArrangement) {
  switch (pArrangement) {
    case 0:
      CascadeDocuments();
      break;
    case 1:
      TileDocuments(Qt::Vertical);
      break;
    case 2:
      TileDocuments(Qt::Horizontal);
      break;
    default:
      ArrangeIcons();
      break;
  }
}

std::unique_ptr<VireoStudio::DocumentWindow> frmMain::CreateDocumentWindow() {
  auto window = std::make_unique<frmDocument>();
  // The document owns its window; the window takes the frame around it along when it goes. A
  // frame closed by its close box, its window menu or its keys only hides, so that the window
  // inside is deleted once, when the program drops the closed document.
  QMdiSubWindow* frame = MDIClient_->addSubWindow(window.get());
  frame->setAttribute(Qt::WA_DeleteOnClose, false);
  frame->hide();
  LeaveKeysToCommands(*frame);
  // The size the window gets back when it stops being maximised.
  frame->resize(MDIClient_->viewport()->size() * 2 / 3);
  return window;
}

// The keys of the main window's commands act on the active document, so the frame's own menu
// does not claim them (its Close would take Ctrl+W from the File menu's Close).
void frmMain::LeaveKeysToCommands(QMdiSubWindow& frame) const {
  QList<QKeySequence> commandKeys;
  for (const VireoStudio::ToolKeys& tool : VireoStudio::MainToolKeys())
    if (const QAction* command = ssToolMain_->Action(tool.id)) commandKeys << command->shortcuts();
  for (QAction* entry : frame.systemMenu()->actions()) {
    QList<QKeySequence> keys = entry->shortcuts();
    keys.removeIf([&](const QKeySequence& key) { return commandKeys.contains(key); });
    entry->setShortcuts(keys);
  }
}

// The shown document windows, minimised (`pMinimized`) or not, in the order they were opened,
// the active one last so that it ends on top.
QList<QMdiSubWindow*> frmMain::ShownDocuments(bool pMinimized) const {
  QList<QMdiSubWindow*> windows;
  for (QMdiSubWindow* window : MDIClient_->subWindowList())
    if (window->isVisible() && window->isMinimized() == pMinimized) windows << window;
  if (QMdiSubWindow* active = MDIClient_->activeSubWindow(); windows.removeOne(active)) windows << active;
  return windows;
}

// Lays the document windows over each other, each one a title bar lower and to the right of the
// one before. Each keeps at least two thirds of the area's width and height; windows beyond the
// room start again at the top left.
void frmMain::CascadeDocuments() {
  const QList<QMdiSubWindow*> windows = ShownDocuments(false);
  if (windows.isEmpty()) return;
  const QRect area = MDIClient_->viewport()->rect();
  const int step = std::max(
      1,
      windows.front()->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, windows.front()) +
          windows.front()->style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth, nullptr, windows.front()));
  const int count = int(windows.size());
  const int width = std::max(area.width() * 2 / 3, area.width() - step * (count - 1));
  const int height = std::max(area.height() * 2 / 3, area.height() - step * (count - 1));
  const int room = std::min((area.width() - width) / step, (area.height() - height) / step) + 1;
  for (int i = 0; i < count; ++i) {
    windows[i]->showNormal();
    const int offset = (i % room) * step;
    windows[i]->setGeometry(offset, offset, width, height);
    windows[i]->raise();
  }
}

// Lines the minimised document windows up along the bottom of the area, left to right, in rows
// upwards when one row is full.
void frmMain::ArrangeIcons() {
  const QRect area = MDIClient_->viewport()->rect();
  int x = 0;
  int bottom = area.height();
  for (QMdiSubWindow* window : ShownDocuments(true)) {
    const QSize size = window->size();
    if (x > 0 && x + size.width() > area.width()) {
      x = 0;
      bottom -= size.height();
    }
    window->move(x, bottom - size.height());
    x += size.width();
  }
}

// Tiles the open document windows one above the other (vertical) or side by side (horizontal).
void frmMain::TileDocuments(Qt::Orientation orientation) {
  const QList<QMdiSubWindow*> windows = ShownDocuments(false);
  if (windows.isEmpty()) return;
  const QRect area = MDIClient_->viewport()->rect();
  const int count = int(windows.size());
  for (int i = 0; i < count; ++i) {
    windows[i]->showNormal();
    if (orientation == Qt::Vertical) {
      const int height = area.height() / count;
      windows[i]->setGeometry(0, i * height, area.width(), height);
    } else {
      const int width = area.width() / count;
      windows[i]->setGeometry(i * width, 0, width, area.height());
    }
  }
}
