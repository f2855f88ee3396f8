/*
 * Joins a diagram view, a print control, a timer and a trace engine in one widget and passes work
 * between them. Host calls go down to the engine, whose documents are then copied into the public
 * values, and engine events come back up as Qt signals. A left press selects on the diagram and
 * the release raises the click. Four settings are held twice, in members and in the shared
 * settings the engine reads, and the setters and ApplySettings keep both in step. Drawing and
 * loading calls log an error and raise it again, while a replay's error ends in a box and the log.
 */
#include "TraceCtl.h"

#include <QFont>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "cEngine.h"
#include "com/convert.h"
#include "com/location.h"
#include "com/property_bag.h"
#include "diagram/flow_diagram.h"
#include "diagram/user_edits.h"
#include "flow_print_control.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt/diagram/input_codes.h"
#include "trace_control_support.h"
#include "trace_settings.h"
#include "ui/ui_services.h"

namespace replay {

namespace {

// The timer's interval until the host sets one or reads its stored properties.
constexpr int kCreatedInterval = 1000;

// One stored property: its name and the value used when the bag has none. The same name goes out
// with PropertyChanged, so reading, writing and notifying cannot drift apart.
struct BagKey {
  const char* name;
  int32_t fallback;
};
// These fallbacks for width, colours and loops also stand as member initialisers in the class, so
// a changed default has to be changed in both places.
const BagKey kTraceDrawWidth{"TraceDrawWidth", 2};
const BagKey kTraceColorInit{"TraceColorInit", 255};
const BagKey kTraceColorFinish{"TraceColorFinish", 65280};
const BagKey kAnimateInterval{"AnimateInterval", 250};
const BagKey kAnimateLoops{"AnimateLoops", 6};

// The fallback is handed over as text and converted on the way back like a stored value: a bag
// without TraceDrawWidth yields "2" and so 2.
int32_t ReadKey(const com::PropertyBag& pBag, const BagKey& pKey) {
  return com::ToLong(pBag.ReadProperty(pKey.name, com::ToText(pKey.fallback)));
}

void WriteKey(com::PropertyBag& pBag, const BagKey& pKey, int32_t pValue) {
  pBag.WriteProperty(pKey.name, com::ToText(pValue), com::ToText(pKey.fallback));
}

}  // namespace

// The diagrams are made first because the view keeps a reference to one of them. CreateEngine
// comes last, since it hands the engine both diagrams and a switch for the timer.
TraceCtl::TraceCtl(QWidget* pParent)
    : QWidget(pParent),
      addFlow_(std::make_unique<diagram::FlowDiagram>()),
      addFlowGraphic_(std::make_unique<diagram::FlowDiagram>()) {
  // The trace is only looked at: the mouse selects and clicks, it never edits the net.
  addFlow_->setCanDraw(false);
  AddFlowCtl = new diagram_view::FlowDiagramView(*addFlow_, this);
  AddFlowCtl->setObjectName("AddFlowCtl");
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(AddFlowCtl);
  PrnFlow = new print::FlowPrintControl(this);
  PrnFlow->setObjectName("PrnFlow");
  connect(PrnFlow, &print::FlowPrintControl::BeforeHeader, this, &TraceCtl::PrnFlow_BeforeHeader);
  connect(PrnFlow, &print::FlowPrintControl::BeforeFooter, this, &TraceCtl::PrnFlow_BeforeFooter);
  tmrAnimate = new QTimer(this);
  tmrAnimate->setObjectName("tmrAnimate");
  tmrAnimate->setInterval(kCreatedInterval);
  connect(tmrAnimate, &QTimer::timeout, this, &TraceCtl::tmrAnimate_Timer);
  CreateEngine();
}

// The engine goes first, while the diagrams, the view and the timer it uses are still there;
// then the view, before the diagram it shows.
TraceCtl::~TraceCtl() {
  // The engine's destructor stops a running replay through the timer callback and unsubscribes
  // from the diagram, so both must still exist at this point.
  oEngine.reset();
  tmrAnimate->stop();
  // Left to Qt, the view would be deleted in QWidget's destructor, after the member addFlow_ it
  // refers to is gone. The explicit delete prevents that.
  delete AddFlowCtl;
  AddFlowCtl = nullptr;
  // The print control is a child that lives on until QWidget's destructor, so it must let go of
  // the deleted view now.
  PrnFlow->SetDiagramWindow(nullptr);
}

// Meant to run once, from the constructor: the mouse handlers subscribe to addFlow_, which
// outlives an engine, so a second call would have each press and release handled twice.
void TraceCtl::CreateEngine() {
  oEngine = std::make_unique<cEngine>();
  oEngine->setAddFlow(addFlow_.get());
  oEngine->setAddFlowGraphic(addFlowGraphic_.get());
  oEngine->setUiServices(ui_);
  // The engine never sees the QTimer, only this on/off switch; the interval stays with the
  // control.
  oEngine->setoTimer([this](bool pEnabled) { pEnabled ? tmrAnimate->start() : tmrAnimate->stop(); });
  oEngine->setIntValidateProfRights(intValidateProfRights);
  RelayEngineEvents();
  addFlow_->MouseDownEvent.Subscribe(
      [this](int16_t pButton, int16_t, float pX, float pY) { AddFlowCtl_MouseDown(pButton, pX, pY); });
  // The click is raised on release, when the press has already set the selection that the engine's
  // click handler reads.
  addFlow_->MouseUpEvent.Subscribe([this](int16_t pButton, int16_t, float, float) {
    if (pButton == diagram_view::kButtonLeft) addFlow_->DoClick();
  });
}

// Each event stores its arguments in the public values before the host hears of it.
void TraceCtl::RelayEngineEvents() {
  oEngine->GoToNetEvent.Subscribe([this](int32_t pNetId) {
    lngNetId = pNetId;
    emit GoToNet(pNetId);
  });
  // Only the values belonging to the event are overwritten. After an entity click the link's
  // origin and destination still hold what the last link click stored, so a host should read just
  // the values of the signal it received.
  oEngine->EntityClickEvent.Subscribe([this](int32_t pNetId, int32_t pEntityId, const std::string& pType) {
    lngNetId = pNetId;
    lngEntityId = pEntityId;
    strEntityType = pType;
    emit EntityClick(pNetId, pEntityId, pType);
  });
  oEngine->LinkClickEvent.Subscribe([this](int32_t pNetId, int32_t pOrgId, const std::string& pOrgType,
                                           int32_t pDstId, const std::string& pDstType) {
    lngNetId = pNetId;
    lngOrgEntityId = pOrgId;
    strOrgEntityType = pOrgType;
    lngDstEntityId = pDstId;
    strDstEntityType = pDstType;
    emit LinkClick(pNetId, pOrgId, pOrgType, pDstId, pDstType);
  });
  oEngine->DiagramClickEvent.Subscribe([this](int32_t pNetId) {
    lngNetId = pNetId;
    emit DiagramClick(pNetId);
  });
  oEngine->ShowMsgIdEvent.Subscribe([this](int32_t pMsgId) { emit ShowMsgId(pMsgId); });
}

// A left press selects what lies under the pointer, so that the click that follows reaches the
// engine with the item clicked as the selection.
void TraceCtl::AddFlowCtl_MouseDown(int16_t pButton, float pX, float pY) {
  if (pButton != diagram_view::kButtonLeft) return;
  diagram::ClickSelect(*addFlow_, AddFlowCtl->toDiagram(QPointF(pX, pY)), false);
}

// The pointer is kept as well as passed on, because the control shows its own error boxes and
// colour choice. It is not owned, and null is accepted: ChooseTraceColor then does nothing.
void TraceCtl::setUiServices(ui::UiServices* pUi) {
  ui_ = pUi;
  AddFlowCtl->setUiServices(pUi);
  oEngine->setUiServices(pUi);
}

void TraceCtl::tmrAnimate_Timer() {
  try {
    oEngine->Step();
  } catch (const std::exception& e) {
    // Stopped before the box is shown, so that a failing step is not repeated by further ticks
    // while the box is open.
    tmrAnimate->stop();
    ReportAnimateFailure(com::ToComError(e));
  }
}

// Errors do not reach the host from here, unlike those of DrawNet and SetDefinition; a caller
// cannot tell from the return that the replay failed to start.
void TraceCtl::Animate() {
  try {
    oEngine->AnimateInstancesForNet();
  } catch (const std::exception& e) {
    ReportAnimateFailure(com::ToComError(e));
  }
}

void TraceCtl::ReportAnimateFailure(const com::ComError& pError) {
  ShowErrorBox(ui_, pError);
  // Failures of a timer tick are logged under "Animate" too, since they belong to the replay that
  // Animate started.
  LogError(pError, "Animate");
}

// Logging comes before appendSource because LogError adds the location itself; the other order
// would put it in the log twice. Whatever standard exception came in, a ComError goes out.
template <class Body>
void TraceCtl::LoggedAndRaised(const char* pName, Body&& pBody) {
  try {
    pBody();
  } catch (const std::exception& e) {
    com::ComError error = com::ToComError(e);
    LogError(error, pName);
    error.appendSource(TraceLocation(pName));
    throw error;
  }
}

void TraceCtl::DrawNet(const std::string& pData, int32_t pLoadType, int32_t pNetId) {
  LoggedAndRaised("DrawNet", [&] {
    oEngine->DrawInstancesForNet(pData, pLoadType, pNetId);
    // Reached only when the drawing succeeded, so after an error the public documents still show
    // the state of the last successful call.
    CopyEngineDocuments();
  });
}

void TraceCtl::SetDefinition(const std::string& pDefinition, int32_t pLoadData, const std::string& pProfileId,
                             const std::string& pLanguageId) {
  LoggedAndRaised("SetDefinition", [&] {
    // Profile and language are set before the definition is loaded and stay set even if loading
    // fails. Nothing is drawn here; the language takes effect with the next DrawNet.
    oEngine->setProfileId(pProfileId);
    oEngine->setLanguageId(pLanguageId);
    oEngine->SetDefinition(pDefinition, pLoadData);
    CopyEngineDocuments();
  });
}

void TraceCtl::CopyEngineDocuments() {
  strXmlBusinessProcessDefinition = oEngine->strXmlBusinessProcessDefinition();
  strXmlInstancesLog = oEngine->strXmlInstancesLog();
  DomDefinition = oEngine->DomDefinition();
  DomInstances = oEngine->DomInstances();
}

void TraceCtl::ValidateProfRightsSet(int16_t pintValidateProfRights) {
  LoggedAndRaised("ValidateProfRightsSet", [&] {
    if (oEngine) oEngine->setIntValidateProfRights(pintValidateProfRights);
  });
}

void TraceCtl::LogError(const com::ComError& pError, const char* pName) const {
  AppendToLog(pError, "  TraceCtl." + std::string(pName) + "() ");
}

int32_t TraceCtl::TraceDrawWidth() const { return traceDrawWidth_; }

void TraceCtl::setTraceDrawWidth(int32_t pValue) {
  // Limits the width to 1 to 5: 0 becomes 1 and 9 becomes 5. The shared copy is what the engine
  // reads when it marks nodes and links, so a new width shows with the next drawing, not on the
  // present picture.
  traceDrawWidth_ = std::clamp(pValue, 1, 5);
  SharedTraceSettings().TraceDrawWidth = traceDrawWidth_;
  emit PropertyChanged(kTraceDrawWidth.name);
}

int32_t TraceCtl::TraceColorInit() const { return traceColorInit_; }

void TraceCtl::setTraceColorInit(int32_t pValue) {
  traceColorInit_ = pValue;
  SharedTraceSettings().TraceColorInit = pValue;
  emit PropertyChanged(kTraceColorInit.name);
}

int32_t TraceCtl::TraceColorFinish() const { return traceColorFinish_; }

void TraceCtl::setTraceColorFinish(int32_t pValue) {
  traceColorFinish_ = pValue;
  SharedTraceSettings().TraceColorFinish = pValue;
  emit PropertyChanged(kTraceColorFinish.name);
}

// The timer itself holds the interval, so there is no member or shared copy to keep in step.
int32_t TraceCtl::AnimateInterval() const { return tmrAnimate->interval(); }

void TraceCtl::setAnimateInterval(int32_t pValue) {
  // Limits the interval to 1 to 5000 milliseconds: 0 becomes 1 and 9000 becomes 5000.
  tmrAnimate->setInterval(std::clamp(pValue, 1, 5000));
  emit PropertyChanged(kAnimateInterval.name);
}

int32_t TraceCtl::AnimateLoops() const { return animateLoops_; }

void TraceCtl::setAnimateLoops(int32_t pValue) {
  // At least 2 loops, with no upper limit.
  animateLoops_ = std::max(pValue, 2);
  SharedTraceSettings().AnimateLoops = animateLoops_;
  emit PropertyChanged(kAnimateLoops.name);
}

void TraceCtl::SetZoomValue(int32_t pZoom) {
  // Both axes get the same value, 10 to 999, which is why GetZoomValue needs to read only the
  // horizontal one.
  const int32_t zoom = std::clamp(pZoom, 10, 999);
  addFlow_->setXZoom(zoom);
  addFlow_->setYZoom(zoom);
}

int32_t TraceCtl::GetZoomValue() const { return addFlow_->xZoom(); }

bool TraceCtl::publicblnDebug() const { return SharedTraceSettings().Debug; }

void TraceCtl::setPublicblnDebug(bool pValue) { SharedTraceSettings().Debug = pValue; }

void TraceCtl::TraceColorInitSet() {
  ChooseTraceColor(&TraceCtl::TraceColorInit, &TraceCtl::setTraceColorInit);
}

void TraceCtl::TraceColorFinishSet() {
  ChooseTraceColor(&TraceCtl::TraceColorFinish, &TraceCtl::setTraceColorFinish);
}

// A cancelled choice keeps the colour; a failing one is ignored.
void TraceCtl::ChooseTraceColor(int32_t (TraceCtl::*pGet)() const, void (TraceCtl::*pSet)(int32_t)) {
  // The present colour is offered as the starting choice, and a chosen one goes through the
  // property's setter, so the shared settings and PropertyChanged follow as for any other change.
  if (ui_ == nullptr) return;
  try {
    if (std::optional<int32_t> colour = ui_->ChooseColor((this->*pGet)())) (this->*pSet)(*colour);
  } catch (const std::exception&) {
  }
}

// The animation interval is not part of this: a control whose properties were never read keeps the
// interval set in the constructor.
void TraceCtl::InitProperties() {
  ApplySettings(kTraceDrawWidth.fallback, kTraceColorInit.fallback, kTraceColorFinish.fallback,
                kAnimateLoops.fallback);
}

// Stored values are taken as they are, without the clamping of the property lets.
void TraceCtl::ReadProperties(const com::PropertyBag& PropBag) {
  // All five values are read before the first is applied, so a read that raises leaves the current
  // settings untouched.
  const int32_t width = ReadKey(PropBag, kTraceDrawWidth);
  const int32_t colourInit = ReadKey(PropBag, kTraceColorInit);
  const int32_t colourFinish = ReadKey(PropBag, kTraceColorFinish);
  const int32_t interval = ReadKey(PropBag, kAnimateInterval);
  const int32_t loops = ReadKey(PropBag, kAnimateLoops);
  ApplySettings(width, colourInit, colourFinish, loops);
  tmrAnimate->setInterval(interval);
}

void TraceCtl::WriteProperties(com::PropertyBag& PropBag) const {
  WriteKey(PropBag, kTraceDrawWidth, traceDrawWidth_);
  WriteKey(PropBag, kTraceColorInit, traceColorInit_);
  WriteKey(PropBag, kTraceColorFinish, traceColorFinish_);
  WriteKey(PropBag, kAnimateInterval, AnimateInterval());
  WriteKey(PropBag, kAnimateLoops, animateLoops_);
}

// Sets members and shared settings together without emitting PropertyChanged, so loading stored
// properties does not ask the container to save them again.
void TraceCtl::ApplySettings(int32_t pWidth, int32_t pColourInit, int32_t pColourFinish, int32_t pLoops) {
  traceDrawWidth_ = pWidth;
  traceColorInit_ = pColourInit;
  traceColorFinish_ = pColourFinish;
  animateLoops_ = pLoops;
  TraceSettings& shared = SharedTraceSettings();
  shared.TraceDrawWidth = pWidth;
  shared.TraceColorInit = pColourInit;
  shared.TraceColorFinish = pColourFinish;
  shared.AnimateLoops = pLoops;
}

// The printing control asks for the header's and the footer's font just before it draws them.
void TraceCtl::PrnFlow_BeforeHeader() { SetPrintFont("PrnFlow_BeforeHeader", 10); }

void TraceCtl::PrnFlow_BeforeFooter() { SetPrintFont("PrnFlow_BeforeFooter", 8); }

// Sets a fresh Arial font each time, 10 points for the header and 8 for the footer, because both
// share the one Font of the print control. An error is shown and then raised on.
void TraceCtl::SetPrintFont(const char* pName, int pPointSize) {
  try {
    WithTraceLocation(pName, [&] {
      PrnFlow->Font = QFont("Arial");
      PrnFlow->Font.setPointSize(pPointSize);
    });
  } catch (const com::ComError& e) {
    ShowErrorBox(ui_, e);
    throw;
  }
}

}  // namespace replay
