#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cBusinessProcess.h"
#include "cCustomize.h"
#include "cServers.h"
#include "cTask.h"
#include "cTasks.h"
#include "document_home.h"

namespace {

using studio_test::DocumentHome;
using studio_test::FakeDocumentWindow;

class DocumentUndo : public DocumentHome {
 protected:
  // The process description through the document's model, as a panel would change it, and the
  // snapshot that an edit takes.
  static void Describe(cDocument& document, const std::string& text) {
    document.GetBusinessProcess()->SetDescriptionInLanguage("English", text);
    document.AddFileToDiskUndoRedo();
  }
  static std::string Description(cDocument& document) {
    return document.GetBusinessProcess()->GetDefaultDescription();
  }
  static std::string TaskSubject(cDocument& document) {
    xml::Document dom;
    EXPECT_TRUE(dom.loadXML(document.GetDocumentAsXML()));
    return dom.selectSingleNode("//BusinessProcess/Tasks/Task[TaskId=1]/Subject").text();
  }
  // How many shapes the current net holds, and how many the diagram shows.
  static int32_t ShapesInNet(cDocument& document) {
    return static_cast<int32_t>(document.CurrentNet().selectNodes("Entities/Entity").size());
  }
};

TEST_F(DocumentUndo, UndoAndRedoOfAModelChangeRebindTheModelAndThePanels) {
  std::unique_ptr<cDocument> document = Open(Example());
  EXPECT_EQ(document->CantidadUndoPermitida, cCustomize().GetCantidadUndo());
  const std::string original = Description(*document);
  ASSERT_FALSE(original.empty());
  events.clear();
  Describe(*document, "Claims, edited");
  EXPECT_EQ(events.back(), "Redo off");
  EXPECT_TRUE(logged("Undo on"));

  window->calls.clear();
  events.clear();
  document->Undo();
  EXPECT_EQ(Description(*document), original);
  EXPECT_EQ(document->GetDocumentAsXML().find("Claims, edited"), std::string::npos);
  EXPECT_TRUE(logged("Redo on"));
  EXPECT_TRUE(logged("Undo off"));
  // the panels were given the restored nets and process objects
  for (const char* call :
       {"SetNets", "SetBusinessProcess", "RefreshNets 1", "InitAttributes", "FillProfiles", "FillTasks"})
    EXPECT_TRUE(window->WasAsked(call)) << call;
  EXPECT_EQ(window->nets, document->Nets());
  EXPECT_EQ(document->CurrentNet().parentNode(), document->Nets());
  EXPECT_EQ(window->process, document->GetBusinessProcess());
  EXPECT_EQ(window->attributes, document->GetBusinessProcess()->GetAttributes());
  EXPECT_EQ(window->profiles, document->GetBusinessProcess()->GetProfiles());
  EXPECT_EQ(window->tasks, document->GetBusinessProcess()->GetTasks());
  // the net shown is drawn afresh from the restored document
  EXPECT_EQ(window->diagram.nodes().Count(), ShapesInNet(*document));
  // an edit through a panel after the undo reaches the document in use
  window->tasks->GetTask(1)->SetSubject("Edited in the panel");
  EXPECT_EQ(TaskSubject(*document), "Edited in the panel");

  events.clear();
  document->Redo();
  EXPECT_EQ(Description(*document), "Claims, edited");
  EXPECT_TRUE(logged("Undo on"));
  EXPECT_TRUE(logged("Redo off"));
  EXPECT_EQ(window->tasks, document->GetBusinessProcess()->GetTasks());
}

TEST_F(DocumentUndo, SaveNetTakesTheDiagramIntoTheSnapshot) {
  std::unique_ptr<cDocument> document = Open(Example());
  diagram::FlowNode* shape = window->diagram.nodes().find("K|3");
  ASSERT_NE(shape, nullptr);
  const double left = shape->Left();
  shape->setLeft(left + 200);
  document->SaveNet();
  const std::string moved =
      document->CurrentNet().selectSingleNode("Entities/Entity[EntityId=3]/Properties/CoordX").text();
  EXPECT_NE(moved,
            document->CurrentNet().selectSingleNode("Entities/Entity[EntityId=2]/Properties/CoordX").text());

  document->Undo();
  EXPECT_EQ(window->diagram.nodes().find("K|3")->Left(), left);
  EXPECT_NE(document->CurrentNet().selectSingleNode("Entities/Entity[EntityId=3]/Properties/CoordX").text(),
            moved);
  document->Redo();
  EXPECT_EQ(window->diagram.nodes().find("K|3")->Left(), left + 200);
  EXPECT_EQ(document->CurrentNet().selectSingleNode("Entities/Entity[EntityId=3]/Properties/CoordX").text(),
            moved);
}

TEST_F(DocumentUndo, TheDepthComesFromTheSettingsAtLoad) {
  cCustomize().SetCantidadUndo(3);
  std::unique_ptr<cDocument> document = Open(Example());
  EXPECT_EQ(document->CantidadUndoPermitida, 3);
  for (const char* text : {"one", "two", "three", "four"}) Describe(*document, text);
  for (int step = 0; step < 4; ++step) document->Undo();
  // three states are kept: the last two changes can be undone, the first ones are gone
  EXPECT_EQ(Description(*document), "two");
}

TEST_F(DocumentUndo, TwoOpenDocumentsKeepHistoriesOfTheirOwn) {
  std::unique_ptr<cDocument> first = Open(Example("First.wfz"));
  FakeDocumentWindow* firstWindow = window;
  std::unique_ptr<cDocument> second = Open(Example("Second.wfz"));
  const std::string original = Description(*first);
  const std::string secondOriginal = Description(*second);
  Describe(*first, "first, edited");
  Describe(*second, "second, edited");
  firstWindow->calls.clear();
  const std::string firstXml = first->GetDocumentAsXML();

  ASSERT_TRUE(second->DocSave());
  second->Undo();
  EXPECT_EQ(Description(*second), secondOriginal);
  ui.answers = {ui::Answer::No};
  second->SetDocumentChanged(true);
  ASSERT_TRUE(second->DocClose(false));
  second.reset();
  // nothing done to the second document reached the first
  EXPECT_TRUE(firstWindow->calls.empty());
  EXPECT_EQ(first->GetDocumentAsXML(), firstXml);

  first->Undo();
  EXPECT_EQ(Description(*first), original);
  first->Redo();
  EXPECT_EQ(Description(*first), "first, edited");
}

// A save changes nothing the user made, into the document's own file or into another: the steps
// before it stay, to undo and to redo, and the state saved is the one they clear the mark at.
TEST_F(DocumentUndo, ASaveKeepsTheHistoryWhicheverFileItWrites) {
  std::unique_ptr<cDocument> document = Open(Example());
  const std::string original = Description(*document);
  Describe(*document, "one");
  Describe(*document, "two");
  document->Undo();
  events.clear();
  ASSERT_TRUE(document->DocSave());
  EXPECT_FALSE(logged("Undo off"));
  EXPECT_FALSE(logged("Redo off"));
  ASSERT_TRUE(document->CanRedo());
  document->Redo();
  EXPECT_EQ(Description(*document), "two");
  document->Undo();
  document->Undo();
  EXPECT_EQ(Description(*document), original);
  EXPECT_FALSE(document->CanUndo());
  document->Redo();
  EXPECT_EQ(Description(*document), "one");
  EXPECT_FALSE(document->DocumentChanged());

  const std::string copy = home.file("Copy.wfz");
  ui.files = {copy};
  events.clear();
  ASSERT_TRUE(document->DocSaveAs());
  EXPECT_FALSE(logged("Undo off"));
  EXPECT_FALSE(logged("Redo off"));
  ASSERT_TRUE(document->CanUndo());
  document->Undo();
  EXPECT_EQ(Description(*document), original);
  EXPECT_TRUE(document->DocumentChanged());
  // the state brought back stays in the new file, without the records the copy dropped
  xml::Document dom;
  ASSERT_TRUE(dom.loadXML(document->GetDocumentAsXML()));
  EXPECT_EQ(dom.selectSingleNode("/BPDefinition/Properties/FileName").text(), copy);
  EXPECT_TRUE(dom.selectNodes("//Synchronize/Servers/Server").empty());
  EXPECT_TRUE(document->GetBusinessProcess()->GetServers()->GetServersAsCollection().empty());
  document->Redo();
  document->Redo();
  EXPECT_EQ(Description(*document), "two");
  EXPECT_TRUE(document->DocumentChanged());
  document->Undo();
  EXPECT_FALSE(document->DocumentChanged());
  // the history goes on from there as usual
  const std::string saved = document->GetDocumentAsXML();
  Describe(*document, "three");
  document->Undo();
  EXPECT_EQ(document->GetDocumentAsXML(), saved);
}

TEST_F(DocumentUndo, ACancelledCloseKeepsTheHistory) {
  std::unique_ptr<cDocument> document = Open(Example());
  const std::string original = Description(*document);
  Describe(*document, "changed");
  document->SetDocumentChanged(true);
  ui.answers = {ui::Answer::Cancel};
  ASSERT_FALSE(document->DocClose(false));
  document->Undo();
  EXPECT_EQ(Description(*document), original);
}

}  // namespace
