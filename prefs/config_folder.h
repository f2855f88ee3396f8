#pragma once

#include <optional>
#include <string>

#include "xml/xml.h"

// Where the settings live and where the shipped data is read from.
namespace prefs {

// The per-user config folder that holds BPSettings.xml: $FLOWQUILL_HOME when set, else
// $XDG_CONFIG_HOME/flowquill, else ~/.config/flowquill. An empty variable counts as unset.
std::string ConfigFolder();

// The user's documents folder, where a first save starts: the XDG documents folder (the
// XDG_DOCUMENTS_DIR entry of $XDG_CONFIG_HOME/user-dirs.dirs, "$HOME/Documents" without one)
// when that folder exists, else the home folder.
std::string DocumentsFolder();

// The installed data folder: $FLOWQUILL_DATA when set, else the data folder of the source tree.
std::string DataFolder();

// The full path of BPSettings.xml in the config folder.
std::string SettingsPath();

// The settings library's error log, VireoPrefs.Log in the config folder.
std::string ErrorLogPath();

// The file that keeps the toolbar layout between runs, BPDef.Atb in the config folder.
std::string ToolbarLayoutPath();

// The password encoder's key, VireoEncoder.key in the config folder.
std::string EncoderKeyPath();

// Where the program makes the deployment key when the settings name none, DeploymentKey.key in
// the config folder.
std::string DeploymentKeyPath();

// Makes the config folder ready for use: creates it when missing and, only when it holds no
// BPSettings.xml yet, writes the shipped settings into it with every "@DATA@" replaced by the
// data folder and every "@CONFIG@" by the config folder. The folders the user adds to (templates,
// patterns, skins, images) that these settings place in the config folder are first made there,
// each a copy of the shipped folder of its name (empty where none is shipped) unless it exists
// already. An existing settings file is never touched.
void PrepareConfigFolder();

// Why the user's settings file was refused at start: its path and the XML layer's error.
struct SettingsRefusal {
  std::string path;
  xml::ParseError error;
  // The file loads but is no settings file: its root is no `Settings` holding `Paths`.
  bool notSettings = false;
};

// Checks the settings file the program is about to start on. When it does not load (damaged,
// deeper than the XML layer reads, or no regular file) or is no settings file, the shipped settings with
// their folders filled in take its place in memory for the rest of the run (UseSettingsInMemory): the program
// works on them and never writes over the user's file, which stays as it is. The refusal is returned; none
// when the file loads.
std::optional<SettingsRefusal> TakeShippedSettingsIfRefused();

// Replaces every "@DATA@" by the data folder and every "@CONFIG@" by the config folder in the
// text and CDATA values below `pNode`, so shipped files can name folders of the installation.
void FillFolderPlaceholders(const xml::Node& pNode);

}  // namespace prefs
