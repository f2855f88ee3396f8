#include "host_run.h"

#include <fstream>
#include <istream>
#include <memory>
#include <sstream>

#include "cCustomize.h"
#include "cLauncherDispatchers.h"
#include "com/DispatcherNotifier.h"
#include "com/com_error.h"
#include "com/dispatch.h"
#include "com/plugin_loader.h"
#include "config_folder.h"
#include "dialog_ui.h"
#include "engines.h"
#include "modal_driver.h"
#include "scripted_ui.h"
#include "xml/xml.h"

namespace pluginhost {

namespace {

// The notifier the plug-in reports to: with a trace stream each event is written there.
class TracingNotifier : public DispatcherNotifier {
 public:
  explicit TracingNotifier(std::ostream* trace) : trace_(trace) {}
  void FormActivate() override { write("FormActivate()"); }
  void FormModified() override { write("FormModified()"); }
  void ButtonClick(int32_t DSPButton) override { write("ButtonClick(" + std::to_string(DSPButton) + ")"); }

 private:
  void write(const std::string& event) {
    if (trace_) *trace_ << event << std::endl;
  }
  std::ostream* trace_;
};

std::string ReadInput(const HostOptions& options, std::istream& in) {
  std::stringstream text;
  if (options.inputFile.empty() || options.inputFile == "-") {
    text << in.rdbuf();
  } else {
    std::ifstream file(options.inputFile, std::ios::binary);
    if (!file)
      throw com::ComError(com::kFileNotFound, "Cannot read the dispatcher document " + options.inputFile);
    text << file.rdbuf();
  }
  xml::Document document;
  if (!document.loadXML(text.str()))
    throw com::ComError(document.parseError().errorCode, "DOM : " + document.parseError().reason,
                        " vireo-plugin-host.ReadInput() ");
  return document.documentElement().xml();
}

// The folder of the plug-in's data: the one asked for, else the Path of the catalogue entry whose
// ExeName is the library, as the designer hands it.
std::string PathData(const HostOptions& options) {
  if (options.pathData) return *options.pathData;
  cLauncherDispatchers catalogue;
  catalogue.SetLauncherDispatchersXML(cCustomize().GetLauncherDispatchers());
  for (const auto& entry : catalogue.GetLauncherDispatchersAsCollection(""))
    if (entry->GetExeName() == options.library) return entry->GetPath();
  throw com::ComError(com::kFileNotFound, "No dispatcher catalogue entry names " + options.library +
                                              "; give its data folder with --data");
}

std::shared_ptr<const cSkin> CurrentSkin() {
  if (std::optional<cSkin> current = cCustomize().GetSkin()) return std::make_shared<const cSkin>(*current);
  return nullptr;
}

// Writes each contract call to the trace before it is made.
struct CallTrace {
  std::ostream* trace;
  void operator()(const std::string& call) const {
    if (trace) *trace << call << std::endl;
  }
};

// The interface language the document carries.
std::string DocumentLanguage(const std::string& document) {
  xml::Document parsed;
  parsed.loadXML(document);
  const xml::Node language = parsed.selectSingleNode("DataExchange/Definition/Language");
  return language ? language.text() : std::string();
}

// The plug-in's stand-alone entry: its window opens in the document's language over the data
// folder without waiting, and the driver acts on it until it is hidden or closed.
void RunEngineShow(const HostOptions& options, const std::string& document, const std::string& pathData,
                   ModalDriver& driver, const CallTrace& call) {
  const std::string progId = options.library + ".Engine";
  call("CreateComponent(" + progId + ")");
  const std::unique_ptr<com::Dispatch> entry = com::CreateComponent(progId);
  const std::string language = DocumentLanguage(document);
  call("LngSet(" + language + ", " + pathData + ")");
  entry->Invoke("LngSet", {language, pathData});
  call("Show()");
  entry->Invoke("Show", {});
  driver.DriveModeless();
}

ExitStatus RunContract(const HostOptions& options, const std::string& document, std::ostream& out,
                       std::ostream& err, std::ostream* trace) {
  const CallTrace call{trace};
  const std::string progId = options.library + ".cFormEngine";
  call("CreateFormEngine(" + progId + ")");
  std::unique_ptr<cFormEngine> engine = com::CreateFormEngine(progId);
  const std::string pathData = PathData(options);
  call("SetPathData(" + pathData + ")");
  engine->SetPathData(pathData);
  call("LoadForm()");
  if (!engine->LoadForm(std::make_shared<TracingNotifier>(trace), xml::Node(), CurrentSkin())) {
    err << "LoadForm answered False: the plug-in " << options.library << " could not start" << std::endl;
    return kNotStarted;
  }
  call("SetData()");
  engine->SetData(document);
  if (options.finalActivity) {
    call("SetActividadFinal()");
    engine->SetActividadFinal();
  }
  ModalDriver driver(options.steps, options.press, trace);
  driver.Start();
  if (options.engineShow) {
    RunEngineShow(options, document, pathData, driver, call);
  } else {
    call("ShowForm()");
    engine->ShowForm();
  }
  if (!driver.Failure().empty())
    throw com::ComError(com::kInvalidProcedureCall, driver.Failure(), " vireo-plugin-host.ShowForm() ");
  call("GetData()");
  out << engine->GetData() << std::endl;
  return kDone;
}

}  // namespace

ExitStatus RunHost(const HostOptions& pOptions, std::istream& pIn, std::ostream& pOut, std::ostream& pErr) {
  std::ostream* trace = pOptions.trace ? &pErr : nullptr;
  ScriptedUiServices scripted(pOptions.answers, pOptions.files, trace, &pErr);
  ui::UiServices* services = &scripted;
  dialogs::SetUiServicesSource([services] { return services; });
  ExitStatus status = kFailed;
  try {
    if (pOptions.plugins) com::OverridePluginFolder(*pOptions.plugins);
    // The settings the skin and the catalogue come from, made ready as the designer makes them.
    prefs::PrepareConfigFolder();
    // The server proxies a plug-in creates by name, as the designer registers them.
    proxies::RegisterEngines();
    status = RunContract(pOptions, ReadInput(pOptions, pIn), pOut, pErr, trace);
  } catch (const com::ComError& e) {
    pErr << "Error: " << e.number() << "\nDescription: " << e.description() << "\nSource: " << e.source()
         << std::endl;
  } catch (const std::exception& e) {
    pErr << "Error: " << e.what() << std::endl;
  }
  dialogs::SetUiServicesSource({});
  return status;
}

}  // namespace pluginhost
