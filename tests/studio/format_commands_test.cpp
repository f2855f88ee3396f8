// The format, colour and Office tools of the main window, clicked as a user clicks them: what
// reaches the active document's diagram, what the tools keep for the next click, and which
// program an Office tool starts.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/convert.h"
#include "config_folder.h"
#include "diagram/diagram_codes.h"
#include "diagram/flow_diagram.h"
#include "program_home.h"
#include "testkit.h"

namespace {

using studio_test::ProgramHome;

class FormatCommands : public ProgramHome {
 protected:
  void SetUp() override {
    ProgramHome::SetUp();
    OpenByDialog(Example());
    ASSERT_NE(app().ActiveDocument(), nullptr);
  }

  cDocument& document() { return *app().ActiveDocument(); }
  diagram::FlowDiagram& flow() { return windowOf(document()).diagram; }
  // The first shape of the kind on the net shown.
  diagram::FlowNode& Shape(const std::string& kind) {
    for (diagram::FlowNode& node : flow().nodes())
      if (node.Tag() == kind) return node;
    ADD_FAILURE() << "no " << kind;
    return *flow().nodes().begin();
  }
  // Selects the shape alone.
  diagram::FlowNode& SelectAlone(const std::string& kind) {
    flow().deselectAll();
    diagram::FlowNode& node = Shape(kind);
    flow().setSelectedNode(&node);
    return node;
  }
  // A click on a two-state tool that the view has put into `state`.
  void ClickState(const std::string& id, int32_t state) {
    tools().SetState(id, state);
    tools().Click(id);
  }
  // The user opens the colour tool's drop-down and picks an entry.
  void PickColour(const std::string& colourTool, const std::string& entry) {
    app().SetColorTarget(colourTool);
    tools().Click(entry);
  }
};

// ---- What reaches the diagram

TEST_F(FormatCommands, ATwoStateToolSwitchesTheSelectedShapesFontAndTakesAStep) {
  diagram::FlowNode& state = SelectAlone("State");
  ClickState("ID_Bold", 1);
  EXPECT_TRUE(state.Font().Bold());
  EXPECT_TRUE(document().CanUndo());
  ClickState("ID_Bold", 0);
  EXPECT_FALSE(state.Font().Bold());
  ClickState("ID_Italic", 1);
  EXPECT_TRUE(state.Font().Italic());
  EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(FormatCommands, TheGridToolShowsAndHidesTheGridOneStepEach) {
  ASSERT_TRUE(flow().ShowGrid());
  ClickState("ID_Grid", 0);
  EXPECT_FALSE(flow().ShowGrid());
  ASSERT_TRUE(document().CanUndo());
  ClickState("ID_Grid", 1);
  EXPECT_TRUE(flow().ShowGrid());
  // Each click was a step of its own.
  tools().Click("ID_Undo");
  EXPECT_FALSE(flow().ShowGrid());
  EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(FormatCommands, AColourEntryGoesToTheToolWhoseDropDownWasOpened) {
  diagram::FlowNode& state = SelectAlone("State");
  PickColour("ID_ShapeFillColor", "ID_ColorRed");
  EXPECT_EQ(state.FillColor(), 0x0000FF);
  EXPECT_EQ(tools().Get("ID_ShapeFillColor").tag, "255");
  EXPECT_TRUE(document().CanUndo());
  // The button applies the colour it keeps again.
  flow().setSelectedNode(&Shape("Note"));
  tools().Click("ID_ShapeFillColor");
  EXPECT_EQ(Shape("Note").FillColor(), 0x0000FF);
  // Each colour entry passes its own value; black is 0.
  PickColour("ID_FontColor", "ID_ColorBlack");
  EXPECT_EQ(Shape("Note").ForeColor(), 0);
  EXPECT_EQ(tools().Get("ID_FontColor").tag, "0");
}

TEST_F(FormatCommands, TheLineColourToolColoursTheSelectedLinksOnly) {
  diagram::FlowNode& state = SelectAlone("State");
  ASSERT_TRUE(flow().links().begin() != flow().links().end());
  diagram::FlowLink& link = *flow().links().begin();
  flow().setSelectedLink(&link);
  const int32_t shapeColour = state.DrawColor();
  PickColour("ID_LineDrawColor", "ID_ColorBlue");
  EXPECT_EQ(link.DrawColor(), 0xFF0000);
  EXPECT_EQ(state.DrawColor(), shapeColour);
  EXPECT_EQ(tools().Get("ID_LineDrawColor").tag, "16711680");
  // The line colour tool instead colours both.
  PickColour("ID_DrawColor", "ID_ColorGreen");
  EXPECT_EQ(link.DrawColor(), 0x00FF00);
  EXPECT_EQ(state.DrawColor(), 0x00FF00);
}

TEST_F(FormatCommands, APictureDropDownEntryIsKeptOnItsButtonForTheNextClick) {
  diagram::FlowNode& state = SelectAlone("State");
  tools().SetPicture("ID_Middle-Middle", "ID_Middle-Middle");
  tools().Click("ID_Middle-Middle");
  EXPECT_EQ(state.Alignment(), diagram::kPlaceCenterMiddle);
  EXPECT_EQ(tools().Get("ID_ShapeAligment").tag, "7");
  EXPECT_EQ(tools().Get("ID_ShapeAligment").picture, "ID_Middle-Middle");
  state.setAlignment(diagram::kPlaceLeftTop);
  tools().Click("ID_ShapeAligment");
  EXPECT_EQ(state.Alignment(), diagram::kPlaceCenterMiddle);
}

// The values the entries pass, seen on the button's tag (what a click on the button applies).
TEST_F(FormatCommands, EachEntryPassesItsOwnValue) {
  struct Case {
    const char* entry;
    const char* button;
    const char* value;
  };
  for (const Case& c :
       {Case{"ID_ShapeWestTriangle", "ID_Shape", "7"}, Case{"ID_ShapeEastTriangle", "ID_Shape", "6"},
        Case{"ID_ShapeProcessIso9000", "ID_Shape", "79"}, Case{"ID_BorderW1", "ID_DrawWidth", "1"},
        Case{"ID_BorderW5", "ID_DrawWidth", "5"}, Case{"ID_Top-Right", "ID_ShapeAligment", "3"},
        Case{"ID_PictureRelativeToText", "ID_PicturePosition", "9"},
        Case{"ID_OrderSendToBack", "ID_ZOrder", "1"}, Case{"ID_GridDotLines", "ID_GridStyle", "2"},
        Case{"ID_AlignRight", "ID_ShapeAlignments", "3"}, Case{"ID_Rotate270", "ID_ShapeRotate", "3"},
        Case{"ID_LineBezier", "ID_LineStyle", "1"}}) {
    tools().Click(c.entry);
    EXPECT_EQ(tools().Get(c.button).tag, c.value) << c.entry;
  }
  EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(FormatCommands, AToolStateThatIsNeitherOnNorOffChangesNothingButStillTakesAStep) {
  diagram::FlowNode& state = SelectAlone("State");
  ClickState("ID_Bold", 2);
  EXPECT_FALSE(state.Font().Bold());
  EXPECT_TRUE(document().CanUndo());
}

TEST_F(FormatCommands, TheColourDialogsAnswerIsAppliedAndACancelIsNot) {
  diagram::FlowNode& state = SelectAlone("State");
  const int32_t fill = state.FillColor();
  boxes.colors.push_back(std::nullopt);
  PickColour("ID_ShapeFillColor", "ID_ColorMore...");
  EXPECT_EQ(boxes.colorChoices, 1);
  EXPECT_EQ(state.FillColor(), fill);
  EXPECT_EQ(tools().Get("ID_ShapeFillColor").tag, "");
  EXPECT_FALSE(document().CanUndo());
  // Black is a colour like any other.
  boxes.colors.push_back(0);
  PickColour("ID_ShapeFillColor", "ID_ColorMore...");
  EXPECT_EQ(state.FillColor(), 0);
  EXPECT_EQ(tools().Get("ID_ShapeFillColor").tag, "0");
  boxes.colors.push_back(0x336699);
  PickColour("ID_GridColor", "ID_ColorMore...");
  EXPECT_EQ(flow().GridColor(), 0x336699);
  EXPECT_EQ(tools().Get("ID_GridColor").tag, com::ToText(0x336699));
  EXPECT_TRUE(document().CanUndo());
  EXPECT_TRUE(boxes.messages.empty());
}

TEST_F(FormatCommands, AfterTheTransparentEntryAColourHasNoToolToGoTo) {
  diagram::FlowNode& state = SelectAlone("State");
  PickColour("ID_ShapeFillColor", "ID_ColorTransparent");
  EXPECT_TRUE(state.Transparent());
  // Like every other colour, no fill is one step the user can undo.
  EXPECT_TRUE(document().CanUndo());
  // The target went with the transparent entry: the next colour reaches no tool.
  tools().Click("ID_ColorYellow");
  EXPECT_NE(state.FillColor(), 0x00FFFF);
  for (const char* id : {"ID_ShapeFillColor", "ID_DrawColor", "ID_FontColor", "ID_GridColor", "ID_BackColor"})
    EXPECT_EQ(tools().Get(id).tag, "") << id;
  EXPECT_TRUE(boxes.messages.empty());
  EXPECT_TRUE(logger.calls.empty());
}

TEST_F(FormatCommands, AColourButtonWithNoColourChosenYetAppliesNothing) {
  SelectAlone("State");
  tools().Click("ID_ShapeFillColor");
  EXPECT_FALSE(document().CanUndo());
  EXPECT_TRUE(boxes.messages.empty());
}

// The layout entries arrange the net shown, each as one undo step that gives every place back;
// the button applies the entry chosen last again.
TEST_F(FormatCommands, TheLayoutEntriesArrangeTheNetAsOneStepAndTheButtonRepeatsTheLast) {
  const auto places = [&] {
    std::vector<diagram::Rect> bounds;
    for (const diagram::FlowNode& node : flow().nodes()) bounds.push_back(node.bounds());
    return bounds;
  };
  const std::vector<diagram::Rect> drawn = places();
  ASSERT_FALSE(document().CanUndo());
  tools().Click("ID_LayoutHierarchical");
  EXPECT_EQ(tools().Get("ID_DiagramLayout").tag, "1");
  EXPECT_NE(places(), drawn);
  EXPECT_TRUE(document().DocumentChanged());
  tools().Click("ID_Undo");
  EXPECT_EQ(places(), drawn);
  EXPECT_FALSE(document().CanUndo()) << "one step";

  tools().Click("ID_LayoutSymmetric");
  const std::vector<diagram::Rect> symmetric = places();
  tools().Click("ID_Undo");
  tools().Click("ID_DiagramLayout");
  EXPECT_EQ(places(), symmetric) << "the button lays out by the entry chosen last";
  EXPECT_TRUE(boxes.messages.empty());
}

// ---- Without a document

class FormatWithoutDocument : public ProgramHome {};

TEST_F(FormatWithoutDocument, EntriesChangeNeitherTheButtonsPictureNorItsTag) {
  ASSERT_EQ(app().ActiveDocument(), nullptr);
  const VireoStudio::Tool before = tools().Get("ID_ShapeAligment");
  tools().SetPicture("ID_Middle-Middle", "ID_Middle-Middle");
  tools().Click("ID_Middle-Middle");
  EXPECT_EQ(tools().Get("ID_ShapeAligment").tag, before.tag);
  EXPECT_EQ(tools().Get("ID_ShapeAligment").picture, before.picture);
  app().SetColorTarget("ID_ShapeFillColor");
  tools().Click("ID_ColorRed");
  EXPECT_EQ(tools().Get("ID_ShapeFillColor").tag, "");
  EXPECT_TRUE(boxes.messages.empty());
}

// ---- Office tools

class OfficeLaunch : public ProgramHome {
 protected:
  void SetPath(const std::string& path) { cCustomize().SetPathOfficeApplication(MSWord, path); }
  // Where the started script writes how many arguments it got. The shell makes the file before
  // it writes the line, so the line is awaited, not the file.
  std::string Written(const std::string& file) {
    std::string text;
    for (int waited = 0; waited < 100; ++waited) {
      std::ifstream in(file);
      if (std::getline(in, text) && !in.eof()) return text;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return text;
  }
};

// A program that cannot start is told in words, as the tool names it, with the path tried and
// the setting that holds it; no error number and no access-key mark reach the box.
TEST_F(OfficeLaunch, AProgramThatCannotStartIsToldInWordsWithTheSettingOfItsPath) {
  const std::string notExecutable = folder.file("plain.txt");
  std::ofstream(notExecutable) << "text\n";
  const std::string settings = prefs::SettingsPath();
  const struct {
    std::string path;
    std::string text;
  } cases[] = {
      {"",
       "Word could not be started: no program is set for it. Write the path of its program into the "
       "setting Office/Word/Path of " +
           settings + "."},
      {folder.file("missing"), "Word could not be started: the program " + folder.file("missing") +
                                   " cannot be run. Correct its path in the setting Office/Word/Path of " +
                                   settings + "."},
      {notExecutable, "Word could not be started: the program " + notExecutable +
                          " cannot be run. Correct its path in the setting Office/Word/Path of " + settings +
                          "."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    boxes.messages.clear();
    SetPath(c.path);
    tools().Click("ID_MSWord");
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, c.text);
    EXPECT_EQ(boxes.messages[0].icon, ui::Icon::Warning);
    EXPECT_EQ(boxes.messages[0].text.find('&'), std::string::npos);
  }
  // The tool's caption carries its access key; the box names the program without it.
  tools().SetCaption("ID_MSExcel", "E&xcel");
  boxes.messages.clear();
  tools().Click("ID_MSExcel");
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].text.rfind("Excel could not be started", 0), 0u) << boxes.messages[0].text;
}

TEST_F(OfficeLaunch, TheProgramIsStartedItselfWithNoArgumentsAndNoShell) {
  // Blanks and a shell's command separator in the path are part of the program's name.
  const std::filesystem::path dir = std::filesystem::path(folder.file("Office programs"));
  std::filesystem::create_directories(dir);
  const std::string program = (dir / "word;touch injected").string();
  const std::string written = (dir / "arguments.txt").string();
  std::ofstream(program) << "#!/bin/sh\necho \"$#\" > '" << written << "'\n";
  ::chmod(program.c_str(), 0755);
  SetPath(program);
  tools().Click("ID_MSWord");
  EXPECT_EQ(Written(written), "0");
  EXPECT_FALSE(std::filesystem::exists("injected"));
  EXPECT_FALSE(std::filesystem::exists(dir / "injected"));
  EXPECT_TRUE(boxes.messages.empty());
  // Each tool starts the path of its own application.
  cCustomize().SetPathOfficeApplication(MSFrontPage, program);
  std::filesystem::remove(written);
  tools().Click("ID_MSFrontPage");
  EXPECT_EQ(Written(written), "0");
}

}  // namespace
