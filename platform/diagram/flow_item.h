#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "diagram_events.h"
#include "selection_list.h"

namespace diagram {

class FlowDiagram;
class FlowItem;

// The sizes of a text, in points, that the items are drawn with: those common word processors
// take.
inline constexpr double kLowestFontSize = 1;
inline constexpr double kHighestFontSize = 1638;

// The font of a node's or a link's text. Every change tells the item's control.
class ItemFont {
 public:
  ItemFont(const ItemFont&) = delete;
  ItemFont& operator=(const ItemFont&) = delete;

  const std::string& Name() const { return name_; }
  void setName(std::string name);
  // The size as stored, which a document may hold outside the sizes drawn.
  double Size() const { return size_; }
  void setSize(double size);
  // The size the text is drawn and measured with: the stored one brought within 1 to 1638
  // points, the nearest bound for one outside them.
  double DrawnSize() const;
  bool Bold() const { return bold_; }
  void setBold(bool on);
  bool Italic() const { return italic_; }
  void setItalic(bool on);
  bool Underline() const { return underline_; }
  void setUnderline(bool on);

  // Takes every value of `other`.
  void assign(const ItemFont& other);
  friend bool operator==(const ItemFont& a, const ItemFont& b);

 private:
  friend class FlowItem;
  explicit ItemFont(FlowItem& item) : item_(item) {}
  template <class T>
  void update(T& field, T value);

  FlowItem& item_;
  std::string name_ = "Arial";
  double size_ = 8;
  bool bold_ = false;
  bool italic_ = false;
  bool underline_ = false;
};

// What nodes and links of the flow-diagram control share: identity (Key, Tag), texts, pen and
// text colours, font, selection and mark. Colours are 32-bit numbers with red in the low byte;
// a value with the top bit set names a system colour and is kept as it is. Items belong to their
// control: it creates them and destroys them when they are removed (Clear, DeleteMarked,
// deleteSelection, LoadFile), so a reference to an item is good until then.
class FlowItem {
 public:
  FlowItem(const FlowItem&) = delete;
  FlowItem& operator=(const FlowItem&) = delete;

  // Unique among the control's nodes (or among its links); "" may be held by any number. Raises
  // 457 when another item holds the new key.
  const std::string& Key() const { return key_; }
  void setKey(std::string key);
  const std::string& Tag() const { return tag_; }
  void setTag(std::string tag);
  const std::string& Text() const { return text_; }
  void setText(std::string text);
  const std::string& ToolTip() const { return toolTip_; }
  void setToolTip(std::string text);

  int32_t DrawStyle() const { return drawStyle_; }
  void setDrawStyle(int32_t code);
  int32_t DrawWidth() const { return drawWidth_; }
  void setDrawWidth(int32_t width);
  int32_t DrawColor() const { return drawColor_; }
  void setDrawColor(int32_t colour);
  int32_t ForeColor() const { return foreColor_; }
  void setForeColor(int32_t colour);

  ItemFont& Font() { return font_; }
  const ItemFont& Font() const { return font_; }
  // Assigning a text to the font sets its name.
  void setFont(std::string name) { font_.setName(std::move(name)); }

  // Selecting adds the item at the end of the control's selection of its kind, so it becomes
  // the control's SelectedNode or SelectedLink; deselecting takes it out.
  bool Selected() const { return selStamp_ != 0; }
  void setSelected(bool on);
  bool Marked() const { return marked_; }
  void setMarked(bool on) { marked_ = on; }

  // kZOrderFront or kZOrderBack; any other value raises 5.
  virtual void zOrder(int32_t position) = 0;

  FlowDiagram& diagram() const { return *owner_; }

 protected:
  explicit FlowItem(FlowDiagram& owner) : owner_(&owner) {}
  virtual ~FlowItem() = default;

  template <class T>
  void update(T& field, T value, ItemChange change) {
    if (field == value) return;
    field = std::move(value);
    changed(change);
  }
  // Tells the control's listeners.
  virtual void changed(ItemChange change) = 0;
  // Moves the item's entry in the control's key index; raises when the key is taken.
  virtual void rekey(const std::string& newKey) = 0;
  // Adds the item to or takes it from the control's selection of its kind.
  virtual void select(bool on) = 0;

  FlowDiagram* owner_;

 private:
  friend class ItemFont;
  template <class Item>
  friend class SelectionList;
  friend class FlowDiagram;
  friend class NodeCollection;

  std::string key_;
  std::string tag_;
  std::string text_;
  std::string toolTip_;
  int32_t drawStyle_ = 0;
  int32_t drawWidth_ = 1;
  int32_t drawColor_ = 0;
  int32_t foreColor_ = 0;
  ItemFont font_{*this};
  uint64_t selStamp_ = 0;
  bool marked_ = false;
  bool removing_ = false;  // set while the control takes the item out
};

}  // namespace diagram
