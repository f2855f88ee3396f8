#include "frmEditText.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <utility>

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
  editor_ = std::make_unique<model::DescriptionEditor>(
      "frmEditText", static_cast<model::DescriptionControls&>(*this), pDescriptionXML, std::move(pLanguages));
  BuildControls();
  Connect();
  Form_Load();
}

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
          {SkinColour::Button, "cmdCancel"}};
}

bool frmEditText::CheckAndWrite() {
  pubDescriptionXML_ = editor_->Accept();
  return true;
}

void frmEditText::SetLanguages(const std::vector<std::string>& ids) {
  cmbDescriptionLanguages_->clear();
  for (const std::string& id : ids) cmbDescriptionLanguages_->addItem(QString::fromStdString(id));
}

int frmEditText::SelectedLanguage() const { return cmbDescriptionLanguages_->currentIndex(); }

void frmEditText::SelectLanguage(int index) { cmbDescriptionLanguages_->setCurrentIndex(index); }

void frmEditText::SetFlag(int index, bool shown) {
  cmbDescriptionLanguages_->setItemIcon(index, shown ? flag_ : QIcon());
}

std::string frmEditText::Text() const { return txtText_->toPlainText().toStdString(); }

void frmEditText::SetText(const std::string& text) { txtText_->setPlainText(QString::fromStdString(text)); }

void frmEditText::SetEnabled(bool enabled) {
  for (QWidget* control : {static_cast<QWidget*>(cmbDescriptionLanguages_),
                           static_cast<QWidget*>(cmdSetAsDefault_), static_cast<QWidget*>(txtText_)})
    control->setEnabled(enabled);
}

}  // namespace VireoStudio
