/*
 * Runs one set of tests over six shape kinds, taking from a table how each kind differs in
 * placing, starting text and process ids. For each row the fixture has MakeShape build the shape,
 * which is then tried in two ways: directly on template XML, and through cNet, which adds an
 * entity to a net, draws it into a FlowDiagram and saves it back. Changed templates go into a
 * temporary home folder that is handed to Create in place of the shipped one. A last test, outside
 * the table, checks the error source that a failing getter builds up.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cPatternEngine.h"
#include "canvas_home.h"
#include "diagram/flow_diagram.h"
#include "net/cNet.h"
#include "net/shape_factory.h"
#include "shapes/cEntityGraphicFree.h"
#include "shapes/cEntityGraphicInput.h"
#include "shapes/cEntityGraphicNote.h"
#include "shapes/cEntityGraphicOrgFrame.h"
#include "shapes/cEntityGraphicOutput.h"
#include "shapes/cEntityGraphicTitle.h"

using canvas_test::EntityOf;
using canvas_test::Parse;
using canvas_test::TextAt;
using VireoCanvas::MakeShape;

namespace {

// The annotation and data kinds with their classes and the points where they depart from plain
// forwarding.
struct AnnotationRow {
  // Serves as the MakeShape key, the template's file name, the entity's `Type` and the drawn
  // node's tag, so one spelling has to fit all four.
  std::string kind;
  // Expected in error sources and used to name the test instance, so it must be unique among the
  // rows.
  std::string className;
  bool (*isItsClass)(const cEntityGraphic*);
  // When false, the entity keeps the template's coordinates and the drop point has no effect.
  bool centred;
  bool blanksText;  // a new shape without a text of its own starts with an empty text
  // When false, SetEntityBusinessProcessData leaves the entity untouched, and GetStateId and
  // GetSubProId answer 0 whatever it holds.
  bool processIds;
};

template <class Shape>
bool Is(const cEntityGraphic* shape) {
  // Null gives false. A class derived from Shape would pass too, so a match alone does not prove
  // the exact class.
  return dynamic_cast<const Shape*>(shape) != nullptr;
}

// A new row is picked up by the instantiation below and by the cross-check in the factory test,
// which expects each shape to match its own row only.
const std::vector<AnnotationRow> kAnnotations = {
    {"InputEntity", "cEntityGraphicInput", Is<cEntityGraphicInput>, true, true, true},
    {"OutputEntity", "cEntityGraphicOutput", Is<cEntityGraphicOutput>, true, true, true},
    {"FreeEntity", "cEntityGraphicFree", Is<cEntityGraphicFree>, true, false, false},
    {"TitleEntity", "cEntityGraphicTitle", Is<cEntityGraphicTitle>, false, false, false},
    {"Note", "cEntityGraphicNote", Is<cEntityGraphicNote>, true, false, false},
    {"Organizational_Frame", "cEntityGraphicOrgFrame", Is<cEntityGraphicOrgFrame>, true, false, false},
};

// googletest finds this overload by argument-dependent lookup and prints the class name on failure
// instead of the struct's raw bytes.
void PrintTo(const AnnotationRow& row, std::ostream* os) { *os << row.className; }

class AnnotationShape : public testing::TestWithParam<AnnotationRow> {
 protected:
  std::string path() const { return canvas_test::EntitiesPatternPath(); }
  xml::Node freshTemplate() const { return cPatternEngine().GetPattern(GetParam().kind, path()); }
  // Writes the kind's template, changed by `change`, into the home folder and returns the folder.
  std::string ownTemplate(const std::function<void(const xml::Node&)>& change) {
    xml::Node entity = freshTemplate();
    change(entity);
    // The file is named after the kind because Create receives only the folder. Each call replaces
    // the previous variant, so use one before writing the next.
    testkit::WriteAll(home.dir().file(GetParam().kind + ".xml"), entity.xml());
    return home.dir().path();
  }

  // Members are built in this order, so FLOWQUILL_HOME is set before the shape and the net exist
  // and stays set until they are gone.
  canvas_test::CanvasHome home;
  std::unique_ptr<cEntityGraphic> shape = MakeShape(GetParam().kind);
  cNet net;
  diagram::FlowDiagram flow;
  diagram::FlowDiagram store;
};

TEST_P(AnnotationShape, TheFactoryMakesItsOwnClass) {
  ASSERT_TRUE(shape);
  EXPECT_TRUE(GetParam().isItsClass(shape.get()));
  for (const AnnotationRow& other : kAnnotations) {
    if (other.kind == GetParam().kind) continue;
    EXPECT_FALSE(other.isItsClass(shape.get())) << other.className;
  }
}

// A document whose languages are English, then Spanish as the default.
TEST_P(AnnotationShape, CreatedIntoATwoLanguageDocument) {
  xml::Node target = net.Create(canvas_test::NetPatternPath(), 1);
  // The first entity of a new net gets id 1, hence the key "K|1" on the diagram.
  net.AddEntity(target, 400, 300, flow, GetParam().kind, path(), canvas_test::DocLanguages());
  xml::Node entity = EntityOf(target, 1);
  std::vector<xml::Node> languages = entity.selectNodes("Properties/Description/Languages/Language");
  ASSERT_EQ(languages.size(), 2u);
  std::string startUp = TextAt(freshTemplate(), "Properties/StartUpText");
  // An empty StartUpText would make both outcomes of `expected` equal, and the blanksText column
  // would prove nothing.
  ASSERT_FALSE(startUp.empty());
  std::string expected = GetParam().blanksText ? "" : startUp;
  // The language that is not the default gets its entry with an empty description; the starting
  // text goes to the default one alone.
  EXPECT_EQ(TextAt(languages[0], "LanguageId") + "/" + TextAt(languages[0], "Default") + "/" +
                TextAt(languages[0], "Description"),
            "English/0/");
  EXPECT_EQ(TextAt(languages[1], "LanguageId") + "/" + TextAt(languages[1], "Default") + "/" +
                TextAt(languages[1], "Description"),
            "Spanish/1/" + expected);
  EXPECT_EQ(flow.nodes().Item("K|1").Text(), expected);

  xml::Node pasted = shape->Create(path(), 2, 0, 0, canvas_test::DocLanguages(), "  Pasted  ");
  EXPECT_EQ(TextAt(pasted, "Properties/Description/Languages/Language[Default='1']/Description"), "Pasted");
  // Blanks lead to StartUpText for all six kinds, even those that start empty when AddEntity makes
  // them without a text.
  xml::Node blanks = shape->Create(path(), 3, 0, 0, canvas_test::DocLanguages(), "   ");
  EXPECT_EQ(TextAt(blanks, "Properties/Description/Languages/Language[Default='1']/Description"), startUp)
      << "a text of blanks is not an empty text";
}

// The template's size, the drop point and where the shape's corner goes.
struct Placement {
  int width, height, px, py, x, y;
};
// The corner is the drop point less half the size, never below 0, with halves rounded to the even
// number. Width 100 dropped at 200 gives 150, and at 10 gives -40, so 0. Width 101 gives 50.5 at
// 101, so 50, but 51.5 at 102, so 52. Rounding half the size first would give 51 for the drop at
// 101.
const Placement kCentring[] = {
    {100, 60, 200, 150, 150, 120}, {100, 60, 10, 10, 0, 0},     {100, 50, 30, 10, 0, 0},
    {101, 61, 101, 101, 50, 70},   {101, 61, 102, 102, 52, 72}, {45, 47, 100, 100, 78, 76},
};

TEST_P(AnnotationShape, PlacedByTheCentringTable) {
  for (const Placement& p : kCentring) {
    std::string folder = ownTemplate([&](const xml::Node& entity) {
      entity.selectSingleNode("Properties/Width").setText(std::to_string(p.width));
      entity.selectSingleNode("Properties/Height").setText(std::to_string(p.height));
      // The table has no corner at 10,20, so a title that keeps these values cannot be mistaken
      // for a centred shape.
      entity.selectSingleNode("Properties/CoordX").setText("10");
      entity.selectSingleNode("Properties/CoordY").setText("20");
    });
    xml::Node entity = shape->Create(folder, 1, p.px, p.py, xml::Node());
    std::string at = TextAt(entity, "Properties/CoordX") + "," + TextAt(entity, "Properties/CoordY");
    EXPECT_EQ(at, GetParam().centred ? std::to_string(p.x) + "," + std::to_string(p.y) : "10,20")
        << p.width << "x" << p.height << " at " << p.px << "," << p.py;
  }
  std::string sizeless = ownTemplate([](const xml::Node& entity) {
    xml::Node properties = entity.selectSingleNode("Properties");
    properties.removeChild(properties.selectSingleNode("Width"));
    properties.removeChild(properties.selectSingleNode("Height"));
  });
  // Centring reads the size elements, so a centred kind fails without them. The expected source
  // names the inner function first, then the class's own method.
  if (GetParam().centred) {
    EXPECT_COM_ERROR(shape->Create(sizeless, 1, 5, 5, xml::Node()), com::kObjectNotSet,
                     " General.gEntityCreate()  " + GetParam().className + ".cEntityGraphic_Create() ");
  } else {
    EXPECT_EQ(TextAt(shape->Create(sizeless, 1, 5, 5, xml::Node()), "Properties/CoordX"), "10")
        << "a title reads no size";
  }
}

TEST_P(AnnotationShape, DrawnMovedAndSavedBack) {
  xml::Node target = net.Create(canvas_test::NetPatternPath(), 1);
  net.AddEntity(target, 400, 300, flow, GetParam().kind, path(), canvas_test::DocLanguages());
  // Refers to the node inside `flow`, so the setters below change what SaveChanges reads.
  diagram::FlowNode& node = flow.nodes().Item("K|1");
  EXPECT_EQ(node.Tag(), GetParam().kind);
  EXPECT_TRUE(node.Selected());
  node.setLeft(333);
  node.setTop(222);
  node.setWidth(150);
  net.SaveChanges(target, flow, path());
  xml::Node entity = EntityOf(target, 1);
  EXPECT_EQ(TextAt(entity, "Properties/CoordX") + "," + TextAt(entity, "Properties/CoordY") + " " +
                TextAt(entity, "Properties/Width") + " #" + TextAt(entity, "Properties/Index"),
            "333,222 150 #1");
  EXPECT_EQ(TextAt(entity, "Type"), GetParam().kind);

  // With a separate, empty diagram the values compared below come from the saved XML and not from
  // the node that was moved.
  diagram::FlowDiagram again;
  net.Draw(again, target, store);
  const diagram::FlowNode& redrawn = again.nodes().Item("K|1");
  EXPECT_EQ(redrawn.Tag(), GetParam().kind);
  EXPECT_EQ(redrawn.Left(), 333);
  EXPECT_EQ(redrawn.Top(), 222);
  EXPECT_EQ(redrawn.Text(), node.Text());
}

TEST_P(AnnotationShape, ProcessIdsAndSubNet) {
  xml::Node entity = shape->Create(path(), 1, 0, 0, xml::Node());
  // All four ids start at 7, so one that a call skips still reads 7 afterwards.
  for (const char* id : {"SubProId", "ActId", "SttId", "SubNetId"}) entity.selectSingleNode(id).setText("7");
  std::string before = entity.xml();
  // The arguments are sub-process, activity and state, and -1 leaves an id alone while 0 is
  // written. This call sets ActId to 0 and the next sets SttId to 5; SubProId keeps its 7, which
  // gives "705".
  shape->SetEntityBusinessProcessData(entity, -1, 0);
  shape->SetEntityBusinessProcessData(entity, -1, -1, 5);
  if (GetParam().processIds) {
    EXPECT_EQ(TextAt(entity, "SubProId") + TextAt(entity, "ActId") + TextAt(entity, "SttId"), "705");
    EXPECT_EQ(shape->GetActId(entity), 0);
  } else {
    EXPECT_EQ(entity.xml(), before) << "left byte for byte as it was";
    // SttId still holds 7 here, so the 0 shows that its text is not returned. The null node on the
    // next line must not raise an error either.
    EXPECT_EQ(shape->GetStateId(entity), 0);
    EXPECT_EQ(shape->GetSubProId(xml::Node()), 0);
  }
  // The sub-net id is read for all kinds, including those that ignore the process ids.
  EXPECT_EQ(shape->GetSubNetId(entity), 7);
  EXPECT_FALSE(shape->ChangeDescription(entity, canvas_test::TextBlock({{"Spanish", "1", "x"}})));

  xml::Node target = net.Create(canvas_test::NetPatternPath(), 1);
  net.AddEntity(target, 0, 0, flow, GetParam().kind, path(), canvas_test::DocLanguages());
  EntityOf(target, 1).selectSingleNode("SubNetId").setText("7");
  // The same reading by way of cNet, which is given the shape's key and kind instead of the
  // entity.
  EXPECT_EQ(net.EntityGetSubNetId(target, "K|1", GetParam().kind), 7);
}

INSTANTIATE_TEST_SUITE_P(SixKinds, AnnotationShape, testing::ValuesIn(kAnnotations),
                         [](const testing::TestParamInfo<AnnotationRow>& info) {
                           // googletest accepts only letters, digits and underscores here and
                           // needs distinct names.
                           return info.param.className;
                         });

// One failing getter per class and the whole chain of its error's source.
TEST(AnnotationShapes, FailingGettersNameTheirClassInTheChain) {
  canvas_test::CanvasHome home;
  struct Row {
    const char* kind;
    std::function<void(const cEntityGraphic&)> call;
    int32_t number;
    std::string source;
  };
  // A missing element, or a link id not found, raises kObjectNotSet; text that does not convert,
  // such as an empty ActId or "x", raises kTypeMismatch. The input shape's GetSubNetId has no
  // General part in its source, unlike the free shape's, so the sources are spelled out in full.
  const std::vector<Row> rows = {
      {"InputEntity", [](const cEntityGraphic& s) { s.GetSubNetId(Parse("<Entity/>")); }, com::kObjectNotSet,
       " cEntityGraphicInput.cEntityGraphic_GetSubNetId() "},
      {"OutputEntity", [](const cEntityGraphic& s) { s.GetActId(Parse("<Entity><ActId/></Entity>")); },
       com::kTypeMismatch, " General.gEntityGetActId()  cEntityGraphicOutput.cEntityGraphic_GetActId() "},
      {"FreeEntity", [](const cEntityGraphic& s) { s.GetSubNetId(Parse("<Entity/>")); }, com::kObjectNotSet,
       " General.gEntityGetSubNetId()  cEntityGraphicFree.cEntityGraphic_GetSubNetId() "},
      {"TitleEntity", [](const cEntityGraphic& s) { s.GetToolTipText(Parse("<Entity/>")); },
       com::kObjectNotSet,
       " General.gEntityGetToolTipText()  cEntityGraphicTitle.cEntityGraphic_GetToolTipText() "},
      {"Note",
       [](const cEntityGraphic& s) {
         s.GetShowTextValue(Parse("<Entity><Properties><ShowText>x</ShowText></Properties></Entity>"));
       },
       com::kTypeMismatch,
       " General.gEntityGetShowTextValue()  cEntityGraphicNote.cEntityGraphic_GetShowTextValue() "},
      {"Organizational_Frame",
       [](const cEntityGraphic& s) { s.GetLinkType(Parse("<Entity><OutLinks/></Entity>"), 99); },
       com::kObjectNotSet,
       " General.gEntityGetLinkType()  cEntityGraphicOrgFrame.cEntityGraphic_GetLinkType() "},
  };
  for (const Row& row : rows) {
    // The temporary shape lives until the end of the full expression, so the reference passed to
    // the getter stays valid during the call.
    com::ComError e = testkit::Catch([&] { row.call(*MakeShape(row.kind)); });
    EXPECT_EQ(e.number(), row.number) << row.kind;
    EXPECT_EQ(e.source(), row.source) << row.kind;
  }
}

}  // namespace
