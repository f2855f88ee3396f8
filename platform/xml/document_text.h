#pragma once

#include <string>
#include <string_view>

// What an XML document can hold of a text. Its characters are those of well-formed UTF-8 but
// the control characters other than the tab and the line breaks, and U+FFFE and U+FFFF: a parser
// refuses a document holding any other, and libxml2 writes whatever a node holds as it is. So
// every text and attribute value put into a tree goes through DocumentText first, and what is
// saved always reads back.
namespace xml {

// Whether `text` holds only characters a document can hold.
bool IsDocumentText(std::string_view text);

// `text` as a document can hold it: the characters it cannot hold left out, and each byte that
// starts no well-formed UTF-8 character written as U+FFFD. `text` itself when it holds nothing
// else; otherwise `kept` holds the result.
std::string_view DocumentText(std::string_view text, std::string& kept);

}  // namespace xml
