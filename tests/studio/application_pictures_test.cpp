/*
 * Runs the picture commands of the program through its tools and checks the message boxes, files
 * and window calls that follow. The user's replies are queued first, in boxes.answers, boxes.files
 * and shell.window->chosenPicture, and the click then uses them, so a reply must be set before the
 * click. The fixture with a document brings it to a known state and keeps its XML, against which
 * tests that must change nothing compare. The pictures for Word have no tool here and are
 * requested from the application directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "diagram/flow_diagram.h"
#include "fs/files.h"
#include "program_home.h"

namespace {

using studio_test::FakeDocumentWindow;

// Opens no document itself, unlike AppPictures.
class AppNoDocument : public studio_test::ProgramHome {};

TEST_F(AppNoDocument, WordPicturesWithoutADocumentAreNotSaved) {
  cCustomize().SetWordDocumentationPath(folder.path());
  // The folder has to exist, because std::filesystem::is_empty below throws on a missing path.
  std::filesystem::create_directory(cCustomize().GetWordDocumentationPathImages());
  EXPECT_FALSE(app().SaveGraphicsForWordDoc());
  EXPECT_TRUE(boxes.messages.empty());
  EXPECT_TRUE(std::filesystem::is_empty(cCustomize().GetWordDocumentationPathImages()));
}

// The example open in the program on the fake main window, its grid shown and its shape K|4 (Archive, which
// has no picture) selected.
class AppPictures : public studio_test::ProgramHome {
 protected:
  // The order matters: the grid and selection are set first, then the traces of that are cleared,
  // and the XML is taken last. If the document is null, the fatal failure makes GoogleTest skip
  // the test body, so tests can use the pointer unchecked.
  void SetUp() override {
    ProgramHome::SetUp();
    document = OpenExample();
    ASSERT_NE(document, nullptr);
    window().diagram.setShowGrid(true);
    window().diagram.deselectAll();
    window().diagram.nodes().Item("K|4").setSelected(true);
    // ExpectUnchanged requires an unchanged document with nothing to undo, so both have to hold
    // before the test acts.
    document->SetDocumentChanged(false);
    document->InicializarVector();
    boxes.messages.clear();
    window().calls.clear();
    before = document->GetDocumentAsXML();
  }

  FakeDocumentWindow& window() { return windowOf(*document); }
  diagram::FlowNode& Shape() { return window().diagram.nodes().Item("K|4"); }
  bool PictureSaved() {
    // Matches by prefix because the recorded call goes on with a space and the target path.
    return std::ranges::any_of(
        window().calls, [](const std::string& call) { return call.starts_with("SaveDiagramPicture"); });
  }

  // Neither the document nor the grid changed.
  void ExpectUnchanged() {
    EXPECT_EQ(document->GetDocumentAsXML(), before);
    EXPECT_FALSE(document->DocumentChanged());
    // SetUp turned the grid on, so an export that hides it and does not bring it back fails here.
    EXPECT_TRUE(window().diagram.ShowGrid());
    EXPECT_FALSE(document->CanUndo());
  }

  // Null until SetUp has opened the example; the tests never delete it.
  cDocument* document = nullptr;
  std::string before;
};

TEST_F(AppPictures, ThePictureCommandsAreAvailableWithADocument) {
  for (const char* id : {"ID_Clipboard", "ID_Disk", "ID_ShapePicture"})
    EXPECT_TRUE(tools().Get(id).enabled) << id;
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct AnswerCase {
  const char* name;
  ui::Answer answer;
  bool taken;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// AnswerCase.
void PrintTo(const AnswerCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class ClipboardExport : public AppPictures, public testing::WithParamInterface<AnswerCase> {};

TEST_P(ClipboardExport, AsksAndTakesThePictureUnlessCancelled) {
  const AnswerCase& c = GetParam();
  boxes.answers.push_back(c.answer);
  tools().Click("ID_Clipboard");

  ASSERT_EQ(boxes.messages.size(), 1u);
  // Compared with the member and then with the literal, so a changed wording fails even if box and
  // member still agree.
  EXPECT_EQ(boxes.messages[0].text, document->msgPromptExportToClipboard);
  EXPECT_EQ(boxes.messages[0].text, "Do you want to copy the net to the clipboard as a picture?");
  EXPECT_EQ(boxes.messages[0].buttons, ui::Buttons::YesNoCancel);
  EXPECT_EQ(boxes.messages[0].icon, ui::Icon::Question);
  EXPECT_EQ(window().WasAsked("CopyDiagramPicture"), c.taken);
  ExpectUnchanged();
}

// Only Cancel stops the export; No still takes the picture.
const AnswerCase kAnswerCases[] = {
    {"Yes", ui::Answer::Yes, true}, {"No", ui::Answer::No, true}, {"Cancel", ui::Answer::Cancel, false}};

INSTANTIATE_TEST_SUITE_P(Answers, ClipboardExport, testing::ValuesIn(kAnswerCases),
                         [](const testing::TestParamInfo<AnswerCase>& info) {
                           // Gives names such as
                           // Answers/ClipboardExport.AsksAndTakesThePictureUnlessCancelled/Yes
                           // instead of a bare index.
                           return std::string(info.param.name);
                         });

class DiskExport : public AppPictures, public testing::WithParamInterface<AnswerCase> {};

TEST_P(DiskExport, AsksThenProposesTheNetTitleAsAPngOrSvgPicture) {
  const AnswerCase& c = GetParam();
  const std::string target = folder.file("net.svg");
  boxes.answers.push_back(c.answer);
  // Queued for Cancel too, where no file is asked for and it stays unused.
  boxes.files.push_back(target);
  tools().Click("ID_Disk");

  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].text, "Do you want to save the net as a picture file?");
  EXPECT_EQ(boxes.messages[0].buttons, ui::Buttons::YesNoCancel);
  // Fatal, since the block below reads element 0.
  ASSERT_EQ(boxes.saveChoices.size(), c.taken ? 1u : 0u);
  if (c.taken) {
    const ui::FileChoice& choice = boxes.saveChoices[0];
    // The net title's trailing blanks are not part of the name.
    EXPECT_EQ(choice.fileName, document->GetActualNetName() + ".png");
    ASSERT_EQ(choice.filters.size(), 2u);
    EXPECT_EQ(choice.filters[0].name, "PNG picture (*.png)");
    EXPECT_EQ(choice.filters[0].patterns, std::vector<std::string>{"*.png"});
    EXPECT_EQ(choice.filters[1].name, "SVG picture (*.svg)");
    EXPECT_EQ(choice.filters[1].patterns, std::vector<std::string>{"*.svg"});
  }
  // With Yes or No the call must carry the chosen path and the file must exist; with Cancel both
  // sides must be false.
  EXPECT_EQ(window().WasAsked("SaveDiagramPicture " + target), c.taken);
  EXPECT_EQ(fs::FileExists(target), c.taken);
  ExpectUnchanged();
}

INSTANTIATE_TEST_SUITE_P(Answers, DiskExport, testing::ValuesIn(kAnswerCases),
                         [](const testing::TestParamInfo<AnswerCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(AppPictures, ACancelledFileChoiceWritesNothing) {
  boxes.answers.push_back(ui::Answer::Yes);
  // An empty optional stands for a file dialog the user cancelled.
  boxes.files.push_back(std::nullopt);
  tools().Click("ID_Disk");
  EXPECT_EQ(boxes.saveChoices.size(), 1u);
  EXPECT_FALSE(PictureSaved());
  // The one message is the question itself; cancelling the file choice adds none.
  EXPECT_EQ(boxes.messages.size(), 1u);
  ExpectUnchanged();
}

TEST_F(AppPictures, AChosenFileThatCannotBeWrittenIsReported) {
  // The folder "missing" is never created, so the file has no place to go.
  const std::string target = folder.file("missing/taken.png");
  boxes.answers.push_back(ui::Answer::Yes);
  boxes.files.push_back(target);
  tools().Click("ID_Disk");

  // The question comes first and the error second, hence index 1 below.
  ASSERT_EQ(boxes.messages.size(), 2u);
  EXPECT_NE(boxes.messages[1].text.find(" cDocument.ExportAsPictureToDisk() "), std::string::npos)
      << boxes.messages[1].text;
  EXPECT_TRUE(window().diagram.ShowGrid());
  EXPECT_FALSE(document->DocumentChanged());
}

// A folder chosen as the picture's file is refused at once, named, and nothing is written.
TEST_F(AppPictures, AFolderChosenAsThePictureIsRefused) {
  const std::string target = folder.file("taken.png");
  std::filesystem::create_directory(target);
  boxes.answers.push_back(ui::Answer::Yes);
  boxes.files.push_back(target);
  tools().Click("ID_Disk");

  ASSERT_EQ(boxes.messages.size(), 2u);
  // Searching backwards from position 0 can match only at the start, so 0 means the text begins
  // with the quoted path.
  EXPECT_EQ(boxes.messages[1].text.rfind("'" + target + "' ", 0), 0u) << boxes.messages[1].text;
  EXPECT_TRUE(std::filesystem::is_empty(target));
  EXPECT_TRUE(std::ranges::none_of(window().calls,
                                   [](const std::string& call) { return call.starts_with("SaveDiagramPicture"); }));
  EXPECT_FALSE(document->DocumentChanged());
}

TEST_F(AppPictures, AChosenPictureReachesTheSelectedShapeAsOneUndoStep) {
  const diagram::Picture chosen = diagram::Picture::FromBytes({0x89, 'P', 'N', 'G'});
  shell.window->chosenPicture = chosen;
  tools().Click("ID_ShapePicture");

  ASSERT_TRUE(shell.window->pictureShown.has_value());
  // The shape had no picture yet, so the dialog opened on an empty one.
  EXPECT_TRUE(shell.window->pictureShown->isEmpty());
  EXPECT_EQ(Shape().Picture(), chosen);
  EXPECT_TRUE(document->DocumentChanged());
  ASSERT_TRUE(document->CanUndo());
  document->Undo();
  EXPECT_TRUE(window().diagram.nodes().Item("K|4").Picture().isEmpty());

  // The dialog opens on the picture the shape has.
  window().diagram.nodes().Item("K|4").setPicture(chosen);
  // Selected again so that the second click has its shape, whatever Undo did to the selection.
  window().diagram.nodes().Item("K|4").setSelected(true);
  // An empty picture is a choice that removes the shape's picture, whereas std::nullopt means the
  // dialog was cancelled.
  shell.window->chosenPicture = diagram::Picture();
  tools().Click("ID_ShapePicture");
  ASSERT_TRUE(shell.window->pictureShown.has_value());
  EXPECT_EQ(*shell.window->pictureShown, chosen);
  EXPECT_TRUE(window().diagram.nodes().Item("K|4").Picture().isEmpty());
}

TEST_F(AppPictures, ACancelledPictureDialogChangesNothing) {
  shell.window->chosenPicture = std::nullopt;
  tools().Click("ID_ShapePicture");
  // Proves the dialog was reached, since a command that did nothing would pass the other checks as
  // well.
  EXPECT_GE(shell.journal.indexOf("picture dialog shown"), 0);
  EXPECT_TRUE(Shape().Picture().isEmpty());
  EXPECT_TRUE(boxes.messages.empty());
  ExpectUnchanged();
}

TEST_F(AppPictures, WordPicturesOfTheActiveDocumentAreSaved) {
  cCustomize().SetWordDocumentationPath(folder.path());
  const std::string pictures = cCustomize().GetWordDocumentationPathImages();
  std::filesystem::create_directory(pictures);
  EXPECT_TRUE(app().SaveGraphicsForWordDoc());
  for (const char* name : {"1.png", "2.png", "3.png", "4.png", "5.png", "6.png"})
    EXPECT_TRUE(fs::FileExists(pictures + "/" + name)) << name;
  // Writing the six pictures must leave net 1 as the current one.
  EXPECT_EQ(document->CurrentNetId(), 1);
}

}  // namespace
