#pragma once

#include <QIcon>
#include <QMargins>
#include <QRect>
#include <QString>
#include <string>
#include <vector>

#include "qt/dialogs/frame_dialog.h"
#include "xml/xml.h"

class QEvent;
class QFrame;
class QPushButton;
class QShowEvent;
class QTableWidget;

namespace VireoStudio {

// The part the plug-in catalogue selectors share: a grid of the catalogue entries on offer
// (type with the catalogue's picture, interface type, description, and a hidden copy of the
// entry) in a panel, OK and Cancel. The list is made when the dialog is first shown or
// activated, after the caller has set the dialog's inputs; when it cannot be made the list stays
// empty and the next activation tries again. Row 0 is selected after the fill and OK is enabled
// only while a row is current; Enter, a double-click on a row and OK take the current row's
// entry, which the dialog hands back as a copy. Cancel, Escape and the close box cancel.
class CatalogueSelector : public dialogs::FrameDialog {
 public:
  ~CatalogueSelector() override;

 protected:
  // What one row of the list shows and keeps.
  struct Row {
    std::string type;
    std::string interfaceType;
    std::string description;
    xml::Node entry;  // a copy of the catalogue entry, handed back by OK
  };

  // Where a selector differs: the names and places of its panel, grid and buttons (in design
  // pixels), the margins of the grid inside its panel, the picture of its entries and the name
  // of its fill routine (its error location).
  struct Design {
    const char* name;
    QString caption;
    QSize clientSize;
    const char* panel;
    QRect panelRect;
    const char* grid;
    QMargins gridMargins;
    QRect okRect;
    QRect cancelRect;
    QIcon picture;
    const char* fillRoutine;
  };

  CatalogueSelector(const Design& pDesign, QWidget* pParent);

  // The rows on offer, read whole before the grid changes, so that an entry that cannot be
  // read leaves the grid empty rather than half made.
  virtual std::vector<Row> ReadRows() = 0;

  // Makes the list again (ReadRows); selects the first row and enables OK when there is one.
  // Raises with the fill routine's location when the rows cannot be read, leaving the list empty.
  void Fill();
  // The copy of the entry chosen with OK; null before an OK.
  const xml::Node& selected() const { return selected_; }

  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;

  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls(const Design& pDesign);
  void Connect();
  // The name of one of the grid's handlers ("<grid>_<event>"), for its error location.
  std::string GridHandler(const char* pEvent) const { return gridName_ + "_" + pEvent; }
  void FitRows();
  // The first activation, and every one after a failed fill, makes the list.
  void Form_Activate();
  // OK for the row, when it is one.
  void OkOnRow(int pRow);

  const std::string panelName_;
  const std::string gridName_;
  const char* fillRoutine_;
  QIcon picture_;
  xml::Node selected_;
  bool firstActivation_ = false;
  // A failed fill is shown once; the retries after it only log, so that closing the box
  // (which activates the dialog again) cannot raise the next box for ever.
  bool fillFailureShown_ = false;

  QFrame* panel_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QPushButton* cmdOk_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace VireoStudio
