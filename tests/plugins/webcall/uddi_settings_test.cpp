/*
 * Checks how UDDISettings reads and writes its XML file, and how the options dialog frmOptions
 * shows and stores the same values. Tests put a settings file in a temporary user folder or data
 * folder, act through UDDISettings or the dialog's named controls, then read the user's file back.
 * Most checks build a new UDDISettings, so they see what is on disk and not what an earlier object
 * remembers. Failures are caught as ComError, whose number and source path are compared.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "UDDISettings.h"
#include "config_folder.h"
#include "dialog_ui.h"
#include "frame_dialog.h"
#include "frmOptions.h"
#include "kit/PluginState.h"
#include "qt_app.h"
#include "save_failures.h"
#include "testkit.h"
#include "uddi_test_support.h"
#include "ui/recording_ui_services.h"

namespace {

using VireoWebCall::UDDISettings;

// Both arguments go in as raw markup, so a caller can pass whole elements; nothing is escaped.
std::string SettingsWith(const std::string& pServers, const std::string& pRest = {}) {
  return "<S><Servers>" + pServers + "</Servers>" + pRest + "</S>";
}

std::string Server(const std::string& pAddress, const std::string& pDefault) {
  return "<Server><Address>" + pAddress + "</Address><Default>" + pDefault + "</Default></Server>";
}

struct DefaultCase {
  const char* name;
  std::string servers;
  std::string expected;
};

// googletest finds this overload by argument lookup and prints the case's name in failure messages
// instead of its raw bytes.
void PrintTo(const DefaultCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class UddiDefaultServer : public testing::TestWithParam<DefaultCase> {};

TEST_P(UddiDefaultServer, IsTheFirstMarkedOneElseTheLast) {
  uddi_test::Folders folders;
  folders.WriteUser(SettingsWith(GetParam().servers));
  EXPECT_EQ(UDDISettings(folders.data.path()).ServerGetDefault(), GetParam().expected);
}

// Two marks give the first, B; no mark gives the last, B. In "MarkedWithBlanks" the value " 1"
// does not count as a mark, so the answer is the last server, C, and not B. An empty list gives an
// empty address.
INSTANTIATE_TEST_SUITE_P(
    Lists, UddiDefaultServer,
    testing::Values(
        DefaultCase{"Marked", Server("A", "1") + Server("B", "0"), "A"},
        DefaultCase{"FirstOfTwoMarked", Server("A", "0") + Server("B", "1") + Server("C", "1"), "B"},
        DefaultCase{"NoneMarked", Server("A", "0") + Server("B", "0"), "B"},
        DefaultCase{"MarkedWithBlanks", Server("A", "0") + Server("B", " 1") + Server("C", "0"), "C"},
        DefaultCase{"Empty", "", ""}),
    [](const testing::TestParamInfo<DefaultCase>& info) { return std::string(info.param.name); });

TEST(UddiSettingsFile, ReadsTheShippedDefaultAndWritesOnlyTheUserCopy) {
  uddi_test::Folders folders;
  std::filesystem::copy(testkit::DataPath("plugins/VireoWebCall/UddiSettings.xml"), folders.DataFile());
  const std::string shipped = testkit::ReadAll(folders.DataFile());
  UDDISettings settings(folders.data.path());
  EXPECT_FALSE(settings.ServerGetDefault().empty());
  // Reading alone must not create the user's copy; the first Set below does.
  EXPECT_FALSE(std::filesystem::exists(folders.UserFile()));

  settings.TracePathSet("/tmp/uddi.trace");
  EXPECT_EQ(testkit::ReadAll(folders.DataFile()), shipped);
  // A second object reads the path back, which proves that it reached the disk.
  EXPECT_EQ(UDDISettings(folders.data.path()).TracePathGet(), "/tmp/uddi.trace");
  // Once there, the user's copy is read even when the shipped default differs.
  testkit::WriteAll(folders.DataFile(), SettingsWith(Server("other", "1")));
  EXPECT_NE(UDDISettings(folders.data.path()).ServerGetDefault(), "other");
}

TEST(UddiSettingsFile, AddsAServerOnlyWhenNoAddressMatchesInAnyCase) {
  uddi_test::Folders folders;
  folders.CopyFixtureToUser();
  // This differs from the fixture's first address only in case, so the list keeps its two entries
  // and the mark stays on the first.
  UDDISettings(folders.data.path()).ServerAdd("HTTP://REGISTRY-A.example/inquiry");
  EXPECT_EQ(folders.Servers(), "http://registry-a.example/inquiry=1;http://registry-b.example/inquiry=0;");
  // A new address is appended with Default 0, so adding a server does not change the default.
  UDDISettings(folders.data.path()).ServerAdd("http://c.example/<&>");
  EXPECT_EQ(
      folders.Servers(),
      "http://registry-a.example/inquiry=1;http://registry-b.example/inquiry=0;http://c.example/<&>=0;");
  // UserRoot reloads one shared static document on each call, so look at this node before calling
  // UserRoot or Servers again.
  const xml::Node added = folders.UserRoot().selectNodes("Servers/Server").back();
  // CDATA lets the characters <&> stand in the address unescaped.
  EXPECT_EQ(added.selectSingleNode("Address").firstChild().nodeType(), xml::NodeType::CData);
  // What the settings do not own stays as it was.
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(folders.UserRoot(), "Comment"), "kept as it is");
}

TEST(UddiSettingsFile, TraceStateReadsAnyNonZeroNumberAsOnAndFailsOnNoNumber) {
  uddi_test::Folders folders;
  // Blanks around the number are accepted here, so " 2 " is on, while a server's Default of " 1"
  // is not taken as a mark.
  const std::vector<std::pair<std::string, bool>> states{
      {"1", true}, {"-1", true}, {"0", false}, {" 2 ", true}};
  for (const auto& [text, on] : states) {
    folders.WriteUser(SettingsWith("", "<Trace><State>" + text + "</State></Trace>"));
    EXPECT_EQ(UDDISettings(folders.data.path()).TraceStateGet(), on) << text;
  }
  folders.WriteUser(SettingsWith("", "<Trace><State>on</State></Trace>"));
  const com::ComError e = testkit::Catch([&] { UDDISettings(folders.data.path()).TraceStateGet(); });
  EXPECT_EQ(e.number(), com::kTypeMismatch);
  // The source ends with the name of the method that failed, so a caller can tell where the error
  // arose.
  EXPECT_TRUE(testkit::EndsWith(e.source(), " UDDISettings.TraceStateGet() ")) << e.source();
}

TEST(UddiSettingsFile, MaxRowsOutsideSixteenBitsOverflowsAndAMissingFileFailsUnsetButReadsNoPath) {
  uddi_test::Folders folders;
  // 40000 is above 32767, the largest signed 16-bit value, so the read raises an overflow instead
  // of wrapping to a negative number.
  folders.WriteUser(SettingsWith("", "<Search><MaxRows>40000</MaxRows></Search>"));
  EXPECT_EQ(testkit::Catch([&] { UDDISettings(folders.data.path()).SearchMaxRowsGet(); }).number(),
            com::kOverflow);
  // The data folder is empty too, so with this file gone there are no settings to load at all.
  std::filesystem::remove(folders.UserFile());
  UDDISettings none(folders.data.path());
  EXPECT_EQ(none.TracePathGet(), "");
  EXPECT_EQ(none.ServersNodeGet(), "");
  // The getters above answer an empty string without a document, but adding needs a node to add
  // to, so it raises; it must not leave a new file behind either.
  const com::ComError e = testkit::Catch([&] { none.ServerAdd("x"); });
  EXPECT_EQ(e.number(), com::kObjectNotSet);
  EXPECT_TRUE(testkit::EndsWith(e.source(), " UDDISettings.ServerAdd() ")) << e.source();
  EXPECT_FALSE(std::filesystem::exists(folders.UserFile()));
}

class UddiFailingSave : public testing::TestWithParam<testkit::SaveFailure> {};

TEST_P(UddiFailingSave, RaisesAndLeavesTheOldFileWhole) {
  uddi_test::Folders folders;
  folders.CopyFixtureToUser();
  const std::string before = testkit::ReadAll(folders.UserFile());
  {
    // `arrange` makes writes in the home folder fail and hands back the object that holds that
    // state. It is null where the failure cannot be produced, and the test is then skipped.
    std::unique_ptr<testkit::Undo> failure = GetParam().arrange(folders.home.path());
    if (!failure) GTEST_SKIP() << "writing cannot be made to fail here";
    const com::ComError e = testkit::Catch([&] { UDDISettings(folders.data.path()).TracePathSet("/tmp/t"); });
    EXPECT_NE(e.number(), 0);
    // The source lists the inner method first: RootSave failed, and TracePathSet passed the error
    // on.
    EXPECT_TRUE(testkit::EndsWith(e.source(),
                                  " UDDISettings.RootSave() "
                                  " UDDISettings.TracePathSet() "))
        << e.source();
  }
  // The block above has ended, so the failure is lifted before the file is compared; a
  // half-written or emptied file would show here.
  EXPECT_EQ(testkit::ReadAll(folders.UserFile()), before);
}

INSTANTIATE_TEST_SUITE_P(Failures, UddiFailingSave,
                         testing::Values(testkit::SaveFailure{"ReadOnlyFolder", testkit::ReadOnlyFolder},
                                         testkit::SaveFailure{"FileSizeLimit", testkit::FileSizeLimit}),
                         testkit::SaveFailureName);

// The options dialog over the fixture settings, boxes answered by a recording seam.
class UddiOptionsTest : public uddi_test::WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    folders.CopyFixtureToUser();
  }
  template <class Control>
  Control& Find(VireoWebCall::frmOptions& pDialog, const char* pName) {
    // Controls are looked up by object name, so renaming one in the dialog breaks these tests at
    // run time, not at compile time.
    auto* control = pDialog.findChild<Control*>(pName);
    EXPECT_NE(control, nullptr) << pName;
    return *control;
  }
  void Confirm(VireoWebCall::frmOptions& pDialog) {
    pDialog.show();
    Find<QPushButton>(pDialog, "cmdConfirm").click();
  }
};

TEST_F(UddiOptionsTest, ShowsTheListWithTheDefaultAndConfirmingAnotherMovesTheMark) {
  VireoWebCall::frmOptions dialog(state);
  auto& address = Find<QComboBox>(dialog, "pvUDDIAddress");
  ASSERT_EQ(address.count(), 2);
  EXPECT_EQ(address.itemText(1).toStdString(), "http://registry-b.example/inquiry");
  EXPECT_EQ(address.currentText().toStdString(), "http://registry-a.example/inquiry");
  EXPECT_EQ(Find<QSpinBox>(dialog, "pvUDDIMaxRows").value(), 100);
  EXPECT_EQ(Find<QLineEdit>(dialog, "txtUddiTracePath").text().toStdString(), "");
  EXPECT_TRUE(Find<QRadioButton>(dialog, "optTraceOff").isChecked());

  address.setCurrentIndex(1);
  Confirm(dialog);
  EXPECT_FALSE(dialog.Cancelado());
  // The mark moves: the fixture's 1 and 0 become 0 and 1, leaving one default.
  EXPECT_EQ(folders.Servers(), "http://registry-a.example/inquiry=0;http://registry-b.example/inquiry=1;");
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(UddiOptionsTest, ConfirmingStoresATypedServerRowsPathAndTrace) {
  VireoWebCall::frmOptions dialog(state);
  Find<QComboBox>(dialog, "pvUDDIAddress").setEditText("https://c.example/inquiry");
  // 40000 comes back as 32767 below, the highest value that SearchMaxRowsGet can read without
  // overflow.
  Find<QSpinBox>(dialog, "pvUDDIMaxRows").setValue(40000);
  Find<QLineEdit>(dialog, "txtUddiTracePath").setText("/var/tmp/uddi trace.log");
  Find<QRadioButton>(dialog, "optTraceOn").setChecked(true);
  Confirm(dialog);
  // The typed address joins the list as its third entry and takes the mark from the first.
  EXPECT_EQ(
      folders.Servers(),
      "http://registry-a.example/inquiry=0;http://registry-b.example/inquiry=0;https://c.example/inquiry=1;");
  UDDISettings stored(folders.data.path());
  EXPECT_EQ(stored.SearchMaxRowsGet(), 32767);
  EXPECT_EQ(stored.TracePathGet(), "/var/tmp/uddi trace.log");
  EXPECT_TRUE(stored.TraceStateGet());
  // The fixture has no Trace/Path: confirming made it beside the state.
  EXPECT_TRUE(folders.UserRoot().selectSingleNode("Trace/Path"));
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(folders.UserRoot(), "Comment"), "kept as it is");
}

TEST_F(UddiOptionsTest, AStoredZeroRowLimitIsConfirmedAsOne) {
  // This replaces the fixture from SetUp and has to be written before the dialog is built, so that
  // the dialog opens on the zero.
  folders.WriteUser(SettingsWith(Server("http://a.example", "1"),
                                 "<Trace><State>0</State></Trace>"
                                 "<Search><MaxRows>0</MaxRows></Search>"));
  VireoWebCall::frmOptions dialog(state);
  Confirm(dialog);
  EXPECT_EQ(UDDISettings(folders.data.path()).SearchMaxRowsGet(), 1);
}

TEST_F(UddiOptionsTest, AnEmptyAddressIsRefusedAndNothingIsWritten) {
  // The language and its files must be in place before the dialog is built, as the message text
  // compared below comes from them.
  state.strLanguageId = "English";
  std::filesystem::copy(testkit::DataPath("plugins/VireoWebCall/languages"), folders.data.file("languages"));
  const std::string before = testkit::ReadAll(folders.UserFile());
  VireoWebCall::frmOptions dialog(state);
  Find<QComboBox>(dialog, "pvUDDIAddress").setEditText("");
  Confirm(dialog);
  // A refused confirm still counts as cancelled, and the dialog stays open for a correction.
  EXPECT_TRUE(dialog.Cancelado());
  EXPECT_TRUE(dialog.isVisible());
  // ASSERT stops the test here if no box was shown, since the next lines index the first message.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
  EXPECT_EQ(ui.messages[0].text, "Enter the address of a UDDI registry.");
  EXPECT_EQ(testkit::ReadAll(folders.UserFile()), before);
}

TEST_F(UddiOptionsTest, CancelOnlyHidesAndKeepsTheEdits) {
  const std::string before = testkit::ReadAll(folders.UserFile());
  VireoWebCall::frmOptions dialog(state);
  dialog.show();
  Find<QLineEdit>(dialog, "txtUddiTracePath").setText("/edited");
  Find<QPushButton>(dialog, "cmdCancel").click();
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_TRUE(dialog.Cancelado());
  // The hidden dialog keeps the typed path in its control, while the file stays byte for byte the
  // same.
  EXPECT_EQ(Find<QLineEdit>(dialog, "txtUddiTracePath").text().toStdString(), "/edited");
  EXPECT_EQ(testkit::ReadAll(folders.UserFile()), before);
}

}  // namespace
