#include "app_main_window.h"
#include "cApplication.h"
#include "cDocument.h"
#include "com/location.h"

void cApplication::Connect() {
  com::WithLocation(" cApplication.Connect() ", [&] {
    Disconnect();
    ofrmMain_->ShowConnect(oSynchronize_);
    if (!oSynchronize_.IsConnected()) {
      Disconnect();
      return;
    }
    ShowConnectCaption();
    ChangeStatusConnectTool();
    ofrmMain_->ChangeStatusBarConnectStatus(true, "Connected To: " + oSynchronize_.Url());
  });
}

void cApplication::Disconnect() {
  com::WithLocation(" cApplication.Disconnect() ", [&] {
    oSynchronize_.Disconnect();
    ShowConnectCaption();
    ofrmMain_->ChangeStatusBarConnectStatus(false, "Offline");
    ChangeStatusConnectTool();
  });
}

void cApplication::ManageProcesses() {
  com::WithLocation(" cApplication.ManageProcesses() ",
                    [&] { ofrmMain_->ShowManageProcesses(oSynchronize_); });
}

void cApplication::Syncronize() {
  com::WithLocation(" cApplication.Syncronize() ", [&] {
    if (!ActiveDocument_ || !ActiveDocument_->DocSave(false)) return;
    ofrmMain_->ShowSynchronize(*ActiveDocument_, oSynchronize_);
  });
}

// The connect tool reads the connect text in both states; without one it keeps its caption.
void cApplication::ShowConnectCaption() {
  if (!mToolTextConnect.empty()) oToolMain().SetCaption("ID_ConnectDisconnect", mToolTextConnect);
}
