#include "host_options.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace pluginhost {

const char* const kUsage =
    "usage: vireo-plugin-host [--plugins DIR] [--data DIR] [--final-activity] [--press ok|cancel]\n"
    "                         [--answer yes|no|ok|cancel[,...]] [--steps FILE] [--trace]\n"
    "                         LIBRARY [DISPATCHER.xml]\n"
    "Runs LIBRARY.cFormEngine over the dispatcher document (standard input without a file) and\n"
    "prints what GetData answers. A steps file holds lines \"set NAME TEXT\", \"click NAME\" and\n"
    "\"tick NAME\" for the controls of the plug-in's window. Without --answer its boxes are shown.\n";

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

HostStep ParseStep(const std::string& line, int number) {
  std::istringstream in(line);
  std::string verb;
  HostStep step;
  in >> verb >> step.control;
  const std::string where = "steps line " + std::to_string(number) + ": ";
  if (step.control.empty()) throw std::invalid_argument(where + "no control named");
  if (verb == "set") {
    step.kind = HostStep::Kind::Set;
    in.get();  // the one blank between the control and its text
    std::getline(in, step.text);
  } else if (verb == "click" || verb == "tick") {
    step.kind = verb == "click" ? HostStep::Kind::Click : HostStep::Kind::Tick;
  } else {
    throw std::invalid_argument(where + "\"" + verb + "\" is not set, click or tick");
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
    else if (argument == "--trace")
      options.trace = true;
    else if (argument == "--press")
      options.press = ParsePress(value());
    else if (argument == "--answer")
      options.answers = SplitAnswers(value());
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
