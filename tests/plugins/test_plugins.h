#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "com/plugin_loader.h"

// The plug-ins the build makes for the tests, and how a test drives them.
//
// "FlowquillTestPlugin.cFormEngine" is a plug-in engine without a window. Its answer is scripted
// in the folder given to SetPathData, in kScriptFile (optional; without it LoadForm answers True
// and GetData hands back what SetData got):
//
//   <TestPlugin LoadForm="false" Fail="ShowForm">   both attributes optional
//     <Definition>                 each child replaces the child of the same name of the answer's
//       <Result>1</Result>         Definition (or is added); Result also goes to the notifier's
//       <Description>..</Description>   ButtonClick when ShowForm runs
//     </Definition>
//     <FreeDefinition>..</FreeDefinition>   replaces the answer's free definition
//     <Document>..</Document>      its text is handed back from GetData as it stands
//   </TestPlugin>
//
// LoadForm="false" makes LoadForm answer False; Fail names a member that raises error 5 instead.
// GetData hands back the document SetData got with the script applied, and a last child
// kCallsElement in its free definition listing the members called so far (`Call` elements, in
// order). Each call is also appended to kCallsFile in the folder as it arrives (one name a line),
// and SetData's text is written to kReceivedFile, so a test sees what reached the plug-in even
// when the host stops early.
//
// "FlowquillTestFunctions.cFormEngine" is the same engine as a function library: it also has the
// property szTipoVertical, whose setting it records as "szTipoVertical=<value>".
//
// "VireoRepoSoapLink.Engine", "VireoLaunchSoapLink.Engine" and "VireoRosterSoapLink.Engine" are
// one late-bound component (com::Dispatch) in three libraries, standing in for the server-side
// components. Every operation answers an FncReturn document whose ReturnValue, in a CDATA
// section, echoes the operation's name and its arguments as text, joined by "|"
// ("Connect|u|p"; as a SOAP client sends them: switches as "true"/"false"); its Errors element is empty. The
// operation kFailingOperation raises error 5 instead, with that echo as its description and " Engine.Fail() "
// as its source. FlowquillBothContracts exports this component and the form engine of FlowquillTestPlugin
// from one library.
//
// "FlowquillTestDialog.cFormEngine" (built with the windows) shows a modal dialog
// "frmTestDialog" in ShowForm: a QLineEdit "txtName", a QComboBox "cmbKind" ("First", "Second"), a
// QCheckBox "chkKeep", a button "cmdAsk" that asks "Keep the name?" (Yes/No) through the
// user-interface seam, and "cmdOk"/"cmdCancel". OK or Cancel goes to the notifier's ButtonClick,
// and GetData answers <DataExchange><Definition><Result>1 or 0</Result></Definition>
// <TestDialog Name=".." Kind=".." Keep="1|0" Asked="yes|no|"/></DataExchange>.
//
// FlowquillNoFactory, FlowquillOtherContract and FlowquillNoEngine are libraries that are not
// usable plug-ins: no factory, another contract, a factory without cFormEngine.
namespace testplugins {

inline constexpr const char* kTestPlugin = "FlowquillTestPlugin";
inline constexpr const char* kTestFunctions = "FlowquillTestFunctions";
inline constexpr const char* kTestDialog = "FlowquillTestDialog";
inline constexpr const char* kBothContracts = "FlowquillBothContracts";
inline constexpr const char* kRepoComponent = "VireoRepoSoapLink.Engine";
inline constexpr const char* kFailingOperation = "Fail";
inline constexpr const char* kScriptFile = "answer.xml";
inline constexpr const char* kCallsFile = "calls.txt";
inline constexpr const char* kReceivedFile = "received.xml";
inline constexpr const char* kCallsElement = "TestPluginCalls";

// The build's folder of test plug-ins.
inline std::string Folder() { return FLOWQUILL_TEST_PLUGINS; }

// Points the plug-in loader at `folder` (the build's test plug-ins unless told) while it lives.
class ScopedPluginFolder {
 public:
  explicit ScopedPluginFolder(const std::string& folder = Folder()) { com::OverridePluginFolder(folder); }
  ~ScopedPluginFolder() { com::OverridePluginFolder(""); }
  ScopedPluginFolder(const ScopedPluginFolder&) = delete;
  ScopedPluginFolder& operator=(const ScopedPluginFolder&) = delete;
};

// The members the test plug-in recorded in kCallsFile of `folder`, in order.
inline std::vector<std::string> RecordedCalls(const std::string& folder) {
  std::ifstream in(folder + "/" + kCallsFile);
  std::vector<std::string> calls;
  for (std::string line; std::getline(in, line);) calls.push_back(line);
  return calls;
}

}  // namespace testplugins
