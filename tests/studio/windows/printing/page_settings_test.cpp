#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <climits>
#include <functional>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "cCustomize.h"
#include "cPageSettings.h"
#include "find_control.h"
#include "flow_print_control.h"
#include "frame_home.h"
#include "frmPageSettings.h"
#include "open_document.h"
#include "testkit.h"

namespace {

using VireoStudio::frmPageSettings;

// The stored page settings, read afresh from the settings file.
cPageSettings Stored() {
  cPageSettings settings;
  settings.SetPageSettingsXML(cCustomize().GetPageSettings());
  return settings;
}

// Changes the stored page settings as an earlier run of the dialog would have left them.
void Store(const std::function<void(const cPageSettings&)>& change) {
  const cPageSettings settings = Stored();
  change(settings);
  cCustomize().SetPageSettings(settings.GetPageSettingsXML());
}

class PageSettings : public studio_test::FrameHome {
 protected:
  frmPageSettings& open() {
    dialog = std::make_unique<frmPageSettings>();
    dialog->show();
    return *dialog;
  }

  template <class Control>
  Control& find(const char* name) const {
    return testkit::FindControl<Control>(*dialog, name);
  }
  QLineEdit& box(const char* name) const { return find<QLineEdit>(name); }
  QLabel& macro(const char* name) const { return find<QLabel>(name); }
  void ok() const { QTest::mouseClick(&find<QPushButton>("cmdOk"), Qt::LeftButton); }
  void cancel() const { QTest::mouseClick(&find<QPushButton>("cmdCancel"), Qt::LeftButton); }

  // A drop of `data` on `target` as the window system delivers it; true when it was taken.
  static bool Drop(QLineEdit& target, QMimeData& data) {
    const QPointF at(5, 5);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &enter);
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&target, &drop);
    return drop.isAccepted();
  }
  // A drop of the macro label named `label` on the box named `target`.
  bool DropMacro(const char* label, const char* target) const {
    QMimeData data;
    data.setData("application/x-flowquill-macro-label", label);
    return Drop(box(target), data);
  }

  std::unique_ptr<frmPageSettings> dialog;
};

TEST_F(PageSettings, ShowsTheStoredSettingsInEveryControl) {
  Store([](const cPageSettings& s) {
    s.SetMarginTop(1000);
    s.SetMarginLeft(1100);
    s.SetMarginFooter(150);
    s.SetPageBorder(4);
    s.SetHeaderFontUnderLine(-1);
    s.SetFooterFontColor(255);
  });
  open();
  EXPECT_EQ(dialog->windowTitle().toStdString(), " Page Settings");
  EXPECT_EQ(find<QSpinBox>("pvMarginTop").value(), 1000);
  EXPECT_EQ(find<QSpinBox>("pvMarginLeft").value(), 1100);
  EXPECT_EQ(find<QSpinBox>("pvMarginBottom").value(), 720);
  EXPECT_EQ(find<QSpinBox>("pvMarginFooter").value(), 150);
  QComboBox& styles = find<QComboBox>("cmbPageBorder");
  ASSERT_EQ(styles.count(), 9);
  for (int i = 0; i < 9; ++i) EXPECT_EQ(styles.itemData(i).toInt(), i);
  EXPECT_EQ(styles.itemText(0).toStdString(), "None");
  EXPECT_EQ(styles.currentIndex(), 4);
  EXPECT_EQ(box("txtHeader1").text().toStdString(), "{BUSINESS PROCESS NAME}");
  EXPECT_EQ(box("txtFooter3").text().toStdString(), "{PAGE}");
  // Any stored style value other than 0 is on, in all three boxes of the line.
  for (const char* name : {"txtHeader1", "txtHeader2", "txtHeader3"}) {
    EXPECT_TRUE(box(name).font().underline()) << name;
    EXPECT_EQ(box(name).font().pointSizeF(), 10) << name;
  }
  for (const char* name : {"txtFooter1", "txtFooter2", "txtFooter3"})
    EXPECT_EQ(box(name).palette().color(QPalette::Text), QColor(255, 0, 0)) << name;
  EXPECT_EQ(macro("lblMacroPageCount").text().toStdString(), "{PAGE COUNT}");
  EXPECT_TRUE(macro("lblMacroPage").font().bold());
  EXPECT_EQ(macro("lblMacroPage").font().pointSizeF(), 8.25);
}

TEST_F(PageSettings, FontSizesAreStoredRoundedHalfToEven) {
  struct Case {
    double shown;
    int32_t stored;
  };
  for (const Case& c : {Case{9.75, 10}, Case{10.5, 10}, Case{11.5, 12}}) {
    open();
    for (const char* name : {"txtHeader1", "txtFooter1"}) {
      QFont font = box(name).font();
      font.setPointSizeF(c.shown);
      box(name).setFont(font);
    }
    ok();
    EXPECT_EQ(Stored().GetHeaderFontSize(), c.stored) << c.shown;
    EXPECT_EQ(Stored().GetFooterFontSize(), c.stored) << c.shown;
  }
}

TEST_F(PageSettings, OkStoresEveryControlAndCancelledTurnsFalse) {
  open();
  find<QSpinBox>("pvMarginLeft").setValue(200);
  find<QSpinBox>("pvMarginTop").setValue(300);
  find<QSpinBox>("pvMarginRight").setValue(400);
  find<QSpinBox>("pvMarginBottom").setValue(500);
  find<QSpinBox>("pvMarginHeader").setValue(60);
  find<QSpinBox>("pvMarginFooter").setValue(70);
  find<QComboBox>("cmbPageBorder").setCurrentIndex(7);
  box("txtHeader1").setText("  Page  {PAGE} | x  ");
  box("txtHeader2").setText("   ");
  box("txtFooter2").setText("\tmiddle ");
  QFont bold = box("txtHeader1").font();
  bold.setBold(true);
  bold.setItalic(true);
  box("txtHeader1").setFont(bold);
  ok();
  EXPECT_FALSE(dialog->Cancelado());
  EXPECT_FALSE(dialog->isVisible());

  const cPageSettings s = Stored();
  EXPECT_EQ(std::vector<int32_t>({s.GetMarginLeft(), s.GetMarginTop(), s.GetMarginRight(),
                                  s.GetMarginBottom(), s.GetMarginHeader(), s.GetMarginFooter()}),
            std::vector<int32_t>({200, 300, 400, 500, 60, 70}));
  EXPECT_EQ(s.GetPageBorder(), 7);
  // Blanks go at both ends; inside a text, and a "|", they stay. A tab is no blank.
  EXPECT_EQ(s.GetHeaderLeft(), "Page  {PAGE} | x");
  EXPECT_EQ(s.GetHeaderMiddle(), "");
  EXPECT_EQ(s.GetFooterMiddle(), "\tmiddle");
  // The header's styles come from its first box only, stored 1 or 0.
  EXPECT_EQ(s.GetHeaderFontBold(), 1);
  EXPECT_EQ(s.GetHeaderFontItalic(), 1);
  EXPECT_EQ(s.GetHeaderFontUnderLine(), 0);
  EXPECT_EQ(s.GetFooterFontBold(), 0);
  EXPECT_EQ(s.GetFooterFontName(), "Arial");
}

TEST_F(PageSettings, CancelAndEveryOtherWayOutLeaveTheSettingsFileByteIdentical) {
  const std::string file = home.file("BPSettings.xml");
  const std::string stored = testkit::ReadAll(file);
  const std::vector<std::function<void()>> ways = {[this] { cancel(); },
                                                   [this] { QTest::keyClick(dialog.get(), Qt::Key_Escape); },
                                                   [this] { dialog->close(); }};
  for (size_t i = 0; i < ways.size(); ++i) {
    open();
    find<QSpinBox>("pvMarginTop").setValue(999);
    box("txtFooter1").setText("changed");
    find<QComboBox>("cmbPageBorder").setCurrentIndex(2);
    ways[i]();
    EXPECT_TRUE(dialog->Cancelado()) << i;
    EXPECT_FALSE(dialog->isVisible()) << i;
    EXPECT_EQ(testkit::ReadAll(file), stored) << i;
  }
}

// A drop appends the macro at the end, after one blank unless the box is empty, and puts the
// caret at the end; a box of blanks is not empty.
TEST_F(PageSettings, DroppedMacrosAreAppendedWithTheCaretAtTheEnd) {
  open();
  QLineEdit& footer = box("txtFooter2");
  ASSERT_TRUE(footer.text().isEmpty());
  EXPECT_TRUE(DropMacro("lblMacroPage", "txtFooter2"));
  EXPECT_EQ(footer.text().toStdString(), "{PAGE}");
  EXPECT_TRUE(DropMacro("lblMacroPageCount", "txtFooter2"));
  EXPECT_EQ(footer.text().toStdString(), "{PAGE} {PAGE COUNT}");
  EXPECT_EQ(footer.cursorPosition(), footer.text().size());

  QLineEdit& header = box("txtHeader3");
  header.setText("Net: ");
  header.setCursorPosition(2);
  dialog->AddMacroByDrop(header, macro("lblMacroNetName"));
  EXPECT_EQ(header.text().toStdString(), "Net:  {NET NAME}");
  EXPECT_EQ(header.cursorPosition(), header.text().size());

  QLineEdit& blanks = box("txtHeader2");
  blanks.setText("  ");
  dialog->AddMacroByDrop(blanks, macro("lblMacroFileName"));
  EXPECT_EQ(blanks.text().toStdString(), "   {FILENAME}");
  ok();
  EXPECT_EQ(Stored().GetHeaderMiddle(), "{FILENAME}");
  EXPECT_EQ(Stored().GetFooterMiddle(), "{PAGE} {PAGE COUNT}");
}

// Only this dialog's macro labels drop: other controls, plain text and unknown names are refused.
TEST_F(PageSettings, AnythingButAMacroLabelIsIgnoredByTheBoxes) {
  open();
  QLineEdit& target = box("txtHeader2");
  dialog->AddMacroByDrop(target, find<QPushButton>("cmdOk"));
  QMimeData text;
  text.setText("typed elsewhere");
  EXPECT_FALSE(Drop(target, text));
  EXPECT_FALSE(DropMacro("cmdOk", "txtHeader2"));
  EXPECT_FALSE(DropMacro("lblMacros", "txtHeader2"));
  EXPECT_EQ(target.text().toStdString(), "");
}

// The left button alone starts a drag of the label (the window system of the tests ends it at
// once); the right button, or both, do not.
TEST_F(PageSettings, OnlyTheLeftButtonAloneDragsAMacroLabel) {
  open();
  struct Case {
    Qt::MouseButtons buttons;
    size_t drags;
  };
  for (const Case& c :
       {Case{Qt::RightButton, 0}, Case{Qt::LeftButton | Qt::RightButton, 0}, Case{Qt::LeftButton, 1}}) {
    QLabel& label = macro("lblMacroDate");
    const QPointF at(4, 4);
    QMouseEvent move(QEvent::MouseMove, at, label.mapToGlobal(at), Qt::NoButton, c.buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(&label, &move);
    const QList<QDrag*> drags = label.findChildren<QDrag*>();
    EXPECT_EQ(size_t(drags.size()), c.drags) << int(c.buttons);
    if (!drags.isEmpty()) {
      EXPECT_EQ(drags.front()->mimeData()->data("application/x-flowquill-macro-label").toStdString(),
                "lblMacroDate");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

// A stored style the list lacks leaves it without a selection, and OK keeps the stored style.
TEST_F(PageSettings, AStoredBorderStyleOutsideTheListIsKept) {
  Store([](const cPageSettings& s) { s.SetPageBorder(9); });
  open();
  EXPECT_EQ(find<QComboBox>("cmbPageBorder").currentIndex(), -1);
  ok();
  EXPECT_FALSE(dialog->Cancelado());
  EXPECT_EQ(Stored().GetPageBorder(), 9);
}

// What a painter drew: the line style of each outlined shape and whether its pen was thick, and
// how many shapes were filled. Enough to tell the page border styles apart.
struct Stroke {
  Qt::PenStyle line;
  bool thick;
  bool operator==(const Stroke&) const = default;
  friend void PrintTo(const Stroke& stroke, std::ostream* out) {
    *out << "pen style " << int(stroke.line) << (stroke.thick ? " thick" : " thin");
  }
};

class RecordingEngine : public QPaintEngine {
 public:
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }
  void updateState(const QPaintEngineState& state) override {
    if (state.state() & DirtyPen) pen_ = state.pen();
    if (state.state() & DirtyBrush) brush_ = state.brush();
  }
  using QPaintEngine::drawPolygon;
  using QPaintEngine::drawRects;
  void drawRects(const QRectF* rects, int count) override {
    for (int i = 0; i < count; ++i) Record();
  }
  void drawPath(const QPainterPath&) override { Record(); }
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override { Record(); }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

  std::vector<Stroke> strokes;
  int fills = 0;

 private:
  void Record() {
    if (pen_.style() != Qt::NoPen) strokes.push_back({pen_.style(), pen_.widthF() > 1.5});
    if (brush_.style() != Qt::NoBrush) ++fills;
  }
  QPen pen_;
  QBrush brush_;
};

// An A4 page at one point per pixel that keeps what is drawn on it.
class RecordingPage : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable RecordingEngine engine;

 protected:
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth:
        return 595;
      case PdmHeight:
        return 842;
      case PdmWidthMM:
        return 210;
      case PdmHeightMM:
        return 297;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 72;
      case PdmDepth:
        return 32;
      case PdmNumColors:
        return INT_MAX;
      default:
        return QPaintDevice::metric(metric);
    }
  }
};

// Each style of the list, chosen and stored, is the style the printed page's border is drawn in.
TEST_F(PageSettings, EachListedBorderStyleIsTheOneThePagePrints) {
  constexpr Stroke kThin{Qt::SolidLine, false};
  const struct {
    const char* name;
    std::vector<Stroke> strokes;
    int fills;
  } kStyles[] = {
      {"None", {}, 0},
      {"Solid line", {kThin}, 0},
      {"Dashed line", {{Qt::DashLine, false}}, 0},
      {"Dotted line", {{Qt::DotLine, false}}, 0},
      {"Dash-dot line", {{Qt::DashDotLine, false}}, 0},
      {"Dash-dot-dot line", {{Qt::DashDotDotLine, false}}, 0},
      {"Thick line", {{Qt::SolidLine, true}}, 0},
      {"Double line", {kThin, kThin}, 0},
      {"Shadowed box", {kThin}, 2},
  };
  open();
  ASSERT_EQ(find<QComboBox>("cmbPageBorder").count(), int(std::size(kStyles)));
  for (int index = 0; index < int(std::size(kStyles)); ++index) {
    open();
    QComboBox& styles = find<QComboBox>("cmbPageBorder");
    styles.setCurrentIndex(index);
    const std::string name = styles.currentText().toStdString();
    ok();
    print::FlowPrintControl control;
    control.PageBorderStyle = Stored().GetPageBorder();
    RecordingPage page;
    {
      QPainter painter(&page);
      control.PaintPage(painter, 1);
    }
    const auto style =
        std::find_if(std::begin(kStyles), std::end(kStyles), [&](const auto& s) { return name == s.name; });
    ASSERT_NE(style, std::end(kStyles)) << name;
    EXPECT_EQ(page.engine.strokes, style->strokes) << name;
    EXPECT_EQ(page.engine.fills, style->fills) << name;
  }
}

// Without a language file the list stays empty and the design texts stay; OK keeps the style.
TEST_F(PageSettings, WithoutALanguageTheStyleListIsEmpty) {
  Store([](const cPageSettings& s) { s.SetPageBorder(2); });
  UseLanguage("Missing", testkit::DataPath("languages"));
  open();
  EXPECT_EQ(find<QComboBox>("cmbPageBorder").count(), 0);
  EXPECT_EQ(find<QPushButton>("cmdFontHeader").text().toStdString(), "Font");
  EXPECT_EQ(dialog->windowTitle().toStdString(), " Page Settings");
  ok();
  EXPECT_EQ(Stored().GetPageBorder(), 2);
}

TEST_F(PageSettings, ColourAndFontChoicesGoToTheWholeLineOrTheSwatch) {
  open();
  ui.colors = {255, std::nullopt, 65280};
  ui.fonts = {ui::FontChoice{"Courier New", 12, true, false, true}};
  QTest::mouseClick(&find<QPushButton>("cmdColorHeader"), Qt::LeftButton);
  QTest::mouseClick(&find<QPushButton>("cmdColorFooter"), Qt::LeftButton);  // cancelled
  QTest::mouseClick(&find<QPushButton>("cmdBorderColor"), Qt::LeftButton);
  QTest::mouseClick(&find<QPushButton>("cmdFontHeader"), Qt::LeftButton);
  QTest::mouseClick(&find<QPushButton>("cmdFontFooter"), Qt::LeftButton);  // cancelled
  // Each chooser opened on the colour or font shown.
  EXPECT_EQ(ui.colorStarts, (std::vector<std::optional<int32_t>>{0, 0, 0}));
  ASSERT_EQ(ui.fontChoices.size(), 2u);
  EXPECT_EQ(ui.fontChoices[0].name, "Arial");
  EXPECT_EQ(ui.fontChoices[1].size, 8);
  for (const char* name : {"txtHeader1", "txtHeader2", "txtHeader3"}) {
    EXPECT_EQ(box(name).palette().color(QPalette::Text), QColor(255, 0, 0)) << name;
    EXPECT_EQ(box(name).font().family().toStdString(), "Courier New") << name;
  }
  EXPECT_EQ(box("txtFooter2").font().family().toStdString(), "Arial");
  EXPECT_EQ(find<QWidget>("ShapeBorder").palette().color(QPalette::Window), QColor(0, 255, 0));
  ok();
  const cPageSettings s = Stored();
  EXPECT_EQ(s.GetHeaderFontColor(), 255);
  EXPECT_EQ(s.GetFooterFontColor(), 0);
  EXPECT_EQ(s.GetBorderColor(), 65280);
  EXPECT_EQ(s.GetHeaderFontName(), "Courier New");
  EXPECT_EQ(s.GetHeaderFontSize(), 12);
  EXPECT_EQ(s.GetHeaderFontBold(), 1);
  EXPECT_EQ(s.GetHeaderFontUnderLine(), 1);
  EXPECT_EQ(s.GetFooterFontName(), "Arial");
}

// Settings that cannot be read are reported; OK then reports it again and stores nothing, so the
// texts the dialog never showed are not lost.
TEST_F(PageSettings, UnreadableSettingsAreReportedAndNothingIsStored) {
  Store([](const cPageSettings& s) {
    s.GetPageSettingsXML().selectSingleNode("Header/FontSize").setText("abc");
  });
  open();
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_NE(logger.calls.back().source.find(
                " cPageSettings.GetHeaderFontSize()  frmPageSettings.GetPageSettings() "),
            std::string::npos);
  // The margins were read before the failing element, the footer after it was not.
  EXPECT_EQ(find<QSpinBox>("pvMarginTop").value(), 720);
  EXPECT_TRUE(box("txtFooter3").text().isEmpty());
  find<QSpinBox>("pvMarginTop").setValue(333);
  ui.messages.clear();
  ok();
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(Stored().GetMarginTop(), 720);
  EXPECT_EQ(Stored().GetFooterRight(), "{PAGE}");
}

using PageSetupCommand = studio_test::DocumentEditorHome<studio_test::StudioHome>;

// The main window's command opens the dialog over the open document; what OK stores is in the
// settings file when the command returns.
TEST_F(PageSetupCommand, TheCommandOpensTheDialogAndItsOkStoresTheSettings) {
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  bool opened = false;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (auto* shown = dynamic_cast<frmPageSettings*>(QApplication::activeModalWidget())) {
      poll.stop();
      opened = true;
      testkit::FindControl<QSpinBox>(*shown, "pvMarginRight").setValue(1234);
      QTest::mouseClick(&testkit::FindControl<QPushButton>(*shown, "cmdOk"), Qt::LeftButton);
    }
  });
  poll.start(5);
  VireoStudio::General::oApplication->oToolMain().Click("ID_PageSetup");
  poll.stop();
  EXPECT_TRUE(opened);
  EXPECT_EQ(Stored().GetMarginRight(), 1234);
}

}  // namespace
