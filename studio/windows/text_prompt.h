#pragma once

#include <functional>
#include <optional>
#include <string>

namespace VireoStudio {

// Asks the user for one line of text under a prompt and a title: the text as typed when the user
// confirmed (never blank), none when the user cancelled. Windows take one so that a test answers
// in place of the user.
using TextPrompt =
    std::function<std::optional<std::string>(const std::string& pPrompt, const std::string& pTitle)>;

// The prompt over a modal input box whose OK is enabled only while the trimmed text is not empty.
std::optional<std::string> AskText(const std::string& pPrompt, const std::string& pTitle);

}  // namespace VireoStudio
