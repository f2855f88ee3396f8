/*
 * Holds the parts of the user-interface seam that need no window: matching a file name to a
 * filter, and the ready-made calls that rest on the virtual ShowMessage and ChooseSaveFile.
 */
#include "ui_services.h"

#include <algorithm>
#include <cctype>

namespace ui {

namespace {

// Compares from the back, so `text` must be at least as long as `end`; tolower is undefined for
// negative values, hence the casts.
bool EndsWithNoCase(const std::string& text, const std::string& end) {
  if (end.size() > text.size()) return false;
  return std::equal(end.rbegin(), end.rend(), text.rbegin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

}  // namespace

// "*.png" is compared as ".png", so "A.PNG" matches; a bare "*" is skipped, and the earliest
// matching filter wins. With no filters at all the result is still 0.
size_t FilterOfName(const FileChoice& choice, const std::string& path) {
  for (size_t i = 0; i < choice.filters.size(); ++i)
    for (const std::string& pattern : choice.filters[i].patterns)
      if (pattern.size() > 1 && pattern[0] == '*' && EndsWithNoCase(path, pattern.substr(1))) return i;
  return 0;
}

std::optional<SavedFile> UiServices::ChooseSaveFileOfType(const FileChoice& choice) {
  std::optional<std::string> path = ChooseSaveFile(choice);
  if (!path) return std::nullopt;
  return SavedFile{*path, FilterOfName(choice, *path)};
}

void UiServices::Inform(const std::string& caption, const std::string& text, Icon icon) {
  ShowMessage(Message{icon, Buttons::Ok, std::nullopt, caption, text});
}

Answer UiServices::Ask(const std::string& caption, const std::string& text, Buttons buttons,
                       std::optional<Answer> defaultButton) {
  return ShowMessage(Message{Icon::Question, buttons, defaultButton, caption, text});
}

}  // namespace ui
