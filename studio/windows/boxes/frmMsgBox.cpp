/*
 * Shows a message and records which button ended it. The constructor builds every button and icon
 * hidden, so that skin and language are applied once to all of them; the first show then reads the
 * caller's values and reveals the matching icon and button set. Those values must be set before
 * that show, because the controls on screen do not follow later changes. A click goes to Press,
 * while reject chooses a code for a close that used no button.
 */
#include "frmMsgBox.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <array>
#include <string_view>

#include "FormEx.h"
#include "General.h"
#include "box_frame.h"
#include "caption_bar.h"
#include "com/location.h"
#include "dialog_place.h"

namespace {

constexpr int kWidth = 437;
constexpr int kHeight = 167;
constexpr int kButtonTop = 137;
constexpr int kButtonWidth = 91;
constexpr int kButtonHeight = 25;

// Several buttons may share a code: cmdOk1 and cmdOk2 both report 0.
struct ButtonSpec {
  const char* name;
  const char* caption;
  int32_t code;
};

// The eight buttons in the order their language texts are read.
constexpr std::array<ButtonSpec, 8> kButtons = {{
    {"cmdOk1", "&Ok", frmMsgBox::kOk},
    {"cmdOk2", "&Ok", frmMsgBox::kOk},
    {"cmdYes", "&Yes", frmMsgBox::kYes},
    {"cmdYes2", "&Yes", frmMsgBox::kYes},
    {"cmdCancel1", "&Cancel", frmMsgBox::kCancel},
    {"cmdCancel2", "&Cancel", frmMsgBox::kCancel},
    {"cmdNo", "&No", frmMsgBox::kNo},
    {"cmdNo2", "&No", frmMsgBox::kNo},
}};

// Each name must be one of those in kButtons, because FirstActivation uses the button it looks up
// without testing for null.
struct Placed {
  const char* name;
  int left;
};

// The buttons each set shows, from left to right; the first two are the ones `DefaultButton` 1
// and 2 name.
struct ButtonSet {
  int32_t buttons;
  std::vector<Placed> shown;
};

const std::vector<ButtonSet>& ButtonSets() {
  // The OK set must stay first, since SetOf falls back to the front entry. The positions centre
  // each set in the width of 437: two buttons of 91 at 127 and 219 end at 310, which leaves 127 on
  // the right as well.
  static const std::vector<ButtonSet> sets = {
      {0, {{"cmdOk1", 173}}},
      {2, {{"cmdOk2", 127}, {"cmdCancel2", 219}}},
      {5, {{"cmdYes2", 127}, {"cmdNo2", 219}}},
      {6, {{"cmdYes", 80}, {"cmdNo", 172}, {"cmdCancel1", 265}}},
  };
  return sets;
}

// The set of `Buttons`; a value that names none shows the OK set, so the box can always be closed.
const ButtonSet& SetOf(int32_t buttons) {
  for (const ButtonSet& set : ButtonSets())
    if (set.buttons == buttons) return set;
  return ButtonSets().front();
}

QLabel* IconImage(const char* name, QStyle::StandardPixmap picture, QWidget& parent) {
  auto* image = new QLabel(&parent);
  image->setObjectName(name);
  image->setGeometry(11, 60, 32, 32);
  image->setPixmap(parent.style()->standardIcon(picture).pixmap(32, 32));
  image->hide();
  return image;
}

}  // namespace

frmMsgBox::frmMsgBox(QWidget* parent) : QDialog(parent) {
  setObjectName("frmMsgBox");
  setWindowFlag(Qt::FramelessWindowHint);
  setModal(true);
  setFixedSize(kWidth, kHeight);
  auto* caption = new VireoStudio::CaptionBar(*this);
  caption->setGeometry(0, 0, kWidth, 20);
  panelMsg_ = VireoStudio::BoxPanel("panelMsg", QRect(43, 24, 354, 112), *this);
  // The order matters, because icon_ is used as an index into this list.
  icons_ = {IconImage("imgInformation", QStyle::SP_MessageBoxInformation, *this),
            IconImage("imgQuestion", QStyle::SP_MessageBoxQuestion, *this),
            IconImage("imgCritical", QStyle::SP_MessageBoxCritical, *this)};
  for (const ButtonSpec& spec : kButtons) {
    QPushButton* button = VireoStudio::BoxButton(spec.name, spec.caption,
                                                 QRect(0, kButtonTop, kButtonWidth, kButtonHeight), *this);
    // An explicitly hidden child stays hidden when the dialog is shown, so only the buttons of the
    // chosen set appear.
    button->hide();
    connect(button, &QPushButton::clicked, this, [this, code = spec.code] { Press(code); });
    buttons8_.push_back(button);
  }
  new FormEx(*this);
  ChangeSettings();
  // Every message of the program, error reports included, comes through this box: when its
  // button texts cannot be read the failure is logged and the box shows its built-in captions,
  // so the message is never lost.
  VireoStudio::General::LoggingErrors(" frmMsgBox.Form_Load() ", [&] { ChangeLanguage(); });
}

void frmMsgBox::ChangeLanguage() {
  com::WithLocation(" frmMsgBox.ChangeLanguage() ", [&] { VireoStudio::ApplyBoxTexts(*this, buttons8_); });
}

void frmMsgBox::ChangeSettings() {
  VireoStudio::General::LoggingErrors(" frmMsgBox.ChangeSettings() ",
                                      [&] { VireoStudio::ApplyBoxSkin(*this, *panelMsg_, buttons8_); });
}

void frmMsgBox::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (firstActivation_) FirstActivation();
}

void frmMsgBox::FirstActivation() {
  firstActivation_ = false;
  setWindowTitle(QString::fromStdString(" " + title_));
  panelMsg_->setText(QString::fromStdString(message_));
  if (icon_ >= 0 && icon_ < int32_t(icons_.size())) icons_[size_t(icon_)]->show();
  const ButtonSet& set = SetOf(buttons_);
  for (const Placed& placed : set.shown) {
    QPushButton* button = Button(placed.name);
    button->move(placed.left, kButtonTop);
    button->show();
  }
  // With buttons_ 6 and defaultButton_ 2, index 1 of the set is cmdNo, so No takes the focus. The
  // third button, Cancel, cannot be chosen this way.
  if (set.shown.size() > 1 && (defaultButton_ == 1 || defaultButton_ == 2))
    Button(set.shown[size_t(defaultButton_ - 1)].name)->setFocus();
}

QPushButton* frmMsgBox::Button(const char* pName) const {
  for (QPushButton* button : buttons8_)
    if (button->objectName() == pName) return button;
  return nullptr;
}

// Answers from the tables and not from the widgets, so it does not depend on the box having been
// shown. For buttons_ 5 the set holds codes 3 and 4, so asking for kCancel gives false.
bool frmMsgBox::Shows(int32_t pCode) const {
  for (const Placed& placed : SetOf(buttons_).shown)
    for (const ButtonSpec& spec : kButtons)
      if (spec.code == pCode && spec.name == std::string_view(placed.name)) return true;
  return false;
}

void frmMsgBox::Press(int32_t pCode) {
  // Stored before hiding, because hiding ends a modal exec() and the caller then reads the code.
  buttonPress_ = pCode;
  hide();
}

void frmMsgBox::setVisible(bool pVisible) {
  if (pVisible && !isVisible() && !testAttribute(Qt::WA_Moved)) dialogs::CentreOverOwner(*this);
  QDialog::setVisible(pVisible);
}

void frmMsgBox::reject() {
  if (Shows(kCancel)) return Press(kCancel);
  // A Yes and No set reaches neither Press. The box then stays visible, and QDialog ignores a
  // close event when reject() leaves the window visible.
  if (!Shows(kYes)) Press(kOk);
}
