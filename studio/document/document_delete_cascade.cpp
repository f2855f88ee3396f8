#include "cBusinessProcess.h"
#include "cDocument.h"
#include "com/location.h"
#include "delete_cascade.h"
#include "node_wrapper.h"

void cDocument::RefreshBPByDelete2() {
  com::WithLocation(" cDocument.RefreshBPByDelete2() ",
                    [&] { VireoStudio::DeleteCascade(model::Need(nets_), model::Need(process_)).Run(); });
}
