#pragma once

#include <string_view>
#include <vector>

#include "rtf/rich_text.h"
#include "word/part_xml.h"

// WordprocessingML built from text: runs for plain text, paragraphs and formatted runs for the
// RTF codec's rich text.
namespace word {

// One run holding `text` ("\t" a tab, "\n" a line break), with a copy of `rPr` when given.
xmlNodePtr TextRun(xmlDocPtr doc, std::string_view text, const xmlNode* rPr);

// The runs of a complex field with the instruction `code` (padded by one blank each side) and an
// empty result: begin, instruction, separate, result, end, each with a copy of `rPr` when given.
std::vector<xmlNodePtr> FieldRuns(xmlDocPtr doc, std::string_view code, const xmlNode* rPr);

// One w:p per paragraph (its alignment as w:jc), one w:r per run with the run's font, size,
// bold, italic, underline, strike and colour as w:rPr.
std::vector<xmlNodePtr> RichParagraphs(xmlDocPtr doc, const rtf::RichText& text);

}  // namespace word
