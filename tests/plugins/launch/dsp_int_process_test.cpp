/*
 * Checks the XML tree that DspIntProcess builds on construction and changes through its setters.
 * Shape reduces a tree to element names, so structure and order are compared in one string, while
 * XPath lookups check the values. The user's values have to stay text, and the password has to
 * stay out of the tree.
 */
#include <gtest/gtest.h>

#include <string>

#include "DspIntProcess.h"
#include "xml/xml.h"

namespace {

// The names of the element children of `node`, each followed by its own children in brackets.
std::string Shape(const xml::Node& node) {
  std::string shape = node.nodeName();
  // Text and CDATA children are left out. An element a holding b and c gives "a{b c}", and an
  // element without element children gives just its name.
  std::string inner;
  for (const xml::Node& child : node.childNodes())
    if (child.nodeType() == xml::NodeType::Element) inner += (inner.empty() ? "" : " ") + Shape(child);
  return inner.empty() ? shape : shape + "{" + inner + "}";
}

TEST(DspIntProcessTest, StartsWithEveryChildInOrderAndItsInitialValues) {
  const DspIntProcess definition("ABC");
  const xml::Node& node = definition.Node();
  EXPECT_EQ(
      Shape(node),
      "DspIntProcess{Connect{UsrId UsrPwd Url Connected} BpSelect{Guid PngId VersionId PngDescription OrgId "
      "UoId OrgDescription UsrId UsrConnected PrfId SubProId ActId ActDescription} Mapper{SetAttrsLaunch "
      "SetAttrsReturn} DestProcessAttributes{Attribute}}");
  EXPECT_FALSE(node.parentNode());
  // The two connected flags start as the text "0", not as empty elements.
  EXPECT_EQ(node.selectSingleNode("Connect/Connected").text(), "0");
  EXPECT_EQ(node.selectSingleNode("BpSelect/UsrConnected").text(), "0");
  // The GUID is held in a CDATA section, so its characters are never read as markup.
  EXPECT_EQ(node.selectSingleNode("BpSelect/Guid").firstChild().nodeType(), xml::NodeType::CData);
  EXPECT_EQ(node.selectSingleNode("BpSelect/Guid").text(), "ABC");
  EXPECT_FALSE(node.selectSingleNode("DestProcessAttributes/Attribute").hasChildNodes());
}

TEST(DspIntProcessTest, ConnectionKeepsNoPasswordAndMarksItselfConnected) {
  DspIntProcess definition("G");
  definition.ConnectSetData("analyst", "http://repo");
  const xml::Node connect = definition.Node().selectSingleNode("Connect");
  EXPECT_EQ(connect.selectSingleNode("UsrId").text(), "analyst");
  EXPECT_EQ(connect.selectSingleNode("Url").text(), "http://repo");
  EXPECT_EQ(connect.selectSingleNode("Connected").text(), "1");
  // The element UsrPwd stays in the tree to keep its shape, but without any content.
  EXPECT_FALSE(connect.selectSingleNode("UsrPwd").hasChildNodes());
}

// Ids that look like markup stay text; the attributes list is replaced as a whole, at the end.
TEST(DspIntProcessTest, MappingsAndDestinationAttributesHoldTextOnly) {
  DspIntProcess definition("G");
  // If this id were parsed as markup, AttrIdSource would get a child element b and its text would
  // be empty.
  definition.AddLaunchMapping("<b/>", "2");
  definition.AddReturnMapping("3", "4");
  xml::Document version;
  // The middle Attribute has no AtrId. It must still yield an entry, so three sources give three
  // results, read below as "7,,9".
  ASSERT_TRUE(
      version.loadXML("<Attributes><Attribute><AtrId>7</AtrId></Attribute><Attribute/>"
                      "<Attribute><AtrId>9</AtrId></Attribute></Attributes>"));
  definition.SetDestProcessAttributes(version.documentElement());
  // This reference is taken once and still shows the change made by the later call to
  // SetDestProcessAttributes.
  const xml::Node& node = definition.Node();
  const xml::Node source = node.selectSingleNode("Mapper/SetAttrsLaunch/SetAttr/AttrIdSource");
  EXPECT_EQ(source.firstChild().nodeType(), xml::NodeType::CData);
  EXPECT_EQ(source.text(), "<b/>");
  EXPECT_EQ(node.selectSingleNode("Mapper/SetAttrsReturn/SetAttr/AttrIdDest").text(), "4");
  EXPECT_EQ(Shape(node.lastChild()), "DestProcessAttributes{Attribute Attribute Attribute}");
  const auto attributes = node.selectNodes("DestProcessAttributes/Attribute");
  EXPECT_EQ(attributes[0].text() + "," + attributes[1].text() + "," + attributes[2].text(), "7,,9");
  // An empty node clears the list but keeps the DestProcessAttributes element, here without the
  // blank Attribute a new definition starts with.
  definition.SetDestProcessAttributes(xml::Node());
  EXPECT_EQ(Shape(node.lastChild()), "DestProcessAttributes");
  EXPECT_EQ(node.selectNodes("DestProcessAttributes").size(), 1u);
}

}  // namespace
