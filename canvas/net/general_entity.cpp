// The shape routines that carry an entity between its XML and a node of the control: making a
// new entity, drawing it, putting its kind's look back and saving the node.
#include <functional>

#include "cPatternEngine.h"
#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "net/General.h"
#include "net/cLinkGraphic.h"
#include "net/description_text.h"
#include "net/item_look.h"
#include "net/net_values.h"

namespace VireoCanvas::General {

using com::WithLocation;

namespace {

// The edge of a shape of `size` centred on `point`: never below 0, halves to even.
int32_t CentredEdge(int32_t point, int32_t size) {
  // Dividing by 2.0 keeps the half that whole division would drop: point 100 and size 45 give
  // 77.5, stored as 78, while point 10 and size 45 give -12.5 and so 0.
  double edge = point - size / 2.0;
  return edge < 0 ? 0 : WholeNumber(edge);
}

// One description entry per language of the document, in the list's order.
void AddDescriptions(const xml::Node& entity, const xml::Node& docLangs, const std::string& takeText,
                     const cPatternEngine& patterns) {
  xml::Node languages = Field(entity, "Properties/Description/Languages");
  for (const xml::Node& language : docLangs.childNodes()) {
    // Text and comments between the elements are children too, and they have no language to read.
    if (language.nodeType() != xml::NodeType::Element) continue;
    std::string id = ReadText(language, "LanguageId");
    // Exactly 1 marks the default language; any other number is written to the new entry as 0.
    bool isDefault = ReadNumber(language, "Default") == 1;
    // A pattern is fetched in each pass because appending one and the same element again would
    // move it, not add a second entry.
    xml::Node entry = patterns.GetPattern("DocLanguage");
    WriteFreeText(entry, "LanguageId", id);
    WriteNumber(entry, "Default", isDefault ? 1 : 0);
    std::string text;
    // Only the default language starts with a text: the caller's, or the entity's `StartUpText`
    // when the caller's is blank after trimming. The other languages get an entry with an empty
    // description.
    if (isDefault) {
      text = com::Trim(takeText);
      if (text.empty()) text = ReadText(entity, "Properties/StartUpText");
    }
    WriteFreeText(entry, "Description", text);
    languages.appendChild(entry);
  }
}

// Shape, fill, auto-size, transparency and sizing from the properties onto the node.
void ApplyFill(diagram::FlowNode& node, const xml::Node& properties) {
  // gChangeEntityToDefault uses this helper as well, so a property added here is also reset when a
  // shape goes back to its default look.
  node.setShape(ReadNumber(properties, "Shape"));
  node.setFillColor(ReadColour(properties, "FillColor"));
  node.setAutoSize(ReadNumber(properties, "AutoSize"));
  node.setTransparent(ReadTrueWhenOne(properties, "Transparent"));
  node.setSizeable(ReadNonZero(properties, "Sizeable"));
}

// Alignment, font, pen, orientation and picture position from the properties onto the node.
void ApplyTextAndPen(diagram::FlowNode& node, const xml::Node& properties) {
  // gEntitySaveChanges writes the element under this same spelling; changing one side alone would
  // keep a saved alignment from being read back.
  node.setAlignment(ReadNumber(properties, "Aligment"));
  ApplyFontAndPen(node, properties);
  node.setShapeOrientation(ReadNumber(properties, "Orientation"));
  node.setPicturePosition(ReadNumber(properties, "PicturePosition"));
}

// The entity's `Index`, made as the first of its properties where a damaged entity has none.
xml::Node IndexOf(const xml::Node& properties) {
  if (xml::Node index = properties.selectSingleNode("Index")) return index;
  // When the properties are empty, firstChild is null and the new element simply becomes the only
  // child.
  return properties.insertBefore(properties.ownerDocument().createElement("Index"), properties.firstChild());
}

}  // namespace

// Returns the filled-in pattern without putting it into a net or drawing it; both are left to the
// caller. The id is written as given, so it must be one the net does not use yet.
xml::Node gEntityCreate(const std::string& pKind, const std::string& pEntitiesPath, int32_t pId, int32_t px,
                        int32_t py, const xml::Node& pDocLangs, bool pCentre,
                        const std::string& pTakeTextFromGraphic) {
  return WithLocation(" General.gEntityCreate() ", [&] {
    cPatternEngine patterns;
    xml::Node entity = patterns.GetPattern(pKind, pEntitiesPath);
    WriteNumber(entity, "EntityId", pId);
    // Without pCentre, px and py are ignored and the pattern's coordinates stay. With it, the
    // point (200, 100) and a pattern 60 wide and 40 high give CoordX 170 and CoordY 80.
    if (pCentre) {
      xml::Node properties = Field(entity, "Properties");
      int32_t height = ReadNumber(properties, "Height");
      int32_t width = ReadNumber(properties, "Width");
      WriteNumber(properties, "CoordX", CentredEdge(px, width));
      WriteNumber(properties, "CoordY", CentredEdge(py, height));
    }
    if (pDocLangs) AddDescriptions(entity, pDocLangs, pTakeTextFromGraphic, patterns);
    return entity;
  });
}

void gEntityDraw(const std::string& pKind, diagram::FlowDiagram& pAddflow, const xml::Node& pEntity) {
  WithLocation(" General.gEntityDraw() ", [&] {
    // The text goes in as a function, so the description is looked up only if the entity shows
    // text.
    gEntityDrawWithText(pKind, pAddflow, pEntity, [&] { return DefaultDescriptionText(pEntity); });
  });
}

namespace {

// The place and size the entity's properties give its node.
diagram::Rect StoredBounds(const xml::Node& properties) {
  int32_t height = ReadNumber(properties, "Height");
  int32_t width = ReadNumber(properties, "Width");
  int32_t left = ReadNumber(properties, "CoordX");
  int32_t top = ReadNumber(properties, "CoordY");
  return {double(left), double(top), double(width), double(height)};
}

// Everything but the place and size that drawing the entity gives its node.
void ApplyEntity(diagram::FlowNode& node, const std::string& kind, const xml::Node& entity,
                 const xml::Node& properties, const std::function<std::string()>& text) {
  // ApplyLabel in the link routines reads this tag from a link's destination to recognise its
  // kind, so it must be set before links into the node are drawn.
  node.setTag(kind);
  // Saving and link drawing find the node again by this key, which they build from the id in the
  // same way.
  node.setKey(gKeyFromId(ReadNumber(entity, "EntityId")));
  ApplyFill(node, properties);
  node.setText(ReadNumber(properties, "ShowText") != 0 ? text() : "");
  node.setToolTip(ReadText(properties, "ToolTip"));
  ApplyTextAndPen(node, properties);
}

}  // namespace

// Adds a new node on each call; an entity that already has its node is refreshed with
// gEntityDrawAgain instead.
void gEntityDrawWithText(const std::string& pKind, diagram::FlowDiagram& pAddflow, const xml::Node& pEntity,
                         const std::function<std::string()>& pText) {
  xml::Node properties = Field(pEntity, "Properties");
  // The bounds are read before the node is added, so a failure in reading them leaves no half-made
  // node on the control.
  const diagram::Rect bounds = StoredBounds(properties);
  diagram::FlowNode& node = pAddflow.nodes().Add(bounds.left, bounds.top, bounds.width, bounds.height);
  ApplyEntity(node, pKind, pEntity, properties, pText);
  // The selection passes to the new node, so after several entities are drawn in a row the last
  // one is selected.
  if (diagram::FlowNode* selected = pAddflow.SelectedNode()) selected->setSelected(false);
  node.setSelected(true);
}

// Puts the stored place, size, look and text on the node the control already has. The selection
// and the node's links are not touched here.
void gEntityDrawAgain(const std::string& pKind, diagram::FlowNode& pNode, const xml::Node& pEntity) {
  WithLocation(" General.gEntityDraw() ", [&] {
    xml::Node properties = Field(pEntity, "Properties");
    pNode.setBounds(StoredBounds(properties));
    ApplyEntity(pNode, pKind, pEntity, properties, [&] { return DefaultDescriptionText(pEntity); });
  });
}

// Takes the size and look from pDefault but not the place, text, tooltip, tag or key. Only the
// node changes; the entity's XML follows when gEntitySaveChanges runs.
void gChangeEntityToDefault(diagram::FlowNode& pNodoFlow, const xml::Node& pDefault) {
  WithLocation(" General.gChangeEntityToDefault() ", [&] {
    xml::Node properties = Field(pDefault, "Properties");
    pNodoFlow.setWidth(ReadNumber(properties, "Width"));
    pNodoFlow.setHeight(ReadNumber(properties, "Height"));
    ApplyFill(pNodoFlow, properties);
    ApplyTextAndPen(pNodoFlow, properties);
  });
}

// Copies what the user can change on the control back to the XML. Text, tooltip and `ShowText` are
// not written here. The entity must have its node on the control, and each of its links a control
// link leaving that node.
void gEntitySaveChanges(const xml::Node& pEntity, const diagram::FlowDiagram& pAddflow,
                        const std::string& pEntitiesPatternPath) {
  WithLocation(" General.gEntitySaveChanges() ", [&] {
    const diagram::FlowNode& node = pAddflow.nodes().Item(gKeyFromId(ReadNumber(pEntity, "EntityId")));
    gEntitySaveIndex(pEntity, node);
    xml::Node properties = Field(pEntity, "Properties");
    // The control holds fractions and the XML whole numbers, so a redrawn shape can differ
    // slightly from where it was dragged.
    WriteNumber(properties, "CoordX", WholeNumber(node.Left()));
    WriteNumber(properties, "CoordY", WholeNumber(node.Top()));
    WriteNumber(properties, "Width", WholeNumber(node.Width()));
    WriteNumber(properties, "Height", WholeNumber(node.Height()));
    WriteNumber(properties, "Shape", node.Shape());
    WriteColour(properties, "FillColor", node.FillColor());
    WriteNumber(properties, "AutoSize", node.AutoSize());
    WriteTruth(properties, "Transparent", node.Transparent());
    WriteTruth(properties, "Sizeable", node.Sizeable());
    SaveFontAndPen(properties, node);
    WriteNumber(properties, "Aligment", node.Alignment());
    WriteNumber(properties, "Orientation", node.ShapeOrientation());
    WriteNumber(properties, "PicturePosition", node.PicturePosition());
    for (const xml::Node& link : Field(pEntity, "OutLinks").childNodes()) {
      const diagram::FlowLink& flowLink = node.OutLinks().Item(gKeyFromId(ReadNumber(link, "LinkId")));
      // The factory gives null for a link type it does not know, which is why its result passes
      // through Need before use.
      Need(gEntityMakeNewGraphicLink(ReadText(link, "Type")))
          .SaveChanges(link, flowLink, pEntitiesPatternPath);
    }
  });
}

// Goes through IndexOf and not a plain field write, so an entity that lost its `Index` gets one
// again when it is saved.
void gEntitySaveIndex(const xml::Node& pEntity, const diagram::FlowNode& pNode) {
  IndexOf(Field(pEntity, "Properties")).setText(com::ToText(pNode.Index()));
}

}  // namespace VireoCanvas::General
