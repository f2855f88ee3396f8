#include "host_options.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pluginhost {

const char* const kUsage =
    "usage: vireo-plugin-host [--plugins DIR] [--data DIR] [--final-activity] [--press ok|cancel]\n"
    "                         [--answer yes|no|ok|cancel[,...]] [--file PATH]... [--steps FILE]\n"
    "                         [--trace] [--engine-show] LIBRARY [DISPATCHER.xml]\n"
    "Runs LIBRARY.cFormEngine over the dispatcher document (standard input without a file) and\n"
    "prints what GetData answers. Each of its boxes takes the next --answer; a box left without\n"
    "one takes its default answer, the one that goes no further (ok for a notice, no or cancel\n"
    "for a question), and says so on standard error. Each file choice takes the next --file and\n"
    "is cancelled once they are used up, in the order they are asked. With --engine-show the\n"
    "driver, once the document is given,\n"
    "creates LIBRARY.Engine, calls LngSet with the document's language and the data folder and\n"
    "Show in place of ShowForm, acts on the window Show opens without waiting and ends when that\n"
    "window is hidden or closed. A steps file acts on the plug-in's windows, one step a line:\n"
    "  set NAME TEXT          types TEXT into a text box or chooses it in a list\n"
    "  click NAME             clicks a button\n"
    "  tick NAME              ticks a check box\n"
    "  tick NAME ITEM         ticks the item of the tree NAME that shows ITEM; \"A > B\" is the\n"
    "                         item B found below the item A\n"
    "  select NAME ITEM       makes the item of the tree NAME that shows ITEM (a path as for tick),\n"
    "                         or the row of the grid NAME whose first column shows ITEM, the\n"
    "                         current and selected one; on the tab control NAME it shows the page\n"
    "                         of the tab ITEM\n"
    "  cell NAME ROW COLUMN TEXT  types TEXT into the cell of the grid NAME (ROW and COLUMN from 0)\n"
    "  entity NAME NET ID TYPE  chooses the entity ID of type TYPE on net NET in the diagram NAME\n"
    "  wait [SECONDS]         waits until the window is enabled again and shows no busy pointer\n"
    "                         (30 seconds at most)\n"
    "  window NAME            the steps below act on the window NAME, waiting for it to be shown\n"
    "The steps before any window line act on the first window shown.\n";

namespace {

constexpr const char* kAnswers[] = {"yes", "no", "ok", "cancel"};

std::vector<std::string> SplitAnswers(const std::string& list) {
  std::vector<std::string> answers;
  std::stringstream in(list);
  for (std::string answer; std::getline(in, answer, ',');) {
    bool known = false;
    for (const char* allowed : kAnswers) known = known || answer == allowed;
    if (!known) throw std::invalid_argument("--answer: \"" + answer + "\" is not yes, no, ok or cancel");
    answers.push_back(answer);
  }
  return answers;
}

Press ParsePress(const std::string& value) {
  if (value == "ok") return Press::Ok;
  if (value == "cancel") return Press::Cancel;
  throw std::invalid_argument("--press: \"" + value + "\" is not ok or cancel");
}

std::vector<HostStep> ReadSteps(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::invalid_argument("--steps: cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  return ParseSteps(text.str());
}

// The rest of the line after the one blank that follows the word just read.
std::string RestOfLine(std::istringstream& in) {
  std::string rest;
  in.get();
  std::getline(in, rest);
  return rest;
}

// A whole number of `in`'s next word, `what` naming it for a bad line.
int ReadNumber(std::istringstream& in, const std::string& where, const char* what) {
  std::string word;
  in >> word;
  size_t used = 0;
  int number = 0;
  try {
    number = std::stoi(word, &used);
  } catch (const std::logic_error&) {
    used = 0;
  }
  if (word.empty() || used != word.size())
    throw std::invalid_argument(where + what + " is not a whole number");
  return number;
}

HostStep ParseWait(std::istringstream& in, const std::string& where) {
  HostStep step;
  step.kind = HostStep::Kind::Wait;
  step.seconds = kWaitSeconds;
  if ((in >> std::ws).eof()) return step;
  step.seconds = ReadNumber(in, where, "the time of a wait");
  if (step.seconds <= 0) throw std::invalid_argument(where + "a wait needs a time above 0 seconds");
  return step;
}

HostStep ParseStep(const std::string& line, int number) {
  std::istringstream in(line);
  std::string verb;
  in >> verb;
  const std::string where = "steps line " + std::to_string(number) + ": ";
  if (verb == "wait") return ParseWait(in, where);
  HostStep step;
  in >> step.control;
  if (step.control.empty()) throw std::invalid_argument(where + "no control named");
  if (verb == "set") {
    step.kind = HostStep::Kind::Set;
    step.text = RestOfLine(in);
  } else if (verb == "click" || verb == "window") {
    step.kind = verb == "click" ? HostStep::Kind::Click : HostStep::Kind::Window;
  } else if (verb == "tick" || verb == "select") {
    step.kind = verb == "tick" ? HostStep::Kind::Tick : HostStep::Kind::Select;
    step.text = RestOfLine(in);
    if (step.kind == HostStep::Kind::Select && step.text.empty())
      throw std::invalid_argument(where + "no item given to select");
  } else if (verb == "cell") {
    step.kind = HostStep::Kind::Cell;
    step.row = ReadNumber(in, where, "the row");
    step.column = ReadNumber(in, where, "the column");
    if (step.row < 0 || step.column < 0)
      throw std::invalid_argument(where + "a cell's row and column start at 0");
    step.text = RestOfLine(in);
  } else if (verb == "entity") {
    step.kind = HostStep::Kind::Entity;
    step.net = ReadNumber(in, where, "the net");
    step.entity = ReadNumber(in, where, "the entity");
    in >> step.text;
    if (step.text.empty()) throw std::invalid_argument(where + "no entity type given");
  } else {
    throw std::invalid_argument(where + "\"" + verb +
                                "\" is not set, click, tick, select, cell, window, wait or entity");
  }
  return step;
}

}  // namespace

std::vector<HostStep> ParseSteps(const std::string& text) {
  std::vector<HostStep> steps;
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    steps.push_back(ParseStep(line, number));
  }
  return steps;
}

HostOptions ParseHostOptions(const std::vector<std::string>& arguments) {
  HostOptions options;
  std::vector<std::string> positional;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    auto value = [&]() -> const std::string& {
      if (i + 1 >= arguments.size()) throw std::invalid_argument(argument + " needs a value");
      return arguments[++i];
    };
    if (argument == "--plugins")
      options.plugins = value();
    else if (argument == "--data")
      options.pathData = value();
    else if (argument == "--final-activity")
      options.finalActivity = true;
    else if (argument == "--engine-show")
      options.engineShow = true;
    else if (argument == "--trace")
      options.trace = true;
    else if (argument == "--press")
      options.press = ParsePress(value());
    else if (argument == "--answer")
      options.answers = SplitAnswers(value());
    else if (argument == "--file")
      options.files.push_back(value());
    else if (argument == "--steps")
      options.steps = ReadSteps(value());
    else if (argument.size() > 1 && argument.starts_with("-"))
      throw std::invalid_argument("unknown option " + argument);
    else
      positional.push_back(argument);
  }
  if (positional.empty() || positional.size() > 2)
    throw std::invalid_argument("give the plug-in library and at most one dispatcher file");
  options.library = positional[0];
  if (positional.size() == 2) options.inputFile = positional[1];
  return options;
}

}  // namespace pluginhost
