/*
 * Drives the options dialog through its widgets and checks what reaches the settings file, which
 * messages are asked and which change events are raised. Tests arrange the stored settings first,
 * then call Open, act on controls found by object name, and read the result back through a new
 * cCustomize or the file's raw text. Answers to message boxes are queued in ui.answers before the
 * click that needs them. The fixture's event handlers append to one list, so a test can compare
 * both the kind and the order of announcements.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Encode.h"
#include "VireoHerald.h"
#include "cConnectionSettings.h"
#include "cCustomize.h"
#include "config_folder.h"
#include "frame_home.h"
#include "frmOptions.h"
#include "lang/LanguageCatalog.h"
#include "testkit.h"

namespace {

using Texts = std::vector<std::string>;

// Holds the dialog with everything it points to: the notifier, and the connected flag that it asks
// for through a callback.
class OptionsWindow : public studio_test::FrameHome {
 protected:
  void SetUp() override {
    FrameHome::SetUp();
    // Two skins to choose from.
    const std::string skin = testkit::ReadAll(testkit::DataPath("skins/Korvan.sk"));
    // The same skin is written under two file names. The tests expect the rows in the order
    // Korvan, Marine, so row 0 is Korvan and row 1 is Marine.
    testkit::WriteAll(skins.path() + "/Korvan.sk", skin);
    testkit::WriteAll(skins.path() + "/Marine.sk", skin);
    cCustomize().SetSkinsPath(skins.path());
    // The sign records the event's argument: "skin+" for true, "skin-" for false. A bare "skin
    // now" comes from the separate event that Apply raises.
    notifier.ChangeSkinEvent.Subscribe(
        [this](bool changed) { heard.push_back(changed ? "skin+" : "skin-"); });
    notifier.ChangeLanguageEvent.Subscribe(
        [this](bool changed) { heard.push_back(changed ? "language+" : "language-"); });
    notifier.ChangeSkinNowEvent.Subscribe([this] { heard.push_back("skin now"); });
    notifier.ChangeLanguageNowEvent.Subscribe([this] { heard.push_back("language now"); });
    notifier.DisconnectByErrorEvent.Subscribe([this] {
      heard.push_back("disconnect");
      // The stored list is copied while the event runs, which shows whether the disconnect came
      // before or after the new servers were written.
      serversAtDisconnect = cCustomize().GetServers();
    });
  }
  void TearDown() override {
    // The dialog goes before the base fixture is torn down, while the notifier it was given still
    // exists.
    window.reset();
    FrameHome::TearDown();
  }

  void Open() {
    // The callback reads the flag when it is called, so a test may set connected after Open. On a
    // second Open the new dialog is built before the assignment destroys the previous one.
    window = std::make_unique<VireoStudio::frmOptions>(&notifier, [this] { return connected; });
    window->show();
  }
  // Replaces a piece of the settings file's text.
  static void EditSettings(const std::string& from, const std::string& to) {
    std::string text = testkit::ReadAll(prefs::SettingsPath());
    // Only the first occurrence is replaced. A piece that is not found fails the test and leaves
    // the file as it was, but the assertion returns from this helper alone and the test goes on.
    const size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    testkit::WriteAll(prefs::SettingsPath(), text.replace(at, from.size(), to));
  }

  template <class Control>
  Control& Find(const char* name) {
    auto* control = window->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }
  void Click(const char* name) { Find<QPushButton>(name).click(); }
  void Type(const char* name, const char* text) { Find<QLineEdit>(name).setText(text); }
  static std::string English(const char* key) {
    // A catalogue of its own gives the expected English text whatever language the interface is
    // using.
    LanguageCatalog catalog;
    catalog.LoadLanguage("English", testkit::DataPath("languages"));
    return catalog.GetText("frmOptions", key);
  }
  // The texts of a one-column table, bold ones marked with a "*".
  Texts Rows(const char* name) {
    Texts rows;
    QTableWidget& table = Find<QTableWidget>(name);
    for (int row = 0; row < table.rowCount(); ++row)
      rows.push_back(table.item(row, 0)->text().toStdString() +
                     (table.item(row, 0)->font().bold() ? "*" : ""));
    return rows;
  }
  // Rows count from 0. The row has to be selected first because the button acts on the selection.
  void ChooseRow(const char* table, const char* button, int row) {
    Find<QTableWidget>(table).selectRow(row);
    Click(button);
  }
  QTreeWidgetItem* PathEntry(const char* key) {
    // The iterator walks nested items too, so groups and the entries below them are both found.
    // The match is on the key in the user role, since the visible text is the editable path.
    for (QTreeWidgetItemIterator it(&Find<QTreeWidget>("treePaths")); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
    ADD_FAILURE() << key;
    return nullptr;
  }
  static cConnectionSettings StoredConnection() {
    cConnectionSettings connection;
    // Parsed from the stored settings, not from the dialog's boxes, so it shows what Ok really
    // wrote.
    connection.SetConnectionXML(cCustomize().GetConnection());
    return connection;
  }

  testkit::TempDir skins;
  VireoStudio::VireoHerald notifier;
  Texts heard;
  Texts serversAtDisconnect;
  bool connected = false;
  // Declared last, so it is destroyed before the notifier and the flag it refers to.
  std::unique_ptr<VireoStudio::frmOptions> window;
};

TEST_F(OptionsWindow, ShowsTheStoredSettingsInItsTabs) {
  // The stored undo count is one more than the count shown: 2 here appears as 1 in the box below,
  // and 25 in the box is stored as 26 by the Ok test.
  cCustomize().SetCantidadUndo(2);
  cCustomize().AddRecentUsedFile("/work/Order.wfz");
  // The address has capitals and outer blanks on purpose: the table shows it in lower case with
  // the blanks kept, and they are trimmed only when Ok stores it.
  EditSettings("<Servers/>", "<Servers><Server><Url>  HTTP://X/Svc </Url><FunctionFile/></Server></Servers>");
  // Points the settings at a catalogue whose first entry is "mail", so the rows checked below do
  // not depend on the shipped one.
  EditSettings(testkit::DataPath("catalogues/Dispatchers.xml"),
               testkit::Fixture("studio/dispatchers/Dispatchers.xml"));
  Open();
  QTabWidget& tabs = Find<QTabWidget>("ssOptions");
  Texts captions;
  for (int i = 0; i < tabs.count(); ++i) captions.push_back(tabs.tabText(i).toStdString());
  EXPECT_EQ(captions, (Texts{"Paths", "Application Languages", "Skins", "Recent Used Files",
                             "Synchronization Servers", "Dispatchers Installed", "Connection", "Others"}));
  EXPECT_EQ(window->windowTitle().toStdString(), " Options");
  EXPECT_EQ(Find<QSpinBox>("PVNumCantidad").value(), 1);
  EXPECT_EQ(Find<QSpinBox>("PVNumCantidad").maximum(), 25);
  EXPECT_EQ(Find<QSpinBox>("pvTimeOut").value(), 30);
  EXPECT_EQ(Find<QLineEdit>("pvTimeStart").text(), "09:00");
  EXPECT_EQ(Find<QLineEdit>("txtDocLang").text(), "Spanish");
  EXPECT_EQ(Rows("dtLanguages"), (Texts{"English*", "Spanish"}));
  EXPECT_EQ(Rows("dtSkins"), (Texts{"Korvan*", "Marine"}));
  EXPECT_EQ(Rows("dtServers"), (Texts{"  http://x/svc "}));
  EXPECT_EQ(Find<QListWidget>("lstvMRU").item(0)->text(), "/work/Order.wfz");
  EXPECT_EQ(PathEntry("PATHSKINS")->text(0).toStdString(), skins.path());
  EXPECT_EQ(Find<QTreeWidget>("treePaths").topLevelItemCount(), 8);
  QTreeWidget& dispatchers = Find<QTreeWidget>("treeDispatchers");
  ASSERT_GT(dispatchers.topLevelItemCount(), 0);
  QTreeWidgetItem& mail = *dispatchers.topLevelItem(0);
  EXPECT_EQ(mail.text(0), "mail");
  ASSERT_EQ(mail.childCount(), 3);
  // Each child row is a translated label followed directly by the value: type, interface, then
  // path.
  EXPECT_EQ(mail.child(0)->text(0).toStdString(), English("DispatcherType") + "Mail");
  EXPECT_EQ(mail.child(1)->text(0).toStdString(), English("DispatcherInterface") + "Any");
  EXPECT_EQ(mail.child(2)->text(0).toStdString(), English("DispatcherPath") + "/opt/plugins/mail");
  EXPECT_FALSE(Find<QWidget>("fraProxy").isEnabled());
}

// The shipped catalogue offers the process return twice, the second time for final activities:
// the tab lists it, as every kind, once, in the interface language.
TEST_F(OptionsWindow, EveryShippedDispatcherKindIsListedOnce) {
  const Texts english = {"External Process", "Web Service", "Organisation Chart", "Due Date",
                         "Process Return",   "Robot Script", "Robot Function",   "Mail Notification"};
  const Texts spanish = {"Proceso externo",    "Servicio web",     "Organigrama",       "Fecha de vencimiento",
                         "Retorno del proceso", "Script de robot", "Función de robot", "Notificación por correo"};
  for (const auto& [language, expected] : {std::pair{"English", english}, std::pair{"Spanish", spanish}}) {
    SCOPED_TRACE(language);
    // The language is set before the dialog is opened, because the kinds are expected in the
    // language in force at that point.
    UseLanguage(language, testkit::DataPath("languages"));
    Open();
    QTreeWidget& dispatchers = Find<QTreeWidget>("treeDispatchers");
    Texts listed;
    for (int i = 0; i < dispatchers.topLevelItemCount(); ++i)
      listed.push_back(dispatchers.topLevelItem(i)->text(0).toStdString());
    EXPECT_EQ(listed, expected);
    // Closes this round's dialog before the next round changes the language.
    window.reset();
  }
}

TEST_F(OptionsWindow, OkStoresTheShownValuesInTheirStoredForms) {
  EditSettings("<Servers/>", "<Servers><Server><Url>  HTTP://X/Svc </Url><FunctionFile/></Server></Servers>");
  Open();
  Find<QSpinBox>("PVNumCantidad").setValue(25);
  Find<QLineEdit>("pvTimeStart").setText("08:00");
  // An end equal to the start is accepted; only an earlier end is refused, as the next test shows.
  Find<QLineEdit>("pvTimeEnd").setText("08:00");
  Type("txtDocLang", " English ");
  // Zero is a valid time-out and must come back as 0, not as the default of 30.
  Find<QSpinBox>("pvTimeOut").setValue(0);
  Click("cmdOk");
  EXPECT_FALSE(window->isVisible());
  const cCustomize settings;
  EXPECT_EQ(settings.GetCantidadUndo(), 26);
  // The server table was not touched, yet Ok rewrites it in the trimmed form.
  EXPECT_EQ(settings.GetServers(), Texts{"http://x/svc"});
  EXPECT_EQ(settings.GetDefaultStartWorkTime(), "08:00");
  EXPECT_EQ(settings.GetDefaultEndWorkTime(), "08:00");
  EXPECT_EQ(settings.GetDocDefaultLanguage(), "English");
  EXPECT_EQ(StoredConnection().GetTimeOut(), 0);
  // After Ok the dialog no longer holds the notifier.
  EXPECT_EQ(window->oNotifier, nullptr);
}

TEST_F(OptionsWindow, AnEndBeforeTheStartIsRefusedAndNothingIsWritten) {
  Open();
  // Taken after opening, so the comparison at the end covers only what the refused Ok might write.
  const std::string before = testkit::ReadAll(prefs::SettingsPath());
  // Starts on the first tab, so that the refusal can be seen to bring another tab to the front.
  Find<QTabWidget>("ssOptions").setCurrentIndex(0);
  Find<QLineEdit>("pvTimeStart").setText("09:00");
  Find<QLineEdit>("pvTimeEnd").setText("08:00");
  Click("cmdOk");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, English("MsgWorkDays"));
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
  EXPECT_EQ(Find<QTabWidget>("ssOptions").currentWidget()->objectName(), "SSActiveTabPanel6");
  EXPECT_TRUE(window->isVisible());
  // Not even the "skin-" and "language-" of an accepted Ok are raised, so the refusal comes before
  // any announcement.
  EXPECT_TRUE(heard.empty());
  EXPECT_EQ(testkit::ReadAll(prefs::SettingsPath()), before);
}

TEST_F(OptionsWindow, TheProxyPasswordIsShownPlainAndStoredSealed) {
  Open();
  Find<QCheckBox>("chkUseProxy").click();
  EXPECT_TRUE(Find<QWidget>("fraProxy").isEnabled());
  Type("txtProxyServer", " proxy.local ");
  Type("txtProxyPort", "3128");
  Type("txtProxyUser", "ana");
  Type("txtProxyPassword", "Pa55-w0rd");
  // The echo mode masks the characters on screen only; text() still returns them as typed.
  EXPECT_EQ(Find<QLineEdit>("txtProxyPassword").echoMode(), QLineEdit::Password);
  Click("cmdOk");
  // Searches the whole file, so the plain password may not turn up under any other setting either.
  EXPECT_EQ(testkit::ReadAll(prefs::SettingsPath()).find("Pa55-w0rd"), std::string::npos);
  EXPECT_EQ(Encode().Decrypt(StoredConnection().GetProxyPassword()), "Pa55-w0rd");
  EXPECT_EQ(StoredConnection().GetProxyServer(), "proxy.local");
  Open();
  EXPECT_EQ(Find<QLineEdit>("txtProxyPassword").text(), "Pa55-w0rd");
  // Unticked: the proxy's fields are stored empty whatever the boxes hold.
  Find<QCheckBox>("chkUseProxy").click();
  Click("cmdOk");
  const cConnectionSettings stored = StoredConnection();
  EXPECT_EQ(stored.GetProxyValue(), 0);
  EXPECT_EQ(stored.GetProxyServer(), "");
  EXPECT_EQ(stored.GetProxyPort(), "");
  // The stored password is decrypted before comparing, as its sealed form need not be an empty
  // string.
  EXPECT_EQ(Encode().Decrypt(stored.GetProxyPassword()), "");
}

TEST_F(OptionsWindow, AnUnchangedOkAnnouncesNoChangeAndRewritesTheLists) {
  cCustomize().AddRecentUsedFile("/work/A.wfz");
  cCustomize().AddRecentUsedFile("/work/B.wfz");
  Open();
  // Row 0 is the file added first: once it is deleted, B is the one left.
  Find<QListWidget>("lstvMRU").setCurrentRow(0);
  ui.answers = {ui::Answer::Yes};
  Click("cmdDeleteMRU");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(ui.messages[0].defaultButton, ui::Answer::No);
  EXPECT_EQ(ui.messages[0].text, English("MsgDeleteMRU"));
  // A confirmed deletion changes only the dialog's list; both files stay stored until Ok.
  EXPECT_EQ(cCustomize().GetRecentUsed().size(), 2u);
  Click("cmdOk");
  // Ok raises both events even when nothing changed, with false as the argument.
  EXPECT_EQ(heard, (Texts{"skin-", "language-"}));
  EXPECT_EQ(cCustomize().GetRecentUsed(), Texts{"/work/B.wfz"});
}

TEST_F(OptionsWindow, DeletingAsksFirstAndNoKeepsTheRow) {
  cCustomize().AddServer("http://a");
  cCustomize().AddServer("http://b");
  Open();
  // Nothing selected: nothing is asked.
  Click("cmdDeleteServer");
  EXPECT_TRUE(ui.messages.empty());
  Find<QTableWidget>("dtServers").selectRow(1);
  ui.answers = {ui::Answer::No};
  Click("cmdDeleteServer");
  EXPECT_EQ(Rows("dtServers"), (Texts{"http://a", "http://b"}));
  ui.answers = {ui::Answer::Yes};
  // The Delete key takes the same path as the button, question included.
  QTest::keyClick(&Find<QTableWidget>("dtServers"), Qt::Key_Delete);
  // The count covers the refused question and the confirmed one; the click without a selection
  // added none.
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[1].text, English("MsgDeleteServer"));
  EXPECT_EQ(Rows("dtServers"), Texts{"http://a"});
  connected = true;
  Click("cmdOk");
  // The disconnect is raised while the old list is still stored, so listeners see both servers;
  // the shortened list is written afterwards.
  EXPECT_EQ(serversAtDisconnect, (Texts{"http://a", "http://b"}));
  EXPECT_EQ(cCustomize().GetServers(), Texts{"http://a"});
}

TEST_F(OptionsWindow, ApplyStoresAtOnceAndLaterAnnouncesNoChange) {
  Open();
  // Choosing only moves the bold mark; storing is left to Apply or Ok.
  ChooseRow("dtSkins", "cmdSelectSkin", 1);
  EXPECT_EQ(Rows("dtSkins"), (Texts{"Korvan", "Marine*"}));
  Click("cmdApply");
  ChooseRow("dtLanguages", "cmdSelectLanguage", 1);
  Click("cmdApplyLanguage");
  EXPECT_EQ(heard, (Texts{"skin now", "language now"}));
  std::string skin;
  // The skin in use comes back through the argument; the returned value is not needed here.
  cCustomize().GetSkinsAvailables(skin);
  EXPECT_EQ(skin, "Marine");
  EXPECT_EQ(cCustomize().GetCurrentLanguage(), "Spanish");
  // The dialog relabels itself in the language applied.
  EXPECT_EQ(Find<QPushButton>("cmdOk").text(), "&Aceptar");
  Click("cmdCancel");
  // Cancel announces no skin change and does not take back what was applied, as the stored values
  // below confirm.
  EXPECT_EQ(heard.back(), "skin-");
  cCustomize().GetSkinsAvailables(skin);
  EXPECT_EQ(skin, "Marine");
  EXPECT_EQ(cCustomize().GetCurrentLanguage(), "Spanish");

  heard.clear();
  Open();
  ChooseRow("dtSkins", "cmdSelectSkin", 0);
  Click("cmdApply");
  // Drops the "skin now" of Apply, leaving only what Ok raises.
  heard.clear();
  Click("cmdOk");
  // The skin differs from the one at opening, but Apply has already stored it, so Ok reports no
  // change.
  EXPECT_EQ(heard, (Texts{"skin-", "language-"}));
}

TEST_F(OptionsWindow, AChosenSkinIsAnnouncedAndStoredByOk) {
  Open();
  ChooseRow("dtSkins", "cmdSelectSkin", 0);
  EXPECT_EQ(Rows("dtSkins"), (Texts{"Korvan*", "Marine"}));
  // Enter in the table chooses the selected row too.
  Find<QTableWidget>("dtSkins").selectRow(1);
  QTest::keyClick(&Find<QTableWidget>("dtSkins"), Qt::Key_Return);
  EXPECT_EQ(Rows("dtSkins"), (Texts{"Korvan", "Marine*"}));
  Click("cmdOk");
  // Only the skin differs from the stored settings, so only its event carries true.
  EXPECT_EQ(heard, (Texts{"skin+", "language-"}));
  std::string skin;
  cCustomize().GetSkinsAvailables(skin);
  EXPECT_EQ(skin, "Marine");
}

TEST_F(OptionsWindow, OnlyTheEntriesUnderThePathGroupsAreEdited) {
  Open();
  QTreeWidget& tree = Find<QTreeWidget>("treePaths");
  // The in-place editor open over the tree, or none.
  auto editor = [&]() -> QLineEdit* {
    // Qt hides a closed editor and deletes it later, so finding a line edit is not enough: it must
    // also be visible.
    for (QLineEdit* line : tree.viewport()->findChildren<QLineEdit*>())
      if (line->isVisible()) return line;
    return nullptr;
  };
  // These are group headings, not paths, so Enter must open no editor on them.
  for (const char* group : {"OFFICE", "PATTERNS", "IMAGESVERTICALS"}) {
    tree.setCurrentItem(PathEntry(group));
    QTest::keyClick(&tree, Qt::Key_Return);
    EXPECT_EQ(editor(), nullptr) << group;
  }
  tree.setCurrentItem(PathEntry("PATHTEMPLATES"));
  QTest::keyClick(&tree, Qt::Key_Return);
  EXPECT_NE(editor(), nullptr);
  PathEntry("PATHTEMPLATES")->setText(0, "/my/templates ");
  PathEntry("WORD")->setText(0, "/usr/bin/lowriter");
  Click("cmdOk");
  // The trailing blank survives: paths are stored as typed, unlike the document language or the
  // proxy server, which are trimmed.
  EXPECT_EQ(cCustomize().GetPathTemplates(), "/my/templates ");
  EXPECT_EQ(cCustomize().GetPathOfficeApplication(MSWord), "/usr/bin/lowriter");
}

TEST_F(OptionsWindow, AFieldLeftEmptyShowsWhatItLoaded) {
  Open();
  for (const char* field : {"txtDocLang", "pvTimeStart"}) {
    QLineEdit& box = Find<QLineEdit>(field);
    box.clear();
    // The event is sent straight to the box, so the test does not depend on the window really
    // having the keyboard focus.
    QFocusEvent leaving(QEvent::FocusOut);
    QApplication::sendEvent(&box, &leaving);
  }
  EXPECT_EQ(Find<QLineEdit>("txtDocLang").text(), "Spanish");
  EXPECT_EQ(Find<QLineEdit>("pvTimeStart").text(), "09:00");
}

TEST_F(OptionsWindow, ATabThatFailedToFillKeepsItsStoredSettings) {
  cCustomize().AddServer("http://a");
  // A count that is not a number makes the filling of its tab fail. The document language belongs
  // to the settings held back with it.
  EditSettings("<Cantidad>21</Cantidad>", "<Cantidad>abc</Cantidad>");
  EditSettings("catalogues/Dispatchers.xml", "catalogues/Missing.xml");
  Open();
  EXPECT_EQ(Find<QTreeWidget>("treeDispatchers").topLevelItemCount(), 0);
  EXPECT_EQ(Find<QLineEdit>("txtDocLang").text(), "Spanish");
  // This edit must be lost: Ok skips the tab that failed to fill, so the stored language stays
  // Spanish and the unreadable count stays in the file.
  Type("txtDocLang", "English");
  Find<QTableWidget>("dtServers").selectRow(0);
  ui.answers = {ui::Answer::Yes};
  Click("cmdDeleteServer");
  Click("cmdOk");
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(cCustomize().GetDocDefaultLanguage(), "Spanish");
  EXPECT_NE(testkit::ReadAll(prefs::SettingsPath()).find("<Cantidad>abc</Cantidad>"), std::string::npos);
  // The servers' tab did fill, so its deletion is stored by the same Ok.
  EXPECT_TRUE(cCustomize().GetServers().empty());
  // The failures are logged, not passed over in silence.
  EXPECT_FALSE(logger.calls.empty());
}

}  // namespace
