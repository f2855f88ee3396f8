#pragma once

#include <optional>
#include <string>
#include <vector>

// What the plug-in host driver was asked to do, read from its command line.
namespace pluginhost {

// One line of a steps file (kUsage lists them). `control` names the control, or the window of a
// `window` line; `text` is a `set` or `cell` line's text or a tree `tick`'s or `select`'s item path.
struct HostStep {
  enum class Kind { Set, Click, Tick, Select, Cell, Window, Wait, Entity };
  Kind kind = Kind::Click;
  std::string control;
  std::string text;
  int seconds = 0;  // how long a `wait` waits at most
  int net = 0;      // the net and the entity an `entity` line chooses; its type is in `text`
  int entity = 0;
  int row = 0;  // the 0-based cell of a grid a `cell` line sets
  int column = 0;
};

// How long a `wait` without a time waits at most.
constexpr int kWaitSeconds = 30;

// The separator of a tree `tick`'s item path: each text is looked for below the one before it.
constexpr const char* kItemPathSeparator = " > ";

// The button pressed on the plug-in's modal window once it shows.
enum class Press { Ok, Cancel };

struct HostOptions {
  std::string library;                  // the plug-in library; the engine is "<library>.cFormEngine"
  std::string inputFile;                // the dispatcher document; "" or "-": standard input
  std::optional<std::string> plugins;   // the plug-in folder instead of the program's own
  std::optional<std::string> pathData;  // SetPathData's folder instead of the catalogue entry's
  bool finalActivity = false;
  // Opens the plug-in's stand-alone "<library>.Engine" window in place of ShowForm.
  bool engineShow = false;
  bool trace = false;
  std::optional<Press> press;
  // The answers given to message boxes, in order ("yes", "no", "ok", "cancel").
  std::vector<std::string> answers;
  // The paths given to file choices, in order.
  std::vector<std::string> files;
  std::vector<HostStep> steps;
};

// The options of `arguments` (the program's name left out); the steps file is read here, so that
// a bad line stops the driver before any plug-in call. Raises std::invalid_argument with a
// message for the user on a bad command line.
HostOptions ParseHostOptions(const std::vector<std::string>& arguments);

// The steps of the text of a steps file, one a line; blank lines are skipped.
std::vector<HostStep> ParseSteps(const std::string& text);

// How the program is called, for a bad command line.
extern const char* const kUsage;

}  // namespace pluginhost
