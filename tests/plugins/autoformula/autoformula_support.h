#pragma once

// What the robot-function plug-in's tests share: the exchange document a designer sends, the
// engine's road over the shipped data with steps run on the editor as it shows, the test
// function library (FlowquillTestFunctions) in a folder of its own, and the boxes shown.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QWidget>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "cFormEngine.h"
#include "plugin_engine_fixture.h"
#include "test_plugins.h"
#include "testkit.h"
#include "xml/xml.h"

namespace aftest {

inline constexpr const char* kPassword = "pw-7Qx!secret";
inline constexpr const char* kRobot = "/DataExchange/FreeDefinition/RobotScript";

// The chosen functions of an existing dispatcher, as the function library hands them over.
inline constexpr const char* kStoredFunctions =
    "<Functions><Function><Properties><Id>07</Id><Name><![CDATA[Tax & <Rate>]]></Name></Properties>"
    "</Function></Functions>";

struct ExchangeFields {
  int operation = 1;
  std::string functionsExeName = testplugins::kTestFunctions;
  std::string functionsPath;
  std::string logErrorPath;
  std::string description = "  Pays the bill  ";
  std::string freeDefinition = std::string("<FreeDefinition><RobotScript><Before/>") + kStoredFunctions +
                               "<After/></RobotScript><Extra>kept</Extra></FreeDefinition>";
};

// The document a designer sends: its folders, the connection with kPassword, two attributes and
// an execution engine.
inline std::string Exchange(const ExchangeFields& pFields) {
  return "<DataExchange><Definition><Operation>" + std::to_string(pFields.operation) +
         "</Operation><Result>5</Result><Description><![CDATA[" + pFields.description +
         "]]></Description><Language>English</Language><LogErrorPath>" + pFields.logErrorPath +
         "</LogErrorPath><PatternPath>" + testkit::DataPath("templates") +
         "</PatternPath><FunctionsExeName>" + pFields.functionsExeName +
         "</FunctionsExeName><FunctionsPath>" + pFields.functionsPath +
         "</FunctionsPath><FunctionsAppId>42</FunctionsAppId>"
         "<Attributes><AtrId><![CDATA[Amount]]></AtrId><AtrId><![CDATA[Client]]></AtrId></Attributes>"
         "<Profiles><PrfId>Clerk</PrfId></Profiles><ExtraProperties><ExecutionEngine/></ExtraProperties>"
         "<DataConnection><Url>http://repo:81/x</Url><UsrId>ana</UsrId><Pwd>" +
         kPassword + "</Pwd></DataConnection></Definition>" + pFields.freeDefinition + "</DataExchange>";
}

template <class Control>
Control& Find(QWidget& pWindow, const char* pName) {
  auto* control = pWindow.findChild<Control*>(pName);
  EXPECT_NE(control, nullptr) << pName;
  return *control;
}

inline void Click(QWidget& pWindow, const char* pButton) { Find<QPushButton>(pWindow, pButton).click(); }

inline std::string Text(const xml::Document& pDocument, const std::string& pPath) {
  const xml::Node node = pDocument.selectSingleNode(pPath);
  return node ? node.text() : "(missing)";
}

class AutoFormulaFixture : public plugintest::PluginEngineFixture {
 protected:
  ExchangeFields Fields(int pOperation = 1) const {
    ExchangeFields fields;
    fields.operation = pOperation;
    fields.functionsPath = library.path();
    fields.logErrorPath = home.file("autoformula");
    return fields;
  }
  // The engine's road over the shipped data: `steps` run on the editor once it shows; the
  // document GetData gives back.
  xml::Document Run(VireoAutoFormula::cFormEngine& pEngine, const ExchangeFields& pFields,
                    const std::function<void(QWidget&)>& pSteps) {
    OnShown([pSteps](QWidget& shown) {
      if (shown.objectName() == "frmMain") pSteps(shown);
    });
    Prepare(pEngine, "VireoAutoFormula", Exchange(pFields));
    pEngine.ShowForm();
    xml::Document answer;
    EXPECT_TRUE(answer.loadXML(pEngine.GetData()));
    return answer;
  }
  // The test function library answers `pResult` with `pFunctions` in its free definition.
  void LibraryAnswers(int pResult, const std::string& pFunctions) const {
    testkit::WriteAll(library.file(testplugins::kScriptFile),
                      "<TestPlugin><Definition><Result>" + std::to_string(pResult) +
                          "</Result></Definition><FreeDefinition>" + pFunctions +
                          "</FreeDefinition></TestPlugin>");
  }
  // The document the test function library got; empty when it got none.
  xml::Document Received() const {
    xml::Document received;
    const std::string path = library.file(testplugins::kReceivedFile);
    if (std::ifstream(path)) {
      EXPECT_TRUE(received.loadXML(testkit::ReadAll(path)));
    }
    return received;
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> texts;
    for (const ui::Message& message : ui.messages) texts.push_back(message.text);
    return texts;
  }

  testplugins::ScopedPluginFolder plugins;
  // The functions folder: the test function library's data folder.
  testkit::TempDir library;
};

}  // namespace aftest
