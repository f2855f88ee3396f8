#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ui_services.h"

namespace ui {

// Answers from queues that a test fills beforehand and records everything it was asked. With
// an empty queue a message box gets its default button (else its first) and a file, folder or list
// choice or a text input or a colour or font choice is cancelled.
class RecordingUiServices : public UiServices {
 public:
  Answer ShowMessage(const Message& message) override;
  std::optional<std::string> ChooseOpenFile(const FileChoice& choice) override;
  std::optional<std::string> ChooseSaveFile(const FileChoice& choice) override;
  // The next path of `files` with the next filter of `fileTypes`; with no filter queued, the one
  // the path matches (FilterOfName).
  std::optional<SavedFile> ChooseSaveFileOfType(const FileChoice& choice) override;
  std::optional<std::string> ChooseFolder(const FolderChoice& choice) override;
  std::optional<std::string> ChooseItem(const ItemChoice& choice) override;
  std::optional<std::string> InputText(const TextInput& input) override;
  std::optional<int32_t> ChooseColor(std::optional<int32_t> pCurrent = std::nullopt) override;
  std::optional<FontChoice> ChooseFont(const FontChoice& pCurrent) override;

  std::deque<Answer> answers;
  std::deque<std::optional<std::string>> files;
  std::deque<size_t> fileTypes;
  std::deque<std::optional<std::string>> folders;
  std::deque<std::optional<std::string>> chosenItems;
  std::deque<std::optional<std::string>> texts;
  std::deque<std::optional<int32_t>> colors;
  std::deque<std::optional<FontChoice>> fonts;

  std::vector<Message> messages;
  std::vector<FileChoice> openChoices;
  std::vector<FileChoice> saveChoices;
  std::vector<FolderChoice> folderChoices;
  std::vector<ItemChoice> itemChoices;
  std::vector<TextInput> textInputs;
  int32_t colorChoices = 0;
  // The colour each colour choice opened on, none where it was given none.
  std::vector<std::optional<int32_t>> colorStarts;
  std::vector<FontChoice> fontChoices;
};

// The first button of a box with these buttons.
Answer FirstButton(Buttons buttons);

}  // namespace ui
