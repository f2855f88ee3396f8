/*
 * Adds a PNG to a package and builds the paragraph that shows it. PictureParagraph reads the size
 * from the image's header, fits it to a text area, stores the image with its content type and
 * relationship, and returns a paragraph that refers to it by relationship id. SectionTextArea
 * works out such an area from the page size, margins and columns of the section around a node.
 * Page measures are in twips, picture extents in EMU.
 */
#include "word/picture_run.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "com/com_error.h"
#include "word/body_import.h"
#include "word/opc_parts.h"

namespace word {

namespace {

constexpr const char* kImageRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
constexpr const char* kPngSignature = "\x89PNG\r\n\x1a\n";
// English Metric Units per pixel at 96 dpi, and per twentieth of a point.
constexpr int64_t kEmuPerPixel = 9525;
constexpr int64_t kEmuPerTwip = 635;

// Reads four bytes, highest first: 00 00 03 20 gives 800. The caller makes sure they exist. The
// cast keeps a byte above 127 from being sign-extended into the higher bits.
uint32_t BigEndian(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

// The width and height that the PNG's header chunk gives.
std::pair<uint32_t, uint32_t> PngSize(const std::string& bytes, const std::string& name) {
  // The signature takes bytes 0 to 7, the chunk's length 8 to 11, its name "IHDR" 12 to 15, the
  // width 16 to 19 and the height 20 to 23, hence at least 24 bytes.
  if (bytes.size() < 24 || bytes.compare(0, 8, kPngSignature) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    throw com::ComError(com::kPathFileAccessError, "The picture " + name + " is not a PNG image");
  }
  return {BigEndian(bytes, 16), BigEndian(bytes, 20)};
}

std::string DrawingXml(const std::string& relId, int64_t cx, int64_t cy, long docPrId) {
  // The same extent is written twice, for the inline frame and for the picture's own shape, so
  // that the two agree.
  const std::string size = "cx=\"" + std::to_string(cx) + "\" cy=\"" + std::to_string(cy) + "\"";
  // The run declares every namespace it uses: it leaves the paragraph when it joins the field's.
  return std::string("<w:p xmlns:w=\"") + kWordNs + "\"><w:r xmlns:w=\"" + kWordNs + "\" xmlns:r=\"" +
         kRelNs + "\" xmlns:wp=\"" + kDrawingNs +
         "\" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
         " xmlns:pic=\"http://schemas.openxmlformats.org/drawingml/2006/picture\"><w:drawing>"
         "<wp:inline distT=\"0\" distB=\"0\" distL=\"0\" distR=\"0\"><wp:extent " +
         size + "/><wp:docPr id=\"" + std::to_string(docPrId) + "\" name=\"Picture " +
         std::to_string(docPrId) +
         "\"/><a:graphic><a:graphicData uri=\"http://schemas.openxmlformats.org/drawingml/2006/picture\">"
         "<pic:pic><pic:nvPicPr><pic:cNvPr id=\"0\" name=\"Picture\"/><pic:cNvPicPr/></pic:nvPicPr>"
         "<pic:blipFill><a:blip r:embed=\"" +
         relId +
         "\"/><a:stretch><a:fillRect/></a:stretch></pic:blipFill><pic:spPr><a:xfrm><a:off x=\"0\" y=\"0\"/>"
         "<a:ext " +
         size +
         "/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom></pic:spPr></pic:pic></a:graphicData>"
         "</a:graphic></wp:inline></w:drawing></w:r></w:p>";
}

// The w:`local` attribute of `n` as whole twips; none when absent or not a plain number.
std::optional<int64_t> Twips(const xmlNode* n, const char* local) {
  const std::string text = n ? WAttr(n, local) : "";
  if (text.empty() || text.size() > 9 || text.find_first_not_of("-0123456789") != std::string::npos) {
    return std::nullopt;
  }
  // A negative measure counts by its size: a margin of "-1440" gives 1440.
  return std::abs(std::atoll(text.c_str()));
}

// The section properties that end the section holding `n`: those of the first paragraph from
// `n`'s block on that carries them, else the body's own.
xmlNodePtr SectionOf(xmlNodePtr n) {
  // Climbs to the block directly under the body, so a node inside a table cell starts from its
  // table. Where no body lies above `n`, the search ends with null.
  while (n && n->parent && !IsW(n->parent, "body")) {
    n = n->parent;
  }
  for (; n; n = n->next) {
    if (IsW(n, "sectPr")) {
      return n;
    }
    // Section properties in a paragraph close the section with that paragraph, so the search
    // starts at the block of `n` itself and goes only forward.
    if (xmlNodePtr sectPr = IsW(n, "p") ? FirstW(FirstW(n, "pPr"), "sectPr") : nullptr) {
      return sectPr;
    }
  }
  return nullptr;
}

// The picture's extent `cx` by `cy`, scaled down keeping its ratio when it overflows `area`.
std::pair<int64_t, int64_t> Fitted(int64_t cx, int64_t cy, const std::optional<TextArea>& area) {
  // Without a usable area, or when the picture fits already, the size stays as it is; a picture is
  // never enlarged.
  if (!area || area->cx <= 0 || area->cy <= 0 || (cx <= area->cx && cy <= area->cy)) {
    return {cx, cy};
  }
  // The tighter side sets the scale. A picture of 9525000 by 4762500 in an area of 5943600 by
  // 8229600 gets 0.624 and ends at about 5943600 by 2971800. The bounds below keep rounding from
  // going over the area or down to zero.
  const double scale = std::min(double(area->cx) / double(cx), double(area->cy) / double(cy));
  return {std::max<int64_t>(1, std::min(area->cx, int64_t(double(cx) * scale))),
          std::max<int64_t>(1, std::min(area->cy, int64_t(double(cy) * scale)))};
}

}  // namespace

std::optional<TextArea> SectionTextArea(xmlNodePtr n) {
  xmlNodePtr sectPr = SectionOf(n);
  xmlNodePtr size = sectPr ? FirstW(sectPr, "pgSz") : nullptr;
  xmlNodePtr margins = sectPr ? FirstW(sectPr, "pgMar") : nullptr;
  const std::optional<int64_t> w = Twips(size, "w"), h = Twips(size, "h");
  const std::optional<int64_t> left = Twips(margins, "left"), right = Twips(margins, "right");
  const std::optional<int64_t> top = Twips(margins, "top"), bottom = Twips(margins, "bottom");
  // The page size and these four margins must all be present, else there is no area and Fitted
  // leaves the picture's size alone. Gutter and columns have defaults.
  if (!w || !h || !left || !right || !top || !bottom) {
    return std::nullopt;
  }
  int64_t width = *w - *left - *right - Twips(margins, "gutter").value_or(0);
  xmlNodePtr columns = FirstW(sectPr, "cols");
  const int64_t count = Twips(columns, "num").value_or(1);
  if (count > 1 && WAttr(columns, "equalWidth") != "0" && WAttr(columns, "equalWidth") != "false") {
    // One column's width is what remains after the gaps, shared equally: 9360 twips in two columns
    // 720 apart give (9360 - 720) / 2 = 4320. Columns declared unequal keep the whole text width.
    width = (width - (count - 1) * Twips(columns, "space").value_or(720)) / count;
  }
  return TextArea{width * kEmuPerTwip, (*h - *top - *bottom) * kEmuPerTwip};
}

// `name` serves only for error messages; the entry's name comes from FreshPartName. The returned
// paragraph is not yet attached to the tree, so the caller has to place or free it.
xmlNodePtr PictureParagraph(PackageParts& target, const std::string& pngBytes, const std::string& name,
                            const std::optional<TextArea>& area) {
  // The header is checked before the package is touched, so bytes that are not a PNG leave
  // `target` unchanged.
  auto [width, height] = PngSize(pngBytes, name);
  const auto [cx, cy] = Fitted(width * kEmuPerPixel, height * kEmuPerPixel, area);
  std::string part = FreshPartName(target, "word/media/image.png");
  target.zip().Put(part, pngBytes);
  AddDefaultContentType(target.Edit("[Content_Types].xml"), "png", "image/png");
  std::string relId = Relationships(target.EditRels(target.mainPart()))
                          .Add(kImageRelType, TargetFromMain(target, part), false);
  xmlDocPtr doc = target.Edit(target.mainPart());
  XmlDoc snippet = ParsePart(DrawingXml(relId, cx, cy, target.NextDrawingId()), name);
  // The snippet's document is freed on return, so the paragraph is copied into the main part's
  // document.
  return xml::tree::CopyTree(xmlDocGetRootElement(snippet.get()), doc);
}

}  // namespace word
