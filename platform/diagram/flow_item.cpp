/*
 * Changes the values that nodes and links share and reports the change. The setters go through
 * update, which ignores an equal value and otherwise stores the new one and calls the virtual
 * changed of the node or link. Font changes take the same route, as Appearance changes of the item
 * that owns the font.
 */
#include "flow_item.h"

namespace diagram {

template <class T>
void ItemFont::update(T& field, T value) {
  item_.update(field, std::move(value), ItemChange::Appearance);
}

void ItemFont::setName(std::string name) { update(name_, std::move(name)); }
void ItemFont::setSize(double size) { update(size_, size); }
// The negated test also sends a NaN to the lower bound; 0.5 is drawn at 1 and 2000 at 1638.
double ItemFont::DrawnSize() const {
  if (!(size_ > kLowestFontSize)) return kLowestFontSize;
  return size_ < kHighestFontSize ? size_ : kHighestFontSize;
}

void ItemFont::setBold(bool on) { update(bold_, on); }
void ItemFont::setItalic(bool on) { update(italic_, on); }
void ItemFont::setUnderline(bool on) { update(underline_, on); }

// Writes the fields directly, so listeners get one event, with the whole font in place.
void ItemFont::assign(const ItemFont& other) {
  if (*this == other) return;
  name_ = other.name_;
  size_ = other.size_;
  bold_ = other.bold_;
  italic_ = other.italic_;
  underline_ = other.underline_;
  item_.changed(ItemChange::Appearance);
}

bool operator==(const ItemFont& a, const ItemFont& b) {
  return a.name_ == b.name_ && a.size_ == b.size_ && a.bold_ == b.bold_ && a.italic_ == b.italic_ &&
         a.underline_ == b.underline_;
}

void FlowItem::setKey(std::string key) {
  if (key == key_) return;
  // Has to run before the store: it raises when the key is taken, leaving key_ as it was, and
  // reads the old key through Key().
  rekey(key);
  key_ = std::move(key);
  changed(ItemChange::Key);
}

void FlowItem::setTag(std::string tag) { update(tag_, std::move(tag), ItemChange::Key); }
void FlowItem::setText(std::string text) { update(text_, std::move(text), ItemChange::Appearance); }
void FlowItem::setToolTip(std::string text) { update(toolTip_, std::move(text), ItemChange::Appearance); }
void FlowItem::setDrawStyle(int32_t code) { update(drawStyle_, code, ItemChange::Appearance); }
void FlowItem::setDrawWidth(int32_t width) { update(drawWidth_, width, ItemChange::Appearance); }
void FlowItem::setDrawColor(int32_t colour) { update(drawColor_, colour, ItemChange::Appearance); }
void FlowItem::setForeColor(int32_t colour) { update(foreColor_, colour, ItemChange::Appearance); }

void FlowItem::setSelected(bool on) {
  if (Selected() != on) select(on);
}

}  // namespace diagram
