/*
 * Drives an opened example document through the events of its window and diagram, as a user would,
 * and checks how it moves between nets. The document answers by redrawing the diagram, changing
 * its current net, asking things of the window and switching commands on or off; the fixture
 * records the last two in the window's calls and in the events log. Further tests cover the panel
 * flags, the text handed to the text editor, the dispatcher picture and the hiding of shape texts.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "diagram/diagram_codes.h"
#include "document_home.h"

namespace {

using studio_test::DocumentHome;

class DocumentNets : public DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    document = Open(Example());
    ASSERT_NE(window, nullptr);
    // Opening the document logs events too; they are dropped so that a test sees only what its own
    // steps cause.
    events.clear();
  }

  // What the diagram shows against what the current net holds.
  void ExpectShown(int32_t netId) {
    // Compares the diagram with the net by counts of shapes and links, not one by one. The title
    // is the net's description followed by two blanks, and navigation is off only for net 1, the
    // root.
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
    // The event carries no key, so the shape has to be selected before it is raised.
    window->diagram.setSelectedNode(node);
    window->diagram.DblClickEvent.Raise();
  }

  std::unique_ptr<cDocument> document;
};

TEST_F(DocumentNets, ChoosingEachNetDrawsItAndRestartsTheHistory) {
  // Lists the net ids in document order, so a net that is moved within the tree while being shown
  // or stored changes the string.
  const auto order = [&] {
    std::string ids;
    for (const xml::Node& id : document->Nets().selectNodes("Net/NetId")) ids += id.text() + " ";
    return ids;
  };
  const std::string loaded = order();
  for (const xml::Node& net : document->Nets().selectNodes("Net")) {
    const int32_t id = std::stoi(net.selectSingleNode("NetId").text());
    // Cleared on each round, so that the navigation, undo and redo entries found below belong to
    // this change of net.
    events.clear();
    window->ChangeNetEvent.Raise(id);
    ExpectShown(id);
    EXPECT_TRUE(logged("Undo off"));
    EXPECT_TRUE(logged("Redo off"));
    // the history restarted with the net now shown; the nets keep the order they were loaded in
    EXPECT_FALSE(document->lChangeNet);
    EXPECT_EQ(order(), loaded);
  }
  EXPECT_TRUE(ui.messages.empty());
  // Looking at nets is not an edit: after all of them have been shown the document still counts as
  // unchanged.
  EXPECT_FALSE(document->DocumentChanged());
}

TEST_F(DocumentNets, DownIntoRefinedActivitiesAndBackToParentAndRoot) {
  DoubleClick("K|3");  // the refined activity "Handle"
  ExpectShown(2);
  EXPECT_TRUE(window->WasAsked("SelectNet 2"));
  EXPECT_TRUE(logged("Undo off"));

  // Keys are only unique within a net: "K|2" is an input connector here but an activity on the
  // root net, so a key has to be read against the net now shown.
  DoubleClick("K|2");  // an input of the sub-net leads back up
  ExpectShown(1);

  DoubleClick("K|5");  // the refined activity "Escalate"
  ExpectShown(4);
  window->calls.clear();
  document->GoToRootNet();
  ExpectShown(1);
  EXPECT_TRUE(window->WasAsked("SelectNet 1"));

  // The parent of net 5 is net 3 and the parent of that is net 2, so two steps up end at 2 and not
  // at the root.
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
  // At the root the call must not even ask the window to select a net again.
  EXPECT_TRUE(window->calls.empty());
  DoubleClick("K|7");  // a refined activity without a sub-net
  EXPECT_EQ(document->CurrentNetId(), 1);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DocumentNets, LeavingANetKeepsWhatWasDrawnOnIt) {
  DoubleClick("K|3");
  // Moves the shape on the diagram only. Coming back redraws net 2, so 437 survives only if
  // leaving the net first stored the diagram in it.
  window->diagram.nodes().Item("K|6").setLeft(437);
  document->GoToParentNet();
  window->ChangeNetEvent.Raise(2);
  EXPECT_EQ(window->diagram.nodes().Item("K|6").Left(), 437);
}

TEST_F(DocumentNets, GoingToAnActivitySelectsAndFlashesItsShape) {
  // The arguments are the net and then the entity: 4 and 3 lead to shape "K|3" of net 4.
  window->GoToActivityEvent.Raise(4, 3);
  ExpectShown(4);
  ASSERT_NE(window->diagram.SelectedNode(), nullptr);
  EXPECT_EQ(window->diagram.SelectedNode()->Key(), "K|3");
  EXPECT_TRUE(window->WasAsked("SelectNet 4"));
  EXPECT_TRUE(window->WasAsked("FlashEntity K|3"));
  // Unlike choosing a net, this way of changing nets must not switch undo off.
  EXPECT_FALSE(logged("Undo off"));
}

TEST_F(DocumentNets, ActivationReportsTheDocumentAndWhetherItCanGoUp) {
  notifier.DocActivateEvent.Subscribe([this](const std::string& key) { log("DocActivate " + key); });
  notifier.ChangeStatusPanelTasksEvent.Subscribe(
      [this](bool on) { log(std::string("Tasks ") + (on ? "on" : "off")); });
  window->ActivateFormEvent.Raise();
  // The whole log is compared, so the order of the three reports counts and any extra event fails
  // the test.
  EXPECT_EQ(events, (std::vector<std::string>{"DocActivate K|1", "Tasks off", "Navigation off"}));
  window->ChangeNetEvent.Raise(4);
  // The change of net has logged "Navigation on" already; clearing makes sure that the activation
  // reports it again.
  events.clear();
  window->ActivateFormEvent.Raise();
  EXPECT_TRUE(logged("Navigation on"));
}

TEST_F(DocumentNets, PanelsShownAndHiddenAreKept) {
  window->HideFormEvent.Raise("frmTrees");
  window->ShowFormEvent.Raise("frmTasks");
  // A name that belongs to none of the three panels must leave their flags alone.
  window->HideFormEvent.Raise("frmOther");
  EXPECT_FALSE(document->TreesPanelShown());
  EXPECT_TRUE(document->TasksPanelShown());
  EXPECT_TRUE(document->DocumentationPanelShown());
}

// What the text editor is handed for a selection of the root net (or of the net given).
struct TextCase {
  const char* name;
  int32_t net;
  std::vector<const char*> selected;  // in the order selected
  bool editable;
  const char* text;  // the default text of the description handed out; null: none
};

void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

// "K|6" is the title of the root net. Selected alone it yields no description, and selected after
// "K|2" it does not displace that activity's "Check". An input connector does yield its text, but
// marked as not editable.
const TextCase kTextCases[] = {
    {"NothingSelected", 1, {}, true, nullptr}, {"Activity", 1, {"K|2"}, true, "Check"},
    {"TitleOnly", 1, {"K|6"}, true, nullptr},  {"TitleSelectedLast", 1, {"K|2", "K|6"}, true, "Check"},
    {"Input", 2, {"K|2"}, false, "Received"},
};

class DocumentSelectedText : public DocumentNets, public testing::WithParamInterface<TextCase> {};

TEST_P(DocumentSelectedText, HandsOutACopyOfTheDescription) {
  const TextCase& c = GetParam();
  if (c.net != 1) window->ChangeNetEvent.Raise(c.net);
  for (const char* key : c.selected) window->diagram.nodes().Item(key).setSelected(true);
  const std::string before = document->GetDocumentAsXML();
  // Starts as the opposite of the expected value, so a call that never sets the flag fails.
  bool editable = !c.editable;
  const xml::Node description = document->GetTextEntitySelected(editable);
  EXPECT_EQ(editable, c.editable);
  ASSERT_EQ(static_cast<bool>(description), c.text != nullptr);
  // The call also takes the title out of the selection; in the two title cases it was selected
  // just before.
  EXPECT_EQ(window->diagram.nodes().Item("K|6").Selected(), false);
  if (!description) return;
  EXPECT_EQ(description.nodeName(), "Description");
  EXPECT_EQ(description.selectSingleNode("Languages/Language[Default='1']/Description").text(), c.text);
  // the copy is the caller's to change
  const xml::Node languages = description.selectSingleNode("Languages");
  // Removing a language from the result would show up in the document's XML if the node still
  // belonged to the net.
  languages.removeChild(languages.firstChild());
  EXPECT_EQ(document->GetDocumentAsXML(), before);
}

INSTANTIATE_TEST_SUITE_P(Selections, DocumentSelectedText, testing::ValuesIn(kTextCases),
                         [](const testing::TestParamInfo<TextCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(DocumentNets, TheDispatcherPictureGoesOnTheCurrentShape) {
  // Nothing is selected yet: the call has no shape to work on but still marks the document as
  // changed.
  document->PutPictureDispatcher(nullptr);
  EXPECT_TRUE(document->DocumentChanged());
  diagram::FlowNode& activity = window->diagram.nodes().Item("K|2");
  activity.setSelected(true);
  const diagram::Picture picture = diagram::Picture::FromBytes({1, 2, 3});
  document->PutPictureDispatcher(&picture);
  EXPECT_EQ(activity.Picture(), picture);
  EXPECT_EQ(activity.PicturePosition(), diagram::kPlaceRightBottom);
  // A null picture removes the one shown and puts the picture position back to the top centre.
  document->PutPictureDispatcher(nullptr);
  EXPECT_TRUE(activity.Picture().bytes().empty());
  EXPECT_EQ(activity.PicturePosition(), diagram::kPlaceCenterTop);
}

TEST_F(DocumentNets, HidingTheTextsOfSelectedShapesReachesTheNet) {
  window->diagram.nodes().Item("K|2").setSelected(true);
  document->ShowEntityText(0);
  // Read from the net's XML and not from the diagram, to show that the change was stored. Entity 1
  // was not selected and keeps its text shown.
  EXPECT_EQ(document->CurrentNet().selectSingleNode("Entities/Entity[EntityId=2]/Properties/ShowText").text(),
            "0");
  EXPECT_EQ(document->CurrentNet().selectSingleNode("Entities/Entity[EntityId=1]/Properties/ShowText").text(),
            "1");
  EXPECT_TRUE(document->DocumentChanged());
}

}  // namespace
