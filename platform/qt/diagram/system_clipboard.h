#pragma once

#include <optional>
#include <string>

#include "diagram/diagram_clipboard.h"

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
};

}  // namespace diagram_view
