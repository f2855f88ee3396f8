#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace diagram {

// The clipboard format of the control's copies: a diagram file holding the copied items.
inline constexpr std::string_view kClipboardFormat = "application/x-flowquill-diagram";

// Where a control puts its copies and takes its pastes from. The window layer puts the
// system clipboard behind it (content of kClipboardFormat); MemoryClipboard serves tests and
// controls that are never shown. Controls given the same clipboard copy and paste between
// each other.
class DiagramClipboard {
 public:
  virtual ~DiagramClipboard() = default;
  virtual void setContent(std::string payload) = 0;
  // The payload held, or nullopt when the clipboard holds nothing of this format.
  virtual std::optional<std::string> content() const = 0;
  virtual void clear() = 0;
};

class MemoryClipboard : public DiagramClipboard {
 public:
  void setContent(std::string payload) override { payload_ = std::move(payload); }
  std::optional<std::string> content() const override { return payload_; }
  void clear() override { payload_.reset(); }

 private:
  std::optional<std::string> payload_;
};

}  // namespace diagram
