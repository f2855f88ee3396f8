/*
 * Tests the XML form a diagram is stored in, through files, byte vectors and strings. Fill()
 * builds a diagram with unusual values in its members, and a round trip counts as whole when
 * Describe() gives the same text for the loaded diagram as for the original. The written text is
 * also parsed and serialised again by the XML library, and must come out unchanged. Damaged
 * variants, made by replacing one piece of a good text, must raise an error and leave the target
 * as it was.
 */
#include "diagram/diagram_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "diagram/diagram_errors.h"
#include "diagram/flow_diagram.h"
#include "diagram_support.h"
#include "testkit.h"
#include "xml/xml.h"

using namespace diagram_support;
using diagram::Point;

namespace {

// A control where every member holds something other than its default.
void Fill(FlowDiagram& d) {
  diagram::ViewSettings v;
  v.BackColor = 0x123456;
  // The high bit makes this negative as an int32_t, like the draw colour of a below, so the round
  // trip covers negative colours too.
  v.GridColor = static_cast<int32_t>(0x8000000Fu);
  v.xGrid = 7;
  v.yGrid = 9;
  v.GridStyle = diagram::kGridLines;
  // The two directions differ in grid, zoom and scroll, so values swapped between x and y would
  // show.
  v.xZoom = 150;
  v.yZoom = 75;
  v.ShowGrid = true;
  v.SnapToGrid = true;
  v.xScroll = 120.5;
  v.yScroll = 33.25;
  d.setView(v);

  // Holds a zero byte and bytes above 127, which a picture handled as plain text would lose. Two
  // nodes use it, so that loading can be checked for keeping it shared.
  diagram::Picture shared = PictureOf({0x89, 'P', 'N', 'G', 0, 1, 2, 255});
  FlowNode& a = AddNode(d, "K|1", 10.5, 20.25, 110, 55);
  a.setTag("Activity");
  a.setText("First line\nsecond \"line\" <&> \t tab, ñ €");
  a.setToolTip("tip 'quoted'");
  a.setShape(diagram::kShapeEllipse);
  a.setShapeOrientation(diagram::kOrientationDown);
  a.setAlignment(diagram::kPlaceLeftBottom);
  a.setAutoSize(diagram::kAutoSizeNodeToText);
  a.setPicturePosition(diagram::kPictureRelativeToText);
  a.setDrawStyle(diagram::kDrawNone);
  a.setDrawWidth(3);
  a.setFillColor(0x80FFFF);
  a.setForeColor(0x0000FF);
  a.setDrawColor(static_cast<int32_t>(0x80000012u));
  a.setTransparent(true);
  a.setSizeable(false);
  a.setFont("Courier New");
  a.Font().setSize(9.75);
  a.Font().setBold(true);
  a.Font().setItalic(true);
  a.Font().setUnderline(true);
  a.setPicture(shared);
  a.setMarked(true);
  FlowNode& b = AddNode(d, "", 300, 200, 80, 40);  // a node without a key
  b.setPicture(shared);
  b.setTag("State");
  FlowNode& c = AddNode(d, "K|3", -5, -6, 1, 2);
  c.setPicture(PictureOf({9, 8, 7}));
  c.setTag("FinalActivity");

  FlowLink& ab = AddLink(a, b, "K|4");
  ab.setTag("Common_Link");
  ab.setText("label");
  ab.setToolTip("link tip");
  ab.setLinkStyle(diagram::kLinkSpline);
  ab.setDrawStyle(diagram::kDrawDot);
  ab.setDrawWidth(2);
  ab.setDrawColor(0x00FF00);
  ab.setForeColor(0x112233);
  ab.setFont("Tahoma");
  ab.Font().setSize(11);
  ab.Font().setUnderline(true);
  ab.ExtraPoints().Add(100.5, 300);
  ab.ExtraPoints().Add(200, 310.75);
  ab.setMarked(true);
  FlowLink& cb = AddLink(c, b, "");
  // Replaces the link's starting point and adds none, so this link keeps two points while ab has
  // four.
  cb.ExtraPoints().setItem(0, {1, 2});
  AddLink(b, b, "K|6");

  // Selected against the diagram's order, c before a and cb before ab; after loading, a and K|4
  // must again be the current node and link.
  c.setSelected(true);
  a.setSelected(true);
  cb.setSelected(true);
  ab.setSelected(true);
}

TEST(DiagramFile, SaveAndLoadKeepEveryMember) {
  testkit::TempDir dir;
  FlowDiagram original;
  Fill(original);
  original.SaveFile(dir.file("net.fdg"));

  FlowDiagram loaded;
  AddNode(loaded, "old");  // loading replaces what was there
  // A zoom set beforehand must give way to the stored one, just as the old node does.
  loaded.setXZoom(10);
  loaded.LoadFile(dir.file("net.fdg"));
  EXPECT_EQ(Describe(loaded), Describe(original));

  // Keys, pictures by their bytes, and shared pictures still shared.
  EXPECT_EQ(loaded.nodes().find("old"), nullptr);
  FlowNode& a = loaded.nodes().Item("K|1");
  FlowNode& c = loaded.nodes().Item("K|3");
  EXPECT_EQ(a.Picture().bytes(), (std::vector<uint8_t>{0x89, 'P', 'N', 'G', 0, 1, 2, 255}));
  // The second node has no key and is reached by its position. sameAs() asks for more than equal
  // bytes: one picture behind both nodes.
  EXPECT_TRUE(loaded.nodes().Item(2).Picture().sameAs(a.Picture()));
  EXPECT_EQ(c.Picture().bytes(), (std::vector<uint8_t>{9, 8, 7}));
  EXPECT_EQ(&a.OutLinks().Item("K|4"), loaded.findLink("K|4"));
  EXPECT_EQ(loaded.findLink("K|6")->Org().Key(), "");
  EXPECT_EQ(loaded.SelectedNode(), &a);
  EXPECT_EQ(loaded.SelectedLink(), loaded.findLink("K|4"));

  // Saving what was loaded writes the same file.
  EXPECT_EQ(WriteDiagram(loaded), WriteDiagram(original));
}

// The file is the serialisation libxml2 gives of its own tree, whether it was written as text or
// through a tree: parsed and serialised again it stays byte for byte, and it reads back whole.
// The values put every kind of character into each kind of text attribute.
TEST(DiagramFile, WrittenAsLibxml2SerialisesTheSameTree) {
  // Tabs and line ends matter most here: an XML parser turns them into spaces when they stand raw
  // in an attribute, so they survive only as character references.
  const std::string values[] = {"plain words",
                                "quotes \" and ' apostrophe",
                                "<&> &amp; ]]>",
                                "tab\there, new\nline, return\r, all\r\n",
                                "  leading and trailing  ",
                                "ñ €",
                                "delete \x7f"};
  for (const std::string& value : values) {
    FlowDiagram original;
    Fill(original);
    FlowNode& a = original.nodes().Item("K|1");
    a.setText(value);
    a.setToolTip(value);
    a.setFont(value);
    FlowLink& link = *original.findLink("K|4");
    link.setTag(value);
    link.setText(value);
    original.nodes().Item("K|3").setTag(value);
    const std::vector<FlowNode*> part = {&original.nodes().Item("K|3"), &a};
    // Holds both writers to the same rule, the one for the whole diagram and the one for a chosen
    // list of nodes.
    for (const std::string& written : {WriteDiagram(original), diagram::WriteDiagramPart(original, part)}) {
      xml::Document parsed;
      ASSERT_TRUE(parsed.loadXML(written)) << value;
      EXPECT_EQ(parsed.xml(), written) << value;
    }
    FlowDiagram loaded;
    diagram::ReadDiagram(WriteDiagram(original), loaded);
    EXPECT_EQ(Describe(loaded), Describe(original)) << value;
  }
  // A diagram without items has no values to escape, but its elements must still be written as the
  // library would write them.
  const std::string empty = WriteDiagram(FlowDiagram());
  xml::Document parsed;
  ASSERT_TRUE(parsed.loadXML(empty));
  EXPECT_EQ(parsed.xml(), empty);
}

// A text holding what no XML document can hold (a control character pasted into a shape's text)
// is written without it, and the file and a part of it read back.
TEST(DiagramFile, TextsAreWrittenWithoutWhatNoDocumentCanHold) {
  FlowDiagram original;
  Fill(original);
  FlowNode& a = original.nodes().Item("K|1");
  // Octal escapes end after three digits. Written in hexadecimal, the first one would swallow the
  // letters e and d that follow it.
  a.setText("Bill\001ed\013");
  a.setToolTip("tip\x0c");
  original.findLink("K|4")->setText("l\xEF\xBF\xBEink");
  const std::vector<FlowNode*> part = {&original.nodes().Item("K|3"), &a};
  // Parsing comes first, since one forbidden character would make the whole document unreadable.
  for (const std::string& written : {WriteDiagram(original), diagram::WriteDiagramPart(original, part)}) {
    xml::Document parsed;
    ASSERT_TRUE(parsed.loadXML(written)) << parsed.parseError().reason;
  }
  FlowDiagram loaded;
  diagram::ReadDiagram(WriteDiagram(original), loaded);
  EXPECT_EQ(loaded.nodes().Item("K|1").Text(), "Billed");
  EXPECT_EQ(loaded.nodes().Item("K|1").ToolTip(), "tip");
  EXPECT_EQ(loaded.findLink("K|4")->Text(), "link");
}

TEST(DiagramFile, BytesTravelWithoutAFile) {
  FlowDiagram original;
  Fill(original);
  std::vector<uint8_t> bytes = original.saveBytes();
  FlowDiagram loaded;
  int resets = 0;
  loaded.ResetEvent.Subscribe([&] { ++resets; });
  loaded.loadBytes(bytes);
  EXPECT_EQ(Describe(loaded), Describe(original));
  // One load reports one reset, however many items it brings.
  EXPECT_EQ(resets, 1);
  // Loading an empty diagram also puts the view back to its defaults, not just the items.
  loaded.loadBytes(FlowDiagram().saveBytes());
  EXPECT_EQ(loaded.nodes().Count(), 0);
  EXPECT_EQ(loaded.view(), diagram::ViewSettings{});
}

TEST(DiagramFile, NodesWithoutKeysStayApartOnLoad) {
  FlowDiagram original;
  FlowNode& a = AddNode(original, "");
  FlowNode& b = AddNode(original, "");
  // Runs from the second node to the first. With both keys empty, only the nodes' positions can
  // tell the link's ends apart.
  AddLink(b, a, "");
  FlowDiagram loaded;
  loaded.loadBytes(original.saveBytes());
  ASSERT_EQ(loaded.nodes().Count(), 2);
  FlowNode& second = loaded.nodes().Item(2);
  EXPECT_EQ(second.OutLinks().Count(), 1);
  EXPECT_EQ(&(*second.OutLinks().begin()).Dst(), &loaded.nodes().Item(1));
}

// Changes the first occurrence only. A piece that is not found fails the test, because the
// unchanged text would still be good and the case would prove nothing.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

TEST(DiagramFile, BadContentIsRefusedAndChangesNothing) {
  FlowDiagram source;
  Fill(source);
  const std::string good = WriteDiagram(source);
  struct Case {
    const char* name;
    std::string text;
  };
  // Fill() gives three nodes, so Org 9 points past the last one, and 99999999999 is more than 32
  // bits hold. The duplicate keys are made by renaming K|3 to K|1 and K|6 to K|4.
  const Case cases[] = {
      {"not XML", "this is no diagram"},
      {"empty", ""},
      {"another document", "<?xml version=\"1.0\"?><Net/>"},
      {"unknown version", Replace(good, "Version=\"1\"", "Version=\"2\"")},
      {"a number that is none", Replace(good, "Shape=\"0\"", "Shape=\"round\"")},
      {"a number too large", Replace(good, "DrawWidth=\"3\"", "DrawWidth=\"99999999999\"")},
      {"a truth value that is none", Replace(good, "ShowGrid=\"1\"", "ShowGrid=\"yes\"")},
      {"a link to no node", Replace(good, "Org=\"1\"", "Org=\"9\"")},
      {"a link without its ends", Replace(good, "Dst=\"2\"", "")},
      {"a picture nobody stored", Replace(good, "Picture=\"2\"", "Picture=\"7\"")},
      {"a picture that is no base64", Replace(good, "CQgH", "C*gH")},
      {"two nodes with one key", Replace(good, "Key=\"K|3\"", "Key=\"K|1\"")},
      {"two links with one key", Replace(good, "Key=\"K|6\"", "Key=\"K|4\"")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FlowDiagram target;
    // The target has a node, a selection and a grid width of its own, so that a load which fails
    // halfway would leave a trace.
    AddNode(target, "kept", 1, 2, 3, 4).setSelected(true);
    target.setXGrid(3);
    const std::string before = Describe(target);
    std::vector<uint8_t> bytes(c.text.begin(), c.text.end());
    EXPECT_COM_ERROR(target.loadBytes(bytes), diagram::kInvalidFileFormat, "");
    EXPECT_EQ(Describe(target), before);
  }
}

TEST(DiagramFile, TwoPointsAreTheLeastALinkHolds) {
  FlowDiagram source;
  // The two AddNode calls may run in either order, which does no harm: only the number of points
  // counts here.
  AddLink(AddNode(source, "a"), AddNode(source, "b"), "l");
  std::string text = WriteDiagram(source);
  size_t point = text.find("<Point");
  // Cuts from the start of the first point element through its closing "/>", the 2 being the
  // length of that mark. One of the link's two points remains.
  text.erase(point, text.find("/>", point) + 2 - point);
  FlowDiagram target;
  EXPECT_COM_ERROR(target.loadBytes(std::vector<uint8_t>(text.begin(), text.end())),
                   diagram::kInvalidFileFormat, "");
  EXPECT_EQ(target.nodes().Count(), 0);
}

TEST(DiagramFile, FileErrors) {
  testkit::TempDir dir;
  FlowDiagram d;
  EXPECT_COM_ERROR(d.LoadFile(dir.file("missing.fdg")), com::kFileNotFound, "");
  // A missing folder is told apart from a missing file by its own error code.
  EXPECT_COM_ERROR(d.SaveFile(dir.file("no/such/folder/net.fdg")), com::kPathNotFound, "");
}

}  // namespace
