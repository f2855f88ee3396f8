/*
 * Builds a small window whose language list, text box and default button are driven by one
 * description editor, which reaches them through a controls adapter. The constructor makes the
 * widgets, the adapter, the editor and the connections in that order and then loads, so the window
 * is filled before it is shown. User actions go straight to the editor, and its result reaches the
 * opener's side only through CheckAndWrite.
 */
#include "frmEditText.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <utility>

#include "combo_description_controls.h"
#include "qt/dialogs/dialog_controls.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

}  // namespace

frmEditText::frmEditText(const xml::Node& pDescriptionXML, xml::Node pLanguages, QWidget* pParent)
    : FrameDialog("frmEditText", "Edit Text", QSize(434, 240), pParent),
      pubDescriptionXML_(pDescriptionXML),
      flag_(style()->standardIcon(QStyle::SP_DialogApplyButton)) {
  BuildControls();
  // The adapter is built from dereferenced widget pointers, which stay null until BuildControls
  // has run.
  controls_ = std::make_unique<ComboDescriptionControls>(*cmbDescriptionLanguages_, *txtText_,
                                                         *cmdSetAsDefault_, flag_);
  // The editor works through the adapter. Because controls_ is declared before editor_ in the
  // class, the editor is also destroyed first.
  editor_ = std::make_unique<model::DescriptionEditor>("frmEditText", *controls_, pDescriptionXML,
                                                       std::move(pLanguages));
  // The handlers dereference editor_, so it has to exist before a signal can arrive.
  Connect();
  // A virtual call made from this constructor reaches the overrides of this class, but not those
  // of a class derived from it.
  Form_Load();
}

// Defined here because the header only declares ComboDescriptionControls, and a unique_ptr needs
// the complete type to delete it.
frmEditText::~frmEditText() = default;

void frmEditText::BuildControls() {
  // The labels span the control below them, so that a longer text of another language shows whole.
  panelText_ = MakeControl<QFrame>("panelText", *this, QRect(2, 22, 430, 189));
  lblLanguage_ = MakeControl<QLabel>("lblLanguage", *panelText_, QRect(6, 3, 186, 19));
  lblLanguage_->setText("Description Languages");
  cmbDescriptionLanguages_ =
      MakeControl<QComboBox>("cmbDescriptionLanguages", *panelText_, QRect(6, 23, 186, 21));
  cmbDescriptionLanguages_->setEditable(false);
  cmdSetAsDefault_ = MakeControl<QToolButton>("cmdSetAsDefault", *panelText_, QRect(192, 22, 24, 22));
  cmdSetAsDefault_->setIcon(flag_);
  cmdSetAsDefault_->setIconSize(QSize(16, 16));
  lblDescription_ = MakeControl<QLabel>("lblDescription", *panelText_, QRect(6, 44, 417, 19));
  lblDescription_->setText("Description");
  txtText_ = MakeControl<QTextEdit>("txtText", *panelText_, QRect(6, 63, 417, 119));
  // Pasted formatting is dropped, so the box passes on plain text only.
  txtText_->setAcceptRichText(false);
  cmdOk_ = MakeControl<QPushButton>("cmdOk", *this, QRect(262, 212, 85, 25));
  cmdOk_->setText("&Ok");
  cmdCancel_ = MakeControl<QPushButton>("cmdCancel", *this, QRect(347, 212, 85, 25));
  cmdCancel_->setText("&Cancel");
}

void frmEditText::Connect() {
  // Each handler's error is reported with its own location; the dialog stays as it is.
  connect(cmbDescriptionLanguages_, &QComboBox::currentIndexChanged, this,
          [this] { Reporting("cmbDescriptionLanguages_Change", true, [&] { editor_->LanguageChanged(); }); });
  connect(txtText_, &QTextEdit::textChanged, this,
          [this] { Reporting("txtText_Change", true, [&] { editor_->TextChanged(); }); });
  connect(cmdSetAsDefault_, &QToolButton::clicked, this,
          [this] { Reporting("cmdSetAsDefault_Click", true, [&] { editor_->SetDefaultForDisplay(); }); });
  connect(cmdOk_, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel_, &QPushButton::clicked, this, &FrameDialog::Cancel);
}

void frmEditText::LoadData() { editor_->Load(); }

// The names repeat those given to the widgets in BuildControls, so the two places must change
// together.
std::vector<TextItem> frmEditText::TextItems() {
  return {{TextKind::Text, "cmdOk"},
          {TextKind::Text, "cmdCancel"},
          {TextKind::ToolTip, "cmdSetAsDefault"},
          {TextKind::Text, "lblLanguage"},
          {TextKind::Text, "lblDescription"}};
}

std::vector<ColourItem> frmEditText::ColourItems() {
  return {{SkinColour::Font, "cmdOk"},           {SkinColour::Font, "cmdCancel"},
          {SkinColour::Font, "cmdSetAsDefault"}, {SkinColour::Font, "lblDescription"},
          {SkinColour::Font, "lblLanguage"},     {SkinColour::Button, "cmdOk"},
          {SkinColour::Button, "cmdCancel"},     {SkinColour::Tab, "cmdSetAsDefault"},
          {SkinColour::Tab, "panelText"},        {SkinColour::Tab, "lblLanguage"},
          {SkinColour::Tab, "lblDescription"}};
}

// Nothing here can refuse the text, so the result is always true. If Accept raises, the assignment
// is not reached and the element keeps its former value.
bool frmEditText::CheckAndWrite() {
  pubDescriptionXML_ = editor_->Accept();
  return true;
}

}  // namespace VireoStudio
