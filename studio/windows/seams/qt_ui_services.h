#pragma once

#include <QString>
#include <vector>

#include "ui/ui_services.h"

namespace VireoStudio {

// The user-interface services over the program's own message and input boxes and Qt's file, item,
// colour and font dialogs, the latter owned by the window that is active when they are asked. Carriage
// returns in a message become line breaks.
class QtUiServices : public ui::UiServices {
 public:
  ui::Answer ShowMessage(const ui::Message& message) override;
  std::optional<std::string> ChooseOpenFile(const ui::FileChoice& choice) override;
  std::optional<std::string> ChooseSaveFile(const ui::FileChoice& choice) override;
  std::optional<ui::SavedFile> ChooseSaveFileOfType(const ui::FileChoice& choice) override;
  std::optional<std::string> ChooseFolder(const ui::FolderChoice& choice) override;
  std::optional<std::string> ChooseItem(const ui::ItemChoice& choice) override;
  std::optional<std::string> InputText(const ui::TextInput& input) override;
  std::optional<int32_t> ChooseColor(std::optional<int32_t> pCurrent = std::nullopt) override;
  std::optional<ui::FontChoice> ChooseFont(const ui::FontChoice& pCurrent) override;
};

// The filters of a file choice in the form of Qt's file dialogs ("Processes (*.wfz);;All (*)"). A
// name that already ends with its patterns in brackets is shown as it is.
QString QtFileFilter(const std::vector<ui::FileFilter>& filters);

}  // namespace VireoStudio
