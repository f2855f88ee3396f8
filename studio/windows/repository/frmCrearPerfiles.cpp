/*
 * Fetches the profile definitions from the repository server's web service and lets the user tick
 * the wanted ones. Abrir keeps the address and the credentials, loads list and texts before
 * anything is shown, then runs the dialog and returns result_. Create asks for confirmation and
 * fills result_ through CollectChecked, closing the dialog only when a row was ticked; Cancel
 * leaves result_ empty. The list widget is the only store of the profiles between loading and
 * collecting.
 */
#include "frmCrearPerfiles.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <optional>

#include "General.h"
#include "busy_pointer.h"
#include "com/com_error.h"
#include "com/location.h"
#include "dialog_look.h"
#include "dialog_settings.h"
#include "named_control.h"
#include "soap/soap_set_up.h"
#include "soap_config.h"
#include "ui/ui_services.h"
#include "widget_colours.h"

namespace {

using dialogs::TextItem;
using dialogs::TextKind;
using VireoStudio::Named;

// Serves both as the window's object name and as the key under which its language texts are read.
constexpr const char* kSection = "frmCrearPerfiles";
// Brings the slash that joins it to the server's address, so the address is expected without one
// at its end.
constexpr const char* kWsdlPath = "/UsrSync/Korvan2001Prf.WSDL";
// The first column leaves 300 twips of the list free, 15 twips to the pixel.
constexpr int kColumnMargin = 300 / 15;

ui::UiServices& Ui() {
  ui::UiServices* services = VireoStudio::General::CurrentServices().ui;
  // Raising here lets the callers use the services without a test of their own; in cmdCrear_Click
  // the error ends in the central reporter.
  if (!services) com::Raise(com::kObjectNotSet);
  return *services;
}

// The text of the element at `pPath` under `pNode`; 91 when there is none.
std::string RequiredText(const xml::Node& pNode, const char* pPath) {
  const xml::Node found = pNode.selectSingleNode(pPath);
  if (!found) com::Raise(com::kObjectNotSet);
  return found.text();
}

}  // namespace

frmCrearPerfiles::frmCrearPerfiles(QWidget* pParent) : QDialog(pParent) {
  setObjectName(kSection);
  setWindowTitle(QString::fromUtf8("Creación de Nuevos Perfiles"));
  setFixedSize(404, 380);
  BuildControls();
  connect(cmdMarcar, &QPushButton::clicked, this, &frmCrearPerfiles::cmdMarcar_Click);
  connect(cmdDesmarcar, &QPushButton::clicked, this, &frmCrearPerfiles::cmdDesmarcar_Click);
  connect(cmdCrear, &QPushButton::clicked, this, &frmCrearPerfiles::cmdCrear_Click);
  connect(cmdCancelar, &QPushButton::clicked, this, &frmCrearPerfiles::cmdCancelar_Click);
}

void frmCrearPerfiles::BuildControls() {
  PanelHeader = Named<QFrame>("PanelHeader", this, QRect(0, 0, 404, 56));
  PanelHeader->setFrameShape(QFrame::StyledPanel);
  lblTitle = Named<QLabel>("lblTitle", "Crear nuevos Perfiles", PanelHeader, QRect(10, 6, 384, 20));
  QFont bold = lblTitle->font();
  bold.setBold(true);
  lblTitle->setFont(bold);
  lblSubTitle = Named<QLabel>("lblSubTitle", "Seleccione los Perfiles que desea agregar", PanelHeader,
                              QRect(20, 30, 374, 20));
  lstProfiles = Named<QTreeWidget>("lstProfiles", this, QRect(10, 64, 384, 270));
  lstProfiles->setRootIsDecorated(false);
  // No cell can be edited, yet the check boxes still work, as ticking one does not depend on the
  // edit triggers.
  lstProfiles->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // Otherwise the header would stretch the last visible column over the width that CargarPerfiles
  // sets.
  lstProfiles->header()->setStretchLastSection(false);
  cmdMarcar = Named<QPushButton>("cmdMarcar", "&Marcar Todos", this, QRect(10, 344, 88, 26));
  cmdDesmarcar = Named<QPushButton>("cmdDesmarcar", "&Desmarcar Todos", this, QRect(102, 344, 112, 26));
  cmdCrear = Named<QPushButton>("cmdCrear", "&Crear Perfiles", this, QRect(218, 344, 98, 26));
  cmdCancelar = Named<QPushButton>("cmdCancelar", "&Cancelar", this, QRect(320, 344, 74, 26));
}

std::string frmCrearPerfiles::Abrir(const std::string& pUrl, const std::string& pUsrId,
                                    const std::string& pPassword) {
  url_ = pUrl;
  usrId_ = pUsrId;
  password_ = pPassword;
  // CollectChecked appends to this text, so an earlier result must be gone before the dialog runs.
  result_.clear();
  // Becomes true only at the end of the guarded body. An error is reported and not passed on, so
  // this flag is what tells Abrir that the loading failed.
  bool loaded = false;
  VireoStudio::General::ReportingErrors(" frmCrearPerfiles.Abrir() ", [&] {
    // Loading comes before the language, because CargarPerfiles sets the column headings in
    // Spanish and would overwrite a translated one.
    Form_Load();
    ChangeLanguage();
    loaded = true;
  });
  if (!loaded) return {};
  exec();
  return result_;
}

void frmCrearPerfiles::ChangeLanguage() {
  com::WithLocation(" frmCrearPerfiles.ChangeLanguage() ", [&] {
    const std::optional<prefs::WindowTexts> texts = prefs::ReadWindowTexts(kSection);
    // The captions given in BuildControls then stay, and so does the heading from CargarPerfiles.
    if (!texts) return;
    dialogs::ApplyTexts(*this, *texts,
                        {{TextKind::Caption, {}},
                         {TextKind::Text, "lblTitle"},
                         {TextKind::Text, "lblSubTitle"},
                         {TextKind::Text, "cmdMarcar"},
                         {TextKind::Text, "cmdDesmarcar"},
                         {TextKind::Text, "cmdCancelar"},
                         {TextKind::Text, "cmdCrear"},
                         {TextKind::Message, "MsgBoxPreguntarAntesDeCrear", &msgAsk_},
                         {TextKind::Message, "MsgBoxNoHayProfiles", &msgNoProfiles_},
                         {TextKind::Message, "MsgBoxNoHayProfilesSeleccionados", &msgNoneChecked_}});
    // The heading belongs to the list's header item, which is no widget with a name of its own, so
    // ApplyTexts is not given it and it is set here.
    lstProfiles->headerItem()->setText(0, QString::fromStdString(texts->Text("lstProfiles")));
  });
}

// Only the skin's form colour applies: to the window and its four buttons. A skin that cannot be
// read leaves the window as it is.
void frmCrearPerfiles::ApplySkin() {
  try {
    const std::optional<prefs::SkinColours> colours = prefs::ReadSkinColours();
    // A negative form colour counts as no colour, and the window keeps its normal look.
    if (!colours || colours->form < 0) return;
    VireoStudio::SetWidgetColour(*this, {QPalette::Window}, colours->form);
    for (QPushButton* button : {cmdMarcar, cmdDesmarcar, cmdCrear, cmdCancelar})
      VireoStudio::SetWidgetColour(*button, {QPalette::Window, QPalette::Button}, colours->form);
  } catch (const std::exception&) {
  }
}

void frmCrearPerfiles::Form_Load() {
  com::WithLocation(" frmCrearPerfiles.Form_Load() ", [&] {
    ApplySkin();
    // Tied to this scope, so the pointer is given back on an error as well as after the list is
    // filled.
    const VireoStudio::BusyPointer busy(true);
    proxies::ApplyTransportSettings();
    soap::ClientSetUp setUp;
    setUp.wsdlUrl = url_ + kWsdlPath;
    const std::unique_ptr<soap::SoapClient> client = soap::SetUpClient(setUp);
    const std::string answer = client->Call(
        "GetAllNode", {usrId_, password_, false, false, std::string(), std::string(), std::string()});
    // An answer that is not XML gives an empty list, without a message.
    xml::Document dom;
    dom.loadXML(answer);
    // Runs for an unreadable answer too: the document is then empty, and the list still gets its
    // columns.
    CargarPerfiles(dom.asNode());
  });
}

void frmCrearPerfiles::CargarPerfiles(const xml::Node& pNode) {
  com::WithLocation(" frmCrearPerfiles.CargarPerfiles() ", [&] {
    lstProfiles->clear();
    lstProfiles->setColumnCount(2);
    lstProfiles->setHeaderLabels({"Perfiles", "Descripcion Perfiles"});
    // The margin is 300 / 15 = 20 pixels, so a list 384 pixels wide gets a first column of 364.
    // The lower bound of 0 keeps a very narrow list from giving a negative width.
    lstProfiles->setColumnWidth(0, std::max(0, lstProfiles->width() - kColumnMargin));
    lstProfiles->setColumnWidth(1, 0);
    // The description travels with its row but is not shown; only the id in column 0 is visible
    // and collected.
    lstProfiles->setColumnHidden(1, true);
    // An empty document matches nothing. The list stays empty, and cmdCrear_Click then answers
    // with the message for no profiles.
    for (const xml::Node& definition : pNode.selectNodes("Profiles/ProfDefinition")) {
      // A definition without an id or a description raises an error that ends the whole load, so
      // Abrir returns "" without showing the dialog.
      const QString id = QString::fromStdString(RequiredText(definition, "Properties/ProfId"));
      const QString description =
          QString::fromStdString(RequiredText(definition, "Properties/ProfDescription"));
      // The list given as parent owns the row and deletes it in clear or with itself.
      auto* row = new QTreeWidgetItem(lstProfiles, {id, description});
      row->setFlags(row->flags() | Qt::ItemIsUserCheckable);
      // Qt draws a check box only once the item has a check state, so the flag alone would leave
      // the row without one.
      row->setCheckState(0, Qt::Unchecked);
    }
  });
}

void frmCrearPerfiles::SetEveryCheck(bool pChecked) {
  for (int i = 0; i < lstProfiles->topLevelItemCount(); ++i)
    lstProfiles->topLevelItem(i)->setCheckState(0, pChecked ? Qt::Checked : Qt::Unchecked);
}

void frmCrearPerfiles::cmdMarcar_Click() {
  VireoStudio::General::ReportingErrors(" frmCrearPrefiles.cmdMarcar_Click() ", [&] { SetEveryCheck(true); });
}

void frmCrearPerfiles::cmdDesmarcar_Click() {
  VireoStudio::General::ReportingErrors(" frmCrearPrefiles.cmdDesmarcar_Click() ",
                                        [&] { SetEveryCheck(false); });
}

void frmCrearPerfiles::cmdCrear_Click() {
  VireoStudio::General::ReportingErrors(" frmCrearPerfiles.cmdCrear_Click() ", [&] {
    const std::string caption = windowTitle().toStdString();
    // Tested before the question, so the user is not asked to confirm the creation of nothing.
    if (lstProfiles->topLevelItemCount() == 0) {
      Ui().Inform(caption, msgNoProfiles_, ui::Icon::Information);
      return;
    }
    if (Ui().Ask(caption, msgAsk_, ui::Buttons::YesNo) != ui::Answer::Yes) return;
    // Closing with accept ends exec in Abrir, which returns the collected ids. With nothing ticked
    // the dialog stays open for another try.
    if (CollectChecked()) {
      accept();
      return;
    }
    Ui().Inform(caption, msgNoneChecked_, ui::Icon::Information);
  });
}

bool frmCrearPerfiles::CollectChecked() {
  const VireoStudio::BusyPointer busy(true);
  // The result is not cleared here. A pass that finds no ticked row has appended nothing, so the
  // next try still starts from an empty text.
  bool checked = false;
  for (int i = 0; i < lstProfiles->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* row = lstProfiles->topLevelItem(i);
    if (row->checkState(0) != Qt::Checked) continue;
    // The comma follows the last id too: with A, B and C listed and A and C ticked the result is
    // "A,C,".
    result_ += row->text(0).toStdString() + ",";
    checked = true;
  }
  return checked;
}

void frmCrearPerfiles::cmdCancelar_Click() { reject(); }
