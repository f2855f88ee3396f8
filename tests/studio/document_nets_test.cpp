#include <gtest/gtest.h>

#include <string>

#include "document_home.h"

namespace {

using studio_test::DocumentHome;

class DocumentNets : public DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    document = Open(Example());
    ASSERT_NE(window, nullptr);
    events.clear();
  }

  // What the diagram shows against what the current net holds.
  void ExpectShown(int32_t netId) {
    EXPECT_EQ(document->CurrentNetId(), netId);
    const xml::Node net = document->CurrentNet();
    EXPECT_EQ(net.selectSingleNode("NetId").text(), std::to_string(netId));
    EXPECT_EQ(window->diagram.nodes().Count(),
              static_cast<int32_t>(net.selectNodes("Entities/Entity").size()));
    EXPECT_EQ(window->diagram.linkCount(),
              static_cast<int32_t>(net.selectNodes("Entities/Entity/OutLinks/Link").size()));
    EXPECT_EQ(window->netTitle, net.selectSingleNode("Description").text() + "  ");
    EXPECT_TRUE(logged(netId == 1 ? "Navigation off" : "Navigation on"));
  }

  // The user double-clicks the shape of the key.
  void DoubleClick(const std::string& key) {
    diagram::FlowNode* node = window->diagram.nodes().find(key);
    ASSERT_NE(node, nullptr) << key;
    window->diagram.setSelectedNode(node);
    window->diagram.DblClickEvent.Raise();
  }

  std::unique_ptr<cDocument> document;
};

TEST_F(DocumentNets, ChoosingEachNetDrawsItAndRestartsTheHistory) {
  for (const xml::Node& net : document->Nets().selectNodes("Net")) {
    const int32_t id = std::stoi(net.selectSingleNode("NetId").text());
    events.clear();
    window->ChangeNetEvent.Raise(id);
    ExpectShown(id);
    EXPECT_TRUE(logged("Undo off"));
    EXPECT_TRUE(logged("Redo off"));
    EXPECT_TRUE(document->lChangeNet);
  }
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(document->DocumentChanged());
}

TEST_F(DocumentNets, DownIntoRefinedActivitiesAndBackToParentAndRoot) {
  DoubleClick("K|3");  // the refined activity "Handle"
  ExpectShown(2);
  EXPECT_TRUE(window->WasAsked("SelectNet 2"));
  EXPECT_TRUE(logged("Undo off"));

  DoubleClick("K|2");  // an input of the sub-net leads back up
  ExpectShown(1);

  DoubleClick("K|5");  // the refined activity "Escalate"
  ExpectShown(4);
  window->calls.clear();
  document->GoToRootNet();
  ExpectShown(1);
  EXPECT_TRUE(window->WasAsked("SelectNet 1"));

  window->ChangeNetEvent.Raise(5);  // a net two levels down
  document->GoToParentNet();
  ExpectShown(3);
  document->GoToParentNet();
  ExpectShown(2);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DocumentNets, TheRootNetHasNoParentToGoTo) {
  window->calls.clear();
  document->GoToParentNet();
  EXPECT_EQ(document->CurrentNetId(), 1);
  EXPECT_TRUE(window->calls.empty());
  DoubleClick("K|7");  // a refined activity without a sub-net
  EXPECT_EQ(document->CurrentNetId(), 1);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DocumentNets, LeavingANetKeepsWhatWasDrawnOnIt) {
  DoubleClick("K|3");
  window->diagram.nodes().Item("K|6").setLeft(437);
  document->GoToParentNet();
  window->ChangeNetEvent.Raise(2);
  EXPECT_EQ(window->diagram.nodes().Item("K|6").Left(), 437);
}

TEST_F(DocumentNets, GoingToAnActivitySelectsAndFlashesItsShape) {
  window->GoToActivityEvent.Raise(4, 3);
  ExpectShown(4);
  ASSERT_NE(window->diagram.SelectedNode(), nullptr);
  EXPECT_EQ(window->diagram.SelectedNode()->Key(), "K|3");
  EXPECT_TRUE(window->WasAsked("SelectNet 4"));
  EXPECT_TRUE(window->WasAsked("FlashEntity K|3"));
  EXPECT_FALSE(logged("Undo off"));
}

TEST_F(DocumentNets, PanelsShownAndHiddenAreKept) {
  window->HideFormEvent.Raise("frmTrees");
  window->ShowFormEvent.Raise("frmTasks");
  window->HideFormEvent.Raise("frmOther");
  EXPECT_FALSE(document->TreesPanelShown());
  EXPECT_TRUE(document->TasksPanelShown());
  EXPECT_TRUE(document->DocumentationPanelShown());
}

}  // namespace
