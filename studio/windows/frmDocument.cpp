#include "frmDocument.h"

#include <QCloseEvent>
#include <QEvent>
#include <QLabel>
#include <QMdiSubWindow>

#include "General.h"
#include "com/com_error.h"
#include "frmTrees.h"
#include "qt/diagram/flow_diagram_view.h"

namespace {

// The docking panels' sizes: 2500 twips high above and below, 4085 twips wide at the sides.
constexpr int kTwipsPerPixel = 15;
constexpr int kPanelHeight = 2500 / kTwipsPerPixel;
constexpr int kPanelWidth = 4085 / kTwipsPerPixel;

// A side panel whose contents come with their own windows.
QWidget* EmptyPanel(const char* name, const char* caption, QWidget* parent) {
  auto* panel = new QWidget(parent);
  panel->setObjectName(name);
  panel->setWindowTitle(caption);
  return panel;
}

}  // namespace

frmDocument::frmDocument(QWidget* parent) : QWidget(parent) {
  setObjectName("frmDocument");
  setWindowTitle("Document");
  view_ = new diagram_view::FlowDiagramView(addFlow_, this);
  view_->setObjectName("AddFlow");
  view_->setFont(QFont("Verdana"));
  view_->hide();
  panelNet_ = new QLabel("NET  ", this);
  panelNet_->setObjectName("PanelNet");
  panelNet_->setFrameShape(QFrame::Panel);
  panelNet_->hide();
  QWidget* tasks = EmptyPanel("frmTasks", "Tasks", this);
  QWidget* documentation = EmptyPanel("frmDocumentation", "Documentation", this);
  trees_ = new frmTrees(this);
  docked_ = {DockedPanel{documentation, 2, true}, DockedPanel{trees_, 3, true}, DockedPanel{tasks, 1, true}};
  for (DockedPanel& panel : docked_) panel.window->hide();
  trees_->ChangeNetEvent.Subscribe([this](int32_t id) { ChangeNetEvent.Raise(id); });
  trees_->ActivateEvent.Subscribe([this] { ActivateFormEvent.Raise(); });
}

// The frame a document area gave the window goes with it.
frmDocument::~frmDocument() {
  if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
    setParent(nullptr);
    frame->deleteLater();
  }
}

void frmDocument::Activate() {
  VireoStudio::General::ReportingErrors(" frmDocument.Form_Activate() ", [&] {
    if (pendingFirstActivation_) {
      pendingFirstActivation_ = false;
      docked_[0].shown = ShowDocumentation;
      docked_[1].shown = ShowTrees;
      docked_[2].shown = ShowTasks;
      panelNet_->show();
      view_->show();
      Relayout();
    }
    ActivateFormEvent.Raise();
  });
}

frmDocument::DockedPanel& frmDocument::Docked(const std::string& pName) {
  for (DockedPanel& panel : docked_)
    if (panel.window->objectName().toStdString() == pName) return panel;
  throw com::ComError(5, "No docked panel is named " + pName);
}

void frmDocument::SetPanelShown(const std::string& pName, bool pShown) {
  Docked(pName).shown = pShown;
  if (pendingFirstActivation_) return;
  (pShown ? ShowFormEvent : HideFormEvent).Raise(pName);
  Relayout();
}

void frmDocument::FormShow(const std::string& pName) {
  VireoStudio::General::ReportingErrors(" frmDocument.FormShow() ", [&] { SetPanelShown(pName, true); });
}

void frmDocument::FormHide(const std::string& pName) {
  VireoStudio::General::ReportingErrors(" frmDocument.FormHide() ", [&] { SetPanelShown(pName, false); });
}

void frmDocument::Relayout() {
  if (pendingFirstActivation_ || isMinimized()) return;
  std::array<VireoStudio::DockPanelUse, 4> use;
  use[0].size = use[1].size = kPanelHeight;
  use[2].size = use[3].size = kPanelWidth;
  for (const DockedPanel& panel : docked_)
    if (panel.shown) use[panel.position - 1].inUse = true;
  const int titleHeight = panelNet_->sizeHint().height();
  place_ = VireoStudio::PlaceDiagram(width(), height(), titleHeight, use);
  for (const DockedPanel& panel : docked_) {
    panel.window->setVisible(panel.shown);
    switch (panel.position) {
      case 1: panel.window->setGeometry(0, 0, width(), kPanelHeight); break;
      case 2: panel.window->setGeometry(0, height() - kPanelHeight, width(), kPanelHeight); break;
      case 3: panel.window->setGeometry(0, place_.Top - titleHeight, kPanelWidth, place_.Height + titleHeight); break;
      default: panel.window->setGeometry(width() - kPanelWidth, place_.Top - titleHeight, kPanelWidth, place_.Height + titleHeight); break;
    }
  }
  panelNet_->setGeometry(place_.Left, place_.Top - titleHeight, place_.Width, titleHeight);
  view_->setGeometry(place_.Left, place_.Top, place_.Width, place_.Height);
}

std::string frmDocument::Caption() const { return windowTitle().toStdString(); }
void frmDocument::SetCaption(const std::string& pCaption) { setWindowTitle(QString::fromStdString(pCaption)); }
void frmDocument::SetNetTitle(const std::string& pTitle) { panelNet_->setText(QString::fromStdString(pTitle)); }

void frmDocument::ShowWindow() {
  QWidget* frame = parentWidget() ? parentWidget() : this;
  frame->show();
  show();
  frame->raise();
  frame->activateWindow();
}

void frmDocument::ChangeLanguage() { trees_->ChangeLanguage(); }
void frmDocument::ChangeSettings() { trees_->ChangeSettings(); }

void frmDocument::InitAttributes(const xml::Node& pLanguages, const std::shared_ptr<cAttributes>& pAttributes) {
  trees_->InitAttributes(pLanguages, pAttributes);
}
void frmDocument::RefreshLanguages(const xml::Node& pLanguages) { trees_->RefreshLanguages(pLanguages); }
void frmDocument::FillProfiles(const std::shared_ptr<cProfiles>& pProfiles) { trees_->FillProfiles(pProfiles); }
void frmDocument::FillTasks(const std::shared_ptr<cTasks>&) {}
void frmDocument::SetBusinessProcess(const std::shared_ptr<cBusinessProcess>& pProcess) {
  trees_->SetBusinessProcess(pProcess);
}
void frmDocument::RefreshMenuItemsByDelete() { trees_->RefreshMenuItemsByDelete(); }
void frmDocument::RefreshTextMenuItems() { trees_->RefreshTextMenuItems(); }
void frmDocument::CancelAssign() { trees_->CancelAssign(); }
void frmDocument::SelectedActivityForAssign(int32_t pActivityId, const std::string& pEntityKind) {
  trees_->SelectedActivityForAssign(pActivityId, pEntityKind);
}
void frmDocument::AddRootItemFromActivity(const std::string& pDescription, const std::string& pProfileId,
                                          int32_t pActivityId, const std::string& pEntityType) {
  trees_->AddRootItemFromActivity(pDescription, pProfileId, pActivityId, pEntityType);
}
void frmDocument::VerificarExisteProfile(const std::string& pDescription, const std::string& pProfileId,
                                         const std::string& pDocumentXml, bool& pResult) {
  pResult = trees_->VerificarExisteProfile(pDescription, pProfileId, pDocumentXml);
}
void frmDocument::ActualizarTipoVertical(const std::string& pType) { trees_->ActualizarTipoVertical(pType); }
std::shared_ptr<cProfiles> frmDocument::GetProfilesFromTree() { return trees_->oProfiles; }
void frmDocument::FlashEntity(bool, const std::string&) {}

void frmDocument::SetNets(const xml::Node& pNets) { trees_->SetNets(pNets); }

void frmDocument::RefreshNets(const xml::Node& pNets, int32_t pNetId) {
  VireoStudio::General::ReportingErrors(" frmDocument.RefreshNets() ", [&] { trees_->FillNets(pNets, pNetId); });
}

void frmDocument::SelectNet(int32_t pNetId) {
  VireoStudio::General::ReportingErrors(" frmDocument.SelectNet() ", [&] { trees_->SelectNet(pNetId); });
}

void frmDocument::Unload() {
  closingByCode_ = true;
  close();
  closingByCode_ = false;
}

void frmDocument::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  VireoStudio::General::ReportingErrors(" frmDocument.Form_Resize() ", [&] { Relayout(); });
}

void frmDocument::closeEvent(QCloseEvent* event) {
  if (closingByCode_) return event->accept();
  CloseFormEvent.Raise();
  if (CancelUnload != 0) event->ignore();
  else event->accept();
}

void frmDocument::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Activate();
  QWidget::changeEvent(event);
}
