#pragma once

#include <cstdlib>
#include <string>

#include "General.h"
#include "cCustomize.h"
#include "config_folder.h"
#include "log/ErrorLogger.h"
#include "ui/ui_services.h"

namespace fuzz {

// Makes `pFolder` the program's config folder with the shipped settings, the English texts
// current, and `pUi` and `pLogger` the services the program talks and reports through: what the
// harnesses of the document need before the first document is opened.
inline void PrepareProgram(const std::string& pFolder, ui::UiServices& pUi, ErrorLogger& pLogger) {
  ::setenv("FLOWQUILL_HOME", pFolder.c_str(), 1);
  prefs::PrepareConfigFolder();
  const cCustomize settings;
  settings.SetLanguagesPath(prefs::DataFolder() + "/languages");
  settings.SetCurrentLanguage("English");
  VireoStudio::General::ApplicationTitle = "Flowquill";
  VireoStudio::General::SetServices({nullptr, &pUi, &pLogger});
}

}  // namespace fuzz
