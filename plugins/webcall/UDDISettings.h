#pragma once

#include <cstdint>
#include <string>

#include "xml/xml.h"

namespace VireoWebCall {

// The UDDI settings of the web-service plug-in, the only code that reads and writes
// `UddiSettings.xml`: the known registries (`Servers/Server{Address, Default}`), the trace
// switch and file (`Trace/State`, `Trace/Path`) and the row limit of a search (`Search/MaxRows`).
// The file is the user's copy in the config folder; until one is written there, the default
// shipped in the plug-in's data folder is read. Every write goes to the config folder, atomically,
// so the shipped default is never changed and a failed save leaves the old file whole. Each task
// makes its own object, so each reads the file afresh. Every operation raises its errors again
// with its location appended.
class UDDISettings {
 public:
  // `pPathData` is the plug-in's data folder, which holds the shipped default.
  explicit UDDISettings(std::string pPathData);

  // The file's name in both folders.
  static constexpr const char* kFileName = "UddiSettings.xml";
  // The user's copy: `UddiSettings.xml` in the config folder.
  static std::string UserFilePath();

  // Loads the settings once (the user's copy, else the shipped default); a file that does not
  // load leaves the settings empty. Later calls do nothing.
  void RootLoad();
  // The markup of the `Servers` element; "" when there is none.
  std::string ServersNodeGet();
  // Appends a registry (not the default) unless one with that address in any letter case is
  // listed, then saves.
  void ServerAdd(std::string pstrServerAddress);
  // Writes the settings to the user's copy.
  void RootSave();
  // Marks the registry with that address (any letter case) "1" and every other "0", then saves.
  void ServerSetDefault(std::string pstrServerAddress);
  // True when `Trace/State` is a whole number other than 0; raises 13 when it is none.
  bool TraceStateGet();
  void TraceStateSet(bool pblnTrace);
  // The text of `Trace/Path`, "" when missing.
  std::string TracePathGet();
  void TracePathSet(std::string pstrTracePath);
  // The first registry marked "1", else the last one listed, "" when none is.
  std::string ServerGetDefault();
  void SearchMaxRowsSet(std::string pintSearchMaxRow);
  // `Search/MaxRows` as a 16-bit number: 13 when it is none, 6 when out of range.
  int16_t SearchMaxRowsGet();

 private:
  // The `Servers` element; raises 91 when there is none.
  xml::Node Servers() const;
  // Creates `pPath` below the root when missing, puts `pValue` in it as one CDATA section, saves.
  void SetValue(const std::string& pPath, const std::string& pValue);

  std::string pathData_;
  xml::Document document_;
  xml::Node root_;
};

}  // namespace VireoWebCall
