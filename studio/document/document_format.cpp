// Formatting the selection and the diagram: colours, lines, fonts, shape looks, z-order and the
// diagram's grid, all through one routine that visits the selection.
#include <string>

#include "cDocument.h"
#include "com/location.h"
#include "diagram/diagram_codes.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"

namespace {

// The one link kind whose line width the user may change.
constexpr const char* kCommonLink = "Common_Link";
// The kind of a net's title shape.
constexpr const char* kTitleEntity = "TitleEntity";
// A fill colour that stands for no fill.
constexpr int32_t kNoFill = -1;

// A change of one property of every item it is given, through the item's own setter.
template <class Item, class Value, class Given>
auto Set(void (Item::*pSetter)(Value), Given pValue) {
  return [pSetter, pValue](Item& pItem) {
    (pItem.*pSetter)(pValue);
    return true;
  };
}

// The same for a property of the item's font.
template <class Value, class Given>
auto SetFont(void (diagram::ItemFont::*pSetter)(Value), Given pValue) {
  return [pSetter, pValue](diagram::FlowItem& pItem) {
    (pItem.Font().*pSetter)(pValue);
    return true;
  };
}

}  // namespace

void cDocument::FormatSelection(const char* pLocation, bool pSnapshot, const ShapeFormat& pShape,
                                const LinkFormat& pLink) {
  com::WithLocation(pLocation, [&] {
    diagram::FlowDiagram& flow = Window().Diagram();
    bool applied = false;
    if (pShape)
      for (diagram::FlowNode* shape : flow.SelNodes()) applied = pShape(*shape) || applied;
    if (pLink)
      for (diagram::FlowLink* link : flow.SelLinks()) applied = pLink(*link) || applied;
    if (pSnapshot && applied) SaveNet();
    flow.Refresh();
    changed_ = true;
  });
}

void cDocument::FormatDiagram(const char* pLocation,
                              const std::function<void(diagram::FlowDiagram&)>& pChange) {
  com::WithLocation(pLocation, [&] {
    diagram::FlowDiagram& flow = Window().Diagram();
    pChange(flow);
    flow.Refresh();
    changed_ = true;
  });
}

void cDocument::ChangeBackColor(int32_t pColor) {
  FormatDiagram(" cDocument.ChangeBackColor() ",
                [&](diagram::FlowDiagram& pFlow) { pFlow.setBackColor(pColor); });
}

void cDocument::ChangeGridColor(int32_t pColor) {
  FormatDiagram(" cDocument.ChangeGridColor() ",
                [&](diagram::FlowDiagram& pFlow) { pFlow.setGridColor(pColor); });
}

void cDocument::ChangeGridSize(int32_t pSize) {
  FormatDiagram(" cDocument.ChangeGridSize() ", [&](diagram::FlowDiagram& pFlow) {
    pFlow.setXGrid(pSize);
    pFlow.setYGrid(pSize);
  });
}

void cDocument::ChangeGridStyle(int32_t pStyle) {
  FormatDiagram(" cDocument.ChangeGridStyle() ",
                [&](diagram::FlowDiagram& pFlow) { pFlow.setGridStyle(pStyle); });
}

void cDocument::ChangeSnapToGrid(bool pSnap) {
  FormatDiagram(" cDocument.ChangeSnapToGrid() ",
                [&](diagram::FlowDiagram& pFlow) { pFlow.setSnapToGrid(pSnap); });
}

void cDocument::ChangeDrawColor(int32_t pColor) {
  const auto colour = Set(&diagram::FlowItem::setDrawColor, pColor);
  FormatSelection(" cDocument.ChangeDrawColor() ", false, colour, colour);
}

void cDocument::ChangeLineDrawColor(int32_t pColor) {
  FormatSelection(" cDocument.ChangeLineDrawColor() ", false, {},
                  Set(&diagram::FlowItem::setDrawColor, pColor));
}

// Links of the other kinds (gateway links, links to connectors) keep the width they are drawn with.
void cDocument::ChangeDrawWidth(int32_t pWidth) {
  const auto width = Set(&diagram::FlowItem::setDrawWidth, pWidth);
  FormatSelection(" cDocument.ChangeDrawWidth() ", true, width,
                  [width](diagram::FlowLink& pLink) { return pLink.Tag() == kCommonLink && width(pLink); });
}

void cDocument::ChangeLineStyle(int32_t pStyle) {
  FormatSelection(" cDocument.ChangeLineStyle() ", true, {}, Set(&diagram::FlowLink::setLinkStyle, pStyle));
}

void cDocument::ChangeEntityAutoSize(int32_t pMode) {
  FormatSelection(" cDocument.ChangeEntityAutoSize() ", true, Set(&diagram::FlowNode::setAutoSize, pMode));
}

void cDocument::ChangeEntityBorderStyle(int32_t pStyle) {
  FormatSelection(" cDocument.ChangeEntityBorderStyle() ", TakeSnapshot,
                  Set(&diagram::FlowItem::setDrawStyle, pStyle));
}

void cDocument::ChangeEntityOrientation(int32_t pRotation) {
  FormatSelection(" cDocument.ChangeEntityOrientation() ", true,
                  Set(&diagram::FlowNode::setShapeOrientation, pRotation));
}

void cDocument::ChangeEntityPicturePosition(int32_t pPosition) {
  FormatSelection(" cDocument.ChangeEntityPicturePosition() ", TakeSnapshot,
                  Set(&diagram::FlowNode::setPicturePosition, pPosition));
}

void cDocument::ChangeEntityShape(int32_t pShape) {
  FormatSelection(" cDocument.ChangeEntityShape() ", true, Set(&diagram::FlowNode::setShape, pShape));
}

void cDocument::ChangeEntitySizeable(bool pSizeable) {
  FormatSelection(" cDocument.ChangeEntitySizeable() ", true,
                  Set(&diagram::FlowNode::setSizeable, pSizeable));
}

void cDocument::ChangeTextAlignment(int32_t pAlignment) {
  FormatSelection(" cDocument.ChangeTextAlignment() ", true,
                  Set(&diagram::FlowNode::setAlignment, pAlignment));
}

void cDocument::ChangeEntityLinkZorder(int32_t pOrder) {
  const auto order = Set(&diagram::FlowItem::zOrder, pOrder);
  FormatSelection(" cDocument.ChangeEntityLinkZorder() ", false, order, order);
}

void cDocument::ChangeFont(const std::string& pFontName) {
  const auto font = SetFont(&diagram::ItemFont::setName, pFontName);
  FormatSelection(" cDocument.ChangeFont() ", false, font, font);
}

void cDocument::ChangeFontBold(bool pBold) {
  const auto font = SetFont(&diagram::ItemFont::setBold, pBold);
  FormatSelection(" cDocument.ChangeFontBold() ", false, font, font);
}

void cDocument::ChangeFontItalic(bool pItalic) {
  const auto font = SetFont(&diagram::ItemFont::setItalic, pItalic);
  FormatSelection(" cDocument.ChangeFontItalic() ", false, font, font);
}

void cDocument::ChangeFontUnderline(bool pUnderline) {
  const auto font = SetFont(&diagram::ItemFont::setUnderline, pUnderline);
  FormatSelection(" cDocument.ChangeFontUnderline() ", false, font, font);
}

void cDocument::ChangeFontSize(int32_t pSize) {
  const auto font = SetFont(&diagram::ItemFont::setSize, pSize);
  FormatSelection(" cDocument.ChangeFontSize() ", false, font, font);
}

void cDocument::ChangeFontColor(int32_t pColor) {
  const auto colour = Set(&diagram::FlowItem::setForeColor, pColor);
  FormatSelection(" cDocument.ChangeFontColor() ", false, colour, colour);
}

// An activity that runs by itself (execution type "A") keeps the fill that marks it, and the
// net's title keeps its own look.
void cDocument::ChangeEntityFillColor(int32_t pColor) {
  FormatSelection(" cDocument.ChangeEntityFillColor() ", false, [&](diagram::FlowNode& pShape) {
    if (pShape.Tag() == kTitleEntity || ActivityExecutionType(pShape) == "A") return false;
    if (pColor == kNoFill) {
      pShape.setTransparent(true);
    } else {
      pShape.setTransparent(false);
      pShape.setFillColor(pColor);
    }
    return true;
  });
}

void cDocument::DocShowForm() { Window().ShowWindow(); }
