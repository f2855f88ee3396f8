// A net drawn from a document: every net the text holds is drawn onto a flow diagram and saved
// back; drawing what was saved and saving again changes nothing, and a redraw in document order
// draws the same shapes and links.

#include <cstdlib>
#include <string>

#include "com/com_error.h"
#include "config_folder.h"
#include "diagram/flow_diagram.h"
#include "fs/temp_folder.h"
#include "fuzz_support.h"
#include "net/cNet.h"
#include "xml/xml.h"

namespace {

// A config folder of the shipped settings, made once: drawing reads the look of the shapes.
const std::string& EntitiesPatternPath() {
  static const fs::TempFolder home{"flowquill-fuzz"};
  static const std::string path = [] {
    ::setenv("FLOWQUILL_HOME", home.path().c_str(), 1);
    prefs::PrepareConfigFolder();
    return prefs::DataFolder() + "/templates/Entities/Petri";
  }();
  return path;
}

// Draws the net and writes the drawing back into it; false when the net cannot be drawn.
bool DrawAndSave(const cNet& net, const xml::Node& element, diagram::FlowDiagram& flow,
                 diagram::FlowDiagram& store) {
  try {
    net.Draw(flow, element, store);
    net.SaveChanges(element, flow, EntitiesPatternPath());
    return true;
  } catch (const com::ComError&) {
    return false;
  }
}

void CheckNet(const xml::Node& element) {
  const cNet net;
  diagram::FlowDiagram flow, store;
  if (!DrawAndSave(net, element, flow, store)) return;
  const std::string saved = element.xml();
  const int32_t shapes = flow.nodes().Count(), links = flow.linkCount();

  diagram::FlowDiagram again;
  fuzz::Require(DrawAndSave(net, element, again, store), "a saved net does not draw again");
  fuzz::Require(element.xml() == saved, "drawing and saving a saved net changes it");
  fuzz::Require(again.nodes().Count() == shapes && again.linkCount() == links,
                "a saved net draws other shapes or links");

  flow.nodes().Clear();
  net.ReDraw(flow, element, store);
  fuzz::Require(flow.nodes().Count() == shapes && flow.linkCount() == links,
                "a redraw gives other shapes or links than the drawing");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  EntitiesPatternPath();
  xml::Document document;
  if (!document.loadXML(fuzz::Text(data, size))) return 0;
  int drawn = 0;
  for (const xml::Node& element : document.selectNodes("//Net"))
    if (++drawn <= 4) CheckNet(element);
  return 0;
}
