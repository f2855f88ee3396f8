#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace VireoStudio {

class VireoHerald;

// The tabs of the options dialog, in their order.
enum class OptionsTab { Paths, Languages, Skins, RecentUsed, Servers, Dispatchers, Connection, General };

// Every value the options dialog edits, as its controls hold them when OK is pressed.
struct OptionsValues {
  // The program files of Word, Excel, Outlook, Access, PowerPoint and FrontPage, in that order.
  std::array<std::string, 6> office;
  std::string languagesPath, patternsPath, documentationPath, skinsPath, templatesPath, imagesPath,
      imagesVerticalsPath;
  // The skin and interface language chosen in the tables, and the ones last stored.
  std::string skinSelected, skinApplied, languageSelected, languageApplied;
  std::vector<std::string> recentFiles;
  std::vector<std::string> servers;
  std::string docLanguage;
  // "HH:MM".
  std::string startTime, endTime;
  // The undo count as shown, one less than the count stored.
  int32_t undoShown = 1;
  int32_t timeOut = 1000;
  bool useSSL = false;
  bool useProxy = false;
  std::string proxyServer, proxyPort, proxyUser, proxyPassword;
};

// The rules of the options dialog that need no window: how the undo count, server addresses
// and names compare and convert, the one check of OK and the fixed order in which OK stores
// everything through the settings and tells the application about a new skin or language.
class OptionsStoring {
 public:
  // Runs one writing step of OK; the dialog's runner reports a failing step and lets OK go on.
  using StepRunner = std::function<void(const std::function<void()>&)>;

  // The stored undo count is one more than the number the user sees and edits.
  static int32_t ShownUndoCount(int16_t pStored) { return pStored - 1; }
  static int16_t StoredUndoCount(int32_t pShown) { return int16_t(pShown + 1); }
  // A server address as it is shown and stored: trimmed and in small letters.
  static std::string ServerUrl(const std::string& pUrl);
  // Two skin or language names are the same when they match trimmed and regardless of letter
  // case.
  static bool SameName(const std::string& pOne, const std::string& pOther);
  // The work day may be empty (equal times) but may not end before it starts ("HH:MM" texts).
  static bool WorkTimesInOrder(const std::string& pStart, const std::string& pEnd);

  // `pFilled`: the tabs whose filling succeeded; the settings of any other tab keep what is
  // stored. `pIsConnected` tells whether the repository client holds a connection.
  OptionsStoring(VireoHerald& pNotifier, std::function<bool()> pIsConnected, StepRunner pRunStep);

  // The message key of the failed check ("MsgWorkDays"), or "" when the values may be stored.
  static std::string Check(const OptionsValues& pValues);
  // Stores the values in the fixed order: paths, skin, language, recent files, servers (the
  // connection to the repository ended first), documentation language, work times, undo count,
  // connection. Each step is one run of the step runner.
  void Store(const OptionsValues& pValues, const std::set<OptionsTab>& pFilled) const;

 private:
  void StorePaths(const OptionsValues& pValues) const;
  // Announces whether the choice differs from what was last stored, and stores it when it does.
  void StoreChoice(const std::string& pSelected, bool pChanged, void (VireoHerald::*pAnnounce)(bool),
                   void (*pStore)(const std::string&)) const;
  void StoreLists(const OptionsValues& pValues, const std::set<OptionsTab>& pFilled) const;
  void StoreOthers(const OptionsValues& pValues) const;
  static void StoreConnection(const OptionsValues& pValues);

  VireoHerald& notifier_;
  std::function<bool()> isConnected_;
  StepRunner runStep_;
};

}  // namespace VireoStudio
