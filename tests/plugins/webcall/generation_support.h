#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "kit/XmlFncs.h"
#include "script/script_engine.h"
#include "script_code_maker.h"
#include "xml/xml.h"

// What the script-generation tests share: a fresh definition and the recording of a parameter.
namespace webcalltest {

// A fresh definition's `Script` element with its skeleton at the defaults.
inline constexpr const char* kSkeleton =
    "<Script><Language/><EvalCode/><Definition>"
    "<WebService><Path/><Wsdl/><LoadFromPath>0</LoadFromPath><ClassName/><ServiceName/><ACE>0</ACE></"
    "WebService>"
    "<Method><Name/><Parameters/><Return><Type/><AtrId/><DefValue/></Return></Method>"
    "<Proxy><UseProxy>0</UseProxy><UseSSL>0</UseSSL><Server/><Port/><User/><Password/><Timeout>0</Timeout></"
    "Proxy>"
    "</Definition></Script>";

// Records a new parameter under `parameters` with the piece `with` makes for it, and makes anew
// the pieces of the others whose script names that moves, as the builder does.
inline void AddParameter(const xml::Node& parameters, const VireoWebCall::ScriptCodeMaker& with,
                         const std::string& name, const std::string& type, const std::string& atrId,
                         const std::string& defValue) {
  using kit::XmlFncs::Data;
  using kit::XmlFncs::xmlMakeAndAddElement;
  const std::string code = with.ParamEvalCodeMake(name, type, atrId, defValue);
  for (const VireoWebCall::ScriptCodeMaker::Renewal& renewal : with.PiecesMovedByAdding(name))
    kit::XmlFncs::xmlAddCDATA(renewal.parameter.selectSingleNode("EvalCode"), renewal.piece);
  const xml::Node parameter = xmlMakeAndAddElement(parameters, "Parameter", "", Data::Text);
  for (const auto& [child, value] : std::vector<std::pair<std::string, std::string>>{
           {"Name", name}, {"Type", type}, {"AtrId", atrId}, {"DefValue", defValue}, {"EvalCode", code}})
    xmlMakeAndAddElement(parameter, child, value, Data::Text);
}

// How many times `text` stands in `script`.
inline size_t Occurrences(const std::string& script, const std::string& text) {
  size_t times = 0;
  for (size_t at = script.find(text); at != std::string::npos; at = script.find(text, at + 1)) ++times;
  return times;
}

// Checks the script a wizard made for spyne's Pair(Code, code) with the defaults "first" and
// "second": the two names are one to the script, so each parameter has a getter of its own with
// its own default, the call asks for both, and the script passes the check.
inline void ExpectOwnGettersForPair(const std::string& script) {
  EXPECT_NE(script.find("objSOAP.Pair(CodeGet(), code2Get())"), std::string::npos) << script;
  for (const char* getter : {"CodeGet = \"first\"", "code2Get = \"second\""})
    EXPECT_EQ(Occurrences(script, getter), 1u) << getter << "\n" << script;
  // The script compares names without regard to case.
  std::string lower = script;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const char* function : {"function codeget()", "function code2get()"})
    EXPECT_EQ(Occurrences(lower, function), 1u) << function << "\n" << script;
  script::VBScriptEngine engine;
  const script::ScriptError error = script::CheckScript(engine, script);
  EXPECT_EQ(error.Number, 0) << script::ScriptErrorMessage(error) << "\n" << script;
}

// A wizard message with `value` in place of its "%1" (and `second` in place of its "%2").
inline std::string Placed(std::string message, const std::string& value, const std::string& second = {}) {
  for (const auto& [mark, text] : {std::pair<const char*, const std::string&>{"%1", value}, {"%2", second}}) {
    const size_t at = message.find(mark);
    if (at != std::string::npos) message.replace(at, 2, text);
  }
  return message;
}

}  // namespace webcalltest
