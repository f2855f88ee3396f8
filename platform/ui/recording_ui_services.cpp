/*
 * Plays the user for a test: a request is recorded first and then answered from the front of a
 * queue that the test filled, or with a fallback when that queue is empty. Open and save choices
 * draw their paths from the same queue, `files`, so a test must queue them in the order in which
 * the program will ask. A queued none is an answer too, and stands for a choice that the user
 * cancelled.
 */
#include "recording_ui_services.h"

namespace ui {

namespace {

// Shortens the caller's queue by one, so a scripted answer serves once; front() of an empty deque
// is undefined, hence the test before it.
template <class T>
T Next(std::deque<T>& queue, T fallback) {
  if (queue.empty()) return fallback;
  T value = std::move(queue.front());
  queue.pop_front();
  return value;
}

}  // namespace

Answer FirstButton(Buttons buttons) {
  switch (buttons) {
    case Buttons::Ok:
    case Buttons::OkCancel:
      return Answer::Ok;
    case Buttons::YesNo:
    case Buttons::YesNoCancel:
      return Answer::Yes;
  }
  return Answer::Ok;
}

Answer RecordingUiServices::ShowMessage(const Message& message) {
  messages.push_back(message);
  // With nothing queued, a YesNo box without a default gives Yes, and one whose default is No
  // gives No.
  return Next(answers, message.defaultButton.value_or(FirstButton(message.buttons)));
}

std::optional<std::string> RecordingUiServices::ChooseOpenFile(const FileChoice& choice) {
  openChoices.push_back(choice);
  // T is named because the queue and nullopt would otherwise lead to two different types for it.
  return Next<std::optional<std::string>>(files, std::nullopt);
}

std::optional<std::string> RecordingUiServices::ChooseSaveFile(const FileChoice& choice) {
  saveChoices.push_back(choice);
  return Next<std::optional<std::string>>(files, std::nullopt);
}

std::optional<SavedFile> RecordingUiServices::ChooseSaveFileOfType(const FileChoice& choice) {
  std::optional<std::string> path = ChooseSaveFile(choice);
  // A cancelled choice takes nothing from `fileTypes`; the filter queued there stays for the next
  // save that gets a path.
  if (!path) return std::nullopt;
  const size_t matched = FilterOfName(choice, *path);
  return SavedFile{*path, Next(fileTypes, matched)};
}

std::optional<std::string> RecordingUiServices::ChooseFolder(const FolderChoice& choice) {
  folderChoices.push_back(choice);
  return Next<std::optional<std::string>>(folders, std::nullopt);
}

std::optional<std::string> RecordingUiServices::ChooseItem(const ItemChoice& choice) {
  itemChoices.push_back(choice);
  return Next<std::optional<std::string>>(chosenItems, std::nullopt);
}

std::optional<std::string> RecordingUiServices::InputText(const TextInput& input) {
  textInputs.push_back(input);
  return Next<std::optional<std::string>>(texts, std::nullopt);
}

std::optional<int32_t> RecordingUiServices::ChooseColor(std::optional<int32_t> pCurrent) {
  ++colorChoices;
  colorStarts.push_back(pCurrent);
  return Next<std::optional<int32_t>>(colors, std::nullopt);
}

std::optional<FontChoice> RecordingUiServices::ChooseFont(const FontChoice& pCurrent) {
  fontChoices.push_back(pCurrent);
  return Next<std::optional<FontChoice>>(fonts, std::nullopt);
}

}  // namespace ui
