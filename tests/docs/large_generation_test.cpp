// The shipped documentation folder applied to a process of 400 activities in 20 nets, every
// activity in the report filter: the documentation of a real process, as a user makes it. The
// nets' pictures are up to 3,000 pixels wide, one of them far taller than a page.

#include <gtest/gtest.h>
#include <zip.h>

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "docs/Engine.h"
#include "large_process.h"
#include "testkit.h"

namespace {

constexpr int kActivities = 400;
constexpr int kNets = 20;
// The text area of the shipped templates' section: A4 less margins of 1417 twips, in EMU.
constexpr int64_t kTextWidth = (11906 - 2 * 1417) * 635;
constexpr int64_t kTextHeight = (16838 - 2 * 1417) * 635;
// The colour of each net's last shape, in its bottom right corner; the others are grey.
const QColor kLastShape(255, 0, 0);

// The paragraphs the outside reader finds, and its count of pictures.
struct ReadBack {
  std::set<std::string> paragraphs;
  int pictures = -1;
};

ReadBack ReadWithOutsideReader(const std::string& docx) {
  auto [status, output] = testkit::RunCommand("/usr/bin/python3 " WORD_READER_SCRIPT " " + docx);
  EXPECT_EQ(status, 0) << output.substr(0, 2000);
  ReadBack back;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("P:", 0) == 0) back.paragraphs.insert(line.substr(2));
    if (line.rfind("I:", 0) == 0) back.pictures = std::stoi(line.substr(2));
  }
  return back;
}

// The picture of net `net`: a row of shapes as wide as the net, the last one red. Net 1 is 300
// pixels wide, net 20 3,000; net 19 is a tall one.
QImage NetPicture(int net) {
  const int width = net == kNets - 1 ? 700 : 300 + (net - 1) * 2700 / (kNets - 1);
  const int height = net == kNets - 1 ? 3600 : 300;
  QImage picture(width, height, QImage::Format_RGB32);
  picture.fill(Qt::white);
  QPainter painter(&picture);
  for (int x = 20; x + 170 < width - 170; x += 170) painter.fillRect(x, 40, 150, 100, QColor(190, 190, 190));
  painter.fillRect(width - 170, height - 120, 150, 100, kLastShape);
  return picture;
}

std::string ZipEntry(const std::string& docx, const std::string& name) {
  zip_t* archive = zip_open(docx.c_str(), ZIP_RDONLY, nullptr);
  std::string bytes;
  zip_stat_t st;
  if (archive && zip_stat(archive, name.c_str(), 0, &st) == 0) {
    bytes.resize(st.size);
    zip_file_t* file = zip_fopen(archive, name.c_str(), 0);
    if (!file || zip_fread(file, bytes.data(), st.size) != zip_int64_t(st.size)) bytes.clear();
    if (file) zip_fclose(file);
  }
  if (archive) zip_discard(archive);
  return bytes;
}

// The value of attribute `name` in the first element from `at` on.
std::string Attribute(const std::string& xml, size_t at, const std::string& name) {
  const size_t start = xml.find(" " + name + "=\"", at);
  if (start == std::string::npos) return "";
  const size_t value = start + name.size() + 3;
  return xml.substr(value, xml.find('"', value) - value);
}

struct Drawing {
  int64_t cx = 0, cy = 0;  // its extent
  QSize picture;           // the pixels of the picture it shows
};

// Every drawing of the document's main part with the size of the picture it shows.
std::vector<Drawing> Drawings(const std::string& docx) {
  const std::string xml = ZipEntry(docx, "word/document.xml");
  const std::string rels = ZipEntry(docx, "word/_rels/document.xml.rels");
  std::vector<Drawing> drawings;
  for (size_t at = xml.find("<wp:extent "); at != std::string::npos; at = xml.find("<wp:extent ", at + 1)) {
    Drawing d;
    d.cx = std::stoll(Attribute(xml, at, "cx"));
    d.cy = std::stoll(Attribute(xml, at, "cy"));
    const std::string id = Attribute(xml, xml.find("<a:blip ", at), "r:embed");
    const size_t rel = rels.find("Id=\"" + id + "\"");
    const std::string target = rel == std::string::npos ? "" : Attribute(rels, rel, "Target");
    const std::string png = ZipEntry(docx, "word/" + target);
    d.picture = QImage::fromData(reinterpret_cast<const uchar*>(png.data()), int(png.size())).size();
    drawings.push_back(d);
  }
  return drawings;
}

// How many red shapes the pages of `pdf` show, as poppler draws them at 40 dpi: groups of red
// pixels touching one another.
int RedShapesShown(const std::string& pdf, const std::string& folder) {
  auto [status, output] = testkit::RunCommand("pdftoppm -r 40 -png '" + pdf + "' '" + folder + "/page'");
  EXPECT_EQ(status, 0) << output;
  int shapes = 0;
  for (const QString& page : QDir(QString::fromStdString(folder)).entryList({"page*.png"})) {
    const QImage image =
        QImage(QString::fromStdString(folder) + "/" + page).convertToFormat(QImage::Format_RGB32);
    std::vector<bool> seen(size_t(image.width()) * image.height());
    const auto red = [&](int x, int y) {
      const QColor c = image.pixelColor(x, y);
      return c.red() > 180 && c.green() < 80 && c.blue() < 80;
    };
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (seen[size_t(y) * image.width() + x] || !red(x, y)) continue;
        int pixels = 0;
        std::vector<std::pair<int, int>> todo{{x, y}};
        seen[size_t(y) * image.width() + x] = true;
        while (!todo.empty()) {
          const auto [px, py] = todo.back();
          todo.pop_back();
          ++pixels;
          for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
            const int nx = px + dx, ny = py + dy;
            if (nx < 0 || ny < 0 || nx >= image.width() || ny >= image.height()) continue;
            if (seen[size_t(ny) * image.width() + nx] || !red(nx, ny)) continue;
            seen[size_t(ny) * image.width() + nx] = true;
            todo.push_back({nx, ny});
          }
        }
        shapes += pixels >= 4;
      }
    }
  }
  return shapes;
}

class LargeGeneration : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = docs_test::DocumentationFolder(dir_.path(), SHIPPED_DOCUMENTATION,
                                             testkit::Fixture("docs/steps/word/media/image1.png"), kNets);
    for (int net = 1; net <= kNets; ++net)
      ASSERT_TRUE(
          NetPicture(net).save(QString::fromStdString(folder_ + "/Images/" + std::to_string(net) + ".png")));
    out_ = dir_.path() + "/Claims.docx";
  }

  // Every net's title is in `back` in `language`, and none in `other`.
  static void ExpectNetTitles(const ReadBack& back, const std::string& language, const std::string& other) {
    for (int net = 1; net <= kNets; ++net) {
      EXPECT_TRUE(back.paragraphs.count(docs_test::NetTitle(net, language)))
          << "missing: " << docs_test::NetTitle(net, language);
      EXPECT_FALSE(back.paragraphs.count(docs_test::NetTitle(net, other)))
          << "the other language's title is written: " << docs_test::NetTitle(net, other);
    }
  }

  // Every activity's name and documentation is in `texts` in `language` (each text whole, as
  // the process holds it, whatever characters it has), and none in `other`.
  static void ExpectActivityTexts(const std::set<std::string>& texts, const std::string& language,
                                  const std::string& other) {
    int missing = 0;
    for (int a = 1; a <= kActivities; ++a) {
      for (const std::string& text :
           {docs_test::ActivityName(a, language), docs_test::ActivityDocumentation(a, language)}) {
        if (!texts.count(text) && ++missing <= 5) ADD_FAILURE() << "missing: " << text;
      }
      for (const std::string& text :
           {docs_test::ActivityName(a, other), docs_test::ActivityDocumentation(a, other)}) {
        EXPECT_FALSE(texts.count(text)) << "the other language's text is written: " << text;
      }
    }
    EXPECT_EQ(missing, 0);
  }

  // The lines of the text LibreOffice reads in the document written.
  std::set<std::string> LibreOfficeLines() {
    auto [status, output] = testkit::ConvertWithLibreOffice({out_}, dir_.path(), "txt:Text (encoded):UTF8");
    EXPECT_EQ(status, 0) << output;
    std::set<std::string> lines;
    std::istringstream text(testkit::ReadAll(dir_.path() + "/Claims.txt"));
    for (std::string line; std::getline(text, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines.insert(line);
    }
    return lines;
  }

  testkit::TempDir dir_;
  std::string folder_;
  std::string out_;
};

TEST_F(LargeGeneration, EveryActivityAndNetIsDocumentedInTheChosenLanguageAndEveryNetShownWhole) {
  docs::Engine().GenerateDocumentations(docs_test::LargeProcess(kActivities, kNets), out_, folder_,
                                        docs_test::kSpanish, "English/Standard", 1);

  const ReadBack back = ReadWithOutsideReader(out_);
  EXPECT_EQ(back.pictures, kNets);
  ExpectActivityTexts(back.paragraphs, docs_test::kSpanish, docs_test::kEnglish);
  ExpectNetTitles(back, docs_test::kSpanish, docs_test::kEnglish);

  // Every picture fits the text column and the page, keeping its own ratio; the small ones
  // keep their size.
  const std::vector<Drawing> drawings = Drawings(out_);
  ASSERT_EQ(drawings.size(), size_t(kNets));
  for (const Drawing& d : drawings) {
    SCOPED_TRACE(std::to_string(d.picture.width()) + "x" + std::to_string(d.picture.height()));
    ASSERT_FALSE(d.picture.isEmpty());
    EXPECT_LE(d.cx, kTextWidth);
    EXPECT_LE(d.cy, kTextHeight);
    const int64_t cx = int64_t(d.picture.width()) * 9525, cy = int64_t(d.picture.height()) * 9525;
    EXPECT_LE(std::abs(d.cx * cy - d.cy * cx), std::max(cx, cy)) << "the ratio changed";
    if (cx <= kTextWidth && cy <= kTextHeight) {
      EXPECT_EQ(d.cx, cx) << "a picture that fits keeps its size";
    }
  }

  if (!testkit::HasLibreOffice())
    GTEST_SKIP()
        << "LibreOffice (soffice) is not installed: scripts/setup.sh installs libreoffice-writer-nogui";
  auto [status, output] = testkit::ConvertToPdf({out_}, dir_.path());
  ASSERT_EQ(status, 0) << output;
  auto [textStatus, text] = testkit::RunCommand("pdftotext " + dir_.path() + "/Claims.pdf -");
  ASSERT_EQ(textStatus, 0) << text.substr(0, 2000);
  for (int a : {1, 200, kActivities}) {
    EXPECT_NE(text.find(docs_test::ActivityName(a, docs_test::kSpanish)), std::string::npos)
        << "LibreOffice does not show activity " << a;
  }
  // The last shape of every net, at its picture's right and bottom edge, is on the page.
  EXPECT_EQ(RedShapesShown(dir_.path() + "/Claims.pdf", dir_.path()), kNets);
}

// In English too every text is written whole; LibreOffice reads each of them as python-docx does.
TEST_F(LargeGeneration, InEnglishEveryTextIsWrittenInEnglishAndReadWhole) {
  docs::Engine().GenerateDocumentations(docs_test::LargeProcess(kActivities, kNets), out_, folder_,
                                        docs_test::kEnglish, "English/Standard", 1);
  const ReadBack back = ReadWithOutsideReader(out_);
  ExpectActivityTexts(back.paragraphs, docs_test::kEnglish, docs_test::kSpanish);
  ExpectNetTitles(back, docs_test::kEnglish, docs_test::kSpanish);

  if (!testkit::HasLibreOffice())
    GTEST_SKIP()
        << "LibreOffice (soffice) is not installed: scripts/setup.sh installs libreoffice-writer-nogui";
  const std::set<std::string> lines = LibreOfficeLines();
  ExpectActivityTexts(lines, docs_test::kEnglish, docs_test::kSpanish);
  ExpectNetTitles(ReadBack{lines}, docs_test::kEnglish, docs_test::kSpanish);
}

}  // namespace
