// The mail-notification dispatcher plug-in in the running program: a notification composed in its
// editor, with an attribute of the process dropped into its recipients and a file attached, is in
// the saved file with the file's bytes unchanged; editing it again shows every field, and
// cancelling leaves the document as it was. Every dispatcher of the shipped example opens in the
// plug-in of its kind, and OK there leaves the example as it was.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTableWidget>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>
#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "dispatcher_plugins_home.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using dispatchertest::ChooseDispatcher;
using dispatchertest::Click;
using dispatchertest::DispatcherPluginsInTheProgram;
using dispatchertest::Find;
using dispatchertest::Lf;

// What a drop of the attribute "OrderNo" puts into To, and what OK stores of it, trimmed.
constexpr const char* kDropped = " RevuVeziz(\"OrderNo\") ";
constexpr const char* kStoredTo = "RevuVeziz(\"OrderNo\")";

// What the editor is given and, when it shows the notification again, shows.
const std::map<std::string, std::string> kTyped = {{"txtFrom", "orders@x.org"},
                                                   {"txtCC", "desk@x.org"},
                                                   {"txtBCC", "audit@x.org"},
                                                   {"txtSubject", "Order received"},
                                                   {"rtfBody", "Dear customer,\nthank you."},
                                                   {"rtfSignature", "The order desk"}};

std::vector<uint8_t> EveryByteValue() {
  std::vector<uint8_t> bytes;
  for (int value = 0; value < 256; ++value) bytes.push_back(static_cast<uint8_t>(value));
  return bytes;
}

std::string TextOf(const QWidget& editor, const std::string& name) {
  const QString control = QString::fromStdString(name);
  if (auto* line = editor.findChild<QLineEdit*>(control)) return line->text().toStdString();
  if (auto* rich = editor.findChild<QTextEdit*>(control)) return rich->toPlainText().toStdString();
  ADD_FAILURE() << "no field " << name;
  return {};
}

// The row of `grid` whose first column shows `text`, -1 when none does.
int RowShowing(const QTableWidget& grid, const char* text) {
  for (int row = 0; row < grid.rowCount(); ++row)
    if (grid.item(row, 0) && grid.item(row, 0)->text() == text) return row;
  return -1;
}

class MailDispatcherInTheProgram : public DispatcherPluginsInTheProgram {
 protected:
  void SetUp() override {
    DispatcherPluginsInTheProgram::SetUp();
    const std::vector<uint8_t> bytes = EveryByteValue();
    std::ofstream(attachment, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }

  // The windows of a new mail notification: the catalogue's choice; in the editor the attribute
  // "OrderNo" of the attribute list dropped into To, the other fields typed, the highest priority,
  // the file attached and tied to "OrderNo", then OK.
  void AnswerTheNewMailWindows() {
    ui.files.push_back(attachment);
    dialogs::SetModalWindowListener([this](QWidget& window) {
      const std::string name = window.objectName().toStdString();
      if (name == "frmDispatcherSelector") return ChooseDispatcher(window, "Mail Notification");
      if (name != "frmMain") return;
      QTimer::singleShot(0, &window, [this, editor = &window] {
        Compose(*editor);
        // A failed step leaves the editor up: it is cancelled so that the test goes on.
        if (auto* dialog = qobject_cast<QDialog*>(editor); dialog && dialog->isVisible()) dialog->reject();
      });
    });
  }
  void Compose(QWidget& editor) {
    const auto& attributes = Find<QTableWidget>(editor, "dtAttributes");
    const int row = RowShowing(attributes, "OrderNo");
    ASSERT_GE(row, 0) << "the attribute list shows the process's attributes";
    bool taken = false;
    ASSERT_TRUE(QMetaObject::invokeMethod(&editor, "DropOnField", Qt::DirectConnection,
                                          Q_RETURN_ARG(bool, taken), Q_ARG(std::string, "txtTo"),
                                          Q_ARG(std::string, "dtAttributes"),
                                          Q_ARG(std::string, attributes.item(row, 0)->text().toStdString())));
    EXPECT_TRUE(taken);
    EXPECT_EQ(TextOf(editor, "txtTo"), kDropped);
    for (const auto& [field, text] : kTyped) {
      if (auto* line = editor.findChild<QLineEdit*>(QString::fromStdString(field)))
        line->setText(QString::fromStdString(text));
      else
        Find<QTextEdit>(editor, field.c_str()).setPlainText(QString::fromStdString(text));
    }
    Click(editor, "cmdPriority2");
    Click(editor, "cmdOpenFile");
    auto& files = Find<QTableWidget>(editor, "dtAtachments");
    ASSERT_EQ(files.rowCount(), 1);
    auto* attribute = qobject_cast<QComboBox*>(files.cellWidget(0, 2));
    ASSERT_NE(attribute, nullptr);
    attribute->setCurrentText("OrderNo");
    Click(editor, "cmdOk");
  }

  const std::string attachment = home.path() + "/order form.pdf";
};

TEST_F(MailDispatcherInTheProgram, AComposedNotificationIsInTheFileWithItsAttachmentAndShownAgain) {
  Open();
  AnswerTheNewMailWindows();
  AddDispatcherSaveAndReopen();
  const std::shared_ptr<cDispatcher> made = StoredDispatcher(2);
  ASSERT_NE(made, nullptr) << (ui.messages.empty() ? "" : ui.messages[0].text);
  EXPECT_EQ(made->GetType(), "Notification");
  const xml::Node mail = made->GetFreeDefinition().selectSingleNode("Notification");
  ASSERT_TRUE(mail);
  EXPECT_EQ(mail.selectSingleNode("To").text(), kStoredTo);
  EXPECT_EQ(mail.selectSingleNode("Priority").text(), "2");
  const xml::Node stored = mail.selectSingleNode("Attachments/Attachment");
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored.selectSingleNode("Description").text(), "order form.pdf");
  EXPECT_EQ(stored.selectSingleNode("AtrId").text(), "OrderNo");
  EXPECT_EQ(stored.selectSingleNode("Data").nodeTypedValue(), EveryByteValue());

  ASSERT_TRUE(
      studio_test::ConnectToTestServer(VireoStudio::General::oApplication->GetSynchronize(), server.Url()));
  SettleTheActivity();
  const std::string before = document->GetDocumentAsXML();
  std::map<std::string, std::string> shown;
  bool highest = false;
  std::vector<std::string> row;
  EditDispatcher(
      [&](QDialog& editor) {
        for (const auto& field : kTyped) shown[field.first] = Lf(TextOf(editor, field.first));
        shown["txtTo"] = TextOf(editor, "txtTo");
        highest = Find<QToolButton>(editor, "cmdPriority2").isChecked();
        const auto& files = Find<QTableWidget>(editor, "dtAtachments");
        if (files.rowCount() == 1)
          row = {files.item(0, 0)->text().toStdString(), files.item(0, 1)->text().toStdString(),
                 qobject_cast<QComboBox*>(files.cellWidget(0, 2))->currentText().toStdString()};
        Click(editor, "cmdCancel");
      },
      "cmdOk", 1);
  dialogs::SetModalWindowListener({});
  std::map<std::string, std::string> expected = kTyped;
  expected["txtTo"] = kStoredTo;
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(highest);
  EXPECT_EQ(row, (std::vector<std::string>{"order form.pdf", "1", "OrderNo"}));
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description << " at " << logger.calls[0].source;
}

// Each dispatcher of the shipped example, found in its process model, is opened from its row on
// the events tab of its activity's shape: the mail plug-in shows what it holds, and its OK and the
// activity editor's OK change nothing in the document.
TEST_F(MailDispatcherInTheProgram, EveryDispatcherOfTheShippedExampleOpensInItsPlugInAndOkKeepsIt) {
  OpenDocument(testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
  struct Stored {
    std::string shape, condition, to;
    int row;
  };
  std::vector<Stored> dispatchers;
  xml::Document model;
  ASSERT_TRUE(model.loadXML(document->GetDocumentAsXML()));
  const std::string activities = "/BPDefinition/KorvanBPEngine/BusinessProcess/Activities/Activity";
  for (const xml::Node& activity : model.selectNodes(activities)) {
    const std::string id = activity.selectSingleNode("ActId").text();
    const xml::Node entity = model.selectSingleNode("//Net[NetId=1]/Entities/Entity[ActId=" + id + "]");
    for (const xml::Node& condition :
         activity.selectNodes("Events/Event/DispatchersConditions/DispatcherCondition")) {
      const std::string key = condition.selectSingleNode("../../Type").text() + "/" +
                              condition.selectSingleNode("ConditionId").text();
      int row = 0;
      for (const xml::Node& dispatcher : condition.selectNodes("Dispatchers/Dispatcher")) {
        ASSERT_TRUE(entity) << "activity " << id << " is drawn on the net shown first";
        const xml::Node to = dispatcher.selectSingleNode("FreeDefinition/Notification/To");
        dispatchers.push_back(
            {"K|" + entity.selectSingleNode("EntityId").text(), key, to ? to.text() : "", row++});
      }
    }
  }
  ASSERT_EQ(dispatchers.size(), 2u);

  SettleTheActivity(dispatchers.front().shape.c_str());
  const std::string before = document->GetDocumentAsXML();
  for (const Stored& stored : dispatchers) {
    SCOPED_TRACE(stored.shape + " " + stored.condition + " row " + std::to_string(stored.row));
    std::string shown;
    EditDispatcher(
        [&](QDialog& editor) {
          shown = TextOf(editor, "txtTo");
          Click(editor, "cmdOk");
        },
        "cmdOk", stored.row, stored.shape.c_str(), stored.condition.c_str());
    EXPECT_EQ(shown, stored.to);
  }
  EXPECT_TRUE(ui.messages.empty()) << ui.messages[0].text;
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_TRUE(logger.calls.empty()) << logger.calls[0].description << " at " << logger.calls[0].source;
}

}  // namespace
