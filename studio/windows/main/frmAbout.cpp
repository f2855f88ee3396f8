/*
 * Fills the About dialog from three sources: texts fixed at build time, values the installation
 * left in the registry, and captions already standing in the labels. The constructor places the
 * controls and then calls Form_Load; LoadData appends each value to its label's caption. LinkLabel
 * is a clickable label that asks its target function for the address to open, given the text it
 * shows. TextItems and ColourItems refer to controls by object name, so those names must match the
 * ones given to Placed.
 */
#include "frmAbout.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QUrl>

#include "Registry.h"
#include "splash_picture.h"

namespace {

using dialogs::ColourItem;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

const char kWebAddress[] = "https://www.flowquill.org";
const char kMailAddress[] = "support@flowquill.org";

// An installation value, empty when the key or the value is missing.
std::string InstallationValue(const char* pName) {
  try {
    return Registry().GetStringKey(HKEY_LOCAL_MACHINE, frmAbout::InstallationKey(), pName);
  } catch (const com::ComError&) {
    // Only a ComError is turned into an empty value, since the dialog can do without these
    // details; any other exception goes on to the caller.
    return {};
  }
}

// The caption followed by the value, one blank between them: the language file keeps no blank
// at the end of a text.
QString Joined(const QString& pCaption, const std::string& pValue) {
  // "Version:" and "Version: " both give "Version: 4.1" for the value 4.1, while an empty caption
  // gives just the value.
  const bool blank = pCaption.isEmpty() || pCaption.back().isSpace();
  return pCaption + (blank ? "" : " ") + QString::fromStdString(pValue);
}

template <class Control>
Control* Placed(Control* pControl, const char* pName, QRect pGeometry) {
  pControl->setObjectName(pName);
  pControl->setGeometry(pGeometry);
  return pControl;
}

}  // namespace

LinkLabel::LinkLabel(const char* pName, QWidget* pParent) : QLabel(pParent) {
  setObjectName(pName);
  setCursor(Qt::PointingHandCursor);
}

void LinkLabel::SetUnderline(bool pUnderline) {
  QFont underlined = font();
  underlined.setUnderline(pUnderline);
  setFont(underlined);
}

void LinkLabel::enterEvent(QEnterEvent* event) {
  SetUnderline(true);
  QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
  SetUnderline(false);
  QLabel::leaveEvent(event);
}

// Acts on release, and only if the pointer is still over the label, so a press can be taken back
// by dragging off it first. A label with no target opens nothing.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
  // The desktop opens the address; one it cannot open does nothing visible.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && target)
    QDesktopServices::openUrl(QUrl(target(text())));
  QLabel::mouseReleaseEvent(event);
}

frmAbout::frmAbout(QWidget* pParent)
    : FrameDialog("frmAbout", "About...", QSize(420, 466), {VireoStudio::General::Edge::RaisedOuter, true},
                  pParent) {
  panelSplash = Placed(NewSplashPicture(this), "panelSplash", {8, 28, 404, 200});
  fraData = Placed(new QGroupBox(this), "fraData", {8, 232, 404, 188});
  lblProduct = Placed(new QLabel(ProgramName(), fraData), "lblProduct", {10, 12, 384, 20});
  QFont bold = lblProduct->font();
  bold.setBold(true);
  lblProduct->setFont(bold);
  lblVersion = Placed(new QLabel("Version: ", fraData), "lblVersion", {10, 34, 384, 20});
  lblCopyright = Placed(new QLabel(Copyright(), fraData), "lblCopyright", {10, 56, 384, 20});
  lblUser = Placed(new QLabel("User", fraData), "lblUser", {10, 78, 384, 20});
  lblCompany = Placed(new QLabel("Company", fraData), "lblCompany", {10, 100, 384, 20});
  lblUrl = Placed(new LinkLabel("lblUrl", fraData), "lblUrl", {10, 124, 384, 18});
  lblUrl->setText(kWebAddress);
  // The shown text is itself the address, so changing the caption changes where the link leads;
  // TextItems below leaves both links out.
  lblUrl->target = [](const QString& caption) { return caption; };
  lblMail = Placed(new LinkLabel("lblMail", fraData), "lblMail", {10, 146, 384, 18});
  lblMail->setText(kMailAddress);
  lblMail->target = [](const QString& caption) { return "mailto:" + caption; };
  cmdClose = Placed(new QPushButton("&Close", this), "cmdClose", {322, 428, 90, 28});
  cmdClose->setDefault(true);
  connect(cmdClose, &QPushButton::clicked, this, &FrameDialog::Cancel);
  Form_Load();
}

const char* frmAbout::InstallationKey() { return "Software\\Flowquill\\VireoStudio"; }

QString frmAbout::ProgramName() { return QStringLiteral(FLOWQUILL_PROGRAM_NAME); }

QString frmAbout::BuildVersion() { return QStringLiteral(FLOWQUILL_VERSION); }

QString frmAbout::Copyright() { return QStringLiteral(FLOWQUILL_COPYRIGHT); }

// The version the installation recorded, else the build's; a user or company that nobody
// recorded leaves its line out rather than showing a caption with nothing after it.
void frmAbout::LoadData() {
  const std::string company = InstallationValue("Company");
  const std::string user = InstallationValue("User");
  std::string version = InstallationValue("Version");
  if (version.empty()) version = BuildVersion().toStdString();
  const std::string servicePack = InstallationValue("ServicePack");
  // Version 4.1 with service pack 2 reads "4.1 - Service Pack 2"; the suffix is also added to a
  // build version used in place of a missing one.
  if (!servicePack.empty()) version += " - Service Pack " + servicePack;
  // The value is appended to the text the label holds now, so the caption must be in its final
  // language before this runs, and a second run would append again.
  lblVersion->setText(Joined(lblVersion->text(), version));
  lblUser->setText(Joined(lblUser->text(), user));
  lblUser->setVisible(!user.empty());
  lblCompany->setText(Joined(lblCompany->text(), company));
  lblCompany->setVisible(!company.empty());
}

std::vector<TextItem> frmAbout::TextItems() {
  return {{TextKind::Text, "cmdClose"},
          {TextKind::Text, "lblVersion"},
          {TextKind::Text, "lblUser"},
          {TextKind::Text, "lblCompany"}};
}

std::vector<ColourItem> frmAbout::ColourItems() {
  std::vector<ColourItem> items;
  for (const char* name : {"cmdClose", "lblProduct", "lblVersion", "lblCopyright", "lblUser", "lblCompany"})
    items.push_back({SkinColour::Font, name});
  // The two links are listed for the form colour but not for the font colour above, which sets
  // them apart from the plain labels.
  for (const char* name :
       {"fraData", "lblProduct", "lblVersion", "lblCopyright", "lblUser", "lblCompany", "lblUrl", "lblMail"})
    items.push_back({SkinColour::Form, name});
  items.push_back({SkinColour::Button, "cmdClose"});
  return items;
}
