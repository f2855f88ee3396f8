#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "diagram_clipboard.h"
#include "diagram_codes.h"
#include "diagram_events.h"
#include "flow_link.h"
#include "flow_node.h"
#include "hit_index.h"
#include "item_iterator.h"
#include "key_index.h"
#include "node_collection.h"
#include "picture.h"
#include "selection_list.h"
#include "view_settings.h"

namespace diagram {

// The flow-diagram control's model: the nodes and links of one diagram, their selection, the
// view settings, the file and the clipboard. It has no window: a view paints it, follows its
// content events (DiagramEvents) and raises its input events; hit tests (hit_test.h) and user
// edits (user_edits.h) work on it in diagram units. Errors are listed in diagram_errors.h.
class FlowDiagram : public DiagramEvents {
 public:
  using LinkStore = std::vector<std::unique_ptr<FlowLink>>;
  using Links = ItemRange<FlowLink, LinkStore::const_iterator>;

  // Without a clipboard the control gets one of its own.
  explicit FlowDiagram(std::shared_ptr<DiagramClipboard> clipboard = nullptr);
  ~FlowDiagram();
  FlowDiagram(const FlowDiagram&) = delete;
  FlowDiagram& operator=(const FlowDiagram&) = delete;

  NodeCollection& nodes() { return nodes_; }
  const NodeCollection& nodes() const { return nodes_; }
  // Every link in drawing order (back first).
  Links links() const { return {links_.begin(), links_.end()}; }
  int32_t linkCount() const { return static_cast<int32_t>(links_.size()); }
  // The link with the key, or null ("" is no key).
  FlowLink* findLink(const std::string& key) const { return linkKeys_.find(key); }

  // The selection, in the order the items were selected; the current node or link is the one
  // selected last. Setting the current one selects it alone among its kind (null deselects the
  // kind); the other kind's selection stays.
  std::vector<FlowNode*> SelNodes() const { return selNodes_.items(); }
  std::vector<FlowLink*> SelLinks() const { return selLinks_.items(); }
  FlowNode* SelectedNode() const { return selNodes_.last(); }
  void setSelectedNode(FlowNode* node);
  FlowLink* SelectedLink() const { return selLinks_.last(); }
  void setSelectedLink(FlowLink* link);
  // Every node in Index order, then every link in drawing order.
  void selectAll();
  void deselectAll();
  // Removes the selected nodes with all their links, and the selected links.
  void deleteSelection();
  // Moves a node (a link) to stand right after `after` in the drawing order, or at the back
  // when `after` is null; the nodes are numbered again. This is how a net drawn again in parts
  // gets back the order of its XML.
  void placeNodeAfter(FlowNode& node, const FlowNode* after);
  void placeLinkAfter(FlowLink& link, const FlowLink* after);
  // Removes every marked node with all its links, and every marked link.
  void DeleteMarked();
  // Removes these nodes with all their links, and these links, without looking at the others.
  void remove(const std::vector<FlowNode*>& nodes, const std::vector<FlowLink*>& links) {
    removeItems(nodes, links);
  }

  // The whole content with the view settings, in the control's own file format (diagram_file.h).
  // Loading replaces everything or, on a failure, nothing.
  void SaveFile(const std::string& path) const;
  void LoadFile(const std::string& path);
  std::vector<uint8_t> saveBytes() const;
  void loadBytes(std::span<const uint8_t> bytes);

  // Copies the selected nodes and the links between them; false, leaving the clipboard as it
  // was, when no node is selected.
  bool copy();
  bool canPaste() const;
  // Reads the clipboard's items into `into`, an empty control, as a paste would add them, for a
  // caller that looks at them before it takes them in (pasteFrom); false, `into` left empty,
  // when the clipboard holds nothing this control can paste.
  bool clipboardItems(FlowDiagram& into) const;
  // Adds the clipboard's items without keys and makes them the whole selection; false, changing
  // nothing, when the clipboard holds nothing this control can paste.
  bool paste();
  // Moves every item of `from` into this control as a paste: without keys, after what it holds,
  // and exactly the selection afterwards; `from` ends empty. The clipboard is not touched.
  void pasteFrom(FlowDiagram& from) { adopt(from, true); }
  DiagramClipboard& clipboard() const { return *clipboard_; }

  const ViewSettings& view() const { return view_; }
  void setView(const ViewSettings& settings) { changeView(view_, settings); }
  int32_t BackColor() const { return view_.BackColor; }
  void setBackColor(int32_t v) { setViewField(&ViewSettings::BackColor, v); }
  int32_t GridColor() const { return view_.GridColor; }
  void setGridColor(int32_t v) { setViewField(&ViewSettings::GridColor, v); }
  int32_t xGrid() const { return view_.xGrid; }
  void setXGrid(int32_t v) { setViewField(&ViewSettings::xGrid, v); }
  int32_t yGrid() const { return view_.yGrid; }
  void setYGrid(int32_t v) { setViewField(&ViewSettings::yGrid, v); }
  int32_t GridStyle() const { return view_.GridStyle; }
  void setGridStyle(int32_t v) { setViewField(&ViewSettings::GridStyle, v); }
  int32_t xZoom() const { return view_.xZoom; }
  void setXZoom(int32_t v) { setViewField(&ViewSettings::xZoom, v); }
  int32_t yZoom() const { return view_.yZoom; }
  void setYZoom(int32_t v) { setViewField(&ViewSettings::yZoom, v); }
  bool ShowGrid() const { return view_.ShowGrid; }
  void setShowGrid(bool v) { setViewField(&ViewSettings::ShowGrid, v); }
  bool SnapToGrid() const { return view_.SnapToGrid; }
  void setSnapToGrid(bool v) { setViewField(&ViewSettings::SnapToGrid, v); }
  double xScroll() const { return view_.xScroll; }
  void setXScroll(double v) { setViewField(&ViewSettings::xScroll, v); }
  double yScroll() const { return view_.yScroll; }
  void setYScroll(double v) { setViewField(&ViewSettings::yScroll, v); }

  // The pointer the view shows (MousePointerCode) and the picture of kPointerCustom; whether
  // the mouse edits the diagram (false while a shape tool is armed). Not saved.
  int32_t mousePointer() const { return mousePointer_; }
  void setMousePointer(int32_t code) { changeView(mousePointer_, code); }
  const Picture& mouseIcon() const { return mouseIcon_; }
  void setMouseIcon(const Picture& icon) { changeView(mouseIcon_, icon); }
  bool canDraw() const { return canDraw_; }
  void setCanDraw(bool on) { changeView(canDraw_, on); }
  // Whether a left press anywhere on a node, its sizing spots included, draws a link from it
  // (the link tool); the sizing spots then resize nothing. Not saved.
  bool linkDrawing() const { return linkDrawing_; }
  void setLinkDrawing(bool on) { changeView(linkDrawing_, on); }
  void Refresh() { RefreshEvent.Raise(); }
  // The control's standard click method: raises ClickEvent.
  void DoClick() { ClickEvent.Raise(); }

  // A scope of changes counted in one of the control's depths: the outermost one to finish
  // calls its end. One left without finish (an error) ends without it.
  class Batch {
   public:
    ~Batch() {
      if (!finished_) --(diagram_.*depth_);
    }
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    void finish() {
      finished_ = true;
      if (--(diagram_.*depth_) == 0) (diagram_.*end_)();
    }

   protected:
    Batch(FlowDiagram& diagram, int FlowDiagram::*depth, void (FlowDiagram::*end)())
        : diagram_(diagram), depth_(depth), end_(end) {
      ++(diagram_.*depth_);
    }

   private:
    FlowDiagram& diagram_;
    int FlowDiagram::*depth_;
    void (FlowDiagram::*end_)();
    bool finished_ = false;
  };
  // Gathers the content changes of one step (a drag step, a paste, a load, a delete) so that a
  // view works out what depends on the whole content (its bounds, its scroll bars) once, when
  // the outermost batch finishes: it raises BatchEndEvent. The item events still come one by
  // one as they happen. Batches nest.
  class ChangeBatch : public Batch {
   public:
    explicit ChangeBatch(FlowDiagram& diagram)
        : Batch(diagram, &FlowDiagram::changeBatch_, &FlowDiagram::endChangeBatch) {}
  };
  // Whether a change batch is open: a view may leave its whole-content work to BatchEndEvent.
  bool inChangeBatch() const { return changeBatch_ > 0; }

  // The user action completed last (ActionCode). The view calls beginAction when a mouse button
  // goes down; the user edits record what they completed.
  int32_t lastAction() const { return lastAction_; }
  void beginAction() { lastAction_ = kActionNone; }
  void completeAction(ActionCode code) { lastAction_ = code; }

  // Where the hit tests look for the items under a point; a cache over the content that follows
  // its change events, so asking it changes nothing the diagram shows.
  HitIndex& hitIndex() const { return hits_; }

  // Grows whenever the pictures of the nodes may have changed: a node's picture set, a node with
  // a picture added or removed, the content replaced. What keeps a copy of the pictures compares
  // it with the value it last took.
  uint64_t pictureChanges() const { return pictureChanges_; }

 private:
  friend class NodeCollection;
  friend class FlowNode;
  friend class FlowLink;
  friend class LinkList;
  friend class OutLinkList;
  // Gathers the selection changes of one call into one SelectionChangedEvent, raised by finish().
  class SelectionBatch : public Batch {
   public:
    explicit SelectionBatch(FlowDiagram& diagram)
        : Batch(diagram, &FlowDiagram::selectionBatch_, &FlowDiagram::endSelectionBatch) {}
  };
  void endSelectionBatch();
  void endChangeBatch() { BatchEndEvent.Raise(); }

  // Sets one thing the view shows and tells the listeners when it changed.
  template <class T>
  void changeView(T& field, const T& value) {
    if (field == value) return;
    field = value;
    ViewChangedEvent.Raise();
  }
  template <class T>
  void setViewField(T ViewSettings::*field, T value) {
    changeView(view_.*field, value);
  }

  FlowLink& addLink(FlowNode& org, FlowNode& dst);
  void selectNode(FlowNode& node, bool on);
  void selectLink(FlowLink& link, bool on);
  void noteSelectionChanged();
  void restackLink(FlowLink& link, int32_t position);
  // Where `link` stands among the links; their count when it is not one of them.
  size_t slotOf(const FlowLink* link) const;
  void removeItems(const std::vector<FlowNode*>& nodes, const std::vector<FlowLink*>& links);
  void clear();
  // Replaces the content and view settings with those of a file's text; nothing on a failure.
  void loadText(std::string_view text);
  // Forgets every item and the selection, telling no one.
  void dropContent();
  // Moves every item of `from` into this control, after what it holds. A paste drops the
  // keys and selects exactly the new items; a load keeps keys and selection order.
  void adopt(FlowDiagram& from, bool asPaste);

  NodeCollection nodes_{*this};
  LinkStore links_;
  KeyIndex<FlowLink> linkKeys_;
  SelectionList<FlowNode> selNodes_;
  SelectionList<FlowLink> selLinks_;
  int selectionBatch_ = 0;
  int changeBatch_ = 0;
  bool selectionDirty_ = false;
  ViewSettings view_;
  int32_t mousePointer_ = kPointerDefault;
  Picture mouseIcon_;
  bool canDraw_ = true;
  bool linkDrawing_ = false;
  int32_t lastAction_ = kActionNone;
  uint64_t pictureChanges_ = 0;
  std::shared_ptr<DiagramClipboard> clipboard_;
  // Last, so that it lets go of the events before anything else goes.
  mutable HitIndex hits_{*this};
};

}  // namespace diagram
