#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "PublishedProcessBrowser.h"
#include "config_folder.h"
#include "dialog_ui.h"
#include "frame_dialog.h"
#include "frmManageProcessLaunch.h"
#include "process_tree_model.h"
#include "qt_app.h"
#include "qt_wait.h"
#include "repository_session.h"
#include "ui/ui_services.h"

// What the external-process plug-in's window tests share: waiting for a window's server call and
// ticking the browser's nodes as the analyst does.
namespace launchtest {

using testkit::WaitFor;

// What a test of the plug-in's windows over the test repository server sets up first: the
// application, a fresh config folder, the server reached directly, no closing fade and the
// windows' boxes going to `pUi`. EndWindowHome puts the fade and the boxes back.
inline void BeginWindowHome(ui::UiServices& pUi) {
  studio_test::App();
  prefs::PrepareConfigFolder();
  studio_test::UseTestServersDirectly();
  dialogs::FrameDialog::SetCloseSpeed(0);
  dialogs::SetUiServicesSource([&pUi] { return &pUi; });
}
inline void EndWindowHome() {
  dialogs::SetUiServicesSource({});
  dialogs::FrameDialog::SetCloseSpeed(250);
}

// The first node keyed `pKey` under `pNode`, in tree order; null when there is none.
inline VireoLaunch::ProcessNode* FindKey(VireoLaunch::ProcessNode& pNode, const std::string& pKey) {
  for (const auto& child : pNode.children) {
    if (child->key == pKey) return child.get();
    if (VireoLaunch::ProcessNode* found = FindKey(*child, pKey)) return found;
  }
  return nullptr;
}

// Ticks the first node keyed `pKey` under the node keyed `pUnder` (the whole tree without it)
// through the window's tree, and waits for the server call a tick may start.
inline void Check(VireoLaunch::frmManageProcess& pWindow, const std::string& pKey,
                  const std::string& pUnder = {}) {
  VireoLaunch::ProcessNode* under =
      pUnder.empty() ? &pWindow.Browser().Root() : FindKey(pWindow.Browser().Root(), pUnder);
  ASSERT_NE(under, nullptr) << pUnder;
  const QModelIndex index = pWindow.TreeModel().IndexOf(FindKey(*under, pKey));
  ASSERT_TRUE(pWindow.TreeModel().setData(index, Qt::Checked, Qt::CheckStateRole)) << pKey;
  ASSERT_TRUE(WaitFor([&] { return !pWindow.Waiting(); }));
}

}  // namespace launchtest
