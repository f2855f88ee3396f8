#include "kit/ScriptEditor.h"

#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <initializer_list>
#include <utility>

#include "com/com_error.h"
#include "com/convert.h"
#include "dialog_controls.h"
#include "dialog_ui.h"
#include "jscript_engine.h"
#include "kit/ErrorBoxes.h"
#include "kit/General.h"
#include "script/script_engine.h"
#include "script_box.h"
#include "widget_colours.h"

namespace kit {

namespace {

using dialogs::MakeCaptioned;
using dialogs::MakeControl;
using dialogs::TextItem;
using dialogs::TextKind;

constexpr const char* kWindowName = "frmMain";
constexpr const char* kVBScript = "VBScript";
constexpr const char* kJScript = "JScript";

// Fixes the colours `pRoles` of `pControl` as they are now, so that a colour its parent gets later
// no longer reaches it.
void KeepColours(QWidget& pControl, std::initializer_list<QPalette::ColorRole> pRoles) {
  QPalette palette = pControl.palette();
  for (QPalette::ColorRole role : pRoles) palette.setColor(role, palette.color(role));
  pControl.setPalette(palette);
}

// A rich text box's text with the line ends of a text box (CR LF).
std::string PlainText(const QTextEdit& pBox) {
  return pBox.toPlainText().replace('\n', "\r\n").toStdString();
}

}  // namespace

void EditorVariant::UseFixedSuccessBox() {
  successText = "Syntax Code Ok !!!";
  successTitle = "Korvan External Process";
  successIcon = ui::Icon::Information;
}

ScriptEditor::ScriptEditor(PluginState& state, std::unique_ptr<ScriptDefinition> robot,
                           std::function<void(int32_t)> buttonClick,
                           std::function<std::unique_ptr<WizardWindow>()> makeWizard, EditorVariant variant,
                           QWidget* parent)
    : FrameDialog(kWindowName, "Robot Script", QSize(640, 480), parent),
      state_(state),
      robot_(std::move(robot)),
      buttonClick_(std::move(buttonClick)),
      makeWizard_(std::move(makeWizard)),
      variant_(std::move(variant)) {
  BuildToolBar();
  BuildFields();
  Connect();
}

ScriptEditor::~ScriptEditor() = default;

void ScriptEditor::BuildToolBar() {
  panelToolBar = MakeControl<QFrame>("panelToolBar", *this, QRect(0, 20, 640, 28));
  panelToolBar->setAutoFillBackground(true);
  const auto tool = [&](const char* name, const char* theme, QStyle::StandardPixmap fallback, int left) {
    return dialogs::MakeToolButton(name, *panelToolBar, QRect(left, 3, 22, 22),
                                   QIcon::fromTheme(theme, style()->standardIcon(fallback)));
  };
  cmdCut = tool("cmdCut", "edit-cut", QStyle::SP_DialogDiscardButton, 3);
  cmdCopy = tool("cmdCopy", "edit-copy", QStyle::SP_FileIcon, 26);
  cmdPaste = tool("cmdPaste", "edit-paste", QStyle::SP_DialogOpenButton, 49);
  cmdColorizeCode = tool("cmdColorizeCode", "format-text-color", QStyle::SP_DesktopIcon, 78);
  cmdCheckSyntax = tool("cmdCheckSyntax", "tools-check-spelling", QStyle::SP_DialogApplyButton, 101);
  cmdWizard = tool("cmdWizard", "tools-wizard", QStyle::SP_FileDialogContentsView, 130);
  cmdWizard->setVisible(static_cast<bool>(makeWizard_));
  cmbScriptLanguage = MakeControl<QComboBox>("cmbScriptLanguage", *panelToolBar, QRect(160, 3, 110, 22));
  if (variant_.attributesCombo)
    cmbAttributes = MakeControl<QComboBox>("cmbAttributes", *panelToolBar, QRect(280, 3, 200, 22));
}

void ScriptEditor::BuildFields() {
  lblDescription = MakeCaptioned<QLabel>("lblDescription", "Description", *this, QRect(6, 52, 300, 18));
  rtfDescription = MakeControl<QTextEdit>("rtfDescription", *this, QRect(6, 70, 628, 50));
  rtfDescription->setAcceptRichText(false);
  lblScript = MakeCaptioned<QLabel>("lblScript", "Code Script", *this, QRect(6, 124, 300, 18));
  panelScript = MakeControl<QFrame>("panelScript", *this, QRect(4, 142, 632, 252));
  panelScript->setFrameShape(QFrame::StyledPanel);
  panelScript->setAutoFillBackground(true);
  rtfScript = new VireoStudio::ScriptBox(panelScript);
  rtfScript->setObjectName("rtfScript");
  auto* layout = new QHBoxLayout(panelScript);
  layout->setContentsMargins(2, 2, 2, 2);
  layout->addWidget(rtfScript);
  lblExecutionEngine =
      MakeCaptioned<QLabel>("lblExecutionEngine", "Execution Engine", *this, QRect(6, 398, 300, 18));
  txtExecutionEngine = MakeControl<QLineEdit>("txtExecutionEngine", *this, QRect(6, 416, 628, 22));
  cmdOk = MakeCaptioned<QPushButton>("cmdOk", "&Ok", *this, QRect(464, 448, 80, 25));
  cmdCancel = MakeCaptioned<QPushButton>("cmdCancel", "&Cancel", *this, QRect(552, 448, 80, 25));
  cmdOk->setDefault(true);
  for (QLabel* label : {lblDescription, lblScript, lblExecutionEngine}) label->setAutoFillBackground(true);
}

void ScriptEditor::Connect() {
  connect(cmdOk, &QPushButton::clicked, this, [this] { ShowingErrors("cmdOk_Click", [&] { Confirm(); }); });
  connect(cmdCancel, &QPushButton::clicked, this, &ScriptEditor::reject);
  connect(cmdCut, &QToolButton::clicked, this, [this] {
    ShowingErrors("cmdCut_Click", [&] { Raising("Copy", [&] { rtfScript->Copy(true); }); });
  });
  connect(cmdCopy, &QToolButton::clicked, this, [this] {
    ShowingErrors("cmdCopy_Click", [&] { Raising("Copy", [&] { rtfScript->Copy(false); }); });
  });
  connect(cmdPaste, &QToolButton::clicked, this, [this] {
    ShowingErrors("cmdPaste_Click", [&] { Raising("Paste", [&] { rtfScript->Paste(); }); });
  });
  connect(cmdColorizeCode, &QToolButton::clicked, this,
          [this] { ShowingErrors("cmdColorizeCode_Click", [&] { ColorizeCode(); }); });
  connect(cmdCheckSyntax, &QToolButton::clicked, this, &ScriptEditor::cmdCheckSyntax_Click);
  connect(cmdWizard, &QToolButton::clicked, this, &ScriptEditor::cmdWizard_Click);
  connect(cmbScriptLanguage, &QComboBox::currentTextChanged, this, &ScriptEditor::cmbScriptLanguage_Click);
}

// The window's load handler: the first fill is still to come; the skin, then the texts, then, for
// the variants that ask for it, the colouring of the empty script.
void ScriptEditor::Load() {
  firstFill_ = true;
  ShowingErrors("Form_Load", [&] {
    ChangeSettings(state_.oSkin);
    ChangeInterfaceLanguage(state_.strLanguageId);
  });
  if (variant_.colorizesOnLoad) ShowingErrors("Form_Load", [&] { ColorizeCode(); });
}

void ScriptEditor::Unload() {
  done(QDialog::Rejected);
  hide();
}

void ScriptEditor::Hide() { hide(); }

void ScriptEditor::ShowModal() { exec(); }

// The variants that fill on their first showing do it here; a fill that fails is reported and
// runs again at the next showing.
void ScriptEditor::showEvent(QShowEvent* event) {
  FrameDialog::showEvent(event);
  if (!variant_.fillOnFirstActivation || !firstFill_) return;
  ShowingErrors("Form_Activate", [&] { FirstFill(); });
}

void ScriptEditor::Initialize() {
  if (!variant_.fillOnFirstActivation) FirstFill();
}

void ScriptEditor::FirstFill() {
  if (!firstFill_) return;
  Raising("Initialize", [&] {
    ChangeInterfaceLanguage(state_.oDataParser.GetLanguage());
    FillScriptLanguage();
    FillDataToProcess();
    firstFill_ = false;
    if (isVisible()) raise();
  });
}

void ScriptEditor::FillScriptLanguage() {
  Raising("FillScriptLanguage", [&] {
    cmbScriptLanguage->clear();
    cmbScriptLanguage->addItem(kVBScript);
    cmbScriptLanguage->addItem(kJScript);
    cmbScriptLanguage->setCurrentIndex(0);
  });
}

// The stored language is selected only when it is one of the list's names exactly.
void ScriptEditor::FillDataToProcess() {
  Raising("FillDataToProcess", [&] {
    rtfScript->SetPlainText(Robot().GetEvalCode());
    FillOwnData();
    rtfDescription->setPlainText(QString::fromStdString(state_.oDataParser.GetDescription()));
    txtExecutionEngine->setText(QString::fromStdString(state_.ExecutionEngine().text()));
    const int stored = cmbScriptLanguage->findText(QString::fromStdString(Robot().GetLanguage()),
                                                   Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (stored >= 0) cmbScriptLanguage->setCurrentIndex(stored);
    FillAttributes();
    ColorizeCode();
  });
}

void ScriptEditor::FillAttributes() {
  if (cmbAttributes == nullptr) return;
  cmbAttributes->clear();
  for (const std::string& atrId : state_.oDataParser.GetAttributesAsCollection())
    cmbAttributes->addItem(QString::fromStdString(atrId));
  if (cmbAttributes->count() > 0) cmbAttributes->setCurrentIndex(0);
}

ScriptDefinition& ScriptEditor::Robot() {
  robot_->SetFreeDefinition(state_.oFreeDefinition);
  return *robot_;
}

// No content check: the window's values are written and True is answered whenever that works.
bool ScriptEditor::Validate() {
  return Raising("Validate", [&] {
    ValidateOwnData();
    Robot().SetEvalCode(rtfScript->PlainText());
    Robot().SetLanguage(cmbScriptLanguage->currentText().toStdString());
    state_.oDataParser.SetDescription(PlainText(*rtfDescription));
    state_.SetExecutionEngine(com::Trim(txtExecutionEngine->text().toStdString()));
    return true;
  });
}

void ScriptEditor::SaveCode() {
  Raising("SaveCode", [&] { Confirm(); });
}

void ScriptEditor::Confirm() {
  if (!Validate()) return;
  if (buttonClick_) buttonClick_(1);
  if (variant_.okClosesItself) done(QDialog::Accepted);
}

void ScriptEditor::reject() {
  ShowingErrors("cmdCancel_Click", [&] {
    if (buttonClick_) buttonClick_(0);
  });
}

void ScriptEditor::SetScript(const std::string& pScript) {
  rtfScript->SetPlainText(pScript);
  ColorizeCode();
}

void ScriptEditor::ColorizeCode() {
  Raising("ColorizeCode", [&] { rtfScript->Colorize(); });
}

void ScriptEditor::SetActividadFinal() {
  rtfScript->setReadOnly(true);
  cmdOk->hide();
}

void ScriptEditor::ShowScriptAlone() {
  for (QWidget* control :
       {static_cast<QWidget*>(cmbScriptLanguage), static_cast<QWidget*>(lblExecutionEngine),
        static_cast<QWidget*>(txtExecutionEngine), static_cast<QWidget*>(lblDescription),
        static_cast<QWidget*>(rtfDescription), static_cast<QWidget*>(cmdOk)})
    control->hide();
  rtfScript->setEnabled(false);
  lblScript->move(lblScript->x(), lblDescription->y());
  const int top = rtfDescription->y();
  panelScript->setGeometry(panelScript->x(), top, panelScript->width(),
                           txtExecutionEngine->geometry().bottom() + 1 - top);
}

void ScriptEditor::ChangeInterfaceLanguage(const std::string& pLanguageId) {
  Raising("ChangeInterfaceLanguage", [&] {
    state_.strLanguageId = pLanguageId;
    ChangeLanguage();
    // A caption from the language file is shown after one blank, also one that reads like the
    // built-in caption.
    const std::optional<prefs::WindowTexts> texts = ReadTexts();
    if (texts && windowTitle().toStdString() == texts->Text("Caption")) setWindowTitle(" " + windowTitle());
  });
}

std::optional<prefs::WindowTexts> ScriptEditor::ReadTexts() const {
  return General::ReadWindowTexts(state_.strLanguageId, state_.strPathData, kWindowName);
}

std::vector<TextItem> ScriptEditor::TextItems() {
  std::vector<TextItem> items;
  for (const char* name : {"cmdOk", "cmdCancel", "lblDescription", "lblScript", "lblExecutionEngine"})
    items.push_back({TextKind::Text, name});
  for (const char* name :
       {"cmdCut", "cmdCopy", "cmdPaste", "cmdColorizeCode", "cmdCheckSyntax", "cmbScriptLanguage"})
    items.push_back({TextKind::ToolTip, name});
  items.push_back({TextKind::Message, "MsgScriptOk", &msgScriptOk_});
  if (!variant_.wizardQuestionKey.empty())
    items.push_back({TextKind::Message, variant_.wizardQuestionKey, &msgWizardQuestion_});
  return items;
}

std::string ScriptEditor::GetCaption() { return windowTitle().toStdString(); }

std::intptr_t ScriptEditor::GetHandle() { return static_cast<std::intptr_t>(winId()); }

void ScriptEditor::ResizeForm() {}

void ScriptEditor::UpdateLanguages(const xml::Node&) {}

void ScriptEditor::cmbScriptLanguage_Click(const QString& pLanguage) {
  ShowingErrors("cmbScriptLanguage_Click", [&] {
    scriptLanguage_ = pLanguage.toStdString();
    if (!firstFill_) Robot().SetLanguage(scriptLanguage_);
  });
}

// A fresh engine for every check: it compiles only, so nothing of the script runs and no
// earlier check is remembered.
bool ScriptEditor::EvalCode(std::string& pError) {
  std::unique_ptr<script::ScriptEngine> engine;
  if (scriptLanguage_ == kJScript)
    engine = std::make_unique<script::JScriptEngine>();
  else
    engine = std::make_unique<script::VBScriptEngine>();
  const script::ScriptError error = script::CheckScript(*engine, rtfScript->PlainText());
  if (error.Number == 0) return true;
  pError = script::ScriptErrorMessage(error);
  return false;
}

void ScriptEditor::cmdCheckSyntax_Click() {
  ShowingErrors("cmdCheckSyntax_Click", [&] {
    std::string message;
    const bool passed = EvalCode(message);
    ui::UiServices* services = dialogs::CurrentUiServices();
    if (services == nullptr) return;
    if (!passed) return services->Inform(GetCaption(), message, ui::Icon::None);
    const std::string& text = variant_.successText.empty() ? msgScriptOk_ : variant_.successText;
    const std::string title = variant_.successTitle.empty() ? GetCaption() : variant_.successTitle;
    services->Inform(title, text, variant_.successIcon);
  });
}

// The wizard works on the document's attributes and on what the plug-in hands it, in memory; its
// script, when it made one, replaces the text and the plug-in takes its other results back. The
// text is coloured again either way. The script is stored only on OK; a variant that keeps the
// wizard's definition stores it at once, beside a generated script.
void ScriptEditor::cmdWizard_Click() {
  ShowingErrors("cmdWizard_Click", [&] {
    if (!ConfirmWizard()) return;
    std::unique_ptr<WizardWindow> wizard = makeWizard_();
    if (!wizard) com::Raise(com::kObjectNotSet);
    wizard->SetNodeAttSource(state_.oDataParser.GetAttributes());
    HandToWizard(*wizard);
    wizard->ShowModal();
    const std::string script = wizard->EvalCode();
    if (!script.empty()) {
      rtfScript->SetPlainText(script);
      TakeFromWizard(*wizard);
      if (variant_.storeWizardDefinition) variant_.storeWizardDefinition(state_, wizard->Definition());
    }
    wizard->Unload();
    ColorizeCode();
  });
}

bool ScriptEditor::ConfirmWizard() {
  if (variant_.wizardQuestionKey.empty()) return true;
  ui::UiServices* services = dialogs::CurrentUiServices();
  if (services == nullptr) return false;
  ui::Message question;
  question.icon = ui::Icon::Information;
  question.buttons = ui::Buttons::YesNo;
  question.caption = GetCaption();
  question.text = msgWizardQuestion_;
  return services->ShowMessage(question) == ui::Answer::Yes;
}

// The skin's colours, each only when the skin sets it (a value below 0 sets none); errors leave
// the window as it is.
void ScriptEditor::ChangeSettings(std::shared_ptr<const cSkin> pSkin) {
  if (!variant_.appliesSkin || !pSkin) return;
  using Roles = std::initializer_list<QPalette::ColorRole>;
  const std::vector<QWidget*> tools = {panelToolBar,    cmdCut,         cmdCopy,  cmdPaste,
                                       cmdColorizeCode, cmdCheckSyntax, cmdWizard};
  const struct {
    int32_t (*colour)(const cSkin*);
    std::vector<QWidget*> controls;
    Roles roles;
  } table[] = {
      {General::SkinFormBackColor, {this}, {QPalette::Window}},
      {General::SkinTabBackColor, {panelScript, lblDescription, lblScript}, {QPalette::Window}},
      {General::SkinColorFont,
       {lblDescription, lblScript, cmdCancel, cmdOk},
       {QPalette::WindowText, QPalette::ButtonText}},
      {General::SkinButtonBackColor, {cmdCancel, cmdOk}, {QPalette::Button}},
      {General::SkinToolbarBackColor, tools, {QPalette::Window, QPalette::Button}},
      {General::SkinToolbarColorFont, tools, {QPalette::WindowText, QPalette::ButtonText}},
  };
  // Each member keeps its own colour when the skin sets none for it, rather than taking the
  // window's background through the palette the window passes on to its children.
  for (const auto& row : table)
    for (QWidget* control : row.controls)
      if (control != this) KeepColours(*control, row.roles);
  for (const auto& row : table) {
    dialogs::Skipping([&] {
      const int32_t value = row.colour(pSkin.get());
      if (value < 0) return;
      for (QWidget* control : row.controls) VireoStudio::SetWidgetColour(*control, row.roles, value);
    });
  }
}

void ScriptEditor::ShowingErrors(const char* pRoutine, const std::function<void()>& pBody) {
  kit::ShowingErrors(state_, At(pRoutine), GetCaption(), pBody);
}

}  // namespace kit
