/*
 * Exports the net on the diagram as PNG and SVG, to disk and to the clipboard, and reads the
 * result back to see what was drawn. PNG files are checked by their pixels, SVG files by their
 * elements and words, and the format of both by outside tools. Answers, file names and file types
 * that the program will ask for are queued in `ui` before the call that needs them. Several tests
 * also compare the document or the view before and after, since an export must leave them alone.
 * The last test gives a shape a picture through its dialog.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>
#include <filesystem>
#include <ostream>
#include <set>
#include <string>

#include "../../studio_home.h"
#include "General.h"
#include "cApplication.h"
#include "cDocument.h"
#include "diagram/flow_diagram.h"
#include "open_document.h"
#include "qt/diagram/colour_map.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt_app.h"
#include "testkit.h"

namespace {

// What an SVG picture draws: its shape elements and the words of its texts.
struct SvgContent {
  // Counts every drawing element, while `words` holds a repeated word once and does not tell which
  // text it came from.
  int shapes = 0;
  std::set<std::string> words;
};

SvgContent ReadSvg(const QByteArray& svg) {
  static const std::set<QString> kShapes = {"path",     "rect", "ellipse", "polygon",
                                            "polyline", "line", "circle"};
  SvgContent content;
  QXmlStreamReader reader(svg);
  while (!reader.atEnd()) {
    reader.readNext();
    if (reader.isStartElement() && kShapes.contains(reader.name().toString())) ++content.shapes;
    // readElementText also gathers the text of nested elements and moves the reader to the closing
    // tag, so nothing inside a text is counted as a shape.
    if (reader.isStartElement() && reader.name() == QLatin1String("text")) {
      for (const QString& word :
           reader.readElementText(QXmlStreamReader::IncludeChildElements).split(' ', Qt::SkipEmptyParts))
        content.words.insert(word.toStdString());
    }
  }
  // The loop also ends at malformed XML, so only this check tells a broken file from one read to
  // its end.
  EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
  return content;
}

// The example open in the program, its root net on the diagram.
class PictureExport : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  // A fatal failure here keeps the test body from running, so the tests can use `document` without
  // checking it.
  void SetUp() override {
    DocumentEditorHome::SetUp();
    OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
    ASSERT_NE(document, nullptr);
  }

  diagram::FlowDiagram& flow() { return view->diagram(); }

  // Hands over a full path, unlike the export table, which passes an empty one and queues the name
  // for the file dialog. An unreadable file fails the test but still returns a null image.
  QImage Png(const std::string& name) {
    const std::string path = home.file(name);
    document->ExportAsPictureToDisk(path);
    QImage image(QString::fromStdString(path));
    EXPECT_FALSE(image.isNull()) << path;
    return image;
  }

  // Whether some pixel inside the shape differs from the diagram's back colour.
  bool DrawnInside(const QImage& image, const diagram::FlowNode& node) {
    // Diagram units are used as pixel positions, which holds while the picture starts at the
    // diagram's origin at one pixel per unit. The scan stays 2 pixels in from each side so that a
    // thin outline alone does not count: a shape at 10 with width 20 is read from 12 to 27. One 4
    // wide or less has no pixel to read and gives false.
    const QColor back = diagram_view::ToQColor(flow().BackColor(), view->palette());
    for (int y = int(node.Top()) + 2; y < int(node.Top() + node.Height()) - 2; ++y) {
      for (int x = int(node.Left()) + 2; x < int(node.Left() + node.Width()) - 2; ++x) {
        if (image.pixelColor(x, y).rgb() != back.rgb()) return true;
      }
    }
    return false;
  }
};

// A picture file as outside programs read it: ImageMagick's name of the format of a PNG
// picture, and whether librsvg draws an SVG picture; empty when the tool is missing or fails.
std::string FormatReadBack(const std::string& pPath, const std::string& pOut) {
  // An empty result means a missing tool, a timeout after 30 seconds, a failing exit code, or a
  // success that printed nothing. The caller has to tell these apart by other means.
  const auto run = [](const char* pTool, const QStringList& pArgs) -> std::string {
    const QString tool = QStandardPaths::findExecutable(pTool);
    if (tool.isEmpty()) return {};
    QProcess process;
    process.start(tool, pArgs);
    if (!process.waitForFinished(30000) || process.exitCode() != 0) return {};
    return process.readAllStandardOutput().trimmed().toStdString();
  };
  const QString path = QString::fromStdString(pPath);
  // rsvg-convert prints nothing when it succeeds, so the picture it wrote is the real proof.
  // `pOut` must not exist beforehand, or a leftover file would pass for a drawn one.
  if (run("rsvg-convert", {"-f", "png", "-o", QString::fromStdString(pOut), path}) == "" &&
      std::filesystem::exists(pOut) && std::filesystem::file_size(pOut) > 0)
    return "SVG";
  // The "png:" prefix makes ImageMagick read the file as PNG whatever its extension, so the answer
  // rests on the content.
  return run("identify", {"-format", "%m", "png:" + path});
}

// The type chosen in the export's file dialog and the name typed there, the file written and the
// format outside programs read in it.
struct ExportCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* name;
  size_t type;  // 0: PNG, 1: SVG, as the dialog lists them
  const char* typed;
  const char* written;
  const char* format;
};
// Lets GoogleTest print a case by its name instead of the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const ExportCase& c) { return out << c.name; }

// A typed .png or .svg wins over the type chosen, in capitals too: net.SVG with PNG chosen is an
// SVG. Any other ending counts as part of the name and the chosen type's extension is added, so
// net.v2 becomes net.v2.svg.
const ExportCase kExportCases[] = {
    {"PngChosenNoExtension", 0, "net", "net.png", "PNG"},
    {"SvgChosenNoExtension", 1, "net", "net.svg", "SVG"},
    {"SvgChosenPngTyped", 1, "net.png", "net.png", "PNG"},
    {"PngChosenSvgTyped", 0, "net.SVG", "net.SVG", "SVG"},
    {"SvgChosenOtherExtension", 1, "net.v2", "net.v2.svg", "SVG"},
    {"PngChosenOtherExtension", 0, "Alta de cliente.v2", "Alta de cliente.v2.png", "PNG"},
};

class ExportTable : public PictureExport, public testing::WithParamInterface<ExportCase> {};

TEST_P(ExportTable, TheTypeChosenOrTheExtensionTypedDecidesTheFormat) {
  const ExportCase& c = GetParam();
  // Fails instead of skipping, because without the tools FormatReadBack returns an empty text for
  // every file.
  ASSERT_FALSE(QStandardPaths::findExecutable("identify").isEmpty() ||
               QStandardPaths::findExecutable("rsvg-convert").isEmpty())
      << "imagemagick or librsvg2-bin is not installed: run scripts/setup.sh";
  ui.answers = {ui::Answer::Yes};
  ui.files = {home.file(c.typed)};
  ui.fileTypes = {c.type};
  document->ExportAsPictureToDisk("");
  ASSERT_EQ(ui.saveChoices.size(), 1u);
  // The dialog is offered the .png name in every case, also when the user goes on to choose SVG.
  EXPECT_EQ(ui.saveChoices[0].fileName, document->GetActualNetName() + ".png");
  EXPECT_EQ(ui.saveChoices[0].fileName.find("  "), std::string::npos);
  const std::string written = home.file(c.written);
  ASSERT_TRUE(std::filesystem::exists(written)) << written;
  // Where an extension was added, no file may be left under the name as typed.
  if (std::string(c.typed) != c.written) {
    EXPECT_FALSE(std::filesystem::exists(home.file(c.typed)));
  }
  EXPECT_EQ(FormatReadBack(written, home.file("drawn.png")), c.format);
  EXPECT_TRUE(ui.messages.size() == 1u && ui.messages[0].buttons == ui::Buttons::YesNoCancel)
      << "only the question before the export";
}

INSTANTIATE_TEST_SUITE_P(PictureExport, ExportTable, testing::ValuesIn(kExportCases),
                         [](const testing::TestParamInfo<ExportCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(PictureExport, ThePngPictureDrawsEveryShapeOfTheNetAndChangesNothing) {
  const std::string xml = document->GetDocumentAsXML();
  const QImage image = Png("net.png");
  // Keeps the loop below from passing on an empty or nearly empty net.
  ASSERT_GE(flow().nodes().Count(), 5);
  for (const diagram::FlowNode& node : flow().nodes()) EXPECT_TRUE(DrawnInside(image, node)) << node.Key();
  // The corner beyond every shape shows the back colour.
  EXPECT_EQ(image.pixelColor(image.width() - 1, image.height() - 1).rgb(),
            diagram_view::ToQColor(flow().BackColor(), view->palette()).rgb());
  EXPECT_EQ(document->GetDocumentAsXML(), xml);
  EXPECT_FALSE(document->DocumentChanged());
}

// The SVG declares its size at the PNG's resolution, so both show equally large, and carries
// the net's title.
TEST_F(PictureExport, TheSvgShowsAsLargeAsThePngAndIsTitledWithTheNet) {
  const QImage png = Png("net.png");
  const std::string path = home.file("net.svg");
  document->ExportAsPictureToDisk(path);
  QXmlStreamReader reader(QByteArray::fromStdString(testkit::ReadAll(path)));
  ASSERT_TRUE(reader.readNextStartElement());
  ASSERT_EQ(reader.name(), QLatin1String("svg"));
  // Turns a length in millimetres into pixels at the PNG's own resolution: "100mm" at 3780 dots
  // per metre gives 378. The tolerance of one pixel below allows for rounding.
  const auto pixels = [&](const char* attribute, int dotsPerMeter) {
    const QString value = reader.attributes().value(attribute).toString();
    EXPECT_TRUE(value.endsWith("mm")) << value.toStdString();
    return value.chopped(2).toDouble() / 1000 * dotsPerMeter;
  };
  EXPECT_NEAR(pixels("width", png.dotsPerMeterX()), png.width(), 1.0);
  EXPECT_NEAR(pixels("height", png.dotsPerMeterY()), png.height(), 1.0);
  QString title;
  // The reader stands inside the root element, and skipping each other child whole means that only
  // a title directly under it is taken, not one nested in a group.
  while (reader.readNextStartElement()) {
    if (reader.name() == QLatin1String("title")) {
      title = reader.readElementText();
      break;
    }
    reader.skipCurrentElement();
  }
  EXPECT_EQ(title.toStdString(), document->GetActualNetName());
  EXPECT_FALSE(title.isEmpty());
}

TEST_F(PictureExport, TheSvgPictureHoldsEveryShapeLinkAndText) {
  const std::string path = home.file("net.svg");
  document->ExportAsPictureToDisk(path);
  const SvgContent svg = ReadSvg(QByteArray::fromStdString(testkit::ReadAll(path)));
  // A lower bound, as a single shape or link may be drawn with several elements.
  EXPECT_GE(svg.shapes, flow().nodes().Count() + flow().linkCount());
  // Comparing word by word lets a text that is spread over several text elements still match.
  for (const diagram::FlowNode& node : flow().nodes()) {
    for (const QString& word :
         QString::fromStdString(node.Text()).split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
      EXPECT_TRUE(svg.words.contains(word.toStdString())) << node.Key() << " " << word.toStdString();
  }
  EXPECT_FALSE(document->DocumentChanged());
}

// Grid and selection are off for the first picture and on for the second, and the two must be
// equal. The checks after that make sure the export left both switched on in the view.
TEST_F(PictureExport, ThePictureShowsNeitherGridNorSelection) {
  flow().setShowGrid(false);
  flow().deselectAll();
  const QImage plain = Png("plain.png");
  flow().setShowGrid(true);
  flow().nodes().Item("K|2").setSelected(true);
  const QImage marked = Png("marked.png");
  EXPECT_TRUE(plain == marked);
  EXPECT_TRUE(flow().ShowGrid());
  EXPECT_EQ(flow().SelNodes().size(), 1u);
}

TEST_F(PictureExport, TheClipboardTakesThePictureOnlyWhenTheUserGoesOn) {
  QApplication::clipboard()->setText("kept");
  // Cancel at the question must leave the earlier clipboard content in place, hence the text put
  // there first.
  ui.answers.push_back(ui::Answer::Cancel);
  document->ExportAsPictureToClipboard();
  EXPECT_EQ(QApplication::clipboard()->text(), "kept");

  ui.answers.push_back(ui::Answer::Yes);
  document->ExportAsPictureToClipboard();
  const QMimeData* data = QApplication::clipboard()->mimeData();
  ASSERT_NE(data, nullptr);
  EXPECT_TRUE(data->hasImage());
  // The two images may store their pixels differently, so both are brought to one format before
  // they are compared.
  EXPECT_TRUE(qvariant_cast<QImage>(data->imageData()).convertToFormat(QImage::Format_ARGB32) ==
              Png("same.png").convertToFormat(QImage::Format_ARGB32));
  // The same clipboard entry carries the net as SVG too, for programs that prefer it.
  EXPECT_GE(ReadSvg(data->data("image/svg+xml")).shapes, flow().nodes().Count());
  EXPECT_FALSE(document->DocumentChanged());
}

// The shape-picture command opens the picture dialog over the selected shape; the picture
// browsed for reaches the shape as one undo step, and a cancelled dialog changes nothing.
TEST_F(PictureExport, ThePictureCommandGivesTheSelectedShapeThePictureChosen) {
  const std::string file = home.file("red.png");
  QImage red(24, 24, QImage::Format_ARGB32);
  red.fill(Qt::red);
  ASSERT_TRUE(red.save(QString::fromStdString(file)));
  document->InicializarVector();
  flow().deselectAll();
  flow().nodes().Item("K|4").setSelected(true);
  const std::string xml = document->GetDocumentAsXML();

  // Armed before the command, as the dialog opens and closes within the Click call.
  studio_test::AnswerNext<QDialog>(
      [](QDialog& dialog) { dialog.findChild<QPushButton*>("cmdCancel")->click(); });
  VireoStudio::General::oApplication->oToolMain().Click("ID_ShapePicture");
  EXPECT_TRUE(flow().nodes().Item("K|4").Picture().isEmpty());
  EXPECT_EQ(document->GetDocumentAsXML(), xml);
  EXPECT_FALSE(document->CanUndo());

  // Queued only after the cancelled run, for the Browse button to pick up.
  ui.files.push_back(file);
  studio_test::AnswerNext<QDialog>([](QDialog& dialog) {
    dialog.findChild<QPushButton*>("cmdBrowse")->click();
    dialog.findChild<QPushButton*>("cmdOk")->click();
  });
  VireoStudio::General::oApplication->oToolMain().Click("ID_ShapePicture");
  const diagram::Picture& picture = flow().nodes().Item("K|4").Picture();
  ASSERT_FALSE(picture.isEmpty());
  QImage shown;
  // Decoding the stored bytes shows that the shape holds a usable picture; the pixel at 12, 12 is
  // the middle of the 24 by 24 red square.
  ASSERT_TRUE(shown.loadFromData(picture.bytes().data(), int(picture.bytes().size())));
  EXPECT_EQ(shown.pixelColor(12, 12), QColor(Qt::red));
  EXPECT_TRUE(document->CanUndo());
  EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
