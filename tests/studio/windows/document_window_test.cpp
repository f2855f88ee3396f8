/*
 * Tests a document window built directly over an XML file: its nets tree, the net ids it raises,
 * where it places the diagram, and how it closes. SetUp loads the example, subscribes to net
 * changes and only then passes the nets to the window, and each test goes on from that state. The
 * window is neither shown nor activated there; tests that need either do it themselves.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QTreeWidget>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../studio_home.h"
#include "diagram/flow_diagram.h"
#include "frmDocument.h"
#include "frmTrees.h"
#include "net/cNet.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt_app.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

// The example document opened in a document window, its nets in the trees panel; the panels read
// their texts and colours from a config folder of the test's own.
class DocumentWindow : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    studio_test::App();
    window = std::make_unique<frmDocument>();
    ASSERT_TRUE(document.load(testkit::DataPath("examples/Claims.wfz"))) << document.parseError().reason;
    nets = document.documentElement().selectSingleNode("KorvanBPGraph/Nets");
    window->resize(900, 700);
    // Subscribed before the tree is filled, so an id raised by filling it would be recorded too
    // and break the test that expects exactly one.
    window->ChangeNetEvent.Subscribe([this](int32_t id) { changed.push_back(id); });
    window->SetNets(nets);
    window->RefreshNets(nets, 1);
  }

  // Each net id shown in the tree with the id of the net it hangs under (0 at the root).
  std::map<int32_t, int32_t> shownParents() const {
    std::map<int32_t, int32_t> out;
    // Drops the two characters before the number in the item's data; toInt gives 0 for text that
    // is not a number, the same value that marks the root.
    auto id = [](QTreeWidgetItem* node) { return node->data(0, Qt::UserRole).toString().mid(2).toInt(); };
    for (QTreeWidgetItemIterator it(window->trees()->netsTree()); *it; ++it)
      out[id(*it)] = (*it)->parent() ? id((*it)->parent()) : 0;
    return out;
  }

  // Declared before the window so that the XML outlives it, as members are destroyed in reverse
  // order.
  xml::Document document;
  xml::Node nets;
  std::unique_ptr<frmDocument> window;
  std::vector<int32_t> changed;
};

TEST_F(DocumentWindow, NetsTreeListsTheNetsUnderTheirParentsFromTheFirstTopNet) {
  std::map<int32_t, int32_t> expected;
  for (const xml::Node& net : nets.selectNodes("Net"))
    expected[std::stoi(net.selectSingleNode("NetId").text())] = std::stoi(net.selectSingleNode("NetParentId").text());
  expected.erase(6);  // a second top net is not shown
  EXPECT_EQ(shownParents(), expected);
  EXPECT_TRUE(window->trees()->netsTree()->topLevelItem(0)->font(0).bold());
  EXPECT_EQ(window->trees()->netsTree()->topLevelItem(0)->text(0), "Claims");
}

TEST_F(DocumentWindow, OpeningANetRaisesItsIdAndMarksIt) {
  QTreeWidget* tree = window->trees()->netsTree();
  QTreeWidgetItem* sub = tree->topLevelItem(0)->child(0);
  tree->setCurrentItem(sub);
  emit tree->itemDoubleClicked(sub, 0);
  const int32_t id = sub->data(0, Qt::UserRole).toString().mid(2).toInt();
  EXPECT_EQ(changed, std::vector<int32_t>{id});
  EXPECT_TRUE(sub->font(0).bold());
  EXPECT_FALSE(tree->topLevelItem(0)->font(0).bold());
  EXPECT_EQ(window->trees()->currentNetId(), id);
}

// Net 1 appears twice, at the top and under net 2, whose own parent is net 1, so following parents
// would go 1, 2, 1 without end.
TEST_F(DocumentWindow, LoopingParentChainIsReportedNotWalked) {
  xml::Document looping;
  ASSERT_TRUE(looping.loadXML(
      "<Nets><Net><NetId>1</NetId><NetParentId>0</NetParentId><Description>A</Description></Net>"
      "<Net><NetId>2</NetId><NetParentId>1</NetParentId><Description>B</Description></Net>"
      "<Net><NetId>1</NetId><NetParentId>2</NetParentId><Description>again</Description></Net></Nets>"));
  EXPECT_THROW(window->trees()->FillNets(looping.documentElement(), -1), com::ComError);
}

TEST_F(DocumentWindow, FirstActivationLaysTheDiagramOutAndTheViewShowsTheNet) {
  std::vector<std::string> shown;
  window->ShowFormEvent.Subscribe([&](std::string name) { shown.push_back(name); });
  window->FormHide("frmTasks");  // before the first activation nothing is raised
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(window->diagramPlace(), VireoStudio::DiagramPlace{});
  window->ShowTasks = false;
  window->Activate();
  const int title = window->PanelNet()->sizeHint().height();
  // With a title 20 pixels high, the 900 by 700 window leaves a diagram at left 272, top 20, 628
  // wide and 514 high; showing the tasks then moves its top to 186.
  EXPECT_EQ(window->diagramPlace(), (VireoStudio::DiagramPlace{272, title, 900 - 272, 700 - title - 166}));
  window->FormShow("frmTasks");
  EXPECT_EQ(shown, std::vector<std::string>{"frmTasks"});
  EXPECT_EQ(window->diagramPlace().Top, 166 + title);

  cNet().Draw(window->Diagram(), nets.selectSingleNode("Net"), window->AuxiliaryDiagram());
  ASSERT_GT(window->Diagram().nodes().Count(), 0);
  QImage image = window->AddFlow()->grab().toImage();
  ASSERT_FALSE(image.isNull());
  int notBackground = 0;
  // A pixel near the bottom right corner is taken as the background, so no shape may cover it;
  // every third pixel each way is compared with it.
  const QRgb background = image.pixel(image.width() - 2, image.height() - 2);
  for (int y = 0; y < image.height(); y += 3)
    for (int x = 0; x < image.width(); x += 3) notBackground += image.pixel(x, y) != background;
  EXPECT_GT(notBackground, 100);
}

// close() raises the event yet is refused while CancelUnload is 1; Unload then goes through with
// it still set and raises no second event.
TEST_F(DocumentWindow, CloseByTheUserAsksTheDocumentAndCanBeCancelled) {
  int asked = 0;
  window->CloseFormEvent.Subscribe([&] { ++asked; });
  window->show();
  window->CancelUnload = 1;
  EXPECT_FALSE(window->close());
  EXPECT_EQ(asked, 1);
  window->Unload();
  EXPECT_EQ(asked, 1);
  EXPECT_FALSE(window->isVisible());
}

}  // namespace
