#include "net/shape_factory.h"

#include "shapes/cEntityGraphicActivity.h"
#include "shapes/cEntityGraphicExternalProcess.h"
#include "shapes/cEntityGraphicFinalActivity.h"
#include "shapes/cEntityGraphicInitialActivity.h"
#include "shapes/cEntityGraphicRefinedActivity.h"
#include "shapes/cEntityGraphicState.h"
#include "shapes/cEntityGraphicSubprocess.h"

namespace VireoCanvas {

namespace {

template <class Shape>
std::unique_ptr<cEntityGraphic> Make() {
  return std::make_unique<Shape>();
}

// The annotation and data kinds, until their own classes join the library: plain forwarding with
// the departures these kinds have (no process-model ids for the four annotation kinds, the
// title keeps its template's place, inputs and outputs made without a text start empty).
constexpr ShapeKind kNote{.className = "cEntityGraphicNote", .kind = "Note", .processIds = false};
constexpr ShapeKind kOrgFrame{
    .className = "cEntityGraphicOrgFrame", .kind = "Organizational_Frame", .processIds = false};
constexpr ShapeKind kFree{.className = "cEntityGraphicFree", .kind = "FreeEntity", .processIds = false};
constexpr ShapeKind kTitle{
    .className = "cEntityGraphicTitle", .kind = "TitleEntity", .centred = false, .processIds = false};
constexpr ShapeKind kInput{.className = "cEntityGraphicInput", .kind = "InputEntity", .blankStartText = true};
constexpr ShapeKind kOutput{
    .className = "cEntityGraphicOutput", .kind = "OutputEntity", .blankStartText = true};

template <const ShapeKind& Kind>
std::unique_ptr<cEntityGraphic> MakeAnnotation() {
  return std::make_unique<EntityGraphicForwarding>(Kind);
}

constexpr ShapeFactoryEntry kTable[] = {
    {cEntityGraphicActivity::kKind, Make<cEntityGraphicActivity>},
    {cEntityGraphicRefinedActivity::kKind, Make<cEntityGraphicRefinedActivity>},
    {cEntityGraphicState::kKind, Make<cEntityGraphicState>},
    {"Group", nullptr},
    {kNote.kind, MakeAnnotation<kNote>},
    {kOrgFrame.kind, MakeAnnotation<kOrgFrame>},
    {cEntityGraphicInitialActivity::kKind, Make<cEntityGraphicInitialActivity>},
    {cEntityGraphicSubprocess::kKind, Make<cEntityGraphicSubprocess>},
    {cEntityGraphicExternalProcess::kKind, Make<cEntityGraphicExternalProcess>},
    {kInput.kind, MakeAnnotation<kInput>},
    {kOutput.kind, MakeAnnotation<kOutput>},
    {kFree.kind, MakeAnnotation<kFree>},
    {kTitle.kind, MakeAnnotation<kTitle>},
    {cEntityGraphicFinalActivity::kKind, Make<cEntityGraphicFinalActivity>},
};

}  // namespace

std::span<const ShapeFactoryEntry> ShapeFactoryTable() { return kTable; }

std::unique_ptr<cEntityGraphic> MakeShape(std::string_view kind) {
  for (const ShapeFactoryEntry& entry : kTable)
    if (entry.kind == kind) return entry.make ? entry.make() : nullptr;
  return nullptr;
}

}  // namespace VireoCanvas
