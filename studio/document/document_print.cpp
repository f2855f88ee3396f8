// Printing the net shown with the user's page settings.
#include <ctime>
#include <optional>
#include <string>

#include "cBusinessProcess.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "cPageSettings.h"
#include "com/location.h"
#include "document_window.h"
#include "output_folders.h"
#include "ui/ui_services.h"

VireoStudio::PrintFieldValues cDocument::GetPrintFieldValues() const {
  VireoStudio::PrintFieldValues values;
  // Read once, so that date and time belong to the same moment even when midnight passes between
  // the two calls.
  const std::time_t now = std::time(nullptr);
  values.date = VireoStudio::LocalTimeText(now, "%x");
  values.time = VireoStudio::LocalTimeText(now, "%X");
  // Without a process the name stays empty and the other fields are still filled.
  if (process_) values.businessProcessName = process_->GetDefaultDescription();
  values.netName = GetActualNetName();
  values.fileName = Window().Caption();
  return values;
}

// Without a printer the net is printed into a PDF file the user names.
void cDocument::DocPrint() {
  com::WithLocation(" cDocument.DocPrint() ", [&] {
    VireoStudio::DocumentWindow& window = Window();
    // Stays empty when the window has a printer; otherwise it holds the path the user chose, and a
    // cancelled choice ends the print.
    std::string pdf;
    if (!window.HasPrinter()) {
      const std::optional<std::string> chosen =
          Ui().ChooseSaveFile(VireoStudio::PdfFileChoice(ProposedFileName(".pdf"), msgPdfFiles));
      if (!chosen) return;
      pdf = *chosen;
      // Done before printing, so the folder is remembered even if PrintDiagram then fails.
      VireoStudio::RememberOutputFolder(VireoStudio::OutputKind::Print, pdf);
    }
    const xml::Node settings = cCustomize().GetPageSettings();
    cPageSettings page;
    page.SetPageSettingsXML(settings);
    if (!window.PrintDiagram(page, GetPrintFieldValues(), pdf))
      Ui().Inform(Title(), msgNoPrinter, ui::Icon::Warning);
  });
}
