#pragma once

#include <string>
#include <vector>

#include "xml/xml.h"

namespace VireoWebCall {

// True when a result of the stored return type `pType` ("int", "xsd:int") is a simple value,
// which the script takes as a value and can hand to an attribute; any other ("Item",
// "string[]") is an object, taken with Set.
bool IsSimpleResultType(const std::string& pType);

// True when a parameter of `pType` without a default value gets no value from its getter
// (Empty), so that the client sends it empty; the other types have an empty value of their own
// ("", 0, False).
bool GetsNoValueWithoutDefault(const std::string& pType);

// The code makers of the web-service definition builder: they fill the script pieces of
// `DspWebServiceConfig.xml` with the values of a definition's `Script` element (its `Definition`
// child) and assemble the script the run-time engine runs. Each call reads the pieces anew
// through a `DspConfig` of its own.
//
// A piece's placeholders are all replaced in one pass, so a value holding a placeholder's text
// stays as it is. Every text value stands inside a string literal or a comment of the pieces:
// it is written with its double quotes doubled, and a value holding a carriage return or a line
// feed is refused, naming the field. The parameter and method names become script names, so
// each must be a letter or "_" followed by letters, digits or "_". The proxy password goes into
// the script sealed, as the definition stores it; a stored password that is not sealed is
// refused. Errors carry " DspScriptXml.<maker>() " and nothing is stored by a failed call.
class ScriptCodeMaker {
 public:
  // `pPathData` is the plug-in's data folder; `pNodeRoot` the builder's `Script` element.
  ScriptCodeMaker(std::string pPathData, xml::Node pNodeRoot);

  // The piece of one parameter: `ParamSimpleGet` without an attribute id (blank, "[none]" in
  // any case or "ÿÿÿ"), else `ParamExtendedGet`. Its getter has the script name the parameter
  // takes once the builder adds it to the method (the first parameter of its name taken out, it
  // appended last): names are unique in a method, a later one of the same script name (in any
  // case) taking a number after it.
  std::string ParamEvalCodeMake(const std::string& pstrParName, const std::string& pstrParType,
                                const std::string& pstrParAtrId, const std::string& pstrParDefValue) const;

  // A parameter whose stored piece must be made anew, with the new piece.
  struct Renewal {
    xml::Node parameter;
    std::string piece;
  };
  // The method's other parameters whose pieces must be made anew when the builder adds
  // `pstrParName`, as taking a parameter out or putting one in can move the numbers of names.
  std::vector<Renewal> PiecesMovedByAdding(const std::string& pstrParName) const;

  // The call of the method: `SOAPCallSub` without a return type, else `SOAPCallFnc`; each
  // parameter's getter by its unique script name.
  std::string WebServiceCallEvalCodeMake() const;

  // The piece that hands the result to the process attribute `Method/Return/AtrId`.
  std::string WebServiceAceEvalCodeMake() const;

  // The whole script: `Main`, then each parameter's stored piece with CR LF, then
  // `SOAPObjectGetOne`. It is stored in `Script/EvalCode` with the language "VBSCript".
  std::string MainEvalCodeMake() const;

 private:
  // The method's parameters, the place of the first one named as the added one (npos when
  // none), and their script names before and after the builder adds it (the parameters that
  // stay, then the added one).
  struct Adding {
    std::vector<xml::Node> parameters;
    size_t replaced = std::string::npos;
    std::vector<std::string> before;
    std::vector<std::string> after;
  };
  Adding Add(const std::string& pstrParName) const;
  std::string Piece(const std::string& pScriptName, const std::string& pstrParName,
                    const std::string& pstrParType, const std::string& pstrParAtrId,
                    const std::string& pstrParDefValue) const;
  xml::Node definition() const;

  std::string pathData_;
  xml::Node root_;
};

}  // namespace VireoWebCall
