/*
 * Builds the find dialog and turns its input into searches of one document. Abrir sets the
 * document and starts steps_ before the modal loop; from then on the button, Enter and F3 lead to
 * btnBuscar_Click, which passes the text and a Road to steps_. The Road holds the callbacks by
 * which steps_ reaches the document and the user: search, show a hit, ask whether to start over,
 * report that nothing was found. Typing switches the button on or off, and a click on an option is
 * passed to steps_.ChangeCriteria.
 */
#include "frmBuscar.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "General.h"
#include "cDocument.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/event.h"
#include "qt/dialogs/dialog_controls.h"
#include "ui/ui_services.h"

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

ui::UiServices& Ui() {
  // Without user interface services the caller gets an error it can report instead of a null
  // reference.
  ui::UiServices* services = VireoStudio::General::CurrentServices().ui;
  if (!services) com::Raise(com::kObjectNotSet);
  return *services;
}

}  // namespace

frmBuscar::frmBuscar(QWidget* pParent) : FrameDialog("frmBuscar", "Find", QSize(396, 112), pParent) {
  BuildControls();
  Connect();
  Form_Load();
}

frmBuscar::~frmBuscar() = default;

void frmBuscar::BuildControls() {
  lblBuscar_ = MakeControl<QLabel>("lblBuscar", *this, QRect(6, 28, 78, 19));
  lblBuscar_->setText("Find what:");
  txtBuscar_ = MakeControl<QLineEdit>("txtBuscar", *this, QRect(84, 27, 192, 21));
  txtBuscar_->installEventFilter(this);
  fraBuscar_ = MakeControl<QGroupBox>("fraBuscar", *this, QRect(6, 52, 270, 40));
  fraBuscar_->setTitle("Search in");
  optDes_ = MakeControl<QRadioButton>("optDes", *fraBuscar_, QRect(8, 17, 126, 19));
  // Both options have the group box as parent, which makes them exclude each other: checking one
  // clears the other, so optId_ alone tells which criterion holds.
  optDes_->setText("Description");
  optDes_->setChecked(true);
  optId_ = MakeControl<QRadioButton>("optId", *fraBuscar_, QRect(138, 17, 126, 19));
  optId_->setText("Id");
  chkBuscar_ = MakeControl<QCheckBox>("chkBuscar", *this, QRect(6, 93, 270, 19));
  chkBuscar_->setText("Match whole text");
  btnBuscar_ = MakeControl<QPushButton>("btnBuscar", *this, QRect(284, 26, 106, 25));
  btnBuscar_->setText("&Find Next");
  btnBuscar_->setDefault(true);
  btnBuscar_->setEnabled(false);
  btnCancelar_ = MakeControl<QPushButton>("btnCancelar", *this, QRect(284, 56, 106, 25));
  btnCancelar_->setText("&Cancel");
}

void frmBuscar::Connect() {
  connect(txtBuscar_, &QLineEdit::textChanged, this, &frmBuscar::txtBuscar_Change);
  connect(btnBuscar_, &QPushButton::clicked, this, &frmBuscar::btnBuscar_Click);
  connect(btnCancelar_, &QPushButton::clicked, this, &FrameDialog::Cancel);
  // The clicked signal follows the user's clicks, not setChecked, so setting an option from code
  // does not count as changed criteria.
  for (QAbstractButton* criterion : std::initializer_list<QAbstractButton*>{chkBuscar_, optDes_, optId_})
    connect(criterion, &QAbstractButton::clicked, this, &frmBuscar::CriteriaClick);
}

void frmBuscar::Abrir(cDocument& pDocument) {
  oDocument = &pDocument;
  steps_.Start();
  // Local, so that it lasts through exec() and is gone when Abrir returns.
  com::Subscriptions listening;
  listening.listen(pDocument.AvisoNoHayActividadesEvent, [this] { AvisoNoHayActividades(); });
  exec();
}

std::vector<TextItem> frmBuscar::TextItems() {
  return {{TextKind::Text, "lblBuscar"},
          {TextKind::Text, "btnBuscar"},
          {TextKind::Text, "btnCancelar"},
          {TextKind::Text, "chkBuscar"},
          {TextKind::Text, "optDes"},
          {TextKind::Text, "optId"},
          {TextKind::Text, "fraBuscar"},
          {TextKind::Message, "msgboxNoHayActividades", &NoHitsText},
          {TextKind::Message, "msgboxMostrarMensajeFin", &WrapQuestionText}};
}

// The form colour is the back colour of the label, the buttons, the check box, the options and
// the frame too; the font colour goes to all of them but the buttons.
std::vector<ColourItem> frmBuscar::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* name : {"lblBuscar", "chkBuscar", "optDes", "optId", "fraBuscar"}) {
    items.push_back({SkinColour::Form, name});
    items.push_back({SkinColour::Font, name});
  }
  items.push_back({SkinColour::Form, "btnBuscar"});
  items.push_back({SkinColour::Form, "btnCancelar"});
  return items;
}

// The options are read when the search callback runs, not when the Road is built. The callbacks
// hold this dialog, so a Road must not outlive it, and they use oDocument unchecked:
// btnBuscar_Click tests it first.
VireoStudio::FindSteps::Road frmBuscar::Road() {
  return {[this](const std::string& pText) {
            return oDocument->BuscarCoincidencias(pText, chkBuscar_->isChecked(), optId_->isChecked());
          },
          [this](const Find& pHit) { oDocument->Buscar(std::to_string(pHit.ActId), pHit.NetId); },
          [this] {
            return Ui().Ask(windowTitle().toStdString(), WrapQuestionText, ui::Buttons::YesNo) ==
                   ui::Answer::Yes;
          },
          [this] { AvisoNoHayActividades(); }};
}

void frmBuscar::btnBuscar_Click() {
  // F3 gets here without going through the button, so the disabled state must be tested again; it
  // is what keeps a blank text from reaching Press.
  if (!btnBuscar_->isEnabled() || !oDocument) return;
  Reporting("btnBuscar_Click", true, [&] { steps_.Press(txtBuscar_->text().toStdString(), Road()); });
}

void frmBuscar::txtBuscar_Change() {
  // Trim serves the test alone: a text of blanks leaves the button disabled, while " a" enables it
  // and is later handed to Press with its blank.
  btnBuscar_->setEnabled(!com::Trim(txtBuscar_->text().toStdString()).empty());
}

void frmBuscar::CriteriaClick() {
  steps_.ChangeCriteria();
  btnBuscar_->setFocus();
}

void frmBuscar::AvisoNoHayActividades() {
  Reporting("oDocument_AvisoNoHayActividades", true,
            [&] { Ui().Inform(windowTitle().toStdString(), NoHitsText, ui::Icon::Information); });
}

void frmBuscar::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F3) {
    btnBuscar_Click();
    return;
  }
  FrameDialog::keyPressEvent(event);
}

// The text box selects its whole text when it gets the focus (after the click that gave it, so
// that the click does not place the cursor over the selection) and hands its text over when
// it loses the focus.
bool frmBuscar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == txtBuscar_ && event->type() == QEvent::FocusIn)
    QTimer::singleShot(0, txtBuscar_, &QLineEdit::selectAll);
  if (watched == txtBuscar_ && event->type() == QEvent::FocusOut)
    steps_.TakeText(txtBuscar_->text().toStdString());
  return FrameDialog::eventFilter(watched, event);
}
