/*
 * Builds WordprocessingML runs and paragraphs as libxml2 nodes that hang in no tree yet; the
 * caller links them. The plain-text run builder is the base: field runs start from it with empty
 * text, and rich paragraphs use it for the text of their runs. Run properties are passed in as a
 * template and copied into the run, so whoever made the template still owns it and frees it.
 */
#include "word/run_builder.h"

#include <cstdio>

namespace word {

namespace {

xmlNodePtr AddW(xmlNodePtr parent, const char* local) {
  return xmlAddChild(parent, NewW(parent->doc, local));
}

void AddWVal(xmlNodePtr parent, const char* local, const std::string& value) {
  SetWAttr(AddW(parent, local), "val", value);
}

// A w:t (or w:instrText) holding `text` with its blanks kept.
void AddText(xmlNodePtr run, std::string_view text, const char* local = "t") {
  xmlNodePtr t = AddW(run, local);
  xmlNodeSetSpacePreserve(t, 1);
  SetText(t, text);
}

// The lowest byte of `bgr` is red and goes first: 0xFF8000 has red 00, green 80 and blue FF, and
// gives "0080FF". Six digits and the terminator fit the eight bytes.
std::string HexColour(int bgr) {
  char buffer[8];
  std::snprintf(buffer, sizeof buffer, "%02X%02X%02X", bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
  return buffer;
}

// The run properties in the order the schema gives them.
xmlNodePtr RunProperties(xmlDocPtr doc, const rtf::CharFormat& f) {
  xmlNodePtr rPr = NewW(doc, "rPr");
  if (!f.font.empty()) {
    xmlNodePtr fonts = AddW(rPr, "rFonts");
    for (const char* which : {"ascii", "hAnsi", "cs"}) {
      SetWAttr(fonts, which, f.font);
    }
  }
  if (f.bold) {
    AddW(rPr, "b");
  }
  if (f.italic) {
    AddW(rPr, "i");
  }
  if (f.strike) {
    AddW(rPr, "strike");
  }
  if (f.colour) {
    AddWVal(rPr, "color", HexColour(*f.colour));
  }
  // The size goes out unconverted, as w:sz counts half points too: 24 is 12 pt. Zero or less
  // writes no size.
  if (f.halfPoints > 0) {
    AddWVal(rPr, "sz", std::to_string(f.halfPoints));
    AddWVal(rPr, "szCs", std::to_string(f.halfPoints));
  }
  if (f.underline) {
    AddWVal(rPr, "u", "single");
  }
  return rPr;
}

const char* Justification(rtf::Alignment a) {
  switch (a) {
    case rtf::Alignment::Centre:
      return "center";
    case rtf::Alignment::Right:
      return "right";
    case rtf::Alignment::Left:
      break;
  }
  // Left yields null, so the paragraph gets no w:pPr.
  return nullptr;
}

}  // namespace

xmlNodePtr TextRun(xmlDocPtr doc, std::string_view text, const xmlNode* rPr) {
  xmlNodePtr run = NewW(doc, "r");
  if (rPr) {
    xmlAddChild(run, xml::tree::CopyTree(rPr, doc));
  }
  size_t start = 0;
  // Runs one step past the end so that the last stretch is written as well. "a\tb" gives w:t "a"
  // at i = 1, then w:tab, and w:t "b" at i = 3. Empty text gives a run without content.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\t' && text[i] != '\n') {
      continue;
    }
    if (i > start) {
      AddText(run, text.substr(start, i - start));
    }
    if (i < text.size()) {
      AddW(run, text[i] == '\t' ? "tab" : "br");
    }
    start = i + 1;
  }
  return run;
}

std::vector<xmlNodePtr> FieldRuns(xmlDocPtr doc, std::string_view code, const xmlNode* rPr) {
  // Starting from an empty text run puts the w:rPr copy ahead of the w:fldChar, as the schema
  // wants the properties first.
  auto fldChar = [&](const char* kind) {
    xmlNodePtr run = TextRun(doc, {}, rPr);
    SetWAttr(AddW(run, "fldChar"), "fldCharType", kind);
    return run;
  };
  xmlNodePtr instruction = TextRun(doc, {}, rPr);
  AddText(instruction, " " + std::string(code) + " ", "instrText");
  return {fldChar("begin"), instruction, fldChar("separate"), TextRun(doc, {}, rPr), fldChar("end")};
}

std::vector<xmlNodePtr> RichParagraphs(xmlDocPtr doc, const rtf::RichText& text) {
  std::vector<xmlNodePtr> out;
  for (const rtf::Paragraph& para : text.paragraphs) {
    xmlNodePtr p = NewW(doc, "p");
    if (const char* jc = Justification(para.alignment)) {
      AddWVal(AddW(p, "pPr"), "jc", jc);
    }
    for (const rtf::TextRun& run : para.runs) {
      xmlNodePtr rPr = RunProperties(doc, run.format);
      // A format that sets nothing leaves w:rPr childless, and null is passed so that the run
      // carries no empty element. The run holds a copy, hence the free that follows.
      xmlAddChild(p, TextRun(doc, run.text, rPr->children ? rPr : nullptr));
      xmlFreeNode(rPr);
    }
    out.push_back(p);
  }
  return out;
}

}  // namespace word
