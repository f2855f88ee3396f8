/*
 * Checks how the values of the options dialog are written to the settings. Store works in steps,
 * each passed to a runner supplied by the caller, and only for tabs that were filled. On the way
 * it brings values into their stored form, announces skin and language changes through the
 * notifier, and disconnects a connected client before the servers change. The tests load the
 * stored values, alter some, store them and read the settings again.
 */
#include "options_storing.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Encode.h"
#include "VireoHerald.h"
#include "cConnectionSettings.h"
#include "cCustomize.h"
#include "config_folder.h"
#include "studio_home.h"
#include "testkit.h"

namespace {

using VireoStudio::OptionsStoring;
using VireoStudio::OptionsTab;
using VireoStudio::OptionsValues;

// A tab missing from the set passed to Store keeps its stored settings, so a new tab has to be
// added here for the tests to store it.
const std::set<OptionsTab> kAllTabs = {OptionsTab::Paths,      OptionsTab::Languages, OptionsTab::Skins,
                                       OptionsTab::RecentUsed, OptionsTab::Servers,   OptionsTab::Dispatchers,
                                       OptionsTab::Connection, OptionsTab::General};

// Gives each test the settings of StudioHome and records what Store does: events in `heard`, error
// numbers in `failures`. A test sets `connected` before calling Store, which asks for it through a
// callback.
class OptionsStoringTest : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    // The sign records the flag of the event, so "skin-" means that the event was raised but
    // reported no change.
    notifier.ChangeSkinEvent.Subscribe(
        [this](bool changed) { heard.push_back(changed ? "skin+" : "skin-"); });
    notifier.ChangeLanguageEvent.Subscribe(
        [this](bool changed) { heard.push_back(changed ? "language+" : "language-"); });
  }

  // The values as the dialog shows the stored settings.
  static OptionsValues Loaded() {
    const cCustomize settings;
    OptionsValues values;
    values.languagesPath = settings.GetPathLanguages();
    values.patternsPath = settings.GetPatternsPath();
    values.documentationPath = settings.GetWordDocumentationPath();
    values.skinsPath = settings.GetPathSkins();
    values.templatesPath = settings.GetPathTemplates();
    values.imagesPath = settings.GetPathImages();
    values.imagesVerticalsPath = settings.GetPathImagesVerticals();
    std::string skin;
    settings.GetSkinsAvailables(skin);
    // Selected and applied start out equal, which is what makes an untouched dialog report no
    // change. Tests that want a change alter only the selected one.
    values.skinSelected = values.skinApplied = skin;
    values.languageSelected = values.languageApplied = settings.GetCurrentLanguage();
    values.recentFiles = settings.GetRecentUsed();
    values.servers = settings.GetServers();
    values.docLanguage = settings.GetDocDefaultLanguage();
    values.startTime = settings.GetDefaultStartWorkTime();
    values.endTime = settings.GetDefaultEndWorkTime();
    // Goes through the same conversion as the dialog; the raw stored count would grow by one with
    // every load and store.
    values.undoShown = OptionsStoring::ShownUndoCount(settings.GetCantidadUndo());
    // Set here and not read from the settings, so a test that stores the connection writes 30
    // unless it chooses another value.
    values.timeOut = 30;
    return values;
  }

  void Store(const OptionsValues& values, const std::set<OptionsTab>& filled = kAllTabs) {
    // The three arguments are the notifier, the question whether a client is connected, and the
    // runner that executes each step.
    const OptionsStoring storing(
        notifier, [this] { return connected; },
        [this](const std::function<void()>& step) {
          // Catching inside the runner is what lets Store go on to the next step. Only a ComError
          // is collected; any other exception would leave Store and fail the test.
          try {
            step();
          } catch (const com::ComError& error) {
            failures.push_back(error.number());
          }
        });
    storing.Store(values, filled);
  }

  // Reads the settings anew at each call, so it shows what was really stored and not what the
  // dialog held.
  static cConnectionSettings StoredConnection() {
    cConnectionSettings connection;
    connection.SetConnectionXML(cCustomize().GetConnection());
    return connection;
  }

  VireoStudio::VireoHerald notifier;
  std::vector<std::string> heard;
  std::vector<int32_t> failures;
  bool connected = false;
};

// The two conversions undo each other: a stored 21 is shown as 20 and stored as 21 again.
TEST(OptionsRules, UndoCountShowsOneLessAndStoresOneMore) {
  EXPECT_EQ(OptionsStoring::ShownUndoCount(2), 1);
  EXPECT_EQ(OptionsStoring::StoredUndoCount(25), 26);
  EXPECT_EQ(OptionsStoring::StoredUndoCount(1), 2);
}

TEST(OptionsRules, NamesCompareTrimmedWithoutLetterCase) {
  EXPECT_TRUE(OptionsStoring::SameName(" korvan ", "KORVAN"));
  EXPECT_FALSE(OptionsStoring::SameName("Korvan", "Korvan2"));
  // The whole address goes to lower case, the path included, not just the host.
  EXPECT_EQ(OptionsStoring::ServerUrl("  HTTP://X/Svc "), "http://x/svc");
}

// Check answers with the key of a message, or empty text when the values may be stored. Equal
// times pass, and 23:59 to 00:00 is refused because times are compared within one day, without
// running over midnight.
TEST(OptionsRules, WorkDayMayNotEndBeforeItStarts) {
  struct Case {
    const char* start;
    const char* end;
    const char* message;
  };
  for (const Case& c : {Case{"09:00", "08:00", "MsgWorkDays"}, Case{"09:00", "09:00", ""},
                        Case{"09:00", "18:00", ""}, Case{"23:59", "00:00", "MsgWorkDays"}}) {
    OptionsValues values;
    values.startTime = c.start;
    values.endTime = c.end;
    EXPECT_EQ(OptionsStoring::Check(values), c.message) << c.start << "-" << c.end;
  }
}

TEST_F(OptionsStoringTest, AnUnchangedOkAnnouncesNoChangeAndRewritesEverything) {
  cCustomize().AddRecentUsedFile("/tmp/a.wfz");
  cCustomize().AddServer("http://one/svc");
  const OptionsValues values = Loaded();
  Store(values);
  // Both events are raised even when nothing changed; listeners have to look at the flag.
  EXPECT_EQ(heard, (std::vector<std::string>{"skin-", "language-"}));
  EXPECT_TRUE(failures.empty());
  const cCustomize settings;
  EXPECT_EQ(settings.GetRecentUsed(), std::vector<std::string>{"/tmp/a.wfz"});
  EXPECT_EQ(settings.GetServers(), std::vector<std::string>{"http://one/svc"});
  // The count survives the round trip from 21 to 20 and back, so repeated use of OK does not move
  // it.
  EXPECT_EQ(settings.GetCantidadUndo(), 21);
  EXPECT_EQ(settings.GetDefaultStartWorkTime(), "09:00");
  EXPECT_EQ(settings.GetPathLanguages(), values.languagesPath);
}

TEST_F(OptionsStoringTest, ChangedSkinAndLanguageAreAnnouncedAndStored) {
  OptionsValues values = Loaded();
  values.skinSelected = "Other";
  values.languageSelected = "English";
  Store(values);
  EXPECT_EQ(heard, (std::vector<std::string>{"skin+", "language+"}));
  std::string skin;
  cCustomize().GetSkinsAvailables(skin);
  EXPECT_EQ(skin, "Other");
  EXPECT_EQ(cCustomize().GetCurrentLanguage(), "English");
}

// Each kind of value has its own form: servers are trimmed and put in lower case, while file paths
// and the language are trimmed but keep their letters.
TEST_F(OptionsStoringTest, ValuesAreStoredInTheirStoredForms) {
  OptionsValues values = Loaded();
  values.servers = {"  HTTP://X/Svc ", "http://x/svc", "http://b"};
  values.recentFiles = {"  /home/u/Order.wfz "};
  values.undoShown = 25;
  values.docLanguage = "  English ";
  values.startTime = values.endTime = "10:30";
  Store(values);
  const cCustomize settings;
  // The first two servers become equal once converted, and both stay: Store does not drop
  // duplicates.
  EXPECT_EQ(settings.GetServers(), (std::vector<std::string>{"http://x/svc", "http://x/svc", "http://b"}));
  EXPECT_EQ(settings.GetRecentUsed(), std::vector<std::string>{"/home/u/Order.wfz"});
  EXPECT_EQ(settings.GetCantidadUndo(), 26);
  EXPECT_EQ(settings.GetDocDefaultLanguage(), "English");
  EXPECT_EQ(settings.GetDefaultStartWorkTime(), "10:30");
  EXPECT_EQ(settings.GetDefaultEndWorkTime(), "10:30");
}

// The password is trimmed before it is sealed, so decrypting gives "Pa55-w0rd" without its outer
// spaces.
TEST_F(OptionsStoringTest, TheProxyPasswordIsStoredSealedOnly) {
  OptionsValues values = Loaded();
  values.useProxy = true;
  values.proxyServer = " proxy.local ";
  values.proxyPort = "3128";
  values.proxyUser = "ana";
  values.proxyPassword = " Pa55-w0rd ";
  Store(values);
  // Searches the raw file, since reading through the settings classes would not show a plain copy
  // elsewhere in it.
  EXPECT_EQ(testkit::ReadAll(prefs::SettingsPath()).find("Pa55-w0rd"), std::string::npos);
  const cConnectionSettings stored = StoredConnection();
  EXPECT_EQ(stored.GetProxyValue(), 1);
  EXPECT_EQ(stored.GetProxyServer(), "proxy.local");
  EXPECT_EQ(Encode().Decrypt(stored.GetProxyPassword()), "Pa55-w0rd");
}

TEST_F(OptionsStoringTest, WithoutAProxyItsFieldsAreEmptied) {
  OptionsValues values = Loaded();
  values.useProxy = true;
  values.proxyServer = "proxy.local";
  values.proxyPassword = "secret";
  Store(values);
  // The server and password are still filled in `values`; it is Store that has to empty them when
  // the proxy is switched off.
  values.useProxy = false;
  values.useSSL = true;
  values.timeOut = 0;
  Store(values);
  const cConnectionSettings stored = StoredConnection();
  EXPECT_EQ(stored.GetProxyValue(), 0);
  EXPECT_EQ(stored.GetSSLValue(), 1);
  // A time-out of 0 is a value of its own and must not be replaced by a default.
  EXPECT_EQ(stored.GetTimeOut(), 0);
  EXPECT_EQ(stored.GetProxyServer(), "");
  EXPECT_EQ(stored.GetProxyUser(), "");
  // Even an emptied password is stored sealed, so code that wants to know whether there is one has
  // to decrypt it first.
  EXPECT_TRUE(prefs::IsSealedText(stored.GetProxyPassword()));
  EXPECT_EQ(Encode().Decrypt(stored.GetProxyPassword()), "");
}

TEST_F(OptionsStoringTest, AConnectedClientIsDisconnectedBeforeTheServersChange) {
  cCustomize().AddServer("http://old");
  connected = true;
  std::vector<std::string> serversWhenDisconnected;
  // The handler runs inside Store, so the servers it reads are those stored at the moment of the
  // disconnect. Seeing the old one proves that the new list is written afterwards.
  notifier.DisconnectByErrorEvent.Subscribe([&] { serversWhenDisconnected = cCustomize().GetServers(); });
  OptionsValues values = Loaded();
  values.servers = {"http://new"};
  Store(values);
  EXPECT_EQ(serversWhenDisconnected, std::vector<std::string>{"http://old"});
  EXPECT_EQ(cCustomize().GetServers(), std::vector<std::string>{"http://new"});
}

// A tab that failed to fill holds no usable values, and storing them would overwrite good
// settings. Three tabs are left out here although their values differ, while the servers, whose
// tab was filled, must still change.
TEST_F(OptionsStoringTest, ATabThatFailedToFillKeepsItsStoredSettings) {
  OptionsValues values = Loaded();
  values.undoShown = 3;
  values.docLanguage = "English";
  values.servers = {"http://new"};
  values.timeOut = 1000;
  values.skinSelected = "Other";
  std::set<OptionsTab> filled = kAllTabs;
  for (OptionsTab tab : {OptionsTab::General, OptionsTab::Connection, OptionsTab::Skins}) filled.erase(tab);
  Store(values, filled);
  const cCustomize settings;
  EXPECT_EQ(settings.GetCantidadUndo(), 21);
  EXPECT_EQ(settings.GetDocDefaultLanguage(), "Spanish");
  EXPECT_EQ(StoredConnection().GetTimeOut(), 30);
  std::string skin;
  settings.GetSkinsAvailables(skin);
  EXPECT_EQ(skin, "Korvan");
  // "Other" is selected but its tab was not filled, so the skin event has to report no change.
  EXPECT_EQ(heard.front(), "skin-");
  EXPECT_EQ(settings.GetServers(), std::vector<std::string>{"http://new"});
}

TEST_F(OptionsStoringTest, AFailingStepLetsTheNextOnesStore) {
  OptionsValues values = Loaded();
  values.undoShown = 4;
  values.timeOut = 77;
  // A settings file without the undo count: that step fails, the connection after it is stored.
  std::string text = testkit::ReadAll(prefs::SettingsPath());
  const size_t from = text.find("<CantidadUndo>");
  // 15 is the length of the closing tag, so the element goes as a whole and the rest of the file
  // stays as it was.
  text.erase(from, text.find("</CantidadUndo>") + 15 - from);
  testkit::WriteAll(prefs::SettingsPath(), text);
  Store(values);
  // Exactly one failure is collected: the undo step fails alone, and the time-out of 77 below
  // shows that the later step ran.
  EXPECT_EQ(failures, std::vector<int32_t>{91});
  EXPECT_EQ(StoredConnection().GetTimeOut(), 77);
}

}  // namespace
