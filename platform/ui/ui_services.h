#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The one seam through which the libraries and windows talk to the user: message boxes,
// questions and file choices. The program supplies a window-system implementation; tests
// supply a recording one that answers from a script, so no test ever waits on a modal window.
namespace ui {

enum class Icon { None, Information, Warning, Critical, Question };

enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };

enum class Answer { Ok, Cancel, Yes, No };

struct Message {
  Icon icon = Icon::Information;
  Buttons buttons = Buttons::Ok;
  // The button that has the focus, so that Enter gives its answer; none: the first button. Only
  // the first two buttons of a set can have it: a default Cancel of Yes, No and Cancel leaves
  // the focus where the box puts it.
  std::optional<Answer> defaultButton{};
  std::string caption{};
  std::string text;
};

// One pattern of a file choice: a shown name and its patterns ("Process documents", "*.wfz").
struct FileFilter {
  std::string name;
  std::vector<std::string> patterns;
};

struct FileChoice {
  std::string caption;
  std::string folder;    // where the dialog opens
  std::string fileName;  // proposed name (save)
  std::vector<FileFilter> filters;
  // Added by a save dialog, without its dot, to a typed name that has no extension, before the
  // dialog asks whether an existing file may be replaced; empty: none.
  std::string defaultSuffix = {};
};

// A file to save as the user chose it: its name, and the index in FileChoice::filters of the
// filter (the type of file) chosen when the dialog closed.
struct SavedFile {
  std::string path;
  size_t filter = 0;
};

// The filter of the choice that one of whose patterns ("*.png") the end of `path` matches,
// letter case aside; the first filter when none does.
size_t FilterOfName(const FileChoice& choice, const std::string& path);

// A choice of one entry out of a list of texts.
struct ItemChoice {
  std::string caption;
  std::string prompt;
  std::vector<std::string> items;
  std::string current;  // the entry selected when the choice opens
};

// A choice of one folder under a prompt, in front of the window with that handle (0: the active
// window).
struct FolderChoice {
  std::string prompt;
  int32_t ownerWindow = 0;
};

// A font as the font chooser shows and returns it: the family, the size in points and the
// three styles.
struct FontChoice {
  std::string name;
  double size = 0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// A request for one line of text under a prompt. The box opens on `value`; with `allowedChars`
// not empty only those characters can be typed or pasted into it.
struct TextInput {
  std::string caption;
  std::string prompt;
  std::string value = {};
  std::string allowedChars = {};
};

class UiServices {
 public:
  virtual ~UiServices() = default;

  // Shows a message box and returns the button the user chose.
  virtual Answer ShowMessage(const Message& message) = 0;
  // File choices; none when the user cancelled.
  virtual std::optional<std::string> ChooseOpenFile(const FileChoice& choice) = 0;
  virtual std::optional<std::string> ChooseSaveFile(const FileChoice& choice) = 0;
  // A save choice that also tells the type of file chosen. Unless overridden it asks
  // ChooseSaveFile and takes the filter the chosen name matches (FilterOfName).
  virtual std::optional<SavedFile> ChooseSaveFileOfType(const FileChoice& choice);
  // The folder the user chose; none when the user cancelled.
  virtual std::optional<std::string> ChooseFolder(const FolderChoice& choice) = 0;
  // The entry the user chose; none when the user cancelled.
  virtual std::optional<std::string> ChooseItem(const ItemChoice& choice) = 0;
  // The text as typed, leading and trailing blanks kept, never blank; none when the user
  // cancelled.
  virtual std::optional<std::string> InputText(const TextInput& input) = 0;

  // ---- Colour and font choice
  // The colour the user chose, as a 32-bit value in the 0x00BBGGRR form; none when the user
  // cancelled. The chooser opens on `pCurrent` when given.
  virtual std::optional<int32_t> ChooseColor(std::optional<int32_t> pCurrent = std::nullopt) = 0;
  // The font the user chose, the chooser opening on `pCurrent`; none when the user cancelled.
  virtual std::optional<FontChoice> ChooseFont(const FontChoice& pCurrent) = 0;

  // Shorthands over ShowMessage: a notice with one OK button, and a question.
  void Inform(const std::string& caption, const std::string& text, Icon icon = Icon::Information);
  Answer Ask(const std::string& caption, const std::string& text, Buttons buttons,
             std::optional<Answer> defaultButton = std::nullopt);
};

}  // namespace ui
