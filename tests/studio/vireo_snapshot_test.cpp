/*
 * Checks a store that keeps whole XML documents under numbers and hands them back for undo and
 * redo. Most tests add states through AddFileToDiskUndoRedo, change the live document, and then
 * compare what Undo or Redo puts into the document passed to them. Stored states must stay
 * independent of the caller's documents, come back exact, and disappear only when asked. One test
 * instead covers SaveNet, which writes the positions of a drawn diagram back into its net element.
 */
#include <gtest/gtest.h>

#include <string>

#include "VireoSnapshot.h"
#include "diagram/flow_diagram.h"
#include "net/cNet.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

xml::Document Parse(const std::string& text) {
  xml::Document document;
  EXPECT_TRUE(document.loadXML(text)) << document.parseError().reason;
  return document;
}

std::string Value(const xml::Document& document) { return document.selectSingleNode("/R/V").text(); }

TEST(VireoSnapshotTest, AStoredStateIsCopiedOnTheWayInAndOut) {
  VireoSnapshot engine;
  xml::Document document = Parse("<R><V>one</V></R>");
  engine.AddFileToDiskUndoRedo(document, 1);
  document.selectSingleNode("/R/V").setText("two");
  // Starts out holding "two", so the "one" read after Undo can only have come from the stored
  // state.
  xml::Document restored = document;
  engine.Undo(restored, 1);
  EXPECT_FALSE(restored.sameAs(document));
  EXPECT_EQ(Value(restored), "one");
  EXPECT_EQ(Value(document), "two") << "the document it stood for is left alone";
  // Editing the document Undo filled must not reach the store: state 1 has to give "one" again,
  // not "three".
  restored.selectSingleNode("/R/V").setText("three");
  engine.Redo(restored, 1);
  EXPECT_EQ(Value(restored), "one");
}

TEST(VireoSnapshotTest, NumbersThatAreNoLongerNeededGo) {
  VireoSnapshot engine;
  const xml::Document document = Parse("<R><V/></R>");
  for (int32_t n : {1, 2, 3, 4}) engine.AddFileToDiskUndoRedo(document, n);
  // With true, the number in the last argument is dropped as 5 is added; with false, as in the
  // next call, number 2 stays.
  engine.AddFileToDiskUndoRedo(document, 5, true, 1);
  EXPECT_FALSE(engine.Holds(1));
  engine.AddFileToDiskUndoRedo(document, 6, false, 2);
  EXPECT_TRUE(engine.Holds(2));
  // The list names the states to keep, not those to delete. The store holds 2, 3, 4, 5 and 6 here,
  // so 3 and 4 go and three remain.
  engine.DeleteFilesFromVector({2, 5, 6});
  EXPECT_EQ(engine.Count(), 3u);
  for (int32_t n : {2, 5, 6}) EXPECT_TRUE(engine.Holds(n)) << n;
  engine.DeleteFilesTempUndoRedo();
  EXPECT_EQ(engine.Count(), 0u);
}

TEST(VireoSnapshotTest, RestoringAnUnknownNumberFails) {
  VireoSnapshot engine;
  xml::Document document = Parse("<R><V>kept</V></R>");
  const xml::Document before = document;
  EXPECT_COM_ERROR(engine.Undo(document, 7), 53, " VireoSnapshot.Undo() ");
  EXPECT_COM_ERROR(engine.Redo(document, 7), 53, " VireoSnapshot.Redo() ");
  // A failed restore must not leave the caller's document emptied or half replaced.
  EXPECT_TRUE(document.sameAs(before));
}

TEST(VireoSnapshotTest, SaveNetWritesTheDiagramIntoTheNet) {
  xml::Document document;
  ASSERT_TRUE(document.load(testkit::Fixture("studio/undo_process.wfz")));
  xml::Node net = document.selectSingleNode("//Nets/Net[NetId=1]");
  diagram::FlowDiagram flow;
  diagram::FlowDiagram auxiliary;
  const cNet netObject;
  netObject.ReDraw(flow, net, auxiliary);
  // Moves the node only in the drawing; the CoordX of 90 read below shows that SaveNet carried it
  // into the XML.
  flow.nodes().find("K|1")->setLeft(90);
  const xml::Node before = net;
  VireoSnapshot engine;
  engine.SaveNet(net, netObject, flow, testkit::DataPath("templates/Entities/Petri"));
  EXPECT_EQ(net, before);
  EXPECT_EQ(net.selectSingleNode("Entities/Entity[EntityId=1]/Properties/CoordX").text(), "90");
}

// The example holds every kind of text the program writes (CDATA, escaped marks, pictures,
// languages); its state comes back to the byte, and is kept packed.
TEST(VireoSnapshotTest, AWholeDocumentComesBackExactlyFromItsPackedState) {
  xml::Document document;
  ASSERT_TRUE(document.load(testkit::DataPath("examples/Claims.wfz"))) << document.parseError().reason;
  const std::string taken = document.xml();
  VireoSnapshot engine;
  engine.AddFileToDiskUndoRedo(document, 1);
  EXPECT_GT(engine.StoredBytes(), 0u);
  EXPECT_LT(engine.StoredBytes(), taken.size() / 5);
  xml::Node author = document.selectSingleNode("//BusinessProcess/Properties/Author");
  ASSERT_TRUE(author);
  author.setText("Someone else");
  engine.AddFileToDiskUndoRedo(document, 2);

  xml::Document restored;
  engine.Undo(restored, 1);
  // Comparing inside EXPECT_TRUE keeps a failure from printing two whole documents, as EXPECT_EQ
  // would.
  EXPECT_TRUE(restored.xml() == taken) << "the first state differs";
  engine.Redo(restored, 2);
  EXPECT_TRUE(restored.xml() == document.xml()) << "the second state differs";

  // A state stored again under a number takes the old one's place.
  engine.AddFileToDiskUndoRedo(document, 1);
  engine.Undo(restored, 1);
  EXPECT_EQ(restored.selectSingleNode("//BusinessProcess/Properties/Author").text(), "Someone else");
  engine.DeleteFilesTempUndoRedo();
  EXPECT_EQ(engine.StoredBytes(), 0u);
}

}  // namespace
