// Documentation templates from outside, through the .docx layer as the generator uses it: any
// bytes open or are refused with the layer's own error; a template that opens has every field
// filled (a text, a formatted text, the body of another document) and taken out, and what is
// written opens again or is refused the same way.
//
// An input that is no zip stands for a template's main part and is packed with the smallest
// package around it, so that the filler also meets the markup the fuzzer makes of the shipped
// templates' parts; a zip input reaches the package reader as it is.

#include <string>

#include "com/com_error.h"
#include "fuzz_support.h"
#include "rtf/rich_text.h"
#include "word/blank_document.h"
#include "word/document.h"
#include "word/zip_package.h"

namespace {

// Small limits keep every input's memory within the fuzzer's budget.
constexpr word::PackageLimits kLimits{uint64_t{1} << 20, uint64_t{4} << 20};
// The most fields filled of one input: each fill rescans the body.
constexpr size_t kMostFields = 64;

std::string Packed(std::string_view mainPart) {
  word::ZipPackage package;
  package.Put("[Content_Types].xml", word::kMainOnlyContentTypes);
  package.Put("_rels/.rels", word::kMainOnlyPackageRels);
  package.Put("word/document.xml", std::string(mainPart));
  return package.Write();
}

rtf::RichText TwoParagraphs() {
  rtf::RichText text;
  rtf::CharFormat bold;
  bold.bold = true;
  text.paragraphs.resize(2);
  text.paragraphs[0].append("plain ", {});
  text.paragraphs[0].append("bold", bold);
  text.paragraphs[1].append("second\tline", {});
  return text;
}

// Runs one change; the layer's own refusal of it is an answer, anything else escapes.
template <class Change>
void Try(Change&& change) {
  try {
    change();
  } catch (const com::ComError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input = fuzz::Text(data, size);
  const std::string bytes = input.substr(0, 2) == "PK" ? std::string(input) : Packed(input);
  std::optional<word::Document> document;
  try {
    document.emplace(word::Document::FromBytes(bytes, "fuzz.docx", kLimits));
  } catch (const com::ComError&) {
    return 0;
  }
  static const word::Document inserted = word::Document::FromBytes(word::BlankDocumentBytes(), "blank.docx");
  static const rtf::RichText rich = TwoParagraphs();
  size_t n = 0;
  for (const word::Field& field : document->Fields()) {
    if (n >= kMostFields) break;
    switch (n++ % 4) {
      case 0:
        Try([&] { document->SetResultText(field, "filled\ttext\n"); });
        break;
      case 1:
        Try([&] { document->SetResultRich(field, rich); });
        break;
      case 2:
        Try([&] { document->SetResultDocument(field, inserted); });
        break;
      default:
        // The template's own body, as a template that includes itself gets it.
        Try([&] {
          document->AppendResultDocument(field, word::Document::FromBytes(bytes, "again.docx", kLimits));
        });
        break;
    }
    Try([&] { document->ResultText(field); });
    Try([&] { document->DeleteField(field); });
  }
  Try([&] { document->Paragraphs(); });
  std::string written;
  try {
    written = document->Bytes();
  } catch (const com::ComError&) {
    return 0;
  }
  Try([&] { word::Document::FromBytes(written, "written.docx", kLimits).Fields(); });
  return 0;
}
