#include <gtest/gtest.h>

#include <filesystem>

#include <set>
#include <string>
#include <vector>

#include "General.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/convert.h"
#include "document_home.h"
#include "fake_shell.h"
#include "later_commands.h"
#include "program_home.h"
#include "testkit.h"
#include "tool_layout.h"
#include "xml/xml.h"

namespace {

using studio_test::FakeDocumentWindow;

constexpr const char* kInsurance =
    "<Vertical><Id>Insurance</Id><Icon16>/i/16.ico</Icon16><Icon32>/i/32.ico</Icon32></Vertical>";

// The running program; its new-process dialog answers as a test tells it.
class AppNewProcess : public studio_test::ProgramHome {
 protected:
  studio_test::ScriptedNewProcessDialog& dialog() { return shell.window->newProcessDialog; }
  // The user accepts the dialog with this name and type and the new document is made.
  cDocument* New(const std::string& name, const std::string& type = kInsurance) {
    dialog().accept = true;
    dialog().name = name;
    dialog().type = type;
    tools().Click("ID_New");
    return app().ActiveDocument();
  }
  // The example opened through the open dialog, with one change to undo.
  std::string OpenExample() {
    const std::string path = Example();
    OpenByDialog(path);
    app().ActiveDocument()->ChangeZoomLevel(150);
    app().ActiveDocument()->SaveNet();
    EXPECT_TRUE(tools().Get("ID_Undo").enabled);
    return path;
  }
};

TEST_F(AppNewProcess, ACancelledDialogMakesNothingButResetsTheProfileList) {
  tools().AddItem("ID_Perfil", "Clerk");
  tools().Click("ID_New");
  ASSERT_EQ(dialog().proposed, (std::vector<std::string>{"New Business Process"}));
  EXPECT_TRUE(app().Documents().empty());
  EXPECT_TRUE(WindowList().empty());
  EXPECT_EQ(tools().Get("ID_Perfil").items, (std::vector<std::string>{"[None]"}));
  EXPECT_EQ(tools().Get("ID_Perfil").text, "[None]");
  EXPECT_FALSE(tools().Get("ID_Save").enabled);
}

TEST_F(AppNewProcess, AnAcceptedDialogMakesAndShowsTheNewDocument) {
  const std::string example = OpenExample();
  cDocument* document = New("  Claims intake  ");
  ASSERT_EQ(app().Documents().size(), 2u);
  ASSERT_EQ(document, app().Documents().back());
  // The second document id of the program.
  EXPECT_EQ(document->DocKey, "K|2");
  EXPECT_EQ(document->Caption(), "Process2");
  EXPECT_FALSE(document->HasFile());
  EXPECT_EQ(document->GetActualNetName(), "Claims intake");
  EXPECT_EQ(document->ObtenerTipoVertical(), "Insurance");
  EXPECT_TRUE(windowOf(*document).WasAsked("ShowWindow"));
  EXPECT_EQ(document->DocHwnd(), FakeDocumentWindow::kWindowId);
  // Listed under its name, ticked; not a recent file, since it has no file yet.
  EXPECT_EQ(WindowList().back(), "Process2");
  EXPECT_EQ(tools().Get(document->DocKey).state, 1);
  EXPECT_EQ(cCustomize().GetRecentUsed(), (std::vector<std::string>{example}));
  // Nothing to undo or redo in a new document, even after one that had something.
  EXPECT_FALSE(tools().Get("ID_Undo").enabled);
  EXPECT_FALSE(tools().Get("ID_Redo").enabled);
  EXPECT_TRUE(tools().Get("ID_Save").enabled);

  // Its first save asks for a file.
  const std::string path = folder.file("Claims intake.wfz");
  boxes.files.push_back(path);
  tools().Click("ID_Save");
  EXPECT_EQ(document->Caption(), path);
  EXPECT_TRUE(document->HasFile());
}

TEST_F(AppNewProcess, TheFirstNewDocumentEnablesTheDocumentTools) {
  ASSERT_FALSE(tools().Get("ID_Save").enabled);
  cDocument* document = New("Claims intake", "");
  ASSERT_NE(document, nullptr);
  EXPECT_EQ(document->Caption(), "Process1");
  const std::set<std::string> later = VireoStudio::LaterCommands();
  for (const char* id : {"ID_Save", "ID_SaveAs", "ID_Close", "ID_ConverttoProcessKorvanBPM"}) {
    EXPECT_FALSE(later.contains(com::LCase(id))) << id;
    EXPECT_TRUE(tools().Get(id).enabled) << id;
  }
  // The import of other tools' processes does nothing, so its command stays disabled.
  EXPECT_FALSE(tools().Get("ID_ArisImports").enabled);
}

TEST_F(AppNewProcess, ABrokenTemplateIsReportedAndNothingIsListed) {
  const std::string templates = folder.file("templates");
  testkit::CopyTree(studio_test::Templates(), templates);
  cCustomize().SetTemplatesPath(templates);
  xml::Document definition;
  ASSERT_TRUE(definition.load(templates + "/BPDefinition.xml"));
  const xml::Node engine = definition.selectSingleNode("/BPDefinition/KorvanBPEngine");
  engine.parentNode().removeChild(engine);
  definition.save(templates + "/BPDefinition.xml");

  New("Claims intake");
  EXPECT_TRUE(app().Documents().empty());
  EXPECT_EQ(app().ActiveDocument(), nullptr);
  EXPECT_TRUE(WindowList().empty());
  EXPECT_TRUE(shell.window->documentWindows.empty());
  ASSERT_EQ(boxes.messages.size(), 1u);
  EXPECT_EQ(boxes.messages[0].icon, ui::Icon::Critical);
  EXPECT_NE(boxes.messages[0].text.find("/BPDefinition/KorvanBPEngine/BusinessProcess"), std::string::npos)
      << boxes.messages[0].text;
  EXPECT_FALSE(tools().Get("ID_Save").enabled);
}

TEST_F(AppNewProcess, ConvertingTheProcessTypeSaysHowItWent) {
  struct Case {
    const char* name;
    const char* type;       // the new document's type
    const char* templates;  // the process-types template, "" for the shipped one
    ui::Icon icon;
    const char* text;
    const char* typeAfter;
  };
  const std::vector<Case> cases = {
      {"no type", "", "", ui::Icon::Warning, "This process cannot be converted.", ""},
      {"generic already", "<Vertical><Id>korvan bpm suite</Id></Vertical>", "", ui::Icon::Warning,
       "This process cannot be converted.", "korvan bpm suite"},
      {"another type", kInsurance, "", ui::Icon::Information, "The process was converted.",
       "KORVAN BPM Suite"},
      {"no generic type to convert to", kInsurance, "without_generic", ui::Icon::Critical,
       "The process could not be converted.", "Insurance"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cDocument* document = New("Claims intake", c.type);
    ASSERT_NE(document, nullptr);
    const std::string before = document->GetDocumentAsXML();
    if (*c.templates) {
      // Only the process types come from this folder.
      const std::string types = folder.file(std::string("types-") + c.templates);
      testkit::CopyTree(studio_test::Templates(), types);
      testkit::CopyTree(testkit::Fixture(std::string("studio/verticals/") + c.templates + "/Verticals.xml"),
                        types + "/Verticals.xml");
      cCustomize().SetTemplatesPath(types);
      // Nothing imported into the config folder: the types come from the templates of the settings.
      std::filesystem::remove(home.file("templates/Verticals.xml"));
    }
    boxes.messages.clear();
    tools().Click("ID_ConverttoProcessKorvanBPM");
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].caption, "Korvan");
    EXPECT_EQ(boxes.messages[0].icon, c.icon);
    EXPECT_EQ(boxes.messages[0].text, c.text);
    EXPECT_EQ(document->ObtenerTipoVertical(), c.typeAfter);
    const bool converted = c.icon == ui::Icon::Information;
    EXPECT_EQ(document->DocumentChanged(), converted);
    EXPECT_EQ(tools().Get("ID_Undo").enabled, converted);
    if (converted) {
      tools().Click("ID_Undo");
      EXPECT_EQ(document->GetDocumentAsXML(), before);
    } else {
      EXPECT_EQ(document->GetDocumentAsXML(), before);
    }
    cCustomize().SetTemplatesPath(studio_test::Templates());
  }
}

}  // namespace
