#include "frmMain.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <filesystem>
#include <regex>
#include <utility>

#include "com/DispatcherNotifier.h"
#include "com/cFormEngine.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/plugin_loader.h"
#include "dialog_controls.h"
#include "frame_errors.h"
#include "kit/ErrorBoxes.h"
#include "kit/General.h"

namespace VireoAutoFormula {

namespace {

using dialogs::MakeCaptioned;
using dialogs::MakeControl;
using dialogs::TextItem;
using dialogs::TextKind;

constexpr const char* kWindowName = "frmMain";
// The window's caption before any language text is applied.
constexpr const char* kDesignCaption = "Robot Function";
constexpr const char* kFunctions = "Functions";
constexpr int32_t kNodeElement = 1;

// A new node of the kind given, made by the plug-ins' common module.
xml::Node NewNode(int32_t pType, std::string pName) { return kit::General::GetNewNode(pType, pName); }

// The controls whose captions come from the language file, by their names.
const std::vector<const char*>& TextControls() {
  static const std::vector<const char*> names = {"cmdOk", "cmdCancel", "cmdFunctions", "lblDescription",
                                                 "lblExecutionEngine"};
  return names;
}

}  // namespace

void RequireInstalledPlugin(const std::string& pName) {
  static const std::regex plainName("[A-Za-z0-9_]+");
  const std::string folder = com::PluginFolder();
  const bool installed = std::regex_match(pName, plainName) && !folder.empty() &&
                         std::filesystem::is_regular_file(folder + "/lib" + pName + ".so");
  if (!installed)
    throw com::ComError(com::kCannotCreateComponent,
                        "The function library \"" + pName + "\" is not an installed plug-in");
}

frmMain::frmMain(kit::PluginState& pState, std::function<void(int32_t)> pButtonClick, QWidget* pParent)
    : EditorFrame(pState, std::move(pButtonClick), kWindowName, kDesignCaption, " frmMain_FormActivate ",
                  QSize(358, 211), pParent) {
  BuildControls();
  connect(cmdOk, &QPushButton::clicked, this, &frmMain::cmdOk_Click);
  connect(cmdCancel, &QPushButton::clicked, this, &frmMain::reject);
  connect(cmdFunctions, &QPushButton::clicked, this, &frmMain::cmdFunctions_Click);
}

frmMain::~frmMain() = default;

// The layout in pixels of the window's design (15 twips a pixel); the panel's controls are placed
// within it.
void frmMain::BuildControls() {
  panelScript = MakeControl<QFrame>("panelScript", *this, QRect(3, 23, 352, 158));
  panelScript->setFrameShape(QFrame::Panel);
  panelScript->setFrameShadow(QFrame::Raised);
  panelScript->setAutoFillBackground(true);
  lblDescription = MakeCaptioned<QLabel>("lblDescription", "Description", *panelScript, QRect(8, 3, 331, 19));
  lblDescription->setFrameShape(QFrame::Panel);
  lblDescription->setFrameShadow(QFrame::Raised);
  lblDescription->setAutoFillBackground(true);
  rtfDescription = MakeControl<QTextEdit>("rtfDescription", *panelScript, QRect(7, 24, 337, 55));
  rtfDescription->setAcceptRichText(false);
  lblExecutionEngine =
      MakeCaptioned<QLabel>("lblExecutionEngine", "Execution Engine", *panelScript, QRect(7, 82, 337, 16));
  txtExecutionEngine = MakeControl<QLineEdit>("txtExecutionEngine", *panelScript, QRect(7, 99, 337, 21));
  cmdFunctions =
      MakeCaptioned<QPushButton>("cmdFunctions", "&Functions >>", *panelScript, QRect(7, 125, 120, 26));
  cmdFunctions->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
  cmdOk = MakeCaptioned<QPushButton>("cmdOk", "&Ok", *this, QRect(183, 182, 85, 26));
  cmdCancel = MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", *this, QRect(269, 182, 85, 26));
  cmdOk->setDefault(true);
}

void frmMain::FillDataToProcess() {
  Raising("FillDataToProcess", [&] {
    ChangeInterfaceLanguage(state_.oDataParser.GetLanguage());
    ChangeSettings(state_.oSkin);
    rtfDescription->setPlainText(QString::fromStdString(state_.oDataParser.GetDescription()));
    txtExecutionEngine->setText(QString::fromStdString(state_.ExecutionEngine().text()));
  });
}

cRobot& frmMain::Robot() {
  robot_.SetFreeDefinition(state_.oFreeDefinition);
  return robot_;
}

// The description as a text box holds it, lines ended by CR LF.
std::string frmMain::Description() const {
  return rtfDescription->toPlainText().replace('\n', "\r\n").toStdString();
}

bool frmMain::Validate() {
  state_.oDataParser.SetFreeDefinition(Robot().GetFreeDefinition().cloneNode(true));
  state_.oDataParser.SetDescription(Description());
  state_.SetExecutionEngine(com::Trim(txtExecutionEngine->text().toStdString()));
  return true;
}

void frmMain::cmdFunctions_Click() {
  ShowingErrors(" frmmain.cmdFunctions_Click() ", [&] { ChooseFunctions(); });
}

// The host's document is not touched: the new list reaches it only through Validate at OK. An
// answer other than 1 leaves the list as it was.
void frmMain::ChooseFunctions() {
  const cDataParser& source = state_.oDataParser;
  const std::string library = source.GetFunctionsExeName();
  RequireInstalledPlugin(library);
  cDataParser exchange;
  BuildLibraryExchange(exchange);
  const std::unique_ptr<cFormEngine> engine = com::CreateFormEngine(library + ".cFormEngine");
  engine->SetPathData(source.GetFunctionsPath());
  const xml::Node languages = state_.oLanguages ? state_.oLanguages.cloneNode(true) : xml::Node();
  if (!engine->LoadForm(std::make_shared<DispatcherNotifier>(), languages, state_.oSkin)) return;
  engine->SetData(exchange.GetDataExchangeXML().xml());
  engine->ShowForm();
  exchange.SetDataExchangeXMLByString(engine->GetData());
  if (exchange.GetResult() != 1) return;
  const xml::Node answer = exchange.GetFreeDefinition();
  const xml::Node chosen = answer ? answer.selectSingleNode(kFunctions) : xml::Node();
  if (!chosen) com::Raise(com::kObjectNotSet);
  Robot().SetFunctions(chosen);
}

void frmMain::BuildLibraryExchange(cDataParser& pExchange) {
  const cDataParser& source = state_.oDataParser;
  pExchange.Create(source.GetPatternPath());
  pExchange.SetOperation(0);
  pExchange.SetLanguage(source.GetLanguage());
  pExchange.SetPatternPath(source.GetPatternPath());
  pExchange.SetLogErrorPath(source.GetLogErrorPath());
  pExchange.SetFunctionsPath(source.GetFunctionsPath());
  pExchange.SetFunctionsExeName(source.GetFunctionsExeName());
  pExchange.SetFunctionsAppId(source.GetFunctionsAppId());
  pExchange.SetPwd(source.GetPwd());
  pExchange.SetUsrId(source.GetUsrId());
  pExchange.SetUrl(source.GetUrl());
  const xml::Node attributes = source.GetAttributes();
  if (!attributes) com::Raise(com::kObjectNotSet);
  pExchange.SetAttributes(attributes.cloneNode(true));
  pExchange.SetDescription(Description());
  const xml::Node functions = Robot().GetFunctions();
  if (!functions) com::Raise(com::kObjectNotSet);
  const xml::Node freeDefinition = NewNode(kNodeElement, "FreeDefinition");
  freeDefinition.appendChild(functions.cloneNode(true));
  pExchange.SetFreeDefinition(freeDefinition.cloneNode(true));
}

void frmMain::ChangeInterfaceLanguage(const std::string& pLanguageId) {
  Raising("ChangeInterfaceLanguage", [&] {
    state_.strLanguageId = pLanguageId;
    ChangeLanguage();
    // A caption from the language file is shown after one blank.
    if (const std::optional<prefs::WindowTexts> texts = ReadTexts())
      setWindowTitle(QString::fromStdString(" " + texts->Text("Caption")));
  });
}

std::vector<TextItem> frmMain::TextItems() {
  std::vector<TextItem> items;
  for (const char* name : TextControls()) items.push_back({TextKind::Text, name});
  return items;
}

// The buttons, the description and the script's panel take the skin's colours.
void frmMain::ChangeSettings(std::shared_ptr<const cSkin> pSkin) {
  if (!pSkin) return;
  SkinnedControls controls;
  controls.fonts = {cmdOk, cmdCancel, cmdFunctions, lblDescription};
  controls.tabs = {panelScript, lblDescription, cmdFunctions};
  ApplySkin(*pSkin, *cmdOk, *cmdCancel, controls);
}

}  // namespace VireoAutoFormula
