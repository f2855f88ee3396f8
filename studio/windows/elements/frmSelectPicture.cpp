/*
 * Previews, replaces or clears one picture, held in the public pair HasPicture and Picture. The
 * first show event loads the pair into the preview. Browse and Clear change the pair at once and
 * redraw from it, without waiting for OK, so the cancel flag decides whether the caller may use
 * it.
 */
#include "frmSelectPicture.h"

#include <QLabel>
#include <QPushButton>

#include "General.h"
#include "cCustomize.h"
#include "ui/ui_services.h"

namespace {

using dialogs::ColourItem;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// The buttons share one column and differ only in their top. At 23 high, tops of 23, 46, 69 and 92
// stack them without gaps.
QPushButton* Button(QWidget* pParent, const char* pName, const char* pCaption, int pTop) {
  auto* button = new QPushButton(pCaption, pParent);
  button->setObjectName(pName);
  button->setGeometry(154, pTop, 84, 23);
  return button;
}

}  // namespace

frmSelectPicture::frmSelectPicture(QWidget* pParent)
    : FrameDialog("frmSelectPicture", "Select Picture", QSize(245, 158), pParent) {
  imgPicture = new QLabel(this);
  imgPicture->setObjectName("imgPicture");
  imgPicture->setGeometry(7, 28, 135, 123);
  imgPicture->setFrameShape(QFrame::Panel);
  imgPicture->setFrameShadow(QFrame::Sunken);
  imgPicture->setAlignment(Qt::AlignCenter);
  // A label paints no background by itself; with this, the button colour from ColourItems can show
  // where the picture leaves the area free.
  imgPicture->setAutoFillBackground(true);
  cmdBrowse = Button(this, "cmdBrowse", "Browse...", 92);
  cmdOk = Button(this, "cmdOk", "Ok", 23);
  cmdCancel = Button(this, "cmdCancel", "Cancel", 46);
  cmdClear = Button(this, "cmdClear", "Clear", 69);
  // The tab order starts at Browse, the lowest button, which also gets the focus on the first
  // show, and then runs from Ok downwards.
  setTabOrder(cmdBrowse, cmdOk);
  setTabOrder(cmdOk, cmdCancel);
  setTabOrder(cmdCancel, cmdClear);
  connect(cmdOk, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel, &QPushButton::clicked, this, &FrameDialog::Cancel);
  connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Click(); });
  connect(cmdBrowse, &QPushButton::clicked, this, [this] { cmdBrowse_Click(); });
}

void frmSelectPicture::showEvent(QShowEvent* event) {
  // Qt sends a show event for every later show too. The flag is set before the load, so neither a
  // later event nor one arriving during the load repeats it.
  if (!loaded_) {
    loaded_ = true;
    Form_Load();
    cmdBrowse->setFocus();
  }
  FrameDialog::showEvent(event);
}

void frmSelectPicture::LoadData() {
  // The flag decides: a picture handed in without it is dropped, so that the two agree.
  if (!HasPicture) Picture = QPixmap();
  Show(Picture);
}

void frmSelectPicture::Show(const QPixmap& pPicture) {
  // Only the preview is scaled; Picture keeps its full size. In an area of 130 by 120, a picture
  // of 260 by 120 shows at 130 by 60, and a smaller one is enlarged. A null picture cannot be
  // scaled and simply empties the label.
  imgPicture->setPixmap(pPicture.isNull() ? pPicture
                                          : pPicture.scaled(imgPicture->contentsRect().size(),
                                                            Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void frmSelectPicture::cmdBrowse_Click() {
  ui::UiServices* ui = VireoStudio::General::CurrentServices().ui;
  if (!ui) return;
  ui::FileChoice choice;
  choice.caption = windowTitle().trimmed().toStdString();
  // Reading the folder is reported on its own, so that an error there does not stop the user from
  // choosing a file.
  Reporting("cmdBrowse_Click", false, [&] { choice.folder = cCustomize().GetPathImages(); });
  choice.filters = {{"(*.bmp;*.gif;*.jpg;*.wmf)", {"*.bmp", "*.gif", "*.jpg", "*.wmf"}}};
  const std::optional<std::string> file = ui->ChooseOpenFile(choice);
  // The empty choice is tested first, because the second test dereferences it.
  if (!file || VireoStudio::General::RefusedAsNoFile(*file, windowTitle().trimmed().toStdString())) return;
  // Only a file that loads becomes the picture; another one is told and changes nothing.
  QPixmap picture;
  if (!picture.load(QString::fromStdString(*file))) {
    ui->Inform(windowTitle().trimmed().toStdString(), msgCannotLoadPicture, ui::Icon::Warning);
    return;
  }
  HasPicture = true;
  Picture = picture;
  Show(Picture);
}

void frmSelectPicture::cmdClear_Click() {
  HasPicture = false;
  Picture = QPixmap();
  Show(Picture);
}

std::vector<TextItem> frmSelectPicture::TextItems() {
  return {{TextKind::Text, "cmdOk"},
          {TextKind::Text, "cmdCancel"},
          {TextKind::Text, "cmdClear"},
          {TextKind::Text, "cmdBrowse"},
          {TextKind::Message, "msgCannotLoadPicture", &msgCannotLoadPicture}};
}

std::vector<ColourItem> frmSelectPicture::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* name : {"cmdOk", "cmdCancel", "cmdClear", "cmdBrowse"})
    items.push_back({SkinColour::Font, name});
  for (const char* name : {"cmdOk", "cmdCancel", "cmdClear", "cmdBrowse", "imgPicture"})
    items.push_back({SkinColour::Button, name});
  return items;
}
