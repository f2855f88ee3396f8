/*
 * Names the panel and passes language and skin changes to the shared panel helpers, each run
 * inside ReportingErrors under the method's own name.
 */
#include "frmTasks.h"

#include "General.h"
#include "panel_skin.h"

frmTasks::frmTasks(QWidget* parent) : QWidget(parent) {
  setObjectName("frmTasks");
  setWindowTitle("Tasks");
}

void frmTasks::ChangeLanguage() {
  VireoStudio::General::ReportingErrors(" frmTasks.ChangeLanguage() ",
                                        [&] { VireoStudio::ApplyPanelCaption(*this); });
}

void frmTasks::ChangeSettings() {
  VireoStudio::General::ReportingErrors(" frmTasks.ChangeSettings() ",
                                        [&] { VireoStudio::ApplyPanelSkin(*this); });
}
