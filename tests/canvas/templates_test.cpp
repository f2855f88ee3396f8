/*
 * Asks the pattern engine for its templates and checks that each one carries the child elements
 * that are looked up by path. Three tables drive the work: the entity kinds, the paths an entity
 * needs and the paths a link needs. ExpectPaths walks one path list against one template root and
 * reports what is missing. Each test first builds a CanvasHome, then fetches each pattern through
 * a new cPatternEngine, so no engine state passes from one pattern to the next. Containers such as
 * OutLinks, ExtraPoints and Entities must exist but arrive empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cPatternEngine.h"
#include "canvas_home.h"

// The shipped templates hold every element that the net library finds by path.
namespace {

// Each name serves twice: it is the pattern asked for and the text expected in the template's Type
// element. The spelling follows the templates, so FinalActivity has no underscore while
// Initial_Activity has one.
const std::vector<std::string> kEntityKinds = {
    "Activity",    "FinalActivity",        "Initial_Activity", "External_Process",
    "State",       "Subprocess",           "Refined_Activity", "FreeEntity",
    "Note",        "Organizational_Frame", "TitleEntity",      "InputEntity",
    "OutputEntity"};

// Paths start at the template's root element and a slash steps into a child, so
// Properties/Description/Languages needs three nested elements. XML names are compared letter by
// letter, so an entry such as Aligment has to stay spelled as the templates spell it.
const std::vector<std::string> kEntityPaths = {"EntityId",
                                               "Type",
                                               "EntityParentId",
                                               "SubNetId",
                                               "SubProId",
                                               "ActId",
                                               "SttId",
                                               "Mark",
                                               "Documentation",
                                               "ExtendedDocumentation",
                                               "Properties/Index",
                                               "Properties/CoordX",
                                               "Properties/CoordY",
                                               "Properties/Width",
                                               "Properties/Height",
                                               "Properties/Shape",
                                               "Properties/FillColor",
                                               "Properties/DrawColor",
                                               "Properties/DrawStyle",
                                               "Properties/DrawWidth",
                                               "Properties/FontColor",
                                               "Properties/Font",
                                               "Properties/FontSize",
                                               "Properties/FontBold",
                                               "Properties/FontItalic",
                                               "Properties/FontUnderline",
                                               "Properties/Aligment",
                                               "Properties/Sizeable",
                                               "Properties/Transparent",
                                               "Properties/AutoSize",
                                               "Properties/PicturePosition",
                                               "Properties/Orientation",
                                               "Properties/StartUpText",
                                               "Properties/ShowText",
                                               "Properties/ToolTip",
                                               "Properties/Description/Languages",
                                               "OutLinks"};

// Links share the text and drawing elements with entities but have no coordinates or size.
// LinkStyle, ConditionId and EntityDstId occur in this table alone, so a change to the entity list
// does not cover them.
const std::vector<std::string> kLinkPaths = {"LinkId",
                                             "Type",
                                             "EntityDstId",
                                             "SttId",
                                             "ConditionId",
                                             "Documentation",
                                             "ExtendedDocumentation",
                                             "Properties/LinkStyle",
                                             "Properties/ShowText",
                                             "Properties/ToolTip",
                                             "Properties/Font",
                                             "Properties/FontSize",
                                             "Properties/FontBold",
                                             "Properties/FontItalic",
                                             "Properties/FontUnderline",
                                             "Properties/FontColor",
                                             "Properties/DrawColor",
                                             "Properties/DrawWidth",
                                             "Properties/DrawStyle",
                                             "Properties/Description/Languages",
                                             "ExtraPoints"};

// EXPECT_TRUE does not stop the loop, so one run lists each missing path together with the
// template it is missing from. A found node converts to true.
void ExpectPaths(const xml::Node& root, const std::vector<std::string>& paths, const std::string& name) {
  for (const std::string& path : paths) EXPECT_TRUE(root.selectSingleNode(path)) << name << ": " << path;
}

// The root element is named Entity whatever the kind; the kind itself stands in Type. For "Note"
// the test therefore expects the node name "Entity" and the Type text "Note".
TEST(Templates, EntityKindsHoldEveryElementTheLibraryReads) {
  // A named local lives until the end of the test, so it outlasts the loop's last lookup.
  canvas_test::CanvasHome home;
  for (const std::string& kind : kEntityKinds) {
    xml::Node entity = cPatternEngine().GetPattern(kind, canvas_test::EntitiesPatternPath());
    EXPECT_EQ(entity.nodeName(), "Entity") << kind;
    EXPECT_EQ(canvas_test::TextAt(entity, "Type"), kind);
    ExpectPaths(entity, kEntityPaths, kind);
    // ExpectPaths has already covered that both containers exist. Here they must have no children,
    // so a new entity starts without description texts and without outgoing links.
    EXPECT_FALSE(entity.selectSingleNode("Properties/Description/Languages").hasChildNodes()) << kind;
    EXPECT_FALSE(entity.selectSingleNode("OutLinks").hasChildNodes()) << kind;
  }
}

TEST(Templates, LinkKindsExtraPointAndNet) {
  canvas_test::CanvasHome home;
  // The braced list holds const char* literals, and each pass builds a std::string from one of
  // them. That is why kind is held by value.
  for (const std::string kind : {"Common_Link", "Gateway_Output_Link"}) {
    xml::Node link = cPatternEngine().GetPattern(kind, canvas_test::EntitiesPatternPath());
    EXPECT_EQ(link.nodeName(), "Link");
    EXPECT_EQ(canvas_test::TextAt(link, "Type"), kind);
    ExpectPaths(link, kLinkPaths, kind);
    EXPECT_FALSE(link.selectSingleNode("ExtraPoints").hasChildNodes());
  }
  // The bend point template is fetched from the same pattern source as the entities and links.
  xml::Node point = cPatternEngine().GetPattern("ExtraPoint", canvas_test::EntitiesPatternPath());
  ExpectPaths(point, {"CoordX", "CoordY", "Index"}, "ExtraPoint");

  // The net has a pattern source of its own, so the second argument changes here.
  xml::Node net = cPatternEngine().GetPattern("Net", canvas_test::NetPatternPath());
  ExpectPaths(net,
              {"NetId", "NetParentId", "LastEntityId", "Documentation", "ExtendedDocumentation",
               "Properties/BackColor", "Properties/GridColor", "Properties/GridSize", "Properties/GridStyle",
               "Properties/ZoomLevel", "Properties/ShowGrid", "Properties/SnapToGrid", "Properties/Graphic",
               "Entities"},
              "Net");
  // Unlike the Languages element of an entity, a net's Description must already have a child,
  // while its list of entities starts empty.
  EXPECT_TRUE(net.selectSingleNode("Description").firstChild());
  EXPECT_FALSE(net.selectSingleNode("Entities").hasChildNodes());

  // No pattern path is given for this one, so where it is found is left to GetPattern itself.
  xml::Node language = cPatternEngine().GetPattern("DocLanguage");
  ExpectPaths(language, {"LanguageId", "Default", "Description"}, "DocLanguage");
}

}  // namespace
