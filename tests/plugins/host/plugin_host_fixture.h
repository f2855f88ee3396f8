#pragma once

// What the tests of the plug-in host driver share: the driver run as a program over a document,
// with a config folder of the test's own, pointed at the test plug-ins or at a built plug-in and
// a copy of its shipped data.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cctype>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "com/convert.h"
#include "config_folder.h"
#include "fs/files.h"
#include "settings_access.h"
#include "test_plugins.h"
#include "testkit.h"
#include "xml/xml.h"

namespace hosttest {

inline constexpr const char* kDocument =
    "<DataExchange><Definition><Operation>1</Operation><Result>0</Result><Pwd>s3cret</Pwd></Definition>"
    "<FreeDefinition><Script>x</Script></FreeDefinition></DataExchange>";

struct Outcome {
  int status = -1;
  std::string out;
  std::string err;
};

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

inline std::string Quoted(const std::string& text) { return "'" + text + "'"; }

// The deployment key file a run made in a fresh config folder: the settings name the program's
// own path in the config folder, readable and writable by its owner only, and the run's standard
// error says where it is.
inline std::string MadeDeploymentKey(const Outcome& outcome) {
  const std::string path = com::Trim(prefs::ReadSetting("Paths/DeploymentKey"));
  EXPECT_EQ(path, prefs::DeploymentKeyPath());
  EXPECT_EQ(std::filesystem::status(path).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
      << path;
  EXPECT_NE(outcome.err.find(path), std::string::npos) << "the notice names the file: " << outcome.err;
  return path;
}

class PluginHostTest : public ::testing::Test {
 protected:
  // Runs the driver with `arguments` (already quoted where needed) over kDocument in a file.
  Outcome Run(const std::string& arguments, const std::string& document = kDocument) {
    fs::WriteFileAtomic(data.file("in.xml"), document);
    return RunCommand(arguments + " " + Quoted(data.file("in.xml")));
  }
  // `run` names the output files, so that several drivers may run at once.
  Outcome RunCommand(const std::string& tail, const std::string& run = "") {
    // A config folder of the test's own, and Qt's run-time folder where Qt wants it.
    const std::string out = data.file("out" + run + ".txt"), err = data.file("err" + run + ".txt");
    const std::string command =
        "{ env FLOWQUILL_HOME=" + Quoted(data.file("home")) + " XDG_RUNTIME_DIR=" + Quoted(data.path()) +
        " " + Quoted(FLOWQUILL_PLUGIN_HOST) + " --plugins " + Quoted(plugins) + " --data " +
        Quoted(pathData) + " " + tail + " >" + Quoted(out) + " 2>" + Quoted(err) + "; }";
    Outcome outcome;
    outcome.status = WEXITSTATUS(testkit::RunCommand(command).first);
    outcome.out = fs::ReadFile(out).value_or("");
    outcome.err = fs::ReadFile(err).value_or("");
    return outcome;
  }
  void Script(const std::string& script) { fs::WriteFileAtomic(data.file(testplugins::kScriptFile), script); }
  std::vector<std::string> Recorded() const { return testplugins::RecordedCalls(data.path()); }
  // Points the driver at the built plug-ins and at a copy of `plugin`'s shipped data in `copy`.
  void UseShippedPlugin(const std::string& plugin, const testkit::TempDir& copy) {
    plugins = FLOWQUILL_PLUGIN_FOLDER;
    std::filesystem::copy(testkit::DataPath("plugins/" + plugin), copy.path(),
                          std::filesystem::copy_options::recursive);
    pathData = copy.path();
  }

  testkit::TempDir data;
  // The plug-in folder and the plug-in's data folder the driver is pointed at.
  std::string plugins = testplugins::Folder();
  std::string pathData = data.path();
};

// The first text sealed by the encoder ("sealed1:" and its base64) in `script`; "" when none.
inline std::string SealedIn(const std::string& script) {
  const size_t start = script.find("sealed1:");
  if (start == std::string::npos) return {};
  size_t end = start + 8;
  while (end < script.size() && (std::isalnum(static_cast<unsigned char>(script[end])) ||
                                 script[end] == '+' || script[end] == '/' || script[end] == '='))
    ++end;
  return script.substr(start, end - start);
}

inline xml::Document Parsed(const std::string& text) {
  xml::Document document;
  EXPECT_TRUE(document.loadXML(text)) << text;
  return document;
}

}  // namespace hosttest
