// Brings the activities of an opened document up to the "Activity" template: the parts that
// later versions of the template added are given to the activities that lack them.
#include <array>
#include <string>

#include "cBusinessProcess.h"
#include "cDocument.h"
#include "cPatternEngine.h"
#include "com/convert.h"
#include "com/location.h"
#include "node_wrapper.h"
#include "xml/keyed.h"

namespace {

// The parts of the template that every activity should hold.
constexpr std::array<const char*, 2> kTemplateParts = {"InBoxConfig", "InsAttributes"};

// Whether the template's part holds anything: an element or a text that is not blank.
bool HoldsSomething(const xml::Node& pPart) {
  for (const xml::Node& child : pPart.childNodes())
    if (child.nodeType() == xml::NodeType::Element || !com::Trim(child.text()).empty()) return true;
  return false;
}

}  // namespace

void cDocument::ActualizarPlantillaActivity() {
  com::WithLocation(" cDocument.ActualizarPlantillaActivity() ", [&] {
    const xml::Node pattern = cPatternEngine().GetPattern("Activity");
    const xml::Node activities = model::Need(process_).GetBPXml().selectSingleNode("Activities");
    if (!activities) return;
    bool added = false;
    for (const char* name : kTemplateParts) {
      const xml::Node part = pattern.selectSingleNode(name);
      if (!part || !HoldsSomething(part)) continue;
      // Each activity is looked at itself, so two activities of one id both get the part.
      for (const xml::Node& activity : xml::ChildElements(activities, "Activity")) {
        if (activity.selectSingleNode(name)) continue;
        activity.appendChild(dom_.importNode(part, true));
        added = true;
      }
    }
    // The undo history's first state is the document with the parts added.
    if (added) InicializarVector();
  });
}
