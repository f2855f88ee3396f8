/*
 * Turns the values of the options dialog into ordered writes to the settings. Store walks the
 * filled tabs and hands each group of writes to the step runner, so a failure ends only the group
 * it happens in, provided the runner swallows it. Check is separate and isn't called by Store, so
 * the caller has to run it first. The Dispatchers tab has no step here.
 */
#include "options_storing.h"

#include <utility>

#include "Encode.h"
#include "VireoHerald.h"
#include "cConnectionSettings.h"
#include "cCustomize.h"
#include "com/convert.h"
#include "node_wrapper.h"

namespace VireoStudio {

std::string OptionsStoring::ServerUrl(const std::string& pUrl) { return com::LCase(com::Trim(pUrl)); }

bool OptionsStoring::SameName(const std::string& pOne, const std::string& pOther) {
  return com::LCase(com::Trim(pOne)) == com::LCase(com::Trim(pOther));
}

// The comparison is one of text, so the leading zero matters: "09:00" sorts before "17:30", but
// "9:00" would sort after it.
bool OptionsStoring::WorkTimesInOrder(const std::string& pStart, const std::string& pEnd) {
  // Both are "HH:MM" with two digits each, so their texts sort as the times do.
  return pEnd >= pStart;
}

// The notifier is kept by reference and must outlive this object. pIsConnected may be empty, but
// the step runner must be callable, since Store uses it without a test.
OptionsStoring::OptionsStoring(VireoHerald& pNotifier, std::function<bool()> pIsConnected,
                               StepRunner pRunStep)
    : notifier_(pNotifier), isConnected_(std::move(pIsConnected)), runStep_(std::move(pRunStep)) {}

std::string OptionsStoring::Check(const OptionsValues& pValues) {
  return WorkTimesInOrder(pValues.startTime, pValues.endTime) ? std::string() : "MsgWorkDays";
}

void OptionsStoring::Store(const OptionsValues& pValues, const std::set<OptionsTab>& pFilled) const {
  if (pFilled.contains(OptionsTab::Paths)) StorePaths(pValues);
  // The skin and language steps run even when their tab wasn't filled; the change flag is then
  // false, so the step announces "no change" and stores nothing.
  StoreChoice(pValues.skinSelected,
              pFilled.contains(OptionsTab::Skins) && !SameName(pValues.skinSelected, pValues.skinApplied),
              &VireoHerald::ChangeSkin, [](const std::string& skin) { cCustomize().SetCurrentSkin(skin); });
  StoreChoice(
      pValues.languageSelected,
      pFilled.contains(OptionsTab::Languages) && !SameName(pValues.languageSelected, pValues.languageApplied),
      &VireoHerald::ChangeLanguage,
      [](const std::string& language) { cCustomize().SetCurrentLanguage(language); });
  StoreLists(pValues, pFilled);
  if (pFilled.contains(OptionsTab::General)) StoreOthers(pValues);
  if (pFilled.contains(OptionsTab::Connection)) runStep_([&] { StoreConnection(pValues); });
}

void OptionsStoring::StorePaths(const OptionsValues& pValues) const {
  runStep_([&] {
    // The tool's enum value is also the index into the office array, so the array order and the
    // enum order must stay the same.
    for (int32_t tool = MSWord; tool <= MSFrontPage; ++tool)
      cCustomize().SetPathOfficeApplication(VireoSOfficeTools(tool), pValues.office[size_t(tool)]);
  });
  const cCustomize settings;
  // Pairs each setter with the value it takes, so that one loop stores all the folders in a single
  // step. The pointers refer into pValues, which outlives the step.
  const std::pair<void (cCustomize::*)(const std::string&) const, const std::string*> folders[] = {
      {&cCustomize::SetLanguagesPath, &pValues.languagesPath},
      {&cCustomize::SetPatternPath, &pValues.patternsPath},
      {&cCustomize::SetWordDocumentationPath, &pValues.documentationPath},
      {&cCustomize::SetSkinsPath, &pValues.skinsPath},
      {&cCustomize::SetTemplatesPath, &pValues.templatesPath},
      {&cCustomize::SetImagesPath, &pValues.imagesPath},
      {&cCustomize::SetImagesVerticalsPath, &pValues.imagesVerticalsPath}};
  runStep_([&] {
    for (const auto& [store, path] : folders) (settings.*store)(*path);
  });
}

void OptionsStoring::StoreChoice(const std::string& pSelected, bool pChanged,
                                 void (VireoHerald::*pAnnounce)(bool),
                                 void (*pStore)(const std::string&)) const {
  runStep_([&] {
    (notifier_.*pAnnounce)(pChanged);
    // The announcement comes first, so if it throws, the choice isn't stored.
    if (pChanged) pStore(pSelected);
  });
}

void OptionsStoring::StoreLists(const OptionsValues& pValues, const std::set<OptionsTab>& pFilled) const {
  if (pFilled.contains(OptionsTab::RecentUsed))
    runStep_([&] {
      const cCustomize settings;
      // The list is replaced, not merged: entries missing from the dialog disappear, and an empty
      // dialog list leaves none.
      settings.DeleteAllRecentUsed();
      for (const std::string& file : pValues.recentFiles) settings.AddRecentUsedFile(com::Trim(file));
    });
  if (pFilled.contains(OptionsTab::Servers))
    runStep_([&] {
      // The server list is about to change under a connection that relies on it.
      if (isConnected_ && isConnected_()) notifier_.DisconnectByError();
      const cCustomize settings;
      settings.DeleteAllServers();
      for (const std::string& url : pValues.servers) settings.AddServer(ServerUrl(url));
    });
}

void OptionsStoring::StoreOthers(const OptionsValues& pValues) const {
  const cCustomize settings;
  runStep_([&] { settings.SetDocDefaultLanguage(com::Trim(pValues.docLanguage)); });
  // Both work times share one step, so a failure on the start time also skips the end time.
  runStep_([&] {
    settings.SetDefaultStartWorkTime(pValues.startTime);
    settings.SetDefaultEndWorkTime(pValues.endTime);
  });
  // The shown number is converted back here: 10 on screen is stored as 11.
  runStep_([&] { settings.SetCantidadUndo(StoredUndoCount(pValues.undoShown)); });
}

void OptionsStoring::StoreConnection(const OptionsValues& pValues) {
  const cCustomize settings;
  cConnectionSettings connection;
  // Works on a deep copy, so the stored connection stays untouched until the final SetConnection;
  // an error in between leaves the old settings whole. Fields not set below keep their stored
  // values.
  connection.SetConnectionXML(model::Need(settings.GetConnection()).cloneNode(true));
  connection.SetTimeOut(pValues.timeOut);
  connection.SetSSLValue(pValues.useSSL ? 1 : 0);
  connection.SetProxyValue(pValues.useProxy ? 1 : 0);
  // Without a proxy its fields are emptied, whatever the boxes held.
  connection.SetProxyServer(pValues.useProxy ? com::Trim(pValues.proxyServer) : std::string());
  connection.SetProxyPort(pValues.useProxy ? com::Trim(pValues.proxyPort) : std::string());
  connection.SetProxyUser(pValues.useProxy ? com::Trim(pValues.proxyUser) : std::string());
  // The password goes through Encrypt in both cases, so the field holds Encrypt's output even when
  // the proxy is off.
  connection.SetProxyPassword(
      Encode().Encrypt(pValues.useProxy ? com::Trim(pValues.proxyPassword) : std::string()));
  // Hands over a second copy, so the settings don't share a node with the local connection object.
  settings.SetConnection(connection.GetConnectionXML().cloneNode(true));
}

}  // namespace VireoStudio
