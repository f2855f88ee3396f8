/*
 * Looks up an entity kind in a fixed table and calls the row's function to build a new shape
 * object, which the caller owns. The table pairs each shape class's own kKind with an instance of
 * Make, so the kind text is not repeated here. A new kind needs a default-constructible class with
 * a constant kKind and a row in the table.
 */
#include "net/shape_factory.h"

#include "shapes/cEntityGraphicActivity.h"
#include "shapes/cEntityGraphicExternalProcess.h"
#include "shapes/cEntityGraphicFinalActivity.h"
#include "shapes/cEntityGraphicFree.h"
#include "shapes/cEntityGraphicInitialActivity.h"
#include "shapes/cEntityGraphicInput.h"
#include "shapes/cEntityGraphicNote.h"
#include "shapes/cEntityGraphicOrgFrame.h"
#include "shapes/cEntityGraphicOutput.h"
#include "shapes/cEntityGraphicRefinedActivity.h"
#include "shapes/cEntityGraphicState.h"
#include "shapes/cEntityGraphicSubprocess.h"
#include "shapes/cEntityGraphicTitle.h"

namespace VireoCanvas {

namespace {

// Gives the constructors one common signature, so that their addresses fit the table's function
// pointer.
template <class Shape>
std::unique_ptr<cEntityGraphic> Make() {
  return std::make_unique<Shape>();
}

constexpr ShapeFactoryEntry kTable[] = {
    {cEntityGraphicActivity::kKind, Make<cEntityGraphicActivity>},
    {cEntityGraphicRefinedActivity::kKind, Make<cEntityGraphicRefinedActivity>},
    {cEntityGraphicState::kKind, Make<cEntityGraphicState>},
    {"Group", nullptr},
    {cEntityGraphicNote::kKind, Make<cEntityGraphicNote>},
    {cEntityGraphicOrgFrame::kKind, Make<cEntityGraphicOrgFrame>},
    {cEntityGraphicInitialActivity::kKind, Make<cEntityGraphicInitialActivity>},
    {cEntityGraphicSubprocess::kKind, Make<cEntityGraphicSubprocess>},
    {cEntityGraphicExternalProcess::kKind, Make<cEntityGraphicExternalProcess>},
    {cEntityGraphicInput::kKind, Make<cEntityGraphicInput>},
    {cEntityGraphicOutput::kKind, Make<cEntityGraphicOutput>},
    {cEntityGraphicFree::kKind, Make<cEntityGraphicFree>},
    {cEntityGraphicTitle::kKind, Make<cEntityGraphicTitle>},
    {cEntityGraphicFinalActivity::kKind, Make<cEntityGraphicFinalActivity>},
};

}  // namespace

// The span stays valid for the whole run, since the table has static storage.
std::span<const ShapeFactoryEntry> ShapeFactoryTable() { return kTable; }

std::unique_ptr<cEntityGraphic> MakeShape(std::string_view kind) {
  // The first equal row decides. "Group" ends the search with null, just as an unknown kind does;
  // only the table tells the two apart.
  for (const ShapeFactoryEntry& entry : kTable)
    if (entry.kind == kind) return entry.make ? entry.make() : nullptr;
  return nullptr;
}

}  // namespace VireoCanvas
