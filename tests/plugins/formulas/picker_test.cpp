// The function picker driven through its engine against the test repository server: the library
// from the server or the cache file, the process-type listing, the filter pane, choosing and the
// document handed back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "General.h"
#include "cFormEngine.h"
#include "frame_dialog.h"
#include "frmMain.h"
#include "fs/files.h"
#include "plugin_engine_fixture.h"
#include "repository_session.h"
#include "repository_test_server.h"
#include "testkit.h"

namespace {

using VireoFormulas::frmMain;

// Sent in the document's connection data. Tests look for it in message texts and in the cache
// file, where it must not appear.
constexpr const char* kPassword = "s3cret";

// Four functions: one without a process type, "x", "y" and "X".
repotest::RepositoryStore LibraryStore() {
  // The entries are chosen for the filters. "x" and "X" differ only in case, the quote in O'Neil
  // has to survive a filter text, and 13 and 14 share the category Finance while having different
  // versions.
  repotest::RepositoryStore store = repotest::SampleStore();
  store.functions = {
      {11, "Send mail", "T1", "Sends one mail", "1.0", "Mail", ""},
      {12, "O'Neil rule", "T1", "", "2.0", "Legal", "x"},
      {13, "Tax and duty", "T2", "", "2.0", "Finance", "y"},
      {14, "Sum of lines", "T2", "", "3.0", "Finance", "X"},
  };
  store.categories = {"Mail", "Legal", "Finance"};
  store.connectorTypes = {{"T1", "Mail connector"}, {"T2", "Math connector"}};
  return store;
}

// A chosen function as the free definition holds it.
std::string Chosen(int id, const std::string& description) {
  // The description is pasted in unescaped. The TypeId, version and category are fixed, so they
  // don't necessarily agree with what the library has for the same id.
  return "<Function><Properties><Id>" + std::to_string(id) + "</Id><Description>" + description +
         "</Description><TypeId>T1</TypeId><Remarks/><Version>1.0</Version><Category>Mail</Category>"
         "<Default>0</Default><TipoVertical/></Properties></Function>";
}

// Rows that are hidden are left out, so this returns what a user sees. A cell without an item
// counts as an empty text, which keeps the positions in step with the visible rows.
std::vector<std::string> Column(const QTableWidget& grid, int column) {
  std::vector<std::string> texts;
  for (int row = 0; row < grid.rowCount(); ++row)
    if (!grid.isRowHidden(row))
      texts.push_back(grid.item(row, column) ? grid.item(row, column)->text().toStdString() : "");
  return texts;
}

// Reads the chosen functions from a document handed back, in document order, so tests can check
// both the selection and where new entries were added.
std::vector<std::string> Ids(const xml::Document& document) {
  std::vector<std::string> ids;
  for (const xml::Node& id :
       document.selectNodes("DataExchange/FreeDefinition/Functions/Function/Properties/Id"))
    ids.push_back(id.text());
  return ids;
}

class Picker : public plugintest::PluginEngineFixture {
 protected:
  void SetUp() override {
    PluginEngineFixture::SetUp();
    dialogs::FrameDialog::SetCloseSpeed(0);
    studio_test::UseTestServersDirectly();
  }

  // Result is sent empty, so a test can tell three states apart afterwards: still empty means that
  // nothing was written, "0" a cancel and "1" an OK.
  std::string Document(const std::string& functions = "", const std::string& password = kPassword) const {
    return "<DataExchange><Definition><Operation>1</Operation><Result/><LogErrorPath>formulas</LogErrorPath>"
           "<Language>English</Language><Description>  Menu item one </Description><FunctionsPath>" +
           cache.path() + "</FunctionsPath><DataConnection><Url>" + server.Url() +
           "</Url><UsrId>ana</UsrId><Pwd>" + password +
           "</Pwd></DataConnection></Definition><FreeDefinition><Functions>" + functions +
           "</Functions></FreeDefinition></DataExchange>";
  }

  std::string CachePath() const {
    // Uses the same folder and address as Document, so it names the very file that the picker
    // reads and writes.
    return VireoFormulas::General::MakeFunctionFilePath(cache.path(), server.Url());
  }

  // Opens the picker through a new engine; `act` runs on it once it has loaded (not when it
  // closed itself on the way), and a picker still open afterwards is cancelled.
  xml::Document Run(const std::function<void(frmMain&)>& act, const std::string& document) {
    // A poll, not a wait: the picker processes events while it fills its grids, and a wait
    // inside that would hold the filling up.
    OnShown([&](QWidget& shown) {
      auto* picker = dynamic_cast<frmMain*>(&shown);
      // Windows other than the picker, such as a message box, are left alone.
      if (!picker) return;
      auto* poll = new QTimer(picker);
      // picker and poll are locals of a callback that has returned by the time the timer fires, so
      // they are copied. The timer belongs to the picker and goes away with it.
      QObject::connect(poll, &QTimer::timeout, picker, [&, picker, poll] {
        // A picker that is visible but still loading is tried again at the next tick. One that
        // closed itself falls through, stops the poll and skips act.
        if (picker->isVisible() && !Loaded(*picker)) return;
        // The poll stops before act runs, because act can process events, and another tick would
        // then run it a second time.
        poll->stop();
        if (picker->isVisible()) act(*picker);
        if (picker->isVisible()) picker->reject();
      });
      poll->start(20);
    });
    engine = std::make_unique<VireoFormulas::cFormEngine>();
    // The process type has to be set before LoadForm, as the picker takes it over there. A value
    // set later through afterLoadForm no longer reaches it.
    engine->SetszTipoVertical(tipoVertical);
    engine->SetPathData(cache.path());
    EXPECT_TRUE(engine->LoadForm(notifier, {}, nullptr));
    if (afterLoadForm) afterLoadForm(*engine);
    engine->SetData(document);
    engine->ShowForm();
    xml::Document result;
    // The engine is kept in a member, so a test can still question it after the run. The next Run
    // replaces it.
    EXPECT_TRUE(result.loadXML(engine->GetData()));
    return result;
  }
  xml::Document Run(const std::function<void(frmMain&)>& act) { return Run(act, Document()); }

  // Loading counts as finished once the operator list has entries and the picker is enabled.
  // Either test alone could be true while work is still going on.
  static bool Loaded(const frmMain& picker) {
    const auto* operators = picker.findChild<QComboBox*>("cmbOperatorId");
    return operators->count() > 0 && picker.isEnabled();
  }

  // Counts over the whole test, not per run, so a test with two runs expects the sum of both.
  size_t Requests(const std::string& operation) const {
    const std::vector<repotest::ReceivedCall> calls = server.Calls();
    return static_cast<size_t>(
        std::count_if(calls.begin(), calls.end(),
                      [&](const repotest::ReceivedCall& c) { return c.operation == operation; }));
  }

  // Every box shown so far, as one text, for what no box may hold.
  std::string AllMessages() const {
    std::string all;
    for (const ui::Message& message : ui.messages) all += message.caption + "\n" + message.text + "\n";
    return all;
  }

  static void SelectRows(QTableWidget& grid, const std::vector<int>& rows) {
    // The old selection is cleared first, and then each call adds one whole row to it. That allows
    // rows that aren't adjacent, such as 0, 2 and 3.
    grid.clearSelection();
    for (int row : rows)
      grid.selectionModel()->select(grid.model()->index(row, 0),
                                    QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }

  testkit::TempDir cache;
  // Each test has its own server and its own cache folder, so a test starts without a cache file
  // unless it makes one.
  repotest::RepositoryTestServer server{LibraryStore()};
  std::string tipoVertical;
  // What the host does between LoadForm and SetData.
  std::function<void(VireoFormulas::cFormEngine&)> afterLoadForm;
  std::unique_ptr<VireoFormulas::cFormEngine> engine;
};

TEST_F(Picker, WithoutACacheDownloadsTheLibraryWritesItAndAddsTheNewChoicesLast) {
  std::vector<std::string> available;
  const xml::Document result = Run(
      [&](frmMain& picker) {
        auto& grid = *picker.findChild<QTableWidget*>("dtFunctions");
        available = Column(grid, 0);
        // Rows 0, 2 and 3 are the functions 11, 13 and 14. Adding must skip the duplicate without
        // a message and put the other two after the existing choice.
        SelectRows(grid, {0, 2, 3});  // 11 is chosen already
        picker.findChild<QPushButton*>("cmdAddToSelected")->click();
        EXPECT_EQ(Column(*picker.findChild<QTableWidget*>("dtFunctionsSelected"), 0),
                  (std::vector<std::string>{"11", "13", "14"}));
        picker.findChild<QPushButton*>("cmdOk")->click();
      },
      Document(Chosen(11, "Send mail")));
  EXPECT_EQ(available, (std::vector<std::string>{"11", "12", "13", "14"}));
  EXPECT_EQ(Requests("ConnectorsFunctionsGetAll"), 1u);
  ASSERT_TRUE(fs::FileExists(CachePath()));
  EXPECT_NE(testkit::ReadAll(CachePath()).find("O'Neil rule"), std::string::npos);
  EXPECT_EQ(result.selectSingleNode("DataExchange/Definition/Result").text(), "1");
  EXPECT_EQ(Ids(result), (std::vector<std::string>{"11", "13", "14"}));
  // XPath counts from one, so Function[3] is id 14. Its category and process type come from the
  // library, which shows that the whole function was copied and not only the id.
  EXPECT_EQ(
      result.selectSingleNode("DataExchange/FreeDefinition/Functions/Function[3]/Properties/Category").text(),
      "Finance");
  EXPECT_EQ(
      result.selectSingleNode("DataExchange/FreeDefinition/Functions/Function[3]/Properties/TipoVertical")
          .text(),
      "X");
  // The notifier hears 1 for OK. A cancel is heard as 0, as later tests check.
  EXPECT_EQ(notifier->clicks, std::vector<int32_t>{1});
  EXPECT_TRUE(ui.messages.empty()) << AllMessages();
  EXPECT_EQ(AllMessages().find(kPassword), std::string::npos);
  EXPECT_EQ(testkit::ReadAll(CachePath()).find(kPassword), std::string::npos);
}

TEST_F(Picker, ReadsAnExistingCacheWithoutAskingAndRefreshRewritesIt) {
  // An empty run is enough to create the cache file: it is written while the picker loads, and
  // cancelling doesn't take it back.
  Run([](frmMain&) {});
  ASSERT_EQ(Requests("ConnectorsFunctionsGetAll"), 1u);
  // The server gains function 20 only after the cache was written, so a list with it must come
  // from the server and a list without it from the file.
  server.Edit([](repotest::RepositoryStore& store) {
    store.functions.push_back({20, "New one", "T1", "", "1", "Mail", ""});
  });
  std::vector<std::string> fromCache;
  std::vector<std::string> refreshed;
  Run([&](frmMain& picker) {
    fromCache = Column(*picker.findChild<QTableWidget*>("dtFunctions"), 0);
    picker.findChild<QPushButton*>("cmdRefreshFunctions")->click();
    // The grid is read straight after the click, so the refresh must have finished by the time
    // click returns.
    refreshed = Column(*picker.findChild<QTableWidget*>("dtFunctions"), 0);
  });
  EXPECT_EQ(fromCache, (std::vector<std::string>{"11", "12", "13", "14"}));
  EXPECT_EQ(refreshed, (std::vector<std::string>{"11", "12", "13", "14", "20"}));
  // One request is from the first run and one from the refresh button. Opening the picker over an
  // existing file adds none.
  EXPECT_EQ(Requests("ConnectorsFunctionsGetAll"), 2u);
  EXPECT_NE(testkit::ReadAll(CachePath()).find("New one"), std::string::npos);
}

TEST_F(Picker, ACacheFileThatDoesNotLoadIsFetchedAgain) {
  // The text exists but doesn't parse. The picker has to fetch the library without a complaint and
  // replace the file with one that loads.
  fs::WriteFileAtomic(CachePath(), "<Functions><Function>");
  std::vector<std::string> available;
  Run([&](frmMain& picker) { available = Column(*picker.findChild<QTableWidget*>("dtFunctions"), 0); });
  EXPECT_EQ(available.size(), 4u) << AllMessages();
  EXPECT_EQ(Requests("ConnectorsFunctionsGetAll"), 1u);
  xml::Document rewritten;
  EXPECT_TRUE(rewritten.load(CachePath()));
}

TEST_F(Picker, ListsTheFunctionsOfTheProcessTypeInAnyCase) {
  // An empty type and "korvan bpm suite" list everything. "X" finds both "x" and "X", so 12 and
  // 14, and leaves out 11, which has no type.
  const struct {
    const char* tipoVertical;
    std::vector<std::string> ids;
  } cases[] = {
      {"", {"11", "12", "13", "14"}},
      {"korvan bpm suite", {"11", "12", "13", "14"}},
      {"X", {"12", "14"}},
      {"y", {"13"}},
  };
  for (const auto& c : cases) {
    // The cases share one cache folder. After "X" has listed only two functions, "y" still finds
    // 13, so the narrowed list isn't what gets stored in the file.
    tipoVertical = c.tipoVertical;
    std::vector<std::string> available;
    Run([&](frmMain& picker) { available = Column(*picker.findChild<QTableWidget*>("dtFunctions"), 0); });
    EXPECT_EQ(available, c.ids) << c.tipoVertical;
  }
}

TEST_F(Picker, TheFilterPaneNarrowsTheAvailableGrid) {
  std::vector<std::vector<std::string>> shown;
  Run([&](frmMain& picker) {
    auto& grid = *picker.findChild<QTableWidget*>("dtFunctions");
    // Clicks the filter button and records the visible ids, giving one entry in shown for each
    // round below.
    auto filter = [&] {
      picker.findChild<QPushButton*>("cmdDoFilter")->click();
      shown.push_back(Column(grid, 0));
    };
    EXPECT_EQ(picker.findChild<QComboBox*>("cmbOperatorId")->count(), 6);
    EXPECT_EQ(picker.findChild<QComboBox*>("cmbOperatorDescription")->count(), 7);
    EXPECT_EQ(picker.findChild<QComboBox*>("cmbFieldCategory")->count(), 3);
    // Version 2.0 fits 12 and 13, and an id above 12 leaves only 13. The ticked fields are
    // therefore combined with "and".
    picker.findChild<QCheckBox*>("chkFieldVersion")->setChecked(true);
    picker.findChild<QLineEdit*>("txtFieldVersion")->setText("2.0");
    picker.findChild<QCheckBox*>("chkFieldFunId")->setChecked(true);
    picker.findChild<QComboBox*>("cmbOperatorId")->setCurrentText(">");
    picker.findChild<QLineEdit*>("txtFieldId")->setText("1x2");  // the box keeps digits only
    EXPECT_EQ(picker.findChild<QLineEdit*>("txtFieldId")->text(), "12");
    filter();
    // A field that isn't ticked must not count, even though its box still holds the text from the
    // round before.
    picker.findChild<QCheckBox*>("chkFieldFunId")->setChecked(false);
    picker.findChild<QCheckBox*>("chkFieldVersion")->setChecked(false);
    picker.findChild<QCheckBox*>("chkFieldDescription")->setChecked(true);
    // The quote must not break the filter. The full text finds 12 with the operator the box starts
    // with, and the next round uses Like, which accepts a part of the text in another case.
    picker.findChild<QLineEdit*>("txtFieldDescription")->setText("O'Neil rule");
    filter();
    picker.findChild<QComboBox*>("cmbOperatorDescription")->setCurrentText("Like");
    picker.findChild<QLineEdit*>("txtFieldDescription")->setText("o'neil");
    filter();
    picker.findChild<QCheckBox*>("chkFieldDescription")->setChecked(false);
    picker.findChild<QCheckBox*>("chkFieldCategory")->setChecked(true);
    picker.findChild<QComboBox*>("cmbOperatorCategory")->setCurrentText("Like");
    // "nan" isn't one of the three categories, but the box takes it as typed. Under Like it
    // matches inside "Finance", which gives 13 and 14.
    picker.findChild<QComboBox*>("cmbFieldCategory")->setCurrentText("nan");
    filter();
  });
  EXPECT_EQ(shown, (std::vector<std::vector<std::string>>{{"13"}, {"12"}, {"12"}, {"13", "14"}}));
  EXPECT_TRUE(ui.messages.empty()) << AllMessages();
}

TEST_F(Picker, AnEmptyIdFilterIsReportedAndTheGridStays) {
  std::vector<std::string> shown;
  Run([&](frmMain& picker) {
    // The id field is ticked with nothing typed in. The error must end in one box, with all four
    // rows still listed and the picker enabled again for another try.
    picker.findChild<QCheckBox*>("chkFieldFunId")->setChecked(true);
    picker.findChild<QPushButton*>("cmdDoFilter")->click();
    shown = Column(*picker.findChild<QTableWidget*>("dtFunctions"), 0);
    EXPECT_TRUE(picker.isEnabled());
  });
  EXPECT_EQ(shown.size(), 4u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find(" frmMain.cmdDoFilter_Click() "), std::string::npos)
      << ui.messages[0].text;
}

TEST_F(Picker, AChosenFunctionTheLibraryLacksIsKeptMarkedAndWarnedAboutOnce) {
  std::vector<bool> marks;
  const xml::Document result = Run(
      [&](frmMain& picker) {
        auto& chosen = *picker.findChild<QTableWidget*>("dtFunctionsSelected");
        // Function 99 isn't in the library and must carry the mark, while 12, listed after it,
        // must not.
        for (int row = 0; row < chosen.rowCount(); ++row)
          marks.push_back(chosen.item(row, 0)->data(frmMain::kMissingRole).toBool());
        // The refresh compares the choices with the library again. Still only one box may appear
        // in the whole run, so the warning isn't repeated.
        picker.findChild<QPushButton*>("cmdRefreshFunctions")->click();
        picker.findChild<QPushButton*>("cmdOk")->click();
      },
      Document(Chosen(99, "Gone") + Chosen(12, "O'Neil rule")));
  EXPECT_EQ(marks, (std::vector<bool>{true, false}));
  // The unknown function is handed back in its old place and isn't dropped, even after OK.
  EXPECT_EQ(Ids(result), (std::vector<std::string>{"99", "12"}));
  ASSERT_EQ(ui.messages.size(), 1u) << AllMessages();
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Warning);
  EXPECT_NE(ui.messages[0].text.find("no longer"), std::string::npos);
}

TEST_F(Picker, CancelAndAFailedConnectionGiveBackTheFreeDefinitionAsSent) {
  const std::string sent = Document(Chosen(11, "Send mail"));
  const xml::Document cancelled = Run(
      [](frmMain& picker) {
        auto& grid = *picker.findChild<QTableWidget*>("dtFunctions");
        // Row 1 is function 12. It is added to the chosen grid and then cancelled, so the document
        // must still hold 11 alone.
        SelectRows(grid, {1});
        picker.findChild<QPushButton*>("cmdAddToSelected")->click();
        picker.findChild<QPushButton*>("cmdCancel")->click();
      },
      sent);
  EXPECT_EQ(cancelled.selectSingleNode("DataExchange/Definition/Result").text(), "0");
  EXPECT_EQ(Ids(cancelled), std::vector<std::string>{"11"});

  bool acted = false;
  // The second run sends a password that the server refuses. The picker then closes itself while
  // loading, so act never runs and the result is the same as for a cancel.
  const xml::Document refused =
      Run([&](frmMain&) { acted = true; }, Document(Chosen(11, "Send mail"), "wrong-secret"));
  EXPECT_FALSE(acted);
  EXPECT_EQ(refused.selectSingleNode("DataExchange/Definition/Result").text(), "0");
  EXPECT_EQ(Ids(refused), std::vector<std::string>{"11"});
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
  // Searching backwards from position 0 only matches at the very start, so the box has to open
  // with this label. The description and source follow on lines of their own.
  EXPECT_EQ(ui.messages[0].text.rfind("Error: ", 0), 0u) << ui.messages[0].text;
  EXPECT_NE(ui.messages[0].text.find("\r\nDescription: "), std::string::npos);
  EXPECT_NE(ui.messages[0].text.find("\r\nSource: "), std::string::npos);
  EXPECT_EQ(AllMessages().find("wrong-secret"), std::string::npos);
  // The notifier is shared by both runs and heard one cancel from each, so a picker that closes
  // itself after a failure also reports a cancel.
  EXPECT_EQ(notifier->clicks, (std::vector<int32_t>{0, 0}));
  // Looks through every file in the home and cache folders, subfolders included, so a password
  // written to a log would be found as well.
  for (const std::string& folder : {home.path(), cache.path()}) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
      if (!entry.is_regular_file()) continue;
      EXPECT_EQ(testkit::ReadAll(entry.path().string()).find("wrong-secret"), std::string::npos)
          << entry.path();
    }
  }
}

TEST_F(Picker, FailedCategoriesCancelWithoutAskingForTheTypes) {
  // The categories are requested before the connector types. The first failure has to end the
  // loading, hence no request for the types and a single box with the server's description.
  server.Fail("ConnectorsCategoriesGetAllNode", {-2147220900, "No catalogue", "Catalogue"});
  bool acted = false;
  const xml::Document result = Run([&](frmMain&) { acted = true; });
  EXPECT_FALSE(acted);
  EXPECT_EQ(result.selectSingleNode("DataExchange/Definition/Result").text(), "0");
  EXPECT_EQ(Requests("ConnectorsCategoriesGetAllNode"), 1u);
  EXPECT_EQ(Requests("ConnectorsTypesGetAllNode"), 0u);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("Description: No catalogue"), std::string::npos) << ui.messages[0].text;
}

TEST_F(Picker, RemovingAsksFirstAndNoKeepsEveryChoice) {
  // The answers are used in order: No for the first question, Yes for the second.
  ui.answers = {ui::Answer::No, ui::Answer::Yes};
  std::vector<std::vector<std::string>> chosen;
  const xml::Document result = Run(
      [&](frmMain& picker) {
        auto& grid = *picker.findChild<QTableWidget*>("dtFunctionsSelected");
        SelectRows(grid, {0});
        picker.findChild<QPushButton*>("cmdDeleteSelected")->click();
        chosen.push_back(Column(grid, 0));
        // The row is selected again so that the second click doesn't depend on the selection
        // surviving a refusal. Row 0 is still 11, so Yes leaves only 12.
        SelectRows(grid, {0});
        picker.findChild<QPushButton*>("cmdDeleteSelected")->click();
        chosen.push_back(Column(grid, 0));
        picker.findChild<QPushButton*>("cmdOk")->click();
      },
      Document(Chosen(11, "Send mail") + Chosen(12, "O'Neil rule")));
  EXPECT_EQ(chosen, (std::vector<std::vector<std::string>>{{"11", "12"}, {"12"}}));
  EXPECT_EQ(Ids(result), std::vector<std::string>{"12"});
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::YesNo);
  // With No as the default button, confirming the box without a choice keeps the functions.
  EXPECT_EQ(ui.messages[0].defaultButton, ui::Answer::No);
  EXPECT_EQ(ui.messages[0].text, "Do you want to remove the selected functions?");
}

TEST_F(Picker, TheCaptionStartsWithTwoBlanksAndTheEngineKeepsTheProcessType) {
  std::string caption;
  Run([&](frmMain& picker) { caption = picker.windowTitle().toStdString(); });
  EXPECT_EQ(caption, "  Functions");
  EXPECT_EQ(engine->szTipoVertical(), "");
  engine->SetszTipoVertical("Sales");
  EXPECT_EQ(engine->szTipoVertical(), "Sales");
  // The engine still answers after its picker has closed, and setting the process type now doesn't
  // disturb the document it holds.
  EXPECT_FALSE(engine->GetData().empty());
  EXPECT_COM_ERROR(engine->SetActividadFinal(), com::kMethodNotSupported, "");
}

TEST_F(Picker, ARefreshAnsweredByAServerErrorCancelsAndKeepsTheCacheFile) {
  // This run only creates the cache file, whose text is then compared byte for byte after the
  // failed refresh.
  Run([](frmMain&) {});
  const std::string before = testkit::ReadAll(CachePath());
  server.Fail("ConnectorsFunctionsGetAll", {-2147220901, "Library closed", "Library"});
  const xml::Document result = Run([](frmMain& picker) {
    picker.findChild<QPushButton*>("cmdRefreshFunctions")->click();
    // The failed refresh closes the picker within the click, so nothing is left for Run to cancel.
    // The old file stays for the next opening.
    EXPECT_FALSE(picker.isVisible());
  });
  EXPECT_EQ(result.selectSingleNode("DataExchange/Definition/Result").text(), "0");
  EXPECT_EQ(testkit::ReadAll(CachePath()), before);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("Library closed"), std::string::npos) << ui.messages[0].text;
}

TEST_F(Picker, TheFilterPaneOpensAndClosesAndTheGridFillsThePanelBelowItsLabel) {
  std::vector<int> heights;
  Run([&](frmMain& picker) {
    // The first size of the splitter is the height of the filter pane. It is recorded when opened
    // and after each of two clicks: closed at 0, open at more than 100, then 0 again.
    auto& splitter = *picker.findChild<QSplitter*>("splitterFunctions");
    heights.push_back(splitter.sizes()[0]);
    for (int click = 0; click < 2; ++click) {
      picker.findChild<QPushButton*>("cmdViewFilters")->click();
      heights.push_back(splitter.sizes()[0]);
    }
    const auto& grid = *picker.findChild<QTableWidget*>("dtFunctions");
    const auto& panel = *picker.findChild<QWidget*>("panelDetailFunctions");
    EXPECT_EQ(grid.width(), panel.width());
    // The grid's top edge plus its height must equal the height of the panel, so it starts below
    // the label and leaves no gap at the bottom.
    EXPECT_EQ(grid.y() + grid.height(), panel.height());
  });
  ASSERT_EQ(heights.size(), 3u);
  EXPECT_EQ(heights[0], 0);
  EXPECT_GT(heights[1], 100);
  EXPECT_EQ(heights[2], 0);
}

// The engine without a picker, and the process type taken once, at LoadForm.
TEST_F(Picker, TheProcessTypeReachesOnlyThePickerOfTheNextLoadForm) {
  // An engine that never had LoadForm called has no document and no window. GetData then returns
  // an empty text, and ResizeForm must get by without a picker.
  VireoFormulas::cFormEngine bare;
  EXPECT_EQ(bare.GetData(), "");
  bare.ResizeForm();
  tipoVertical = "y";
  // Run sets "y" before LoadForm, and this changes the engine to "x" afterwards. The picker still
  // lists 13, the function of "y", while the engine reports "x".
  afterLoadForm = [](VireoFormulas::cFormEngine& e) { e.SetszTipoVertical("x"); };
  std::vector<std::string> available;
  const xml::Document result =
      Run([&](frmMain& picker) { available = Column(*picker.findChild<QTableWidget*>("dtFunctions"), 0); });
  EXPECT_EQ(available, std::vector<std::string>{"13"});
  EXPECT_EQ(engine->szTipoVertical(), "x");
  EXPECT_EQ(result.selectSingleNode("DataExchange/Definition/Result").text(), "0");
}

// The keys and the drop do what the buttons do; a drop of anything but the available grid's rows
// changes nothing.
TEST_F(Picker, InsertAndADropAddAndDeleteRemovesAfterTheQuestion) {
  ui.answers = {ui::Answer::Yes};
  std::vector<std::vector<std::string>> chosen;
  Run([&](frmMain& picker) {
    auto& available = *picker.findChild<QTableWidget*>("dtFunctions");
    auto& grid = *picker.findChild<QTableWidget*>("dtFunctionsSelected");
    // sendEvent delivers the event before it returns, so the grids can be checked on the next line
    // without waiting.
    auto press = [](QWidget& target, int key) {
      QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
      QApplication::sendEvent(&target, &event);
    };
    // The drag has to enter before it can be dropped, and both events go to the viewport, which is
    // where Qt's item views receive them. The data is only the word "rows", so which functions are
    // added follows from the selection in the available grid, not from what was dropped.
    auto drop = [&](const char* format) {
      QMimeData data;
      data.setData(format, "rows");
      QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(grid.viewport(), &enter);
      QDropEvent event(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
      QApplication::sendEvent(grid.viewport(), &event);
    };
    SelectRows(available, {1});
    press(available, Qt::Key_Insert);
    chosen.push_back(Column(grid, 0));
    SelectRows(available, {3});
    // Row 3, function 14, is selected, but the plain text format isn't accepted and the chosen
    // grid keeps just 12. The same selection is added by the next drop, which has the right
    // format.
    drop("text/plain");
    chosen.push_back(Column(grid, 0));
    drop("application/x-vireoformulas-functions");
    chosen.push_back(Column(grid, 0));
    grid.clearSelection();
    press(grid, Qt::Key_Delete);  // nothing selected: no question
    // Row 0 is function 12. This Delete is the only one that asks, so the single prepared answer
    // is enough and exactly one box is expected.
    SelectRows(grid, {0});
    press(grid, Qt::Key_Delete);
    chosen.push_back(Column(grid, 0));
  });
  EXPECT_EQ(chosen, (std::vector<std::vector<std::string>>{{"12"}, {"12"}, {"12", "14"}, {"14"}}));
  EXPECT_EQ(ui.messages.size(), 1u) << AllMessages();
}

// A notifier that fails on OK: no result is written and the picker stays open.
class RefusingNotifier : public DispatcherNotifier {
 public:
  void ButtonClick(int32_t DSPButton) override {
    // Only OK is refused. A cancel, reported as 0, passes through, so the picker can still be
    // closed at the end of the test.
    if (DSPButton == 1) throw com::ComError(5, "The host refused", "Host");
  }
};

TEST_F(Picker, ANotifierThatFailsOnOkLeavesTheResultUnwrittenAndThePickerOpen) {
  bool openAfterOk = false;
  // Starts with a text that no document holds, so an empty Result read later can't be confused
  // with a read that never took place.
  std::string resultAfterOk = "unread";
  notifier.reset();
  auto refusing = std::make_shared<RefusingNotifier>();
  // The engine is set up by hand because Run always passes the fixture's own notifier to LoadForm.
  engine = std::make_unique<VireoFormulas::cFormEngine>();
  OnShown([&](QWidget& shown) {
    auto* picker = dynamic_cast<frmMain*>(&shown);
    auto* poll = new QTimer(picker);
    QObject::connect(poll, &QTimer::timeout, picker, [&, picker, poll] {
      if (!Loaded(*picker)) return;
      poll->stop();
      picker->findChild<QPushButton*>("cmdOk")->click();
      openAfterOk = picker->isVisible();
      xml::Document now;
      // The document is read while the picker is still open, right after the failed OK. Result
      // must be as empty as it was sent, so the notifier is told before the result is written.
      if (now.loadXML(engine->GetData()))
        resultAfterOk = now.selectSingleNode("DataExchange/Definition/Result").text();
      picker->reject();
    });
    poll->start(20);
  });
  engine->SetPathData(cache.path());
  ASSERT_TRUE(engine->LoadForm(refusing, {}, nullptr));
  engine->SetData(Document());
  engine->ShowForm();
  EXPECT_TRUE(openAfterOk);
  EXPECT_EQ(resultAfterOk, "");
  ASSERT_EQ(ui.messages.size(), 1u) << AllMessages();
  EXPECT_NE(ui.messages[0].text.find("The host refused"), std::string::npos) << ui.messages[0].text;
  xml::Document result;
  ASSERT_TRUE(result.loadXML(engine->GetData()));
  // Once the picker is rejected, the engine writes the cancel as usual. The earlier failure must
  // not prevent that.
  EXPECT_EQ(result.selectSingleNode("DataExchange/Definition/Result").text(), "0");
}

}  // namespace
