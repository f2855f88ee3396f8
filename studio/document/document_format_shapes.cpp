// Formatting that looks at more than one shape or at the model: fills and pictures of
// activities, aligning and sizing shapes to each other, the automatic layout, the pattern looks
// and the process description shown in the title shapes.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "General.h"
#include "activity_editor_state.h"
#include "cActivities.h"
#include "cActivity.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "com/location.h"
#include "diagram/diagram_codes.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "flag_scope.h"
#include "layout_engine.h"
#include "net/cNet.h"
#include "ui/ui_services.h"

namespace {

constexpr const char* kActivity = "Activity";
constexpr const char* kTitleEntity = "TitleEntity";
// The execution type of an activity that runs by itself, and the fills an activity gets back
// when its picture is removed.
constexpr const char* kAutomatic = "A";
constexpr int32_t kActivityFill = 0x80FFFF;
constexpr int32_t kAutomaticActivityFill = 0xFFFF00;
// How a shape showing a picture looks: no fill, no border, the picture beside the text.
constexpr int32_t kNoFill = -1;

// The edge and the extent one alignment works on, and which edge is the reference.
struct AlignAxis {
  bool vertical;
  bool smallest;
};

std::optional<AlignAxis> AxisOf(int32_t pMode) {
  switch (pMode) {
    case 0:
      return AlignAxis{true, true};
    case 1:
      return AlignAxis{true, false};
    case 2:
      return AlignAxis{false, true};
    case 3:
      return AlignAxis{false, false};
    default:
      return std::nullopt;
  }
}

// Centres the shapes on one line: half the largest extent beyond the reference edge (the
// smallest or the largest top or left edge), in single precision.
void AlignShapes(const std::vector<diagram::FlowNode*>& pShapes, AlignAxis pAxis) {
  if (pShapes.empty()) return;
  auto edge = [&](const diagram::FlowNode& pShape) {
    return float(pAxis.vertical ? pShape.Top() : pShape.Left());
  };
  auto extent = [&](const diagram::FlowNode& pShape) {
    return float(pAxis.vertical ? pShape.Height() : pShape.Width());
  };
  float reference = edge(*pShapes.front());
  float largest = extent(*pShapes.front());
  for (const diagram::FlowNode* shape : pShapes) {
    if (extent(*shape) > largest) largest = extent(*shape);
    const float own = edge(*shape);
    if (pAxis.smallest ? own < reference : own > reference) reference = own;
  }
  for (diagram::FlowNode* shape : pShapes) {
    const float place = reference + (largest - extent(*shape)) / 2;
    if (pAxis.vertical)
      shape->setTop(place);
    else
      shape->setLeft(place);
  }
}

// Whether `pMode` of EntitiesMakeSameSize copies the height, the width, or both.
bool CopiesHeight(int32_t pMode) { return pMode == 0 || pMode == 2; }
bool CopiesWidth(int32_t pMode) { return pMode == 1 || pMode == 2; }

}  // namespace

std::optional<std::string> cDocument::ActivityExecutionType(const diagram::FlowNode& pShape) const {
  if (pShape.Tag() != kActivity) return std::nullopt;
  const int32_t entityId = VireoStudio::General::GetNumberFromKey(pShape.Key());
  const std::string actId = std::to_string(cNet().GetEntityActId(net_, entityId, kActivity));
  const std::shared_ptr<cActivities> activities = process_->GetActivities();
  if (!activities || !activities->ExistActivity(actId)) return std::nullopt;
  return activities->GetActivity(actId)->GetExecutionType();
}

void cDocument::ResetLookWithoutPicture(diagram::FlowNode& pShape) const {
  const std::optional<std::string> executionType = ActivityExecutionType(pShape);
  if (!executionType) return;
  pShape.setTransparent(false);
  pShape.setFillColor(*executionType == kAutomatic ? kAutomaticActivityFill : kActivityFill);
  pShape.setDrawStyle(diagram::kDrawSolid);
}

// Only the shapes that lose a picture change their look; the rest of a mixed selection stays
// as the user made it. The inner commands take no undo step of their own.
void cDocument::ChangeEntityPicture(const diagram::Picture& pPicture) {
  com::WithLocation(" cDocument.ChangeEntityPicture() ", [&] {
    const model::FlagScope noSnapshot(TakeSnapshot, false);
    diagram::FlowDiagram& flow = Window().Diagram();
    const bool removing = pPicture.isEmpty();
    for (diagram::FlowNode* shape : flow.SelNodes()) {
      const bool hadPicture = !shape->Picture().isEmpty();
      shape->setPicture(pPicture);
      if (removing && hadPicture) ResetLookWithoutPicture(*shape);
    }
    if (!removing) {
      ChangeEntityFillColor(kNoFill);
      ChangeEntityBorderStyle(diagram::kDrawNone);
      ChangeEntityPicturePosition(diagram::kPictureRelativeToText);
    }
    flow.Refresh();
    changed_ = true;
  });
}

void cDocument::AlignEntities(int32_t pMode) {
  com::WithLocation(" cDocument.AlignEntities() ", [&] {
    diagram::FlowDiagram& flow = Window().Diagram();
    if (const std::optional<AlignAxis> axis = AxisOf(pMode)) AlignShapes(flow.SelNodes(), *axis);
    changed_ = true;
  });
}

// The first selected shape is visited first, so it gives the size before anything changes.
void cDocument::EntitiesMakeSameSize(int32_t pMode) {
  std::optional<diagram::Rect> reference;
  FormatSelection(" cDocument.EntitiesMakeSameSize() ", true, [&](diagram::FlowNode& pShape) {
    if (!reference) reference = pShape.bounds();
    if (CopiesHeight(pMode)) pShape.setHeight(reference->height);
    if (CopiesWidth(pMode)) pShape.setWidth(reference->width);
    return CopiesHeight(pMode) || CopiesWidth(pMode);
  });
}

namespace {

// How long a layout may keep the window waiting before the window shows that it waits.
constexpr std::chrono::milliseconds kLayoutMoment(250);

// Where every shape and every link point of a diagram is, to tell whether a layout moved any.
std::vector<double> ArrangementOf(diagram::FlowDiagram& pFlow) {
  std::vector<double> places;
  for (const diagram::FlowNode& node : pFlow.nodes())
    places.insert(places.end(), {node.Left(), node.Top(), node.Width(), node.Height()});
  for (const diagram::FlowLink& link : pFlow.links())
    for (const diagram::Point& point : link.ExtraPoints().all())
      places.insert(places.end(), {point.X, point.Y});
  return places;
}

}  // namespace

// The layout is computed away from the window; when it takes more than a moment the window shows
// that it waits, and the user who cancels the wait keeps the net as it was. A layout refused or
// failed says why in a box and keeps the net, the document and its history as they were. The line
// styles are kept by the links' keys, so a layout that rebuilds links cannot change them.
void cDocument::ChangeLayout(int32_t pKind) {
  com::WithLocation(" cDocument.ChangeLayout() ", [&] {
    diagram::FlowDiagram& flow = Window().Diagram();
    if (pKind < 0 || size_t(pKind) >= layoutEngines_.size() || !layoutEngines_[size_t(pKind)]) return;
    const std::unique_ptr<VireoStudio::LayoutRun> run = layoutEngines_[size_t(pKind)]->Start(flow);
    if (!run->Finished(kLayoutMoment) && !Window().WaitForLayout(*run)) return;
    std::vector<std::pair<std::string, int32_t>> styles;
    for (diagram::FlowNode& node : flow.nodes())
      for (diagram::FlowLink& link : node.OutLinks()) styles.emplace_back(link.Key(), link.LinkStyle());
    const std::vector<double> before = ArrangementOf(flow);
    try {
      run->Apply();
    } catch (const VireoStudio::LayoutFailure& failure) {
      Ui().Inform(VireoStudio::General::LanguageText("LayoutProgress", "Caption", "Automatic Layout"),
                  failure.description(), ui::Icon::Warning);
      return;
    }
    for (const auto& [key, style] : styles)
      if (diagram::FlowLink* link = flow.findLink(key)) link->setLinkStyle(style);
    if (ArrangementOf(flow) == before) return;
    changed_ = true;
    SaveNet();
  });
}

void cDocument::ChangeToDefaultSettings() { ApplyDefaultLook(true); }

void cDocument::ApplyDefaultLook(bool pSnapshot) {
  std::optional<std::string> patterns;
  FormatSelection(" cDocument.ChangeToDefaultSettings() ", pSnapshot, [&](diagram::FlowNode& pShape) {
    if (!patterns) patterns = EntitiesPatternPath();
    cNet().ChangeEntityToDefault(pShape, *patterns);
    pShape.setPicture(diagram::Picture());
    return true;
  });
}

// On a sub-net only the net's title changes: the diagram keeps its selection and its texts.
void cDocument::ChangeBusinessProcesDescription(const xml::Node& pDescription) {
  com::WithLocation(" cDocument.ChangeBusinessProcesDescription() ", [&] {
    process_->SetDescription(pDescription);
    const cNet net;
    net.ChangeTitleSubNet(net_, pDescription);
    diagram::FlowDiagram& flow = Window().Diagram();
    if (currentNetId_ == rootNetId_) {
      for (diagram::FlowNode& node : flow.nodes()) node.setSelected(node.Tag() == kTitleEntity);
      net.ChangeEntityText(nets_, net_, flow, pDescription.cloneNode(true));
      RetitleDocumentation(flow.SelNodes());
    }
    flow.Refresh();
    changed_ = true;
  });
}

// A refined activity's sub-net and the shapes of a state or sub-process in other nets take the
// new texts too, so the nets tree is redrawn when one of those or several shapes changed.
void cDocument::ChangeEntityText(const xml::Node& pText) {
  com::WithLocation(" cDocument.ChangeEntityText() ", [&] {
    diagram::FlowDiagram& flow = Window().Diagram();
    cNet().ChangeEntityText(nets_, net_, flow, pText.cloneNode(true));
    RetitleDocumentation(flow.SelNodes());
    const diagram::FlowNode* current = flow.SelectedNode();
    if (flow.SelNodes().size() >= 2 || (current && current->Tag() == "Refined_Activity"))
      Window().RefreshNets(nets_, currentNetId_);
    Window().RefreshTextMenuItems();
    flow.Refresh();
    changed_ = true;
  });
}

void cDocument::ShowOnlyWhatTheActivityHas(diagram::FlowNode& pShape, const xml::Node& pActivity) const {
  const bool known = pActivity && pActivity.nodeName() == "Activity";
  cActivity activity;
  if (known) activity.SetActivityXML(pActivity);
  const diagram::Picture dispatcher = Window().ProcessImage();
  if (!(known && VireoStudio::ExistDispatchers(activity)) && !pShape.Picture().isEmpty() &&
      pShape.Picture() == dispatcher) {
    pShape.setPicture(diagram::Picture());
    pShape.setPicturePosition(diagram::kPlaceCenterTop);
  }
  const bool automatic = known && activity.GetExecutionType() == kAutomatic;
  if (pShape.Tag() == kActivity && !automatic && !pShape.Transparent() &&
      pShape.FillColor() == kAutomaticActivityFill)
    pShape.setFillColor(kActivityFill);
}

void cDocument::ShowExecutionFill(diagram::FlowNode& pShape, bool pWasAutomatic) {
  if (pShape.Tag() != kActivity) return;
  const bool automatic = ActivityExecutionType(pShape) == kAutomatic;
  if (!automatic && !pWasAutomatic) return;
  pShape.setTransparent(false);
  pShape.setFillColor(automatic ? kAutomaticActivityFill : kActivityFill);
}
