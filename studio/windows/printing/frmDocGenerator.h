#pragma once

#include <QString>
#include <array>
#include <string>
#include <vector>

#include "busy_pointer.h"
#include "qt/dialogs/frame_dialog.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QToolButton;
class cDocument;

namespace VireoStudio {

// The five-step wizard that starts the Word documentation of a saved process document: the
// Word file to write, a report filter, the language of the texts, a template language and a
// style. Finish saves a picture of every net, hands the document's XML and the five choices to
// the generator component ("VireoDocBuilder.Engine") and then opens the new file through the
// desktop or announces it. The steps are passed only in order, each once its choice is made, so
// that Finish is reached only with all five chosen. The dialog closes after Finish and after
// Cancel; its caller reads nothing from it.
class frmDocGenerator : public dialogs::FrameDialog {
 public:
  explicit frmDocGenerator(cDocument& pDocument, QWidget* pParent = nullptr);
  ~frmDocGenerator() override;

  // The Word file the generation writes: proposed from the document's file, replaced by the
  // file chosen in the save dialog.
  const std::string& OutputPath() const { return outputPath_; }

 protected:
  void LoadData() override;
  std::vector<dialogs::TextItem> TextItems() override;
  std::vector<dialogs::ColourItem> ColourItems() override;

 private:
  void BuildControls();
  void BuildSteps();
  QWidget& AddStep(const char* pPanel, const QString& pCaption, const QString& pKey);
  // The label naming a step's choice and the list it is made in.
  QListWidget* AddChoice(QWidget& pStep, const char* pLabel, const QString& pText, QLabel*& pLabelControl,
                         const char* pList);
  void Connect();

  void FillLanguages();
  void FillReportFilters();
  void FillStyles();
  void ShowStepMessage();
  // The current step's state: Back shown from step 2 on, Next captioned Finish on step 5 and
  // enabled once the step's choice is made.
  void ApplyStep();
  bool StepChosen(int pStep) const;
  int Step() const;
  void EnableForm(bool pEnabled);

  void cmdOpenFile_Click();
  void cmdFilters_Click();
  void cmdStyles_Click();
  void cmdNext_Click();
  void cmdBack_Click();
  void GenerateReport();
  // Writes the pictures of the nets, then the Word file; false when the pictures were not all
  // written (the picture step has said why), and nothing more was done.
  bool Generate();
  // Opens the written file through the desktop, or tells where it was written.
  void Announce();

  cDocument& document_;
  std::string outputPath_;
  VireoStudio::BusyPointer busy_;

  std::string msgDocGenerated;
  std::string msgDocNotOpened;
  std::array<std::string, 5> stepMessages_;
  std::string MsgBack;
  std::string MsgNext;
  std::string MsgFinish;

  QTabWidget* ssTabWizard_ = nullptr;
  QLabel* lblFileName_ = nullptr;
  QLineEdit* txtFileName_ = nullptr;
  QToolButton* cmdOpenFile_ = nullptr;
  QLabel* lblFilters_ = nullptr;
  QListWidget* lstFilters_ = nullptr;
  QPushButton* cmdFilters_ = nullptr;
  QLabel* lblLanguages_ = nullptr;
  QListWidget* lstLanguages_ = nullptr;
  QLabel* lblTemplatesLanguages_ = nullptr;
  QListWidget* lstTemplateLanguages_ = nullptr;
  QLabel* lblReportStyle_ = nullptr;
  QListWidget* lstStyles_ = nullptr;
  QPushButton* cmdStyles_ = nullptr;
  QCheckBox* chkLaunch_ = nullptr;
  QLabel* lblMsg_ = nullptr;
  QPushButton* cmdBack_ = nullptr;
  QPushButton* cmdNext_ = nullptr;
  QPushButton* cmdCancel_ = nullptr;
};

}  // namespace VireoStudio
