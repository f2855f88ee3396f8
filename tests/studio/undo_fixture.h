#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cBusinessProcess.h"
#include "diagram/flow_diagram.h"
#include "net/cNet.h"
#include "testkit.h"
#include "undo_history.h"
#include "undo_host.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace studio_test {

// The net of the id among the document's nets, or null.
inline xml::Node NetById(const xml::Document& document, int32_t id) {
  return xml::FindKeyed(document.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets"), "Net", "NetId",
                        std::to_string(id));
}

// A document as its undo history sees it, over the small process document of the fixtures. It
// draws the current net afresh with the net object, as the document does, and notes the window calls in
// `journal`; a redraw puts the diagram back at the origin, as drawing a net does.
class UndoTestHost : public VireoStudio::UndoHost {
 public:
  UndoTestHost() {
    EXPECT_TRUE(document.load(testkit::Fixture("studio/undo_process.wfz"))) << document.parseError().reason;
    process.SetBPXml(document.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess"));
    nets = document.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets");
    current = NetById(document, 1);
    cNet().ReDraw(flow, current, auxiliary);
  }

  int32_t UndoDepth() const override { return depth; }
  xml::Document XmlDocument() const override { return document; }
  void SetXmlDocument(const xml::Document& pDocument) override { document = pDocument; }
  cBusinessProcess& BusinessProcess() override { return process; }
  int32_t NetId() const override { return netId; }
  xml::Node CurrentNet() const override { return current; }
  void SetCurrentNet(const xml::Node& pNet) override { current = pNet; }
  void SetNetsNode(const xml::Node& pNets) override { nets = pNets; }
  bool TakeChangeNet() override { return std::exchange(lChangeNet, false); }
  std::string EntitiesPatternPath() const override {
    return document.selectSingleNode("/BPDefinition/Properties/EntitiesPatternPath").text();
  }
  diagram::FlowDiagram& Diagram() override { return flow; }
  void RedrawCurrentNet() override {
    journal.push_back("redraw");
    if (failRedraw) throw std::runtime_error("the diagram cannot be drawn");
    flow.nodes().Clear();
    cNet().ReDraw(flow, current, auxiliary);
    flow.setXScroll(0);
    flow.setYScroll(0);
  }
  void LockWindow(bool pLocked) override { journal.push_back(pLocked ? "lock" : "unlock"); }
  void SetWaitCursor(bool pWait) override { journal.push_back(pWait ? "wait" : "normal"); }
  void NotifyClickInDiagram() override { journal.push_back("notify"); }

  // The author of the process as the document holds it and as the wrapper reads it: a change
  // of the tests writes it, so it tells the states apart.
  std::string Author() const {
    return document.selectSingleNode("//BusinessProcess/Properties/Author").text();
  }
  std::string WrapperAuthor() { return process.GetAuthor(); }
  void SetAuthor(const std::string& pAuthor) {
    xml::WriteValue(document.selectSingleNode("//BusinessProcess/Properties/Author"), pAuthor);
  }
  // The ids of the document's nets in their order.
  std::string NetOrder() const {
    std::string out;
    for (const xml::Node& net : document.selectNodes("/BPDefinition/KorvanBPGraph/Nets/Net"))
      out += net.selectSingleNode("NetId").text();
    return out;
  }

  int32_t depth = 10;
  int32_t netId = 1;
  bool lChangeNet = false;
  bool failRedraw = false;
  xml::Document document;
  cBusinessProcess process;
  xml::Node nets;
  xml::Node current;
  diagram::FlowDiagram flow;
  diagram::FlowDiagram auxiliary;
  std::vector<std::string> journal;
};

// The last values the history's two events carried, empty until each is raised.
struct UndoTools {
  explicit UndoTools(VireoStudio::UndoHistory& history) {
    history.ActualizarUndo.Subscribe([this](bool on) { undo = on; });
    history.ActualizarRedo.Subscribe([this](bool on) { redo = on; });
  }
  std::optional<bool> undo;
  std::optional<bool> redo;
};

// Whether every lock of the window in `journal` was undone, and every hourglass pointer too.
inline bool WindowRestored(const std::vector<std::string>& journal) {
  const auto count = [&](const char* call) { return std::count(journal.begin(), journal.end(), call); };
  return count("lock") == count("unlock") && count("wait") == count("normal");
}

}  // namespace studio_test
