#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "ThumbNet.h"
#include "ThumbNetBws.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "diagram/diagram_clipboard.h"
#include "diagram/flow_diagram.h"
#include "document_diagram.h"
#include "frmMain.h"
#include "frmPreview.h"
#include "frmTemplatesNavigator.h"
#include "main_toolbar.h"
#include "open_document.h"
#include "pattern_folder.h"
#include "qt_app.h"
#include "qt_program_shell.h"
#include "settings_access.h"
#include "status_panel.h"
#include "template_limits.h"
#include "testkit.h"

namespace {

using studio_test::App;

std::string Text(const QWidget* widget) {
  if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text().toStdString();
  return qobject_cast<const QLineEdit*>(widget)->text().toStdString();
}

// What the tests of both homes do with a navigator: press its tools, read its indicator and its
// zoom box, and reach its browser.
class NavigatorDriver {
 public:
  void Use(frmTemplatesNavigator& pNavigator) { navigator_ = &pNavigator; }
  frmTemplatesNavigator& Navigator() const { return *navigator_; }
  void Press(const char* pTool) const { navigator_->findChild<QAction*>(pTool)->trigger(); }
  std::string Pages() const { return Text(navigator_->findChild<QLabel*>("ID_Pages")); }
  QLineEdit& ZoomBox() const { return *navigator_->findChild<QLineEdit*>("ID_ZoomValue"); }
  ThumbNetBws& Browser() const { return *navigator_->findChild<ThumbNetBws*>("NetBws"); }
  // Clicks the thumbnail at that place of the page, which makes it the selected one.
  void Click(int32_t pIndex) const {
    QTest::mouseClick(Browser().Net(pIndex), Qt::LeftButton);
    QApplication::processEvents();
  }
  void DoubleClick(int32_t pIndex) const {
    QTest::mouseDClick(Browser().Net(pIndex), Qt::LeftButton);
    QApplication::processEvents();
  }

 private:
  frmTemplatesNavigator* navigator_ = nullptr;
};

// A navigator on its own, its pattern folder in the settings, the shipped English texts.
class TemplatesNavigator : public studio_test::StudioHome, public NavigatorDriver {
 protected:
  void SetUp() override {
    App();
    StudioHome::SetUp();
    UseLanguage("English", testkit::DataPath("languages"));
  }
  // A navigator on `pFolder`, loaded as the pane's first showing loads it.
  void Open(const std::string& pFolder) {
    cCustomize().SetPatternPath(pFolder);
    navigator = std::make_unique<frmTemplatesNavigator>();
    Use(*navigator);
    navigator->resize(300, 600);
    navigator->show();
    navigator->LoadPatterns();
  }
  void TearDown() override {
    navigator.reset();
    StudioHome::TearDown();
  }

  studio_test::PatternFolder patterns;
  std::unique_ptr<frmTemplatesNavigator> navigator;
};

TEST_F(TemplatesNavigator, FortyFivePatternsMakeThreePagesTheLastOfFive) {
  patterns.Make(45);
  Open(patterns.path());
  EXPECT_EQ(Pages(), "Page 1 of 3");
  EXPECT_EQ(Browser().NetsShown(), 20);
  Press("ID_NextPage");
  EXPECT_EQ(Pages(), "Page 2 of 3");
  Press("ID_LastPage");
  EXPECT_EQ(Pages(), "Page 3 of 3");
  EXPECT_EQ(Browser().NetsShown(), 5);
  EXPECT_EQ(Browser().Net(5)->Path(), patterns.file(45));
  Press("ID_NextPage");
  EXPECT_EQ(Pages(), "Page 3 of 3");
  Press("ID_PreviousPage");
  EXPECT_EQ(Pages(), "Page 2 of 3");
  Press("ID_FirstPage");
  EXPECT_EQ(Pages(), "Page 1 of 3");
  EXPECT_EQ(Browser().Net(1)->Path(), patterns.file(1));
}

TEST_F(TemplatesNavigator, AnEmptyFolderShowsNoPageAndAMissingOneIsSaidSo) {
  Open(patterns.path());
  EXPECT_EQ(Pages(), "Page 0 of 0");
  EXPECT_EQ(Browser().NetsShown(), 0);
  Press("ID_NextPage");
  EXPECT_EQ(Pages(), "Page 0 of 0");

  const std::string missing = patterns.path() + "/gone";
  navigator.reset();
  Open(missing);
  EXPECT_EQ(Browser().ActualPath(), missing);
  EXPECT_EQ(Browser().Status().Caption().toStdString(), navigator->msgPathNotFound);
  EXPECT_EQ(navigator->msgPathNotFound, "The pattern folder was not found");
  EXPECT_EQ(Pages(), "Page 0 of 0");
}

TEST_F(TemplatesNavigator, ZoomStepsByTenWithinTenAndNineHundredNinetyNine) {
  patterns.Make(2);
  Open(patterns.path());
  EXPECT_EQ(Text(&ZoomBox()), "50");
  struct Case {
    const char* from;
    const char* tool;
    const char* to;
  };
  for (const Case& c :
       {Case{"50", "ID_ZoomIn", "60"}, Case{"995", "ID_ZoomIn", "999"}, Case{"15", "ID_ZoomOut", "10"},
        Case{"999", "ID_ZoomOut", "989"}, Case{"10", "ID_ZoomOut", "10"}}) {
    SCOPED_TRACE(std::string(c.from) + " " + c.tool);
    ZoomBox().setText(c.from);
    Press(c.tool);
    EXPECT_EQ(Text(&ZoomBox()), c.to);
  }
}

TEST_F(TemplatesNavigator, TheZoomGoesToTheSelectedThumbnailAndAClickShowsItsOwn) {
  patterns.Make(3);
  Open(patterns.path());
  // Without a selection only the box changes.
  Press("ID_ZoomIn");
  EXPECT_EQ(Browser().Net(1)->GetZoom(), 50);
  Click(2);
  Press("ID_ZoomIn");
  Press("ID_ZoomIn");
  EXPECT_EQ(Browser().Net(2)->GetZoom(), 70);
  EXPECT_EQ(Browser().Net(1)->GetZoom(), 50);
  Click(1);
  EXPECT_EQ(Text(&ZoomBox()), "50");
  Click(2);
  EXPECT_EQ(Text(&ZoomBox()), "70");
}

TEST_F(TemplatesNavigator, PreviewOpensTheSelectedPatternModallyAndNothingWithoutASelection) {
  patterns.Make(3);
  Open(patterns.path());
  std::vector<std::string> shown;
  const auto close = [&](QDialog& window) {
    if (auto* preview = dynamic_cast<frmPreview*>(&window)) shown.push_back(preview->PathNet());
    window.reject();
  };
  studio_test::AnswerNext<QDialog>(close);
  Press("ID_Preview");
  EXPECT_TRUE(shown.empty());
  Click(3);
  Press("ID_Preview");
  EXPECT_EQ(shown, std::vector<std::string>{patterns.file(3)});
  EXPECT_TRUE(logger.calls.empty());
}

TEST_F(TemplatesNavigator, ABoxThatHoldsNoNumberIsReportedAndChangesNothing) {
  patterns.Make(1);
  Open(patterns.path());
  Click(1);
  ZoomBox().setText("abc");
  Press("ID_ZoomIn");
  EXPECT_EQ(Text(&ZoomBox()), "abc");
  EXPECT_EQ(Browser().Net(1)->GetZoom(), 50);
  ASSERT_EQ(logger.calls.size(), 2u);
  EXPECT_EQ(logger.calls[0].number, 13);
  EXPECT_NE(logger.calls[0].source.find(" frmTemplatesNavigator.ToolbarBws_ToolClick() "), std::string::npos);
}

TEST_F(TemplatesNavigator, OnlyTheFirstLoadReadsTheFolderAndRefreshReadsItAgain) {
  patterns.Make(21);
  Open(patterns.path());
  Press("ID_NextPage");
  patterns.Make(45);
  navigator->LoadPatterns();
  EXPECT_EQ(Pages(), "Page 2 of 2");
  EXPECT_EQ(Browser().NetsShown(), 1);
  Press("ID_Refresh");
  EXPECT_EQ(Pages(), "Page 1 of 3");
}

TEST_F(TemplatesNavigator, TheChosenFolderIsLoadedAndStoredAndACancelKeepsTheOld) {
  patterns.Make(3);
  studio_test::PatternFolder other;
  other.Make(25);
  Open(patterns.path());
  ui.folders = {other.path()};
  Press("ID_SelectPath");
  ASSERT_EQ(ui.folderChoices.size(), 1u);
  EXPECT_EQ(ui.folderChoices[0].prompt, "Select the folder of the pattern files");
  EXPECT_EQ(Pages(), "Page 1 of 2");
  EXPECT_EQ(cCustomize().GetPatternsPath(), other.path());

  cCustomize().SetPatternPath(patterns.path());
  ui.folders = {std::nullopt};
  Press("ID_SelectPath");
  EXPECT_EQ(Pages(), "Page 1 of 2");
  EXPECT_EQ(cCustomize().GetPatternsPath(), other.path());
}

TEST_F(TemplatesNavigator, TheTextsFollowTheLanguage) {
  patterns.Make(45);
  Open(patterns.path());
  EXPECT_EQ(navigator->windowTitle(), "Templates");
  UseLanguage("Spanish", testkit::DataPath("languages"));
  navigator->ChangeLanguage();
  EXPECT_EQ(navigator->windowTitle(), "Plantillas");
  EXPECT_EQ(Pages(), "Página 1 de 3");
  EXPECT_EQ(navigator->findChild<QAction*>("ID_Insert")->text(), "Insertar");
  EXPECT_EQ(Browser().msgPathNotFound, "No se encontró la carpeta de patrones");
}

TEST_F(TemplatesNavigator, AMissingFoldersTextFollowsTheLanguageAtOnce) {
  Open(home.file("no such folder"));
  EXPECT_EQ(Browser().Status().Caption(), "The pattern folder was not found");
  UseLanguage("Spanish", testkit::DataPath("languages"));
  navigator->ChangeLanguage();
  EXPECT_EQ(Browser().Status().Caption(), "No se encontró la carpeta de patrones");
  // A folder that is there keeps showing its path whatever the language.
  patterns.Make(1);
  cCustomize().SetPatternPath(patterns.path());
  Press("ID_SelectPath");
  Browser().LoadNets(patterns.path());
  navigator->ChangeLanguage();
  EXPECT_EQ(Browser().Status().Caption().toStdString(), patterns.path());
}

// The navigator of the running program, the example open and a pattern saved from it in the
// pattern folder: the state 1, the refined activity 3 and the activity 4 with the links 20 and
// 23.
class NavigatorInTheProgram : public studio_test::DocumentEditorHome<studio_test::StudioHome>,
                              public NavigatorDriver {
 protected:
  void SetUp() override {
    DocumentEditorHome::SetUp();
    cCustomize().SetPatternPath(patterns.path());
  }
  void Start() {
    OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
    FindNavigator();
  }
  void FindNavigator() {
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* found = dynamic_cast<frmTemplatesNavigator*>(widget)) Use(*found);
  }
  int32_t Shapes() const { return view->diagram().nodes().Count(); }
  static bool ClipboardHoldsAPattern() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasFormat(QString::fromUtf8(diagram::kClipboardFormat.data(),
                                                     int(diagram::kClipboardFormat.size())));
  }

  studio_test::PatternFolder patterns;
};

TEST_F(NavigatorInTheProgram, APaneShownAtTheStartShowsTheFoldersFirstPage) {
  patterns.Make(25);
  Start();
  ASSERT_TRUE(Navigator().isVisible());
  EXPECT_EQ(Pages(), "Page 1 of 2");
  EXPECT_EQ(Browser().NetsShown(), 20);
}

TEST_F(NavigatorInTheProgram, InsertAndADoubleClickPasteThePatternAndEmptyTheClipboard) {
  patterns.Make(2);
  Start();
  for (const bool byDoubleClick : {false, true}) {
    SCOPED_TRACE(byDoubleClick);
    // A step taken before: the insertion starts the history afresh without it.
    document->SaveNet();
    const int32_t before = Shapes();
    if (byDoubleClick) {
      DoubleClick(2);
    } else {
      Click(1);
      Press("ID_Insert");
    }
    EXPECT_EQ(Shapes(), before + studio_test::PatternFolder::Shapes());
    EXPECT_EQ(int32_t(view->diagram().SelNodes().size()), studio_test::PatternFolder::Shapes());
    EXPECT_FALSE(ClipboardHoldsAPattern());
    EXPECT_TRUE(document->DocumentChanged());
    // The insertion is the one step the fresh history holds.
    ASSERT_TRUE(document->CanUndo());
    document->Undo();
    EXPECT_EQ(Shapes(), before);
    EXPECT_FALSE(document->CanUndo());
  }
  EXPECT_TRUE(logger.calls.empty());
}

// The pattern reaches the paste through the clipboard: the shape the user copied before is
// pasted after the insertion, also after a pattern that cannot be read and inserts nothing, and
// text copied in another program is kept as it was.
TEST_F(NavigatorInTheProgram, AnInsertionLeavesWhatTheUserCopiedOnTheClipboard) {
  patterns.Make(1);
  patterns.Add("pattern02.wft", "<Net><Entities>");
  Start();
  auto& main = *dynamic_cast<frmMain*>(VireoStudio::General::oApplication->ofrmMain());
  const auto trigger = [&](const char* id) { main.ssToolMain().Action(id)->trigger(); };
  struct Case {
    int32_t thumbnail;
    int32_t inserted;
  };
  for (const Case& c : {Case{1, studio_test::PatternFolder::Shapes()}, Case{2, 0}}) {
    SCOPED_TRACE(c.thumbnail);
    const diagram::FlowNode& check = view->diagram().nodes().Item("K|2");
    ASSERT_EQ(check.Text(), "Check");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->toWindow({check.Left() + 5, check.Top() + 5}).toPoint());
    ASSERT_EQ(view->diagram().SelectedNode(), &check);
    trigger("ID_Copy");
    const int32_t before = Shapes();
    Click(c.thumbnail);
    Press("ID_Insert");
    ASSERT_EQ(Shapes(), before + c.inserted);
    if (c.inserted) document->Undo();
    ASSERT_EQ(Shapes(), before);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, studio_test::EmptyPoint(*view, 300));
    trigger("ID_Paste");
    ASSERT_EQ(Shapes(), before + 1);
    ASSERT_EQ(view->diagram().SelNodes().size(), 1u);
    EXPECT_EQ(view->diagram().SelectedNode()->Text(), "Check");
  }

  QGuiApplication::clipboard()->setText("notes");
  const int32_t before = Shapes();
  Click(1);
  Press("ID_Insert");
  EXPECT_EQ(Shapes(), before + studio_test::PatternFolder::Shapes());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "notes");
  EXPECT_FALSE(ClipboardHoldsAPattern());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(logger.calls.empty());
}

// The box of the selected shapes: left, top, right, bottom.
std::array<double, 4> SelectionBox(const diagram::FlowDiagram& pDiagram) {
  std::array<double, 4> box{1e9, 1e9, -1e9, -1e9};
  for (const diagram::FlowNode* node : pDiagram.SelNodes())
    box = {std::min(box[0], node->Left()), std::min(box[1], node->Top()),
           std::max(box[2], node->Left() + node->Width()), std::max(box[3], node->Top() + node->Height())};
  return box;
}

// A pattern larger than the document open limit is not read: its thumbnail names it and says
// why in place of a drawing, its preview says the same, and inserting it changes nothing; a
// pattern within the limit is drawn. The large one is a true pattern, which would be drawn if
// it were read.
TEST_F(NavigatorInTheProgram, APatternOverTheOpenLimitIsNamedAndNotRead) {
  patterns.Make(1);
  patterns.Add("pattern02.wft",
               studio_test::PatternFolder::Pattern() + "<!--" + std::string(2 << 20, 'x') + "-->");
  prefs::WriteSetting(prefs::kDocumentOpenLimitSetting, "1");
  Start();
  ASSERT_EQ(Browser().NetsShown(), 2);
  EXPECT_GT(Browser().Net(1)->Diagram().nodes().Count(), 0);
  EXPECT_EQ(Browser().Net(1)->Notice(), "");
  const ThumbNet& large = *Browser().Net(2);
  const std::string notice =
      "Not read: it is 3 MB, more than the 1 MB that the setting Documents/OpenLimitMB allows";
  EXPECT_EQ(large.Caption(), "pattern02");
  EXPECT_EQ(large.Diagram().nodes().Count(), 0);
  EXPECT_EQ(large.Notice(), notice);

  std::string previewed = "no preview";
  studio_test::AnswerNext<QDialog>([&](QDialog& window) {
    if (auto* preview = window.findChild<ThumbNet*>("ThumbNet")) previewed = preview->Notice();
    window.reject();
  });
  Click(2);
  Press("ID_Preview");
  EXPECT_EQ(previewed, notice);
  const int32_t before = Shapes();
  Press("ID_Insert");
  EXPECT_EQ(Shapes(), before);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(logger.calls.empty());
}

// An inserted pattern goes where the user pressed the mouse last on the diagram: its shapes'
// box starts at that point, or, where it would cover the net's title, below the title; the
// title stays where it was.
TEST_F(NavigatorInTheProgram, APatternGoesWhereTheDiagramWasClickedLastAndNeverOverTheTitle) {
  patterns.Make(1);
  Start();
  const diagram::FlowNode* title = nullptr;
  for (const diagram::FlowNode& node : view->diagram().nodes())
    if (node.Tag() == "TitleEntity") title = &node;
  ASSERT_NE(title, nullptr);
  const std::array<double, 4> titleBox{title->Left(), title->Top(), title->Left() + title->Width(),
                                       title->Top() + title->Height()};
  const QPoint empty = studio_test::EmptyPoint(*view, 300);
  const QPoint onTitle = view->toWindow({title->Left() + 2, title->Top() + 2}).toPoint();
  for (const QPoint& at : {empty, onTitle}) {
    SCOPED_TRACE(at == empty ? "on the empty diagram" : "on the title");
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    const diagram::Point clicked = view->toDiagram(QPointF(at));
    DoubleClick(1);
    const std::array<double, 4> box = SelectionBox(view->diagram());
    ASSERT_EQ(int32_t(view->diagram().SelNodes().size()), studio_test::PatternFolder::Shapes());
    EXPECT_NEAR(box[0], clicked.X, 0.01);
    if (at == empty) {
      EXPECT_NEAR(box[1], clicked.Y, 0.01);
    }
    EXPECT_TRUE(box[1] >= titleBox[3] || box[3] <= titleBox[1] || box[0] >= titleBox[2] ||
                box[2] <= titleBox[0])
        << "the pattern covers the title";
    EXPECT_EQ(title->Left(), titleBox[0]);
    EXPECT_EQ(title->Top(), titleBox[1]);
  }
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(logger.calls.empty());
}

TEST_F(NavigatorInTheProgram, PagingZoomAndCopyLeaveTheUndoHistoryAlone) {
  patterns.Make(25);
  Start();
  document->SaveNet();
  ASSERT_TRUE(document->CanUndo());
  Click(1);
  for (const char* tool : {"ID_NextPage", "ID_PreviousPage", "ID_LastPage", "ID_FirstPage", "ID_ZoomIn",
                           "ID_ZoomOut", "ID_Copy", "ID_Refresh"})
    Press(tool);
  EXPECT_TRUE(document->CanUndo());
  EXPECT_TRUE(logger.calls.empty());
}

TEST_F(NavigatorInTheProgram, WithNoDocumentTheBrowserPagesAndInsertDoesNothing) {
  patterns.Make(25);
  VireoStudio::General::oApplication.reset();
  shell = std::make_unique<VireoStudio::QtProgramShell>(QStringList{"VireoStudio"});
  ASSERT_TRUE(VireoStudio::General::Main(*shell));
  ASSERT_EQ(VireoStudio::General::oApplication->ActiveDocument(), nullptr);
  FindNavigator();
  Press("ID_NextPage");
  EXPECT_EQ(Pages(), "Page 2 of 2");
  QGuiApplication::clipboard()->clear();
  Click(1);
  Press("ID_Insert");
  DoubleClick(1);
  EXPECT_FALSE(ClipboardHoldsAPattern());
  EXPECT_TRUE(logger.calls.empty());
  EXPECT_TRUE(ui.messages.empty());
}

// The program as a new user starts it: a fresh config folder, the shipped settings and data.
class FreshStart : public studio_test::DocumentEditorHome<studio_test::StudioHome>, public NavigatorDriver {
 protected:
  void SetUp() override {
    DocumentEditorHome::SetUp();
    UseLanguage("Spanish", testkit::DataPath("languages"));
  }
  void Start() {
    OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
    for (QWidget* widget : QApplication::allWidgets())
      if (auto* found = dynamic_cast<frmTemplatesNavigator*>(widget)) Use(*found);
  }
  QWidget& Pane() { return *Navigator().parentWidget(); }
};

TEST_F(FreshStart, TheShippedPatternsFolderShowsItsPatternAndInsertsIt) {
  // The settings name the config folder's copy of the shipped patterns, which holds a pattern
  // made from the example.
  const std::string shipped = cCustomize().GetPatternsPath();
  EXPECT_EQ(shipped, home.file("patterns"));
  Start();
  ASSERT_TRUE(Navigator().isVisible());
  ASSERT_GE(Browser().NetsShown(), 1);
  EXPECT_EQ(Browser().Status().Caption().toStdString(), shipped);
  EXPECT_EQ(Pages(), "Página 1 de 1");
  EXPECT_EQ(Navigator().EmptyWidth(), std::nullopt);

  const int32_t before = view->diagram().nodes().Count();
  Click(1);
  Press("ID_Insert");
  // The pattern's shapes without its title, each linked as in the example.
  const xml::Document pattern = [&] {
    xml::Document file;
    EXPECT_TRUE(file.load(testkit::DataPath("patterns/Claim handling.wft")));
    return file;
  }();
  const auto shapes = int32_t(pattern.selectNodes("/Net/Entities/Entity[Type!='TitleEntity']").size());
  EXPECT_GE(shapes, 2);
  EXPECT_EQ(view->diagram().nodes().Count(), before + shapes);
  EXPECT_EQ(int32_t(view->diagram().SelLinks().size()),
            int32_t(pattern.selectNodes("/Net/Entities/Entity/OutLinks/Link").size()));
  EXPECT_TRUE(document->DocumentChanged());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(logger.calls.empty());
}

// On a fresh start in Spanish, a pattern of a gigabyte in the patterns folder (a file with a
// hole) is shown by its name, saying in Spanish that it is over the shipped open limit, beside
// the shipped pattern, which is drawn.
TEST_F(FreshStart, APatternOfAGigabyteIsNamedAndNotRead) {
  const std::string large = home.file("patterns") + "/Grande.wft";
  {
    std::ofstream out(large, std::ios::binary);
    out << studio_test::PatternFolder::Pattern();
  }
  std::filesystem::resize_file(large, std::uintmax_t{1} << 30);
  Start();
  ASSERT_EQ(Browser().NetsShown(), 2);
  const ThumbNet* shown = nullptr;
  for (int32_t i = 1; i <= Browser().NetsShown(); ++i) {
    const ThumbNet& net = *Browser().Net(i);
    if (net.Caption() == "Grande") {
      shown = &net;
    } else {
      EXPECT_GT(net.Diagram().nodes().Count(), 0) << net.Caption();
    }
  }
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->Diagram().nodes().Count(), 0);
  EXPECT_EQ(shown->Notice(),
            "No se lee: ocupa 1024 MB, más que los 512 MB que permite el ajuste Documents/OpenLimitMB");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(logger.calls.empty());
}

TEST_F(FreshStart, APaneWithoutPatternsTakesOnlyWhatItShows) {
  struct Case {
    const char* name;
    bool make;
  };
  for (const Case& c : {Case{"empty", true}, Case{"missing", false}}) {
    SCOPED_TRACE(c.name);
    const std::string folder = home.file(c.name);
    if (c.make) std::filesystem::create_directories(folder);
    cCustomize().SetPatternPath(folder);
    Start();
    ASSERT_TRUE(Navigator().isVisible());
    EXPECT_EQ(Browser().NetsShown(), 0);
    const std::optional<int> needed = Navigator().EmptyWidth();
    ASSERT_TRUE(needed);
    // Not the share of a pane that shows patterns, and the status line whole.
    EXPECT_LT(Pane().width(), 267);
    EXPECT_GE(Navigator().width(), Browser().StatusWidth());
    EXPECT_LE(Pane().width(), *needed + 12);
  }
}

}  // namespace
