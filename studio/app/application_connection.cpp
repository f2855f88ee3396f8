/*
 * Runs the connection commands around one shared object, oSynchronize_, which is passed to the
 * windows for connecting, managing processes and synchronizing. Connecting and disconnecting both
 * end by refreshing the connect tool and the status bar, so these follow the connection's state.
 */
#include "General.h"
#include "app_main_window.h"
#include "cApplication.h"
#include "cDocument.h"
#include "com/location.h"

void cApplication::Connect() {
  com::WithLocation(" cApplication.Connect() ", [&] {
    // Any existing connection is dropped first, so the window starts from a disconnected state.
    Disconnect();
    ofrmMain_->ShowConnect(oSynchronize_);
    if (!oSynchronize_.IsConnected()) {
      // The window closed without a connection; disconnecting again puts the tool and status bar
      // back to offline.
      Disconnect();
      return;
    }
    ShowConnectCaption();
    ChangeStatusConnectTool();
    ShowConnectStatus();
  });
}

void cApplication::ShowConnectStatus() {
  namespace General = VireoStudio::General;
  const bool connected = oSynchronize_.IsConnected();
  ofrmMain_->ChangeStatusBarConnectStatus(
      connected, connected ? General::LanguageText("frmMain", "StatusConnectedTo", "Connected To: ") +
                                 oSynchronize_.Url()
                           : General::LanguageText("frmMain", "StatusOffline", "Offline"));
}

void cApplication::Disconnect() {
  com::WithLocation(" cApplication.Disconnect() ", [&] {
    oSynchronize_.Disconnect();
    ShowConnectCaption();
    ShowConnectStatus();
    ChangeStatusConnectTool();
  });
}

void cApplication::ManageProcesses() {
  com::WithLocation(" cApplication.ManageProcesses() ",
                    [&] { ofrmMain_->ShowManageProcesses(oSynchronize_); });
}

void cApplication::Syncronize() {
  com::WithLocation(" cApplication.Syncronize() ", [&] {
    // Only a saved document is synchronized, so an unsuccessful save ends the command here.
    if (!ActiveDocument_ || !ActiveDocument_->DocSave(false)) return;
    ofrmMain_->ShowSynchronize(*ActiveDocument_, oSynchronize_);
  });
}

// The connect tool reads the connect text in both states; without one it keeps its caption.
void cApplication::ShowConnectCaption() {
  if (!mToolTextConnect.empty()) oToolMain().SetCaption("ID_ConnectDisconnect", mToolTextConnect);
}
