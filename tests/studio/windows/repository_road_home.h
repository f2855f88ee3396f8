#pragma once

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <functional>

#include "../document_home.h"
#include "../repository_session.h"
#include "cSinchronize.h"
#include "frame_dialog.h"
#include "frmSynOrganizations.h"
#include "qt_app.h"
#include "repository_call.h"
#include "repository_test_server.h"

namespace studio_test {

// A home for driving the repository windows against the test repository server as a user
// does: documents, the shipped English texts, no closing fade, the server reached directly, and
// every organisations dialog accepted once its list has arrived. At the end the server answers
// whatever it still holds and every call a window gave up has ended.
class RepositoryRoadHome : public DocumentHome {
 protected:
  void SetUp() override {
    App();
    DocumentHome::SetUp();
    dialogs::FrameDialog::SetCloseSpeed(0);
    UseTestServersDirectly();
    connect_ = QObject::connect(&poll_, &QTimer::timeout, [] {
      QWidget* modal = QApplication::activeModalWidget();
      if (!modal || modal->objectName() != "frmSynOrganizations") return;
      auto* organisations = static_cast<frmSynOrganizations*>(modal);
      if (!organisations->Waiting()) organisations->accept();
    });
    poll_.start(5);
  }
  void TearDown() override {
    poll_.stop();
    QObject::disconnect(connect_);
    server.Release();
    VireoStudio::RepositoryCall::WaitForAbandoned();
    dialogs::FrameDialog::SetCloseSpeed(250);
    DocumentHome::TearDown();
  }

  static void WaitFor(const std::function<bool()>& done) { ASSERT_TRUE(QTest::qWaitFor(done, 10000)); }

  repotest::RepositoryTestServer server;
  cSinchronize sinchronize;

 private:
  QTimer poll_;
  QMetaObject::Connection connect_;
};

}  // namespace studio_test
