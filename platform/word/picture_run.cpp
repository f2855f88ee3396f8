#include "word/picture_run.h"

#include <cstdint>

#include "com/com_error.h"
#include "word/body_import.h"
#include "word/opc_parts.h"

namespace word {

namespace {

constexpr const char* kImageRelType =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
constexpr const char* kPngSignature = "\x89PNG\r\n\x1a\n";
// English Metric Units per pixel at 96 dpi.
constexpr int64_t kEmuPerPixel = 9525;

uint32_t BigEndian(const std::string& bytes, size_t at) {
  uint32_t value = 0;
  for (size_t i = 0; i < 4; ++i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

// The width and height that the PNG's header chunk gives.
std::pair<uint32_t, uint32_t> PngSize(const std::string& bytes, const std::string& name) {
  if (bytes.size() < 24 || bytes.compare(0, 8, kPngSignature) != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    throw com::ComError(com::kPathFileAccessError, "The picture " + name + " is not a PNG image");
  }
  return {BigEndian(bytes, 16), BigEndian(bytes, 20)};
}

std::string DrawingXml(const std::string& relId, int64_t cx, int64_t cy, long docPrId) {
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

// A drawing id above every one the main part holds.
long NextDrawingId(xmlDocPtr doc) {
  long highest = 0;
  for (xmlNodePtr n = xmlDocGetRootElement(doc); n;) {
    if (n->type == XML_ELEMENT_NODE && n->ns && xmlStrEqual(n->name, BAD_CAST "docPr") &&
        xmlStrEqual(n->ns->href, BAD_CAST kDrawingNs)) {
      highest = std::max(highest, std::atol(PlainAttr(n, "id").c_str()));
    }
    if (n->children) {
      n = n->children;
      continue;
    }
    while (n && !n->next) {
      n = n->parent;
    }
    n = n ? n->next : nullptr;
  }
  return highest + 1;
}

}  // namespace

xmlNodePtr PictureParagraph(PackageParts& target, const std::string& pngBytes, const std::string& name) {
  auto [width, height] = PngSize(pngBytes, name);
  std::string part = FreshPartName(target, "word/media/image.png");
  target.zip().Put(part, pngBytes);
  AddDefaultContentType(target.Edit("[Content_Types].xml"), "png", "image/png");
  std::string relId = Relationships(target.EditRels(target.mainPart()))
                          .Add(kImageRelType, TargetFromMain(target, part), false);
  xmlDocPtr doc = target.Edit(target.mainPart());
  XmlDoc snippet =
      ParsePart(DrawingXml(relId, width * kEmuPerPixel, height * kEmuPerPixel, NextDrawingId(doc)), name);
  return xml::tree::CopyTree(xmlDocGetRootElement(snippet.get()), doc);
}

}  // namespace word
