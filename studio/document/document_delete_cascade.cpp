#include "cBusinessProcess.h"
#include "cDocument.h"
#include "com/location.h"
#include "delete_cascade.h"
#include "node_wrapper.h"
#include "report_filters.h"

void cDocument::RefreshBPByDelete2() {
  com::WithLocation(" cDocument.RefreshBPByDelete2() ", [&] {
    VireoStudio::DeleteCascade(model::Need(nets_), model::Need(process_)).Run();
    // Report rows of the objects that went would otherwise stay until the next save.
    VireoStudio::VerifyReportsData(dom_, *process_);
  });
}
