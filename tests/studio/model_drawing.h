#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cDocument.h"
#include "diagram/flow_diagram.h"
#include "document_home.h"
#include "net/cNet.h"
#include "testkit.h"
#include "xml/xml.h"

namespace studio_test {

// The empty two-language process of the fixtures, opened and shown, and the steps of the
// drawing tools that come before the document's model members: the net adds the shape (or the
// link) to the current net and the diagram. Shapes and links are then given their model
// objects as the drawing tools give them.
class ModelDrawing : public DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    Reopen();
  }

  // The fixture afresh, in a new document object.
  void Reopen() {
    const std::string path = folder.file("model_blank.wfz");
    testkit::CopyTree(testkit::Fixture("studio/model_blank.wfz"), path);
    document.reset();
    window = nullptr;
    document = Open(path);
    ASSERT_NE(window, nullptr);
  }

  static std::string Patterns() { return Templates() + "/Entities/Petri"; }
  diagram::FlowDiagram& Flow() const { return window->diagram; }
  xml::Node Net() const { return document->CurrentNet(); }
  xml::Document Dom() const { return document->Nets().ownerDocument(); }
  xml::Node Process() const { return Dom().selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess"); }
  int32_t LastEntityId() const { return std::stoi(Process().selectSingleNode("LastEntityId").text()); }

  // The net's part of drawing a shape: the new entity and its node, selected; its key.
  std::string Shape(const std::string& kind, float x = 100, float y = 100) const {
    cNet().AddEntity(Net(), x, y, Flow(), kind, Patterns(), document->GetLanguagesAvailablesforDoc());
    return Flow().SelectedNode()->Key();
  }

  // A shape drawn whole: its model objects, and for a refined activity its sub-net.
  std::string Draw(const std::string& kind, float x = 100, float y = 100) const {
    const std::string key = Shape(kind, x, y);
    xml::Node net = Net();
    document->AddEntityToBusinessProcess(net, key, kind);
    if (kind == "Refined_Activity") {
      xml::Document dom = Dom();
      int32_t subNet = 0;
      document->AddNet(dom, document->CurrentNetId(), "Sub " + key, subNet);
      cNet().EntitySetSubNetId(Net(), key, kind, subNet);
    }
    return key;
  }

  // The net's part of drawing a link: the new out-link and its diagram link, selected; its key.
  std::string NetLink(const std::string& from, const std::string& to) const {
    cNet().AddLink(Net(), from, to, Flow(), Patterns());
    diagram::FlowLink* drawn = nullptr;
    for (diagram::FlowLink& link : Flow().nodes().Item(from).OutLinks())
      if (link.Dst().Key() == to) drawn = &link;
    Flow().setSelectedNode(nullptr);
    Flow().setSelectedLink(drawn);
    return drawn->Key();
  }

  // A link drawn whole: the sub-net connector, then the model side.
  std::string Link(const std::string& from, const std::string& to) const {
    const std::string key = NetLink(from, to);
    document->AddEntitiesToSubnet(from, to);
    document->AddLinkToBusinessProcess(from, to, Patterns());
    return key;
  }

  // The entity of the current net behind a key, and one of its out-links.
  xml::Node Entity(const std::string& key) const { return EntityOf(Net(), key); }
  static xml::Node EntityOf(const xml::Node& net, const std::string& key) {
    return net.selectSingleNode("Entities/Entity[EntityId='" + key.substr(2) + "']");
  }
  xml::Node OutLink(const std::string& from, const std::string& link) const {
    return Entity(from).selectSingleNode("OutLinks/Link[LinkId='" + link.substr(2) + "']");
  }
  std::string Text(const xml::Node& element, const std::string& path) const {
    const xml::Node found = element.selectSingleNode(path);
    return found ? found.text() : "(none)";
  }
  // The model ids `SubProId/ActId/SttId` written on an entity.
  std::string IdsOn(const xml::Node& entity) const {
    return Text(entity, "SubProId") + "/" + Text(entity, "ActId") + "/" + Text(entity, "SttId");
  }
  xml::Node ModelItem(const std::string& path) const { return Process().selectSingleNode(path); }

  // Shows the sub-net of a refined activity of the current net.
  int32_t EnterSubNet(const std::string& refined) {
    const int32_t id = std::stoi(Entity(refined).selectSingleNode("SubNetId").text());
    document->LoadNet(id);
    document->DrawNet();
    return id;
  }
  // The connector of the current net that stands for the entity `standsFor` of the parent net.
  std::string ConnectorFor(const std::string& standsFor) const {
    return "K|" +
           Net()
               .selectSingleNode("Entities/Entity[EntityParentId='" + standsFor.substr(2) + "']/EntityId")
               .text();
  }

  std::unique_ptr<cDocument> document;
};

}  // namespace studio_test
