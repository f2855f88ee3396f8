// Net pictures put into a document: one wider or taller than the text area of its section is
// shown scaled down to it, keeping its ratio; one that fits, or one in a section that gives no
// page size, keeps its own size; the picture file itself is stored as it is.

#include <gtest/gtest.h>

#include <cstdint>
#include <regex>
#include <string>
#include <vector>

#include "fs/files.h"
#include "word_fixture.h"

namespace {

using word::Document;

constexpr int64_t kEmuPerPixel = 9525;
constexpr int64_t kEmuPerTwip = 635;

// The head of a PNG file of `width` by `height` pixels: all the layer reads of it.
std::string PngHead(uint32_t width, uint32_t height) {
  std::string bytes("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {width, height}) {
    for (int shift = 24; shift >= 0; shift -= 8) bytes += static_cast<char>((v >> shift) & 0xFF);
  }
  return bytes + std::string("\x08\x06\0\0\0\0\0\0\0", 9);
}

struct Extent {
  int64_t cx;
  int64_t cy;
};

// The drawings' extents in document order, each as the inline's extent and the shape's.
std::vector<std::pair<Extent, Extent>> Extents(const std::string& xml) {
  static const std::regex drawing(
      "<wp:extent cx=\"(\\d+)\" cy=\"(\\d+)\"/>.*?<a:ext cx=\"(\\d+)\" cy=\"(\\d+)\"/>");
  std::vector<std::pair<Extent, Extent>> out;
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), drawing); it != std::sregex_iterator(); ++it) {
    out.push_back(
        {{std::stoll((*it)[1]), std::stoll((*it)[2])}, {std::stoll((*it)[3]), std::stoll((*it)[4])}});
  }
  return out;
}

struct Case {
  const char* field;
  uint32_t width, height;  // pixels
  Extent area;             // the text area of the field's section; 0 for none
  bool fitted;             // scaled down to the area
};

// The fixture's sections: landscape A4, portrait A4 of two columns (a negative top margin
// counts as its size), and a last one without a page size.
const Extent kLandscape{(16838 - 2 * 1417) * kEmuPerTwip, (11906 - 2 * 1417) * kEmuPerTwip};
const Extent kColumn{(11906 - 2 * 1417 - 720) / 2 * kEmuPerTwip, (16838 - 2 * 1417) * kEmuPerTwip};
const Case kCases[] = {
    {"Landscape", 300, 200, kLandscape, false}, {"Landscape", 3000, 400, kLandscape, true},
    {"Landscape", 600, 3000, kLandscape, true}, {"Columns", 200, 300, kColumn, false},
    {"Columns", 400, 3000, kColumn, true},      {"Columns", 3000, 200, kColumn, true},
    {"Unsized", 3000, 3000, {0, 0}, false},
};

class WordPictureTest : public WordFixture {};

TEST_F(WordPictureTest, APictureOverTheTextAreaOfItsSectionIsScaledDownKeepingItsRatio) {
  Document doc = Document::Open(Packed("sections"));
  std::vector<std::string> pngs;
  for (const Case& c : kCases) {
    pngs.push_back(Out("picture" + std::to_string(pngs.size()) + ".png"));
    fs::WriteFileAtomic(pngs.back(), PngHead(c.width, c.height));
    for (const word::Field& field : doc.Fields()) {
      if (field.code() == std::string(" DOCVARIABLE \"") + c.field + "\" ")
        doc.AppendResultPicture(field, pngs.back());
    }
  }
  doc.Save(Out("pictures.docx"));

  const std::vector<std::pair<Extent, Extent>> extents =
      Extents(*Entry(Out("pictures.docx"), "word/document.xml"));
  // A field's pictures follow one another after its result; the fields stand in the cases' order.
  ASSERT_EQ(extents.size(), std::size(kCases));
  for (size_t i = 0; i < extents.size(); ++i) {
    const Case& c = kCases[i];
    SCOPED_TRACE(std::string(c.field) + " " + std::to_string(c.width) + "x" + std::to_string(c.height));
    const auto [inline_, shape] = extents[i];
    EXPECT_EQ(inline_.cx, shape.cx);
    EXPECT_EQ(inline_.cy, shape.cy);
    const int64_t cx = c.width * kEmuPerPixel, cy = c.height * kEmuPerPixel;
    if (!c.fitted) {
      EXPECT_EQ(inline_.cx, cx);
      EXPECT_EQ(inline_.cy, cy);
      continue;
    }
    EXPECT_LE(inline_.cx, c.area.cx);
    EXPECT_LE(inline_.cy, c.area.cy);
    EXPECT_TRUE(inline_.cx == c.area.cx || inline_.cy == c.area.cy) << "the picture fills the area one way";
    // The ratio is kept to the EMU: cx/cy differs from the picture's by less than one unit.
    EXPECT_LE(std::abs(inline_.cx * cy - inline_.cy * cx), std::max(cx, cy));
  }
  // The stored pictures are the files as they were.
  for (size_t i = 0; i < pngs.size(); ++i) {
    const std::string part =
        i == 0 ? "word/media/image.png" : "word/media/image_" + std::to_string(i) + ".png";
    EXPECT_EQ(Entry(Out("pictures.docx"), part), fs::ReadFile(pngs[i])) << part;
  }
}

}  // namespace
