#pragma once

#include <QByteArray>
#include <QImage>
#include <memory>
#include <optional>
#include <string>

#include "diagram/diagram_clipboard.h"

class QMimeData;

namespace diagram_view {

// The system clipboard behind the diagram controls of the program's windows: a copy is offered
// under the diagram's own MIME type (diagram::kClipboardFormat) alone, so every window of the
// program, and every running copy of it, pastes it, while other programs, which do not know the
// type, see nothing they could misread. Content of other programs is no content of this format.
class SystemClipboard : public diagram::DiagramClipboard {
 public:
  void setContent(std::string payload) override;
  std::optional<std::string> content() const override;
  // Empties the system clipboard.
  void clear() override;
  // Replaces the clipboard's content with a picture: the image, and the same picture as SVG under
  // "image/svg+xml", for the programs that take vector pictures.
  void setPicture(const QImage& image, const QByteArray& svg);
};

// What the system clipboard holds when it is made, in every format, put back on the clipboard when
// it goes (an empty clipboard is emptied again): for a step that hands something to a paste
// through the clipboard, so that what the user copied before is still there afterwards.
class KeptClipboard {
 public:
  KeptClipboard();
  ~KeptClipboard();
  KeptClipboard(const KeptClipboard&) = delete;
  KeptClipboard& operator=(const KeptClipboard&) = delete;

 private:
  std::unique_ptr<QMimeData> kept_;
};

}  // namespace diagram_view
