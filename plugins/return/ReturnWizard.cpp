#include "ReturnWizard.h"

#include <QEventLoop>
#include <QPointer>
#include <utility>

#include "com/convert.h"
#include "frmWzdSummary.h"
#include "frmWzdWelcome.h"

namespace VireoReturn {

namespace {

// One run of the wizard's pages in one modal loop. The welcome page lives as long as the run;
// each Next makes a new summary page, which a Back, a Finish or a Cancel drops, so moving back
// and forth neither nests loops nor keeps pages. Only one page is shown at a time, each showing
// announced to the modal-window listener.
class WizardRun : public kit::WizardWindow {
 public:
  WizardRun(kit::PluginState& pState, std::string pLanguageId)
      : state_(pState), languageId_(std::move(pLanguageId)) {}
  ~WizardRun() override { DropSummary(); }

  void SetNodeData(const xml::Node&) override {}
  void SetNodeAttSource(const xml::Node&) override {}
  void ShowModal() override;
  std::string EvalCode() override { return evalCode_; }
  void Unload() override;

 private:
  void MakeWelcome();
  void ShowPage(QWidget& pPage);
  // Welcome page, Next: the welcome page hidden, a new summary page shown.
  void OpenSummary();
  // Summary page, Back: that page dropped, the welcome page shown again.
  void SummaryBack();
  // Summary page closed by Finish (accepted) or Cancel.
  void SummaryClosed(int pResult);
  void DropSummary();
  void End();

  kit::PluginState& state_;
  std::string languageId_;
  std::unique_ptr<frmWzdWelcome> welcome_;
  QPointer<frmWzdSummary> summary_;
  QEventLoop* loop_ = nullptr;
  std::string evalCode_;
};

void WizardRun::ShowModal() {
  if (loop_) return;
  WizardValues& values = LibraryWizard();
  values.sWizardLanguageId = languageId_;
  values.sWizardLanguagePath = state_.strPathData + "/";
  evalCode_.clear();
  if (!welcome_) MakeWelcome();
  QEventLoop loop;
  loop_ = &loop;
  ShowPage(*welcome_);
  loop.exec(QEventLoop::DialogExec);
  loop_ = nullptr;
}

void WizardRun::MakeWelcome() {
  welcome_ = std::make_unique<frmWzdWelcome>(state_);
  welcome_->Next = [this] { OpenSummary(); };
  QObject::connect(welcome_.get(), &QDialog::finished, welcome_.get(), [this](int) {
    evalCode_.clear();
    End();
  });
}

void WizardRun::ShowPage(QWidget& pPage) {
  pPage.show();
  pPage.raise();
  pPage.activateWindow();
}

void WizardRun::OpenSummary() {
  welcome_->hide();
  DropSummary();
  summary_ = new frmWzdSummary(state_);
  summary_->Back = [this] { SummaryBack(); };
  QObject::connect(summary_.data(), &QDialog::finished, summary_.data(),
                   [this](int result) { SummaryClosed(result); });
  ShowPage(*summary_);
}

void WizardRun::SummaryBack() {
  DropSummary();
  ShowPage(*welcome_);
}

void WizardRun::SummaryClosed(int pResult) {
  evalCode_ =
      pResult == QDialog::Accepted && !summary_->Cancelo ? com::Trim(summary_->CodeScript) : std::string();
  DropSummary();
  End();
}

// The page may be in one of its own handlers: it goes once control is back in the loop.
void WizardRun::DropSummary() {
  if (!summary_) return;
  summary_->hide();
  summary_->deleteLater();
  summary_ = nullptr;
}

void WizardRun::End() {
  if (loop_) loop_->quit();
}

void WizardRun::Unload() {
  DropSummary();
  if (welcome_) welcome_->hide();
  End();
}

}  // namespace

WizardValues& LibraryWizard() {
  static WizardValues values;
  return values;
}

std::unique_ptr<kit::WizardWindow> MakeWizard(kit::PluginState& pState, const std::string& pLanguageId) {
  return std::make_unique<WizardRun>(pState, pLanguageId);
}

}  // namespace VireoReturn
