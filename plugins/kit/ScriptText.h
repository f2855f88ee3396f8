#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// How the dispatcher plug-ins write values into the VBScript texts they generate.
namespace kit::ScriptText {

// A placeholder of a script text and the text that takes its place.
using Replacement = std::pair<std::string_view, std::string>;

// `value` as it may stand inside a VBScript string literal or comment: every `"` doubled. A
// line break would end the literal or the comment, so a value holding one raises 5 with a
// description naming `field`.
std::string Literal(std::string_view field, std::string_view value);

// `value` sealed by the encoder with the deployment key in `keyFile`, which the run-time engine
// shares to open it. No key file set ("") raises 53 naming `what` is sealed, and no script is
// to be made.
std::string Sealed(const std::string& keyFile, const std::string& value, std::string_view what);

// Every placeholder of `replacements` in `text` replaced, left to right in one pass: inserted
// text is never looked at again.
std::string Fill(std::string_view text, const std::vector<Replacement>& replacements);

}  // namespace kit::ScriptText
