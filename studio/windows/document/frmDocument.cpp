/*
 * Forms the window of one document: the diagram view under a net title bar, surrounded by the
 * trees, documentation and tasks panels in a TabDock. Calls from the document go down to the
 * panels, and the panels' events come back up as events of this window, with a location added to
 * errors on the way. The panels are docked at the first activation, not at construction, and
 * Relayout does nothing before that. Afterwards a resize or a docking event leads to Relayout,
 * which fits the diagram into the space the dock leaves free. The window also prints, flashes a
 * shape and keeps counts of update locks and wait cursors.
 */
#include "frmDocument.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>
#include <cmath>
#include <optional>

#include "General.h"
#include "TabDock.h"
#include "cAttributes.h"
#include "cCustomize.h"
#include "cProfiles.h"
#include "com/com_error.h"
#include "com/location.h"
#include "flow_print_control.h"
#include "frmCrearPerfiles.h"
#include "frmDocumentation.h"
#include "frmTasks.h"
#include "frmTrees.h"
#include "layout_progress.h"
#include "print_page_setup.h"
#include "printer_source.h"
#include "qt/diagram/colour_map.h"
#include "qt/diagram/diagram_picture.h"
#include "qt/diagram/flow_diagram_view.h"
#include "widget_colours.h"

namespace {

namespace General = VireoStudio::General;

// The docking panels' first sizes: 2500 twips high above and below, 4085 twips wide at the sides.
constexpr int kTwipsPerPixel = 15;
// Whole-number division drops the fraction: 2500 / 15 gives 166 pixels and 4085 / 15 gives 272.
constexpr int32_t kPanelHeight = 2500 / kTwipsPerPixel;
constexpr int32_t kPanelWidth = 4085 / kTwipsPerPixel;

// The docking style of each side panel; TabDock::kAddHidden more adds it hidden.
constexpr int32_t kDocumentationStyle = 62;
// Bit 6 must stay clear in these styles, because DockPanels adds 64 instead of setting the bit: 38
// + 64 = 102 is the hidden form of this one.
constexpr int32_t kTreesStyle = 38;
constexpr int32_t kTasksStyle = 56;

// The flash: the outline styles it alternates between, its width and colour, and its length.
constexpr int32_t kNoOutline = 5;
constexpr int32_t kSolidOutline = 0;
constexpr int32_t kFlashWidth = 2;
constexpr int32_t kFlashColour = 0x0000FF;  // red 255, green 0, blue 0
// The tick with this number ends the flash and draws nothing new, so ten ticks change the look and
// the shape is itself again after about 11 * 250 = 2750 milliseconds.
constexpr int32_t kFlashTicks = 11;
constexpr int kFlashInterval = 250;

// Relays `from` as `to`; an error of the document's handler is reported with `location`.
template <class... Args>
void RelayReporting(com::Event<Args...>& from, com::Event<Args...>& to, const char* location) {
  from.Subscribe(
      [&to, location](Args... args) { General::ReportingErrors(location, [&] { to.Raise(args...); }); });
}

// Relays `from` as `to`; an error of the document's handler goes back to the panel with
// `location` appended.
template <class... Args>
void RelayRaising(com::Event<Args...>& from, com::Event<Args...>& to, const char* location) {
  from.Subscribe([&to, location](Args... args) { com::WithLocation(location, [&] { to.Raise(args...); }); });
}

// The object name doubles as the name a panel is docked under, so it must differ between the
// panels and must not change once DockPanels has run.
std::string NameOf(const QWidget& window) { return window.objectName().toStdString(); }

}  // namespace

frmDocument::frmDocument(QWidget* parent) : QWidget(parent) {
  setObjectName("frmDocument");
  SetCaption(caption_);
  tabDock_ = new TabDock(this);
  view_ = new diagram_view::FlowDiagramView(addFlow_, this);
  view_->setObjectName("AddFlow");
  view_->setFont(QFont("Verdana"));
  view_->hide();
  panelNet_ = new QLabel("NET  ", this);
  panelNet_->setObjectName("PanelNet");
  // The net's description as typed, never read as markup.
  panelNet_->setTextFormat(Qt::PlainText);
  panelNet_->setFrameShape(QFrame::Panel);
  panelNet_->setFrameShadow(QFrame::Raised);
  panelNet_->hide();
  tmrFlash_ = new QTimer(this);
  tmrFlash_->setObjectName("tmrFlash");
  tmrFlash_->setInterval(kFlashInterval);
  connect(tmrFlash_, &QTimer::timeout, this, &frmDocument::tmrFlash_Timer);
  CreatePrintHolders();
  CreatePanels();
  RelayDockEvents();
  ListenToErrors(addFlow_, " frmDocument.AddFlow_Error() ");
  ListenToErrors(flowGraficos_, " frmDocument.flowGraficos_Error() ");
}

// The view goes before the diagram it shows; the frame a document area gave the window goes with it.
frmDocument::~frmDocument() {
  // Override cursors belong to the whole application. Those this window still has in force are
  // taken off here, or the wait cursor would outlast the window.
  for (; waits_ > 0; --waits_) QGuiApplication::restoreOverrideCursor();
  delete view_;
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    // Leaving the frame first means that the frame, when it is deleted later, no longer has this
    // window as a child to delete a second time. The ParentChange event this causes finds no frame
    // and has no effect.
    setParent(nullptr);
    frame->deleteLater();
  }
}

// The holders of the printed page's header and footer font and colour and of its border colour.
void frmDocument::CreatePrintHolders() {
  printHolders_ = VireoStudio::CreatePrintHolders(*this);
  PrnFlow_ = new print::FlowPrintControl(this);
  PrnFlow_->setObjectName("PrnFlow");
  VireoStudio::ConnectPrintHolders(*PrnFlow_, printHolders_);
}

bool frmDocument::WaitForLayout(VireoStudio::LayoutRun& pRun) {
  return VireoStudio::ShowLayoutProgress(*this, pRun);
}

bool frmDocument::HasPrinter() const { return print::InstalledPrinterCount() > 0; }

// Returns false when no file is given and no printer is installed, which is no error; a print that
// was started and failed raises one instead. With a file name no printer is needed, so the check
// is skipped.
bool frmDocument::PrintDiagram(const cPageSettings& pSettings, const VireoStudio::PrintFieldValues& pValues,
                               const std::string& pPdfFile) {
  if (pPdfFile.empty() && !HasPrinter()) return false;
  PrnFlow_->SetDiagramWindow(&addFlow_);
  PrnFlow_->PreviewOnScreen = false;
  // The print's title (a PDF's Title) names the net printed, not the file it is kept in.
  PrnFlow_->DocumentTitle = pValues.netName;
  PrnFlow_->OutputFile = pPdfFile;
  VireoStudio::ApplyPageSettings(pSettings, printHolders_, *PrnFlow_, pValues);
  const bool printed = PrnFlow_->Render();
  // Cleared before the result is looked at, so that a print reported as failed does not leave the
  // path in the control either.
  PrnFlow_->OutputFile.clear();
  if (!printed)
    throw com::ComError(com::kPathFileAccessError, "The printer could not print the net.",
                        " frmDocument.PrintDiagram() ");
  return true;
}

void frmDocument::CreatePanels() {
  ofrmTasks_ = new frmTasks(this);
  ofrmDocumentation_ = new frmDocumentation(this);
  ofrmTrees_ = new frmTrees(this);
  // A child that is not hidden explicitly would appear with this window, on top of the diagram,
  // before the dock has taken it in.
  for (QWidget* panel : {static_cast<QWidget*>(ofrmTasks_), static_cast<QWidget*>(ofrmDocumentation_),
                         static_cast<QWidget*>(ofrmTrees_)})
    panel->hide();
  ofrmTrees_->oAttributes = Attributes;
  // Server profiles come through the user service's picker, a new one for each use.
  ofrmTrees_->SetProfilePicker(
      [this](const std::string& url, const std::string& user, const std::string& password) {
        frmCrearPerfiles picker(ofrmTrees_);
        return picker.Abrir(url, user, password);
      });
  RelayTreesEvents();
  RelayPanelEvents();
}

// Two kinds of relay are used. With RelayReporting an error of the document's handler is reported
// here and the panel carries on as if the event had succeeded. With RelayRaising the error travels
// back into the panel's own call, so the panel learns that its change was not taken over. Choose
// by whether the panel has to know.
void frmDocument::RelayTreesEvents() {
  frmTrees& trees = *ofrmTrees_;
  RelayReporting(trees.ActivateEvent, ActivateFormEvent, " frmDocument.ofrmTrees_Activate() ");
  RelayReporting(trees.ChangeNetEvent, ChangeNetEvent, " frmDocument.ofrmTrees_ChangeNet() ");
  RelayReporting(trees.GoToActivityEvent, GoToActivityEvent, " frmDocument.ofrmTrees_GoToActivity() ");
  RelayReporting(trees.AsignActivityEvent, AssignActivityEvent, " frmDocument.ofrmTrees_AsignActivity() ");
  RelayReporting(trees.ClickAttributeEvent, ClickAttributeEvent, " frmDocument.ofrmTrees_ClickAttribute() ");
  RelayReporting(trees.ClickProfileEvent, ClickProfileEvent, " frmDocument.ofrmTrees_ClickProfile() ");
  RelayRaising(trees.RecargarPerfilesComboMenuEvent, RecargarPerfilesComboMenuEvent,
               " frmDocument.ofrmTrees_RecargarPerfilesComboMenu() ");
  RelayRaising(trees.GrabarDescripcionActividadenTreesEvent, GrabarDescripcionActividadenTreesEvent,
               " frmDocument.ofrmTrees_GrabarDescripcionActividadenTrees() ");
  RelayRaising(trees.ActualizarAtributosEvent, ActualizarAtributosEvent,
               " frmDocument.ofrmTrees_ActualizarAtributos() ");
  RelayRaising(trees.ActualizarPerfilesEvent, ActualizarPerfilesEvent,
               " frmDocument.ofrmTrees_ActualizarPerfiles() ");
  trees.DoClickClearDocumentationEvent.Subscribe([this] {
    General::ReportingErrors(" frmDocument.ofrmTrees_DoClickClearDocumentation() ",
                             [&] { addFlow_.DoClick(); });
  });
  // A failing change report is of no concern to the trees panel.
  trees.InformarCambioEvent.Subscribe([this](bool changed) {
    try {
      InformarCambioEvent.Raise(changed);
    } catch (...) {
    }
  });
}

void frmDocument::RelayPanelEvents() {
  frmDocumentation& documentation = *ofrmDocumentation_;
  RelayReporting(documentation.ActivateEvent, ActivateFormEvent,
                 " frmDocument.ofrmDocumentation_Activate() ");
  RelayRaising(documentation.InformarCambioEvent, InformarCambioEvent,
               " frmDocument.ofrmDocumentation_InformarCambio() ");
  documentation.ChangeDocToSubNetEvent.Subscribe(
      [this](int32_t id, xml::Node copy) { ChangeDocToSubNetEvent.Raise(id, copy); });
  documentation.ChangeDocToEntityEvent.Subscribe(
      [this](int32_t id, xml::Node copy) { ChangeDocToEntityEvent.Raise(id, copy); });
  // The documentation panel's lists go back to the model: first the attributes, then the profiles.
  documentation.ActualizarDocumentacionEvent.Subscribe([this] {
    // Both lists are checked before the first event is raised, so a missing one stops the whole
    // update and the attributes do not go to the model without the profiles.
    if (!Attributes || !Profiles) com::Raise(91);
    ActualizarAtributosEvent.Raise(Attributes->GetAttributesXML());
    ActualizarPerfilesEvent.Raise(Profiles->GetProfilesXML());
  });
  frmTasks& tasks = *ofrmTasks_;
  RelayReporting(tasks.ActivateEvent, ActivateFormEvent, " frmDocument.ofrmTasks_Activate() ");
  RelayRaising(tasks.InformarCambioEvent, InformarCambioEvent, " frmDocument.ofrmTasks_InformarCambio() ");
  RelayRaising(tasks.ActualizarTareasEvent, ActualizarTareasEvent,
               " frmDocument.ofrmTasks_ActualizarTareas() ");
}

// Docking events do nothing until the first activation has docked the panels.
void frmDocument::RelayDockEvents() {
  // The inner lambda takes whatever arguments come and ignores them, so one handler serves events
  // that carry a name as well as PanelResizeEvent, which carries a panel number.
  auto relayout = [this](const char* location) {
    return [this, location](auto&&...) {
      General::ReportingErrors(location, [&] {
        if (!PendingFirstActivation) Relayout();
      });
    };
  };
  tabDock_->FormDockedEvent.Subscribe(relayout(" frmDocument.TabDock_FormDocked() "));
  tabDock_->FormUnDockedEvent.Subscribe(relayout(" frmDocument.TabDock_FormUnDocked() "));
  tabDock_->PanelResizeEvent.Subscribe(relayout(" frmDocument.TabDock_PanelResize() "));
  auto raise = [this](com::Event<std::string>& event, const char* location) {
    return [this, &event, location](std::string name) {
      General::ReportingErrors(location, [&] {
        if (PendingFirstActivation) return;
        // The document hears of the change before the diagram is placed again. If its handler
        // fails, the error skips the Relayout and the diagram keeps its old place until the next
        // one.
        event.Raise(name);
        Relayout();
      });
    };
  };
  tabDock_->FormShowEvent.Subscribe(raise(ShowFormEvent, " frmDocument.TabDock_FormShow() "));
  tabDock_->FormHideEvent.Subscribe(raise(HideFormEvent, " frmDocument.TabDock_FormHide() "));
}

// The control reports its error here instead of showing it: as the current error, with this
// window's location before the control's source, to the central reporter's log.
void frmDocument::ListenToErrors(diagram::FlowDiagram& pDiagram, const char* pLocation) {
  pDiagram.ErrorEvent.Subscribe([this, pLocation](diagram::DiagramErrorArgs& args) {
    // An error raised while reporting is swallowed, as it must not travel back into the control
    // that is raising its event. CancelDisplay is set after the try block, so the control shows no
    // message of its own even when the report failed.
    try {
      const std::string source = pLocation + args.Source;
      const com::ComError error(args.Number, args.Description, source, args.HelpFile, args.HelpContext);
      std::string extra;
      std::string caption = Caption();
      General::ReportError(args.Description, source, error, extra, caption, false);
    } catch (...) {
    }
    args.CancelDisplay = true;
  });
}

// Runs whenever the window becomes active, not just once. The docking comes before
// ActivateFormEvent, so the document's handler finds the panels in place; when the docking fails,
// the error is reported and the event is not raised for this activation.
void frmDocument::Activate() {
  General::ReportingErrors(" frmDocument.Form_Activate() ", [&] {
    if (PendingFirstActivation) FirstActivation();
    tabDock_->Arrange();
    ActivateFormEvent.Raise();
  });
}

void frmDocument::FirstActivation() {
  // Cleared before the docking for two reasons: AddForm raises docking events whose handlers
  // ignore everything while the flag is set, and an activation arriving meanwhile must not dock
  // the panels again, since a name already docked raises 457. A docking that fails is therefore
  // not tried again at the next activation.
  PendingFirstActivation = false;
  DockPanels();
  // The trees panel gets the window's own references here, in place of those it held before. This
  // comes after the docking but before ChangeSettings, which reaches just the panels that are
  // docked and shown.
  ofrmTrees_->oLanguages = Languages;
  ofrmTrees_->oAttributes = Attributes;
  ofrmTrees_->oProfiles = Profiles;
  tabDock_->Arrange();
  Relayout();
  panelNet_->show();
  view_->show();
  ChangeSettings();
}

void frmDocument::DockPanels() {
  // A panel that starts hidden is docked as well, so that FormShow and FormHide know its name from
  // the start. The second argument is the docked state, the one value AddForm accepts.
  auto dock = [this](QWidget* panel, int32_t position, int32_t style, bool shown) {
    tabDock_->AddForm(panel, 1, position, NameOf(*panel), shown ? style : style + TabDock::kAddHidden);
  };
  dock(ofrmDocumentation_, 2, kDocumentationStyle, ShowDocumentation);
  dock(ofrmTrees_, 3, kTreesStyle, ShowTrees);
  dock(ofrmTasks_, 1, kTasksStyle, ShowTasks);
  tabDock_->SetPanelSize(1, kPanelHeight);
  tabDock_->SetPanelSize(2, kPanelHeight);
  // No window is docked in panel 4 here; its size is set all the same and takes no room while the
  // panel is not in use.
  tabDock_->SetPanelSize(4, kPanelWidth);
  tabDock_->SetPanelSize(3, kPanelWidth);
}

// The layout calculation and the resize: the diagram's place in the space the docking panels in
// use leave free, under the net title bar.
void frmDocument::Relayout() {
  if (PendingFirstActivation) return;
  const auto* frame = qobject_cast<const QMdiSubWindow*>(parentWidget());
  // A minimized window or frame has no useful size, and placing the diagram by it would squeeze
  // the view; the last place is kept until the window is restored. The frame is asked too, because
  // in a document area it is the frame that gets minimized.
  if (isMinimized() || (frame && frame->isMinimized())) return;
  com::WithLocation(" frmDocument.CalculateDiagramPlace() ", [&] {
    // Panels are numbered from 1 and the array from 0, so panel 3, the left one, goes to use[2].
    // The size passed is the one the panel keeps, not the size it is shown with; a panel not in
    // use still hands over its size, and the first value tells PlaceDiagram so.
    std::array<VireoStudio::DockPanelUse, 4> use;
    for (int32_t panel = 1; panel <= 4; ++panel)
      use[size_t(panel - 1)] = {tabDock_->PanelInUse(panel), tabDock_->PanelSize(panel)};
    place_ = VireoStudio::PlaceDiagram(width(), height(), panelNet_->sizeHint().height(), use);
  });
  const int titleHeight = panelNet_->sizeHint().height();
  tabDock_->setGeometry(rect());
  // The dock covers the whole window, so it has to lie below its siblings; otherwise it would hide
  // the title bar and the diagram.
  tabDock_->lower();
  // PlaceDiagram was given the title's height, and the bar takes the strip right above the
  // diagram: with place_.Top at 190 and a height of 20 it runs from 170 to 190. Both places must
  // use the same height.
  panelNet_->setGeometry(place_.Left, place_.Top - titleHeight, place_.Width, titleHeight);
  view_->setGeometry(place_.Left, place_.Top, place_.Width, place_.Height);
}

std::string frmDocument::Caption() const { return caption_; }
void frmDocument::SetCaption(const std::string& pCaption) {
  caption_ = pCaption;
  // Qt shows an asterisk in place of "[*]" while the window is marked as modified and nothing
  // otherwise; ShowChanged relies on this mark being in the title. It is added to the window title
  // alone, so Caption() returns the text without it.
  setWindowTitle(QString::fromStdString(pCaption) + "[*]");
}
void frmDocument::ShowChanged(bool pChanged) { setWindowModified(pChanged); }
void frmDocument::SetNetTitle(const std::string& pTitle) {
  panelNet_->setText(QString::fromStdString(pTitle));
}

std::string frmDocument::NetTitle() const { return panelNet_->text().toStdString(); }

// The picture is made from the diagram itself with the view's palette. The title is trimmed
// because the label's text can carry blanks for spacing, as the first "NET  " does.
void frmDocument::SaveDiagramPicture(const std::string& pPath) {
  diagram_view::SaveDiagramPicture(addFlow_, pPath, view_->palette(),
                                   QString::fromStdString(NetTitle()).trimmed());
}

void frmDocument::CopyDiagramPicture() {
  diagram_view::CopyDiagramPicture(addFlow_, view_->palette(), QString::fromStdString(NetTitle()).trimmed());
}

void frmDocument::ShowWindow() {
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  if (!frame) {
    show();
    raise();
    activateWindow();
    return;
  }
  // A document shown for the first time takes the whole document area, as the first view of a
  // net should; the user may then restore and arrange the windows.
  if (!frame->isVisible())
    frame->showMaximized();
  else
    frame->show();
  // Showing the frame does not bring back a child that was hidden on its own, so this window is
  // shown as well.
  show();
  frame->raise();
  if (frame->mdiArea()) frame->mdiArea()->setActiveSubWindow(frame);
}

void frmDocument::ChangeLanguage() {
  General::ReportingErrors(" frmDocument.ChangeLanguage() ", [&] {
    ofrmTrees_->ChangeLanguage();
    ofrmDocumentation_->ChangeLanguage();
    ofrmTasks_->ChangeLanguage();
  });
}

void frmDocument::ChangeSettings() {
  General::ReportingErrors(" frmDocument.ChangeSettings() ", [&] {
    // The window's colours are set whatever is visible, while a hidden panel is passed over.
    // Before the first activation no name is docked, FormShown answers false for all three, and
    // just the skin is applied.
    ApplySkin();
    if (tabDock_->FormShown(NameOf(*ofrmDocumentation_))) ofrmDocumentation_->ChangeSettings();
    if (tabDock_->FormShown(NameOf(*ofrmTrees_))) ofrmTrees_->ChangeSettings();
    if (tabDock_->FormShown(NameOf(*ofrmTasks_))) ofrmTasks_->ChangeSettings();
  });
}

// The skin's colours of the window; a colour below 0 keeps the window's.
void frmDocument::ApplySkin() {
  const std::optional<cSkin> skin = cCustomize().GetSkin();
  if (!skin) return;
  using VireoStudio::SetWidgetColour;
  if (const int32_t title = skin->GetTitleNetColorFont(); title > -1)
    SetWidgetColour(*panelNet_, {QPalette::WindowText}, title);
  if (const int32_t back = skin->GetFormBackColor(); back > -1)
    SetWidgetColour(*this, {QPalette::Window}, back);
  // One skin colour serves both the title bar's background and the dock. Zero is a valid colour,
  // black, which is why the tests compare with -1.
  if (const int32_t splitter = skin->GetSplitterBackColor(); splitter > -1) {
    SetWidgetColour(*panelNet_, {QPalette::Window}, splitter);
    tabDock_->SetColor(diagram_view::ToQColor(splitter, palette()));
  }
}

void frmDocument::InitAttributes(const xml::Node& pLanguages,
                                 const std::shared_ptr<cAttributes>& pAttributes) {
  General::ReportingErrors(" frmDocument.InitAttributes() ", [&] {
    // Kept in the window as well as passed on, because FirstActivation hands these members to the
    // trees panel again and the documentation relay reads Attributes when it updates the model.
    Languages = pLanguages;
    Attributes = pAttributes;
    ofrmTrees_->InitAttributes(pLanguages, pAttributes);
  });
}

void frmDocument::RefreshLanguages(const xml::Node& pLanguages) {
  General::ReportingErrors(" frmDocument.RefreshLanguages() ", [&] {
    Languages = pLanguages;
    ofrmTrees_->RefreshLanguages(pLanguages);
    ofrmDocumentation_->ChangeLanguagesForDocumentation(pLanguages);
  });
}

void frmDocument::FillProfiles(const std::shared_ptr<cProfiles>& pProfiles) {
  General::ReportingErrors(" frmDocument.FillProfiles() ", [&] { ofrmTrees_->FillProfiles(pProfiles); });
}

void frmDocument::FillTasks(const std::shared_ptr<cTasks>& pTasks) {
  General::ReportingErrors(" frmDocument.FillTasks() ", [&] { ofrmTasks_->FillTasks(pTasks); });
}

void frmDocument::SetBusinessProcess(const std::shared_ptr<cBusinessProcess>& pProcess) {
  General::ReportingErrors(" frmDocument.SetBusinessProcess() ",
                           [&] { ofrmTrees_->SetBusinessProcess(pProcess); });
}

void frmDocument::SetNets(const xml::Node& pNets) {
  General::ReportingErrors(" frmDocument.SetNets() ", [&] { ofrmTrees_->SetNets(pNets); });
}

void frmDocument::RefreshNets(const xml::Node& pNets, int32_t pNetId) {
  General::ReportingErrors(" frmDocument.RefreshNets() ", [&] { ofrmTrees_->FillNets(pNets, pNetId); });
}

void frmDocument::SelectNet(int32_t pNetId) {
  General::ReportingErrors(" frmDocument.SelectNet() ", [&] { ofrmTrees_->SelectNet(pNetId); });
}

void frmDocument::RefreshMenuItemsByDelete() {
  General::ReportingErrors(" frmDocument.RefreshMenuItemsByDelete() ",
                           [&] { ofrmTrees_->RefreshMenuItemsByDelete(); });
}

void frmDocument::RefreshTextMenuItems() {
  General::ReportingErrors(" frmDocument.RefreshTextMenuItems() ",
                           [&] { ofrmTrees_->RefreshTextMenuItems(); });
}

void frmDocument::SelectedActivityForAssign(int32_t pActivityId, const std::string& pEntityKind) {
  General::ReportingErrors(" frmDocument.SelectedActivityForAssign() ",
                           [&] { ofrmTrees_->SelectedActivityForAssign(pActivityId, pEntityKind); });
}

// The corner of the part of the diagram window that shows the diagram, where its mouse
// positions are measured from.
int32_t frmDocument::DiagramLeft() const { return view_->viewport()->mapTo(this, QPoint(0, 0)).x(); }
int32_t frmDocument::DiagramTop() const { return view_->viewport()->mapTo(this, QPoint(0, 0)).y(); }

// From here to GetProfilesFromTree the calls use WithLocation: an error goes on to the caller, who
// has to handle it. The ReportingErrors calls above end an error at this window, and their callers
// do not learn of it.
void frmDocument::CancelAssign() {
  com::WithLocation(" frmDocument.CancelAssign() ", [&] { ofrmTrees_->CancelAssign(); });
}

void frmDocument::AddRootItemFromActivity(const std::string& pDescription, const std::string& pProfileId,
                                          int32_t pActivityId, const std::string& pEntityType) {
  com::WithLocation(" frmDocument.AddRootItemFromActivity() ", [&] {
    ofrmTrees_->AddRootItemFromActivity(pDescription, pProfileId, pActivityId, pEntityType);
  });
}

bool frmDocument::VerificarExisteProfile(const std::string& pDescription, const std::string& pProfileId,
                                         const std::string& pDocumentXml) {
  return com::WithLocation(" frmDocument.VerificarExisteProfile() ", [&] {
    return ofrmTrees_->VerificarExisteProfile(pDescription, pProfileId, pDocumentXml);
  });
}

void frmDocument::ActualizarTipoVertical(const std::string& pType) {
  com::WithLocation(" frmDocument.ActualizarTipoVertical() ",
                    [&] { ofrmTrees_->ActualizarTipoVertical(pType); });
}

std::shared_ptr<cProfiles> frmDocument::GetProfilesFromTree() {
  return com::WithLocation(" frmDocument.GetProfilesFromTree() ", [&] { return ofrmTrees_->oProfiles; });
}

void frmDocument::LoadDocumentation(xml::Node& pDocumentation, const std::string& pTitle,
                                    const xml::Node& pLanguages, int32_t& pNetId, int32_t& pSubNetId,
                                    xml::Node& pExtendedDocumentation) {
  General::ReportingErrors(" frmDocument.LoadDocumentation() ", [&] {
    // While the documentation panel is hidden nothing is loaded and the caller's net ids and nodes
    // stay as they were, so the element has to be loaded again once the panel is shown.
    if (!tabDock_->FormShown(NameOf(*ofrmDocumentation_))) return;
    ofrmDocumentation_->ElementTitle = pTitle;
    // A deep copy, so that the panel works on language nodes of its own and not on those of the
    // caller.
    const xml::Node languages = pLanguages.cloneNode(true);
    ofrmDocumentation_->LoadLanguages(pDocumentation, languages, pNetId, pSubNetId, pExtendedDocumentation);
  });
}

void frmDocument::RetitleDocumentation(const xml::Node& pDocumentation, const std::string& pTitle) {
  General::ReportingErrors(" frmDocument.RetitleDocumentation() ", [&] {
    if (tabDock_->FormShown(NameOf(*ofrmDocumentation_))) ofrmDocumentation_->Retitle(pDocumentation, pTitle);
  });
}

void frmDocument::FormShow(const std::string& pName) {
  General::ReportingErrors(" frmDocument.FormShow() ", [&] { tabDock_->FormShow(pName); });
}

void frmDocument::FormHide(const std::string& pName) {
  General::ReportingErrors(" frmDocument.FormHide() ", [&] { tabDock_->FormHide(pName); });
}

// A start while a flash runs first gives the running shape its own look back, so that no shape
// keeps the look of a flash tick, and then flashes the new shape from its first tick.
void frmDocument::FlashEntity(bool pStart, const std::string& pKey) {
  com::WithLocation(" frmDocument.FlashEntity() ", [&] {
    // Giving the look back uses FlashKey and ignores pKey. It leaves the timer alone, so both
    // callers in this class stop the timer first; a tick coming afterwards would change the shape
    // again. FlashSaved holds the outline style, colour and width in 0 to 2 and the number of
    // ticks so far in 3.
    if (!pStart) {
      diagram::FlowNode& shape = addFlow_.nodes().Item(FlashKey);
      shape.setDrawStyle(FlashSaved[0]);
      shape.setDrawColor(FlashSaved[1]);
      shape.setDrawWidth(FlashSaved[2]);
      return;
    }
    diagram::FlowNode& shape = addFlow_.nodes().Item(pKey);
    if (tmrFlash_->isActive()) {
      tmrFlash_->stop();
      FlashSaved[3] = 0;
      // This must come before the look is saved below. When the same shape is flashed again while
      // it shows the red outline of width 2, saving first would keep that red as its own look for
      // good. The shape may have left the diagram meanwhile, so it is looked up with find.
      if (addFlow_.nodes().find(FlashKey)) FlashEntity(false, "");
    }
    FlashKey = pKey;
    FlashSaved[0] = shape.DrawStyle();
    FlashSaved[1] = shape.DrawColor();
    FlashSaved[2] = static_cast<int32_t>(std::lround(double(shape.DrawWidth())));
    tmrFlash_->start();
  });
}

void frmDocument::tmrFlash_Timer() {
  General::ReportingErrors(" frmDocument.tmrFlash_Timer() ", [&] {
    // A shape gone from the diagram (another net shown, the shape deleted) ends its flash: there
    // is nothing left to flash or to give its look back.
    diagram::FlowNode* shown = addFlow_.nodes().find(FlashKey);
    // Counts from 1: ticks 1, 3, 5, 7 and 9 take the outline away, ticks 2, 4, 6, 8 and 10 draw it
    // solid and red, and tick 11 gives the old look back. The count is set to 0 at the end,
    // because a start with no flash running does not reset it.
    const int32_t tick = ++FlashSaved[3];
    if (!shown || tick >= kFlashTicks) {
      FlashSaved[3] = 0;
      tmrFlash_->stop();
      if (shown) FlashEntity(false, "");
      return;
    }
    diagram::FlowNode& shape = *shown;
    if (tick % 2 == 1) {
      shape.setDrawStyle(kNoOutline);
      return;
    }
    shape.setDrawStyle(kSolidOutline);
    shape.setDrawWidth(kFlashWidth);
    shape.setDrawColor(kFlashColour);
  });
}

void frmDocument::Unload() {
  // close() delivers its event before it returns, so the flag covers exactly this close:
  // closeEvent accepts at once, and neither CloseFormEvent nor CancelUnload has a say.
  closingByCode_ = true;
  close();
  closingByCode_ = false;
}

// Qt creates a native window for a widget that has none yet when its id is asked for, so this call
// can change the widget and is not const.
std::uintptr_t frmDocument::WindowId() { return std::uintptr_t(winId()); }

void frmDocument::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  General::ReportingErrors(" frmDocument.Form_Resize() ", [&] { Relayout(); });
}

// A close that program code did not ask for asks the document, whose answer keeps the window open.
void frmDocument::closeEvent(QCloseEvent* event) {
  if (closingByCode_) return event->accept();
  // The document may close and drop this window in its handler; then nothing of it is read.
  const QPointer<frmDocument> self(this);
  General::ReportingErrors(" frmDocument.Form_QueryUnload() ", [&] { CloseFormEvent.Raise(); });
  // A null pointer means the window was deleted during the event. CancelUnload is a member and
  // must not be read then, so this test has to stay ahead of it.
  if (!self) return event->accept();
  if (CancelUnload != 0)
    event->ignore();
  else
    event->accept();
}

// On its own the window is activated with its top-level window; in a document area, with its frame.
void frmDocument::changeEvent(QEvent* event) {
  // The event also comes when activation is lost, hence isActiveWindow. That is true for any
  // widget inside the active main window and cannot tell two documents of one area apart, so a
  // window in a frame relies on the frame's state instead.
  if (event->type() == QEvent::ActivationChange && !followsFrame_ && isActiveWindow()) Activate();
  QWidget::changeEvent(event);
}

bool frmDocument::event(QEvent* event) {
  if (event->type() == QEvent::ParentChange) FollowFrameActivation();
  return QWidget::event(event);
}

void frmDocument::FollowFrameActivation() {
  auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget());
  // The connection is made once; a second one would run Activate twice for one activation. Setting
  // followsFrame_ also switches off the way through changeEvent.
  if (!frame || followsFrame_) return;
  followsFrame_ = true;
  connect(frame, &QMdiSubWindow::windowStateChanged, this,
          [this](Qt::WindowStates before, Qt::WindowStates now) {
            // Other state changes arrive here too. Maximizing a frame that is already active has
            // the active flag both before and now, and does not count as an activation.
            if (now.testFlag(Qt::WindowActive) && !before.testFlag(Qt::WindowActive)) Activate();
          });
}

void frmDocument::LockWindow(bool pLocked) {
  // Locks nest: after two locks and one unlock locks_ is 1 and the view still does not repaint. An
  // unlock without a lock is ignored, since a count of -1 would keep updates off and leave the
  // next lock at 0, which turns them on.
  if (!pLocked && locks_ == 0) return;
  locks_ += pLocked ? 1 : -1;
  view_->setUpdatesEnabled(locks_ == 0);
}

void frmDocument::SetWaitCursor(bool pWait) {
  // Qt stacks override cursors, so each wait needs its own restore. waits_ counts those of this
  // window; a surplus call with false does nothing and cannot take off a cursor set elsewhere.
  if (pWait) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++waits_;
  } else if (waits_ > 0) {
    QGuiApplication::restoreOverrideCursor();
    --waits_;
  }
}
