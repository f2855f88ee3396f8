/*
 * Builds a paragraph run by run, merging text into the last run when formats match, and joins the
 * runs' text again.
 */
#include "rich_text.h"

namespace rtf {

void Paragraph::append(std::string_view text, const CharFormat& format) {
  if (text.empty()) return;
  if (!runs.empty() && runs.back().format == format) {
    runs.back().text += text;
  } else {
    runs.push_back({std::string(text), format});
  }
}

std::string Paragraph::text() const {
  std::string all;
  for (const TextRun& run : runs) all += run.text;
  return all;
}

}  // namespace rtf
