#pragma once

#include <QDialog>
#include <memory>
#include <string>

#include "grid_columns_editing.h"
#include "xml/xml.h"

class QPushButton;
class QTableWidget;
class QToolBar;

namespace VireoStudio {

class SingleToolbarControl;

// The column editor of a grid-valued attribute: the ordered columns of a grid definition, each
// with an id and a name. It hands back a definition built anew from its rows after OK. It is
// an ordinary window of the window system (no caption strip of its own, no closing fade) that
// takes its texts and colours like the program's other dialogs.
class frmEditGridData : public QDialog {
 public:
  // `pGridXML` is the current definition, none for a new grid; it is only read.
  explicit frmEditGridData(xml::Node pGridXML, QWidget* pParent = nullptr);
  ~frmEditGridData() override;

  // True unless the user confirmed with OK.
  bool Cancelado() const { return cancelado_; }
  // After OK, a deep copy of the new definition; otherwise what the caller gave.
  xml::Node GridXML() const { return gridXML_; }

  // (Re)loads the texts of the current language; a failure is only logged.
  void ChangeLanguage();
  // (Re)applies the current skin's colours; a failure is only logged.
  void ChangeSettings();

  // Escape and the window's close box cancel, as the Cancel button does.
  void reject() override;

 protected:
  // The rows are filled the first time the window shows, never again.
  void showEvent(QShowEvent* event) override;
  // The Insert and Delete keys of the table add and delete rows.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  void Connect();
  void FirstActivation();
  void FillColumns(const GridColumnRows& pRows);
  void AddColumnRow();
  void DeleteColumnRow();
  bool ValidateColumns();
  void AcceptColumns();
  // The rows as the table shows them, a cell being edited included.
  GridColumnRows Rows();
  // A box with the application's title.
  void Inform(const std::string& pText);

  xml::Node gridXML_;
  bool cancelado_ = true;
  bool firstActivation_ = true;
  std::string msgColumnIdEmpty_;
  std::string msgColumnIdDuplicated_;
  std::string msgConfirmDelete_;

  QToolBar* oToolBarTasks_ = nullptr;
  QTableWidget* dtGrid_ = nullptr;
  QWidget* picBotones_ = nullptr;
  QPushButton* btnOk_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
  std::unique_ptr<SingleToolbarControl> toolbarControl_;
};

}  // namespace VireoStudio
