#pragma once

#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "com/event.h"
#include "diagram/diagram_clipboard.h"
#include "diagram/flow_diagram.h"
#include "qt/diagram/picture_cache.h"
#include "template_limits.h"
#include "xml/xml.h"

// The thumbnail of one pattern file: the pattern's net drawn by the net library and painted by
// the diagram's render function at the thumbnail's zoom, from the drawing's origin, under the
// file's name. The browser and the preview window host it; it copies its pattern to the
// clipboard in the form a document's Paste reads. A file that cannot be read shows its name
// over an empty drawing and copies nothing; one larger than the document open limit is not read
// at all and says so in place of its drawing.
class ThumbNet : public QWidget {
 public:
  // Copies go to `pClipboard`; without one, to the system clipboard the documents paste from.
  explicit ThumbNet(QWidget* pParent = nullptr,
                    std::shared_ptr<diagram::DiagramClipboard> pClipboard = nullptr);

  // Draws the pattern file at that full path; with `pShow` false the drawing is read but the
  // thumbnail is not repainted. A file over the document open limit is measured, never read.
  void OpenNet(const std::string& pPath, bool pShow);
  // The text shown in place of the drawing of a file over the open limit, with the placeholders
  // of OverOpenLimitText (open_limit.h); set by the host, shown at once. kTooLargeText until set; an
  // empty text (a language file without it) keeps the one shown.
  static constexpr const char* kTooLargeText =
      "Not read: it is %1 MB, more than the %2 MB that the setting %3 allows";
  void SetTooLargeText(const std::string& pText);
  // What the thumbnail shows in place of its drawing; "" while it shows one.
  std::string Notice() const;
  void SetSelected(bool pState);
  bool Selected() const { return selected_; }
  // Puts the pattern's shapes and links (its title left out) on the clipboard; a pattern with
  // none empties it.
  void CopyNet();
  // The zoom in percent, 50 until set.
  int32_t GetZoom() const { return zoom_; }
  void SetZoom(int32_t pZoom);
  // The name of the pattern file without its folder and extension.
  std::string Caption() const { return caption_; }
  std::string Path() const { return path_; }
  const diagram::FlowDiagram& Diagram() const { return drawn_; }

  // The place of the thumbnail in its host's array of thumbnails, carried by its events.
  int32_t Index = 0;
  com::Event<int32_t> GotFocusEvent;
  com::Event<int32_t> ClickEvent;
  com::Event<int32_t> DblClickEvent;
  // Index, key code and shift state; a handler may change the key code (0 cancels the key).
  com::Event<int32_t, int16_t&, int16_t&> KeyDownEvent;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Tab is a key the thumbnail reports like any other, not a move of the focus.
  bool focusNextPrevChild(bool pNext) override;

 private:
  void PaintDrawing(QPainter& pPainter, const QRect& pArea);

  std::shared_ptr<diagram::DiagramClipboard> clipboard_;
  xml::Document pattern_;
  bool loaded_ = false;
  diagram::FlowDiagram drawn_;
  diagram_view::PictureCache pictures_;
  // The size of a file over the open limit, which was not read.
  std::optional<prefs::OverOpenLimit> tooLarge_;
  std::string tooLargeText_ = kTooLargeText;
  std::string path_;
  std::string caption_;
  int32_t zoom_ = 50;
  bool selected_ = false;
};
