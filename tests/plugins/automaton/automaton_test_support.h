#pragma once

// What the robot-script plug-in's tests share: the exchange documents the engine and the editor
// work on.
#include <string>

namespace automatontest {

// The robot script an edit carries: every character that is markup in XML.
constexpr const char* kStoredScript = "If a < b And c > d Then e = \"x & y\"";

// An exchange document for `operation` in `language` whose result is already `result`, with a
// description, two attribute ids and an execution engine; an edit carries a stored script in
// `scriptLanguage`.
inline std::string Exchange(int operation, int result = 5, const std::string& language = "English",
                            const std::string& scriptLanguage = "VBScript") {
  std::string text =
      "<DataExchange><Definition><Operation>" + std::to_string(operation) + "</Operation><Result>" +
      std::to_string(result) + "</Result><Description><![CDATA[Post the order]]></Description><Language>" +
      language +
      "</Language><LogErrorPath/><Attributes><AtrId> OrderNo </AtrId><AtrId>Customer</AtrId></Attributes>"
      "<ExtraProperties><ExecutionEngine><![CDATA[Engine A]]></ExecutionEngine></ExtraProperties>"
      "</Definition>";
  if (operation != 0)
    text += "<FreeDefinition><Kept/><RobotScript><Script><EvalCode><![CDATA[" + std::string(kStoredScript) +
            "]]></EvalCode><Language><![CDATA[" + scriptLanguage +
            "]]></Language></Script></RobotScript></FreeDefinition>";
  return text + "</DataExchange>";
}

}  // namespace automatontest
