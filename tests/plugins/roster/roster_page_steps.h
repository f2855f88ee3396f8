#pragma once

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <string>
#include <vector>

#include "xml/xml.h"

// The analyst's steps on the organisation-chart dispatcher's profile page and the chart the test
// repository server answers there: shared by the plug-in's own tests and by the runs of the whole
// program, which reach the page through the plug-in loaded from its folder.
namespace rostertest {

// The chart the server answers, four levels deep:
//   Director > Manager > Clerk > Intern, Director > Manager > Cashier, Director > Auditor.
constexpr const char* kChart =
    "<Profiles>"
    "<Profile><PrfId>Director</PrfId><Parent/></Profile>"
    "<Profile><PrfId>Manager</PrfId><Parent>Director</Parent></Profile>"
    "<Profile><PrfId>Auditor</PrfId><Parent>Director</Parent></Profile>"
    "<Profile><PrfId>Clerk</PrfId><Parent>Manager</Parent></Profile>"
    "<Profile><PrfId>Cashier</PrfId><Parent>Manager</Parent></Profile>"
    "<Profile><PrfId>Intern</PrfId><Parent>Clerk</Parent></Profile>"
    "</Profiles>";

constexpr const char* kUser = "ana";
constexpr const char* kPassword = "s3cret";

template <class Control>
Control& Find(QWidget& pWindow, const char* pName) {
  auto* control = pWindow.findChild<Control*>(pName);
  if (control == nullptr) ADD_FAILURE() << "no control " << pName;
  return *control;
}

// Types the address, the user and the password and presses Connect.
inline void Connect(QWidget& pPage, const std::string& pUrl, const std::string& pUser = kUser,
                    const std::string& pPassword = kPassword) {
  Find<QComboBox>(pPage, "cmbURL").setEditText(QString::fromStdString(pUrl));
  Find<QLineEdit>(pPage, "txtUser").setText(QString::fromStdString(pUser));
  Find<QLineEdit>(pPage, "txtPassword").setText(QString::fromStdString(pPassword));
  Find<QPushButton>(pPage, "cmdConnect").click();
}

inline int PageShown(QWidget& pPage) { return Find<QStackedWidget>(pPage, "ssTabWizard").currentIndex(); }

// The chart's tree, found by names only, so that a window loaded from the plug-in's library is
// driven as well as one made in the test.
inline QTreeWidget& Chart(QWidget& pPage) {
  return *Find<QWidget>(pPage, "PrfOrgChartCtl1").findChild<QTreeWidget*>("TreeViewCtl");
}

// The profiles of the chart, in tree order, with a "+" after each ticked one.
inline std::vector<std::string> ChartItems(QWidget& pPage) {
  std::vector<std::string> items;
  for (QTreeWidgetItemIterator it(&Chart(pPage)); *it; ++it)
    items.push_back((*it)->text(0).toStdString() + ((*it)->checkState(0) == Qt::Checked ? "+" : ""));
  return items;
}

// Ticks the profiles named, as the analyst does.
inline void Tick(QWidget& pPage, const std::vector<std::string>& pProfiles) {
  for (const std::string& profile : pProfiles) {
    const QList<QTreeWidgetItem*> found =
        Chart(pPage).findItems(QString::fromStdString(profile), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1) << profile;
    found.front()->setCheckState(0, Qt::Checked);
  }
}

// The PrfId texts of a `Profiles` element, in order.
inline std::vector<std::string> Chain(const xml::Node& pProfiles) {
  std::vector<std::string> ids;
  if (!pProfiles) return ids;
  for (const xml::Node& id : pProfiles.selectNodes("Profile/PrfId")) ids.push_back(id.text());
  return ids;
}

// Connects to `pUrl`, ticks `pProfiles`, sets the send-mail option and presses Finish.
inline void FinishWith(QWidget& pPage, const std::string& pUrl, const std::vector<std::string>& pProfiles,
                       bool pSendMail) {
  Connect(pPage, pUrl);
  ASSERT_EQ(PageShown(pPage), 1) << "connected and fetched";
  Tick(pPage, pProfiles);
  Find<QCheckBox>(pPage, "chkSendMail").setChecked(pSendMail);
  Find<QPushButton>(pPage, "cmdNext").click();
}

}  // namespace rostertest
