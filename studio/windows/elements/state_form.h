#pragma once

#include <memory>
#include <string>
#include <vector>

#include "qt/dialogs/frame_dialog.h"
#include "qt_extended_property_chooser.h"
#include "state_editor_core.h"

class QComboBox;
class QLineEdit;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QToolButton;

namespace model {
class DescriptionEditor;
}

namespace VireoStudio {

class ComboDescriptionControls;
class ExtendedPropertiesTab;

// The window that the state editor and the sub-process editor share: the shape's description
// in every document language and the id on "General", the state's conditions in the language
// chosen on "Conditions" (each edited through the condition editor on the working copy), the
// state's capacity and cost on "Simulation" and the extended properties. The editor works on
// the working copies of its core. The number boxes take no letter, sign or figure too large as
// it is typed; OK reads every box before anything is written, and a box that holds no number
// is named in words and keeps the dialog open with the process unchanged.
class StateForm : public dialogs::FrameDialog {
 public:
  ~StateForm() override;

  // Every answer of the request as the opener reads them back after the editor closed.
  SubProcessEditing AllAnswers() const;

  // Makes the shown description language the default one.
  void SetLanguageAsDefault();
  // Refuses nothing: the condition editor checks its own values.
  bool ValidateData() { return true; }

 protected:
  // `pLanguageCaption` is the design caption of `lblLanguage`.
  StateForm(std::unique_ptr<StateEditorCore> pCore, const QString& pCaption, const QString& pLanguageCaption,
            Options pOptions, QWidget* pParent);

  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;
  bool CheckAndWrite() override;

 private:
  void BuildGeneral(QWidget& pPage, const QString& pLanguageCaption);
  void BuildConditions(QWidget& pPage);
  void BuildSimulation(QWidget& pPage);
  QWidget& AddTab(const char* pKey, const char* pCaption);
  void Connect();
  void FillLanguages();
  void BindExtendedProperties();
  void FillConditions();
  void ChangeConditionsDescriptionLanguage();
  void EditCondition();
  void ShowSimulation();
  // Tells that the box `pBox` holds no number and puts the focus on it.
  void RefuseNoNumber(SimulationBox pBox);
  // The handler of a control's event: its error is reported with its location.
  template <class Body>
  void Handle(const char* pRoutine, Body&& body) {
    Reporting(pRoutine, true, std::forward<Body>(body));
  }
  model::DescriptionEditor& Description();
  std::string ConditionLanguage() const;

  std::unique_ptr<StateEditorCore> core_;
  QtExtendedPropertyChooser chooser_;
  bool bLoading_ = false;
  std::string msgNoNumber_ = "The box \"%1\" holds no number: type one, such as 0 or 2.5.";

  QTabWidget* ssTabProperties_ = nullptr;
  QLineEdit* txtId_ = nullptr;
  QComboBox* cmbDescriptionLanguages_ = nullptr;
  QToolButton* cmdSetAsDefault_ = nullptr;
  QTextEdit* rtfDescription_ = nullptr;
  QComboBox* cmbConditionLanguages_ = nullptr;
  QTableWidget* dtConditions_ = nullptr;
  QLineEdit* pvQuantity_ = nullptr;
  QLineEdit* pvLoad_ = nullptr;
  QLineEdit* pvCost_ = nullptr;
  QComboBox* cmbUnitTime_ = nullptr;
  ExtendedPropertiesTab* extendedProperties_ = nullptr;
  std::unique_ptr<ComboDescriptionControls> descriptionControls_;
  std::unique_ptr<model::DescriptionEditor> description_;
};

}  // namespace VireoStudio
