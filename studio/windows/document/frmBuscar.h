#pragma once

#include <string>
#include <vector>

#include "find_steps.h"
#include "qt/dialogs/frame_dialog.h"

class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class cDocument;

// The find dialog: looks for activity shapes in every net of one document by their description
// or activity id, the whole text or a part of it, and shows the hits one after another on the
// document's diagram, switching to the net of each. It stays open while the user steps through
// the hits (the find button, Enter or F3) and changes nothing else in the document.
class frmBuscar : public dialogs::FrameDialog {
 public:
  explicit frmBuscar(QWidget* pParent = nullptr);
  ~frmBuscar() override;

  // Searches `pDocument` while the dialog is shown modally; returns when it is closed.
  void Abrir(cDocument& pDocument);

  // The two message texts, from the language file.
  std::string NoHitsText = "No activity matches the text searched for.";
  std::string WrapQuestionText = "The last match has been reached. Go back to the first one?";

 protected:
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void Connect();
  // The find button's behaviour; nothing while it is disabled.
  void btnBuscar_Click();
  void txtBuscar_Change();
  void CriteriaClick();
  void AvisoNoHayActividades();
  VireoStudio::FindSteps::Road Road();

  cDocument* oDocument = nullptr;
  VireoStudio::FindSteps steps_;
  QLabel* lblBuscar_ = nullptr;
  QLineEdit* txtBuscar_ = nullptr;
  QGroupBox* fraBuscar_ = nullptr;
  QRadioButton* optDes_ = nullptr;
  QRadioButton* optId_ = nullptr;
  QCheckBox* chkBuscar_ = nullptr;
  QPushButton* btnBuscar_ = nullptr;
  QPushButton* btnCancelar_ = nullptr;
};
