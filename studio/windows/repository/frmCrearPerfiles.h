#pragma once

#include <QDialog>
#include <string>

#include "xml/xml.h"

class QFrame;
class QLabel;
class QPushButton;
class QTreeWidget;

// Lets the user bring profiles defined on the repository server into the open process: it asks
// the server's user-synchronisation service for every profile definition, lists their ids with
// check boxes and answers the ids the user checked. An ordinary window with a fixed border and
// a title bar, not one of the framed repository dialogs; it takes only the skin's form colour.
// A new dialog serves each use.
class frmCrearPerfiles : public QDialog {
 public:
  explicit frmCrearPerfiles(QWidget* pParent = nullptr);

  // Lists the server's profiles, applies the language texts and shows the dialog modally. Answers
  // every checked id followed by ",", in list order, once Create has closed the dialog; "" for
  // Cancel. The server is asked before anything shows: a failed call is reported through the
  // central error reporter and answers "" without showing the dialog.
  std::string Abrir(const std::string& pUrl, const std::string& pUsrId, const std::string& pPassword);
  // Loads the texts of the current language; without a loadable language file nothing changes.
  void ChangeLanguage();

  QFrame* PanelHeader = nullptr;
  QLabel* lblTitle = nullptr;
  QLabel* lblSubTitle = nullptr;
  QTreeWidget* lstProfiles = nullptr;
  QPushButton* cmdMarcar = nullptr;
  QPushButton* cmdDesmarcar = nullptr;
  QPushButton* cmdCrear = nullptr;
  QPushButton* cmdCancelar = nullptr;

 private:
  void BuildControls();
  void ApplySkin();
  // Asks the user service for the profile definitions and lists them.
  void Form_Load();
  void CargarPerfiles(const xml::Node& pNode);
  void SetEveryCheck(bool pChecked);
  void cmdMarcar_Click();
  void cmdDesmarcar_Click();
  void cmdCrear_Click();
  void cmdCancelar_Click();
  // Appends each checked row's id and "," to the result; true when a row was checked.
  bool CollectChecked();

  std::string url_;
  std::string usrId_;
  std::string password_;
  std::string result_;
  std::string msgAsk_;
  std::string msgNoProfiles_;
  std::string msgNoneChecked_;
};
