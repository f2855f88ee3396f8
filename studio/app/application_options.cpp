// The options command: the options dialog over the settings, then the program brought in step
// with what it stored.
#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "com/location.h"

void cApplication::SelectOptions() {
  com::WithLocation(" cApplication.SelectOptions() ", [&] {
    ofrmMain_->ShowOptions(oNotifier_, [this] { return oSynchronize_.IsConnected(); });
    if (bSkinChanged) ChangeSettings();
    // The dialog may have emptied the stored recent-file list.
    RebuildMRU();
    if (ActiveDocument_) ActiveDocument_->CantidadUndoPermitida = cCustomize().GetCantidadUndo();
  });
}
