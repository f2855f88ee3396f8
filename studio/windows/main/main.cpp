#include <QApplication>
#include <cstdlib>
#include <exception>

#include "General.h"
#include "cApplication.h"
#include "dialog_settings.h"
#include "doc_builder_registration.h"
#include "doc_styler_registration.h"
#include "documentation_folder.h"
#include "engines.h"
#include "frame_dialog.h"
#include "log/ErrorLogger.h"
#include "plain_text_labels.h"
#include "qt/diagram/qt_content_measure.h"
#include "qt_program_shell.h"
#include "qt_ui_services.h"
#include "repository_call.h"

namespace General = VireoStudio::General;

namespace {

// The program's objects that own windows are held by globals. When the program ends through
// exit() while its event loop runs (Qt ends it so when the connection to the display breaks),
// the globals would be destroyed among the exit handlers after Qt's own, their windows with
// them, on a toolkit that is gone. Registered before the application object exists, this runs
// after those handlers and before the globals' destructors: it lets go of what is left without
// destroying it, as the process ends anyway. A normal end has released them already.
void AbandonWindowsAtExit() {
  (void)General::oApplication.release();
  (void)General::ofrmSplash.release();
}

}  // namespace

int main(int argc, char* argv[]) {
  std::atexit(AbandonWindowsAtExit);
  QApplication application(argc, argv);
  QApplication::setApplicationName("VireoStudio");
  QGuiApplication::setDesktopFileName(FLOWQUILL_DESKTOP_NAME);
  dialogs::ShowLabelsAsPlainText(application);
  diagram::ContentMeasureScope measure(&diagram_view::ProgramContentMeasure());
  VireoStudio::QtUiServices ui;
  ErrorLogger logger;
  General::SetServices({nullptr, &ui, &logger});
  // Every dialog, the plug-ins' too, takes its texts, colours and closing fade from the settings.
  dialogs::FrameDialog::SetLook(prefs::DialogLook());
  proxies::RegisterEngines();
  VireoStudio::RegisterDocumentationGenerator();
  VireoStudio::RegisterDocumentationStyler();
  try {
    General::PrepareSettings();
  } catch (const com::ComError& e) {
    General::ReportError(e.description(), e.source() + " main() ", e, true);
    return 1;
  }
  // Without its documentation folder the program still works; only the Word documentation fails.
  try {
    prefs::PrepareDocumentationFolder();
  } catch (const com::ComError& e) {
    General::ReportError(e.description(), e.source() + " main() ", e, true);
  }
  VireoStudio::QtProgramShell shell(QApplication::arguments());
  if (!General::Main(shell)) return 1;
  const int status = QApplication::exec();
  General::oApplication.reset();
  General::ofrmSplash.reset();
  // A server call a window gave up may still be ending its exchange; it ends before the program.
  VireoStudio::RepositoryCall::WaitForAbandoned();
  return status;
}
