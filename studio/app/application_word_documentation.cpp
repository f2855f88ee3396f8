// The Word documentation commands: the documentation dialog over the saved active document and
// the documentation style wizard.
#include "cApplication.h"
#include "cDocument.h"
#include "com/location.h"
#include "doc_engines.h"

void cApplication::GenerateWordDocumentation(cDocument& pDocument) {
  com::WithLocation(" cApplication.GenerateWordDocumentation() ", [&] {
    // The dialog documents the document's file, so it opens only over a saved one.
    if (pDocument.DocSave(false)) ofrmMain_->ShowDocGenerator(pDocument);
  });
}

void cApplication::ManageReportStyles() {
  com::WithLocation(" cApplication.ManageReportStyles() ",
                    [&] { VireoStudio::CreateDocStyler()->InitWizard(); });
}
