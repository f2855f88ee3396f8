// The drawing order of a net's shapes as Bring to Front and Send to Back give it: the shape moved
// takes its new place and a number of its own, every other shape keeps its number and its place
// among the entities, and the order holds through undo and redo, a save and the next opening.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cDocument.h"
#include "diagram/diagram_codes.h"
#include "diagram_mouse.h"
#include "document_home.h"
#include "fake_document_window.h"
#include "net/cNet.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace {

constexpr const char* kRootEntities = "/BPDefinition/KorvanBPGraph/Nets/Net[NetParentId='0']/Entities/Entity";

using Keys = std::vector<std::string>;

// The keys of the diagram's shapes in drawing order, the back first.
Keys Drawn(const diagram::FlowDiagram& flow) {
  Keys keys;
  for (const diagram::FlowNode& node : flow.nodes()) keys.push_back(node.Key());
  return keys;
}

std::string KeyOf(const xml::Node& entity) { return "K|" + entity.selectSingleNode("EntityId").text(); }

// The keys of the net's entities in the order they stand in its XML.
Keys Standing(const std::vector<xml::Node>& entities) {
  Keys keys;
  for (const xml::Node& entity : entities) keys.push_back(KeyOf(entity));
  return keys;
}

// The Index of each entity, by its key.
std::map<std::string, std::string> Numbers(const std::vector<xml::Node>& entities) {
  std::map<std::string, std::string> numbers;
  for (const xml::Node& entity : entities)
    numbers[KeyOf(entity)] = entity.selectSingleNode("Properties/Index").text();
  return numbers;
}

std::vector<xml::Node> EntitiesOf(const cDocument& document) {
  return xml::ChildElements(document.CurrentNet().selectSingleNode("Entities"), "Entity");
}

std::vector<xml::Node> EntitiesInFile(const std::string& path) {
  xml::Document file;
  EXPECT_TRUE(file.load(path));
  return file.selectNodes(kRootEntities);
}

// `keys` with `key` moved to the front (the end) or the back (the start).
Keys Moved(Keys keys, const std::string& key, int32_t order) {
  std::erase(keys, key);
  keys.insert(order == diagram::kZOrderFront ? keys.end() : keys.begin(), key);
  return keys;
}

struct OrderCase {
  const char* name;
  int32_t order;
};

// Documents of the example and the gestures that order and move their shapes.
class OrderHome : public studio_test::DocumentHome {
 protected:
  // Every change-wise writing is compared with a whole save, every net drawn again where it
  // changed with a whole drawing.
  void SetUp() override {
    DocumentHome::SetUp();
    checks_ = VireoCanvas::ChangeWiseChecks();
    VireoCanvas::SetChangeWiseChecks(true);
  }
  void TearDown() override {
    VireoCanvas::SetChangeWiseChecks(checks_);
    DocumentHome::TearDown();
  }

  diagram::FlowDiagram& Flow() { return window->diagram; }

  void SelectAlone(const std::string& key) {
    Flow().deselectAll();
    Flow().setSelectedNode(&Flow().nodes().Item(key));
  }

  // The Order entry of the Format menu on the shape alone selected: the order, then the undo step.
  void Order(cDocument& document, const std::string& key, int32_t order) {
    SelectAlone(key);
    document.ChangeEntityLinkZorder(order);
    document.SaveNet();
  }

  // Pressed inside the shape, dragged and released: one undo step.
  void Move(const std::string& key) { studio_test::DragBy(Flow(), key, 30, 20); }

  static constexpr const char* kMoved = "K|4";
  static constexpr const char* kOther = "K|11";

 private:
  bool checks_ = false;
};

class DrawingOrder : public OrderHome, public testing::WithParamInterface<OrderCase> {};

TEST_P(DrawingOrder, TheShapeAloneMovesAndTheOrderHoldsThroughUndoAndRedo) {
  std::unique_ptr<cDocument> document = Open(Example());
  const Keys before = Drawn(Flow());
  const std::map<std::string, std::string> numbers = Numbers(EntitiesOf(*document));
  ASSERT_EQ(Standing(EntitiesOf(*document)), before);

  Order(*document, kMoved, GetParam().order);
  const Keys after = Moved(before, kMoved, GetParam().order);
  EXPECT_EQ(Drawn(Flow()), after);
  EXPECT_EQ(Standing(EntitiesOf(*document)), after);
  // Every other shape keeps its number; the one moved takes one beyond theirs.
  std::map<std::string, std::string> moved = Numbers(EntitiesOf(*document));
  const int number = std::stoi(moved[kMoved]);
  for (const auto& [key, index] : numbers) {
    if (key == kMoved) continue;
    EXPECT_EQ(moved[key], index) << key;
    EXPECT_TRUE(GetParam().order == diagram::kZOrderFront ? number > std::stoi(index)
                                                          : number < std::stoi(index))
        << key;
  }

  // A later gesture taken back leaves the order as the user gave it.
  Move(kOther);
  document->Undo();
  EXPECT_EQ(Drawn(Flow()), after);
  document->Undo();
  EXPECT_EQ(Drawn(Flow()), before);
  EXPECT_EQ(Standing(EntitiesOf(*document)), before);
  EXPECT_EQ(Numbers(EntitiesOf(*document)), numbers);
  document->Redo();
  EXPECT_EQ(Drawn(Flow()), after);
  EXPECT_EQ(Standing(EntitiesOf(*document)), after);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
}

TEST_P(DrawingOrder, TheSavedFileKeepsItsEntitiesInDrawingOrderAndOpensInIt) {
  const std::string path = Example();
  Keys after;
  {
    std::unique_ptr<cDocument> document = Open(path);
    Order(*document, kMoved, GetParam().order);
    after = Drawn(Flow());
    ASSERT_TRUE(document->DocSave());
  }
  // The file numbers its shapes from 1 in the order they stand.
  const std::vector<xml::Node> saved = EntitiesInFile(path);
  EXPECT_EQ(Standing(saved), after);
  for (size_t i = 0; i < saved.size(); ++i)
    EXPECT_EQ(saved[i].selectSingleNode("Properties/Index").text(), std::to_string(i + 1)) << KeyOf(saved[i]);

  std::unique_ptr<cDocument> reopened = Open(path);
  EXPECT_EQ(Drawn(Flow()), after);
  Move(kOther);
  reopened->Undo();
  EXPECT_EQ(Drawn(Flow()), after);
  // The first deletion after opening leaves every other shape its number.
  const std::map<std::string, std::string> numbers = Numbers(EntitiesOf(*reopened));
  SelectAlone("K|8");
  reopened->DeleteSelectedEntities();
  ASSERT_EQ(Flow().nodes().find("K|8"), nullptr);
  std::map<std::string, std::string> left = numbers;
  left.erase("K|8");
  EXPECT_EQ(Numbers(EntitiesOf(*reopened)), left);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
}

INSTANTIATE_TEST_SUITE_P(FrontAndBack, DrawingOrder,
                         testing::Values(OrderCase{"BringToFront", diagram::kZOrderFront},
                                         OrderCase{"SendToBack", diagram::kZOrderBack}),
                         [](const testing::TestParamInfo<OrderCase>& info) {
                           return std::string(info.param.name);
                         });

// A file an earlier version wrote after a Bring to Front: the shape moved holds the highest
// number but stands among the others in the XML.
class DrawingOrderOfOlderFiles : public OrderHome {};

TEST_F(DrawingOrderOfOlderFiles, OpenByTheirNumbersAndKeepThatOrderAfterAnUndoAndInTheirNextSave) {
  const std::string path = Example("Claims.wfz", [](xml::Document& document) {
    std::vector<xml::Node> entities = document.selectNodes(kRootEntities);
    for (const xml::Node& entity : entities) {
      const xml::Node index = entity.selectSingleNode("Properties/Index");
      const int number = std::stoi(index.text());
      // K|2 went to the front: the shapes after it moved one place down.
      if (KeyOf(entity) == "K|2")
        index.setText(std::to_string(entities.size()));
      else if (number > 2)
        index.setText(std::to_string(number - 1));
    }
  });
  Keys expected = Standing(EntitiesInFile(path));
  std::erase(expected, std::string("K|2"));
  expected.push_back("K|2");

  std::unique_ptr<cDocument> document = Open(path);
  EXPECT_EQ(Drawn(Flow()), expected);
  Move(kOther);
  document->Undo();
  EXPECT_EQ(Drawn(Flow()), expected);
  ASSERT_TRUE(document->DocSave());
  EXPECT_EQ(Standing(EntitiesInFile(path)), expected);
  EXPECT_TRUE(ui.messages.empty()) << ui.messages.front().text;
}

}  // namespace
