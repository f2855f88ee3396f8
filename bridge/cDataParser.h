#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "xml/xml.h"

// The data-exchange document that the designer and a plug-in hand each other as XML text: the
// root `DataExchange` holds the fields of `Definition` (operation, result, description, the
// host's settings, the connection, the attribute and profile lists, the extra properties) and
// the plug-in's own `FreeDefinition`. Each side keeps its own parser; only the text crosses.
//
// Every member reaches its element afresh by its path below the root. GetDataExchangeXML and
// the element getters hand out live nodes of the held tree, and SetDataExchangeXML adopts the
// caller's node itself; Create, SetDataExchangeXMLByString, the replacing setters and the add
// members store copies. Before a document is held every member but the three that give one
// raises 91 (GetDataExchangeXML answers none); a member whose element is missing raises 91 and
// changes nothing. No member writes the document anywhere, and no error text carries a value of
// it: the connection fields hold the user's repository password.
class cDataParser {
 public:
  // Appends an `AtrId` item, one CDATA section holding the id, to `Definition/Attributes`.
  void AddAttribute(const std::string& pAtrId);
  // Removes every child of `Definition/Attributes`; the element itself stays.
  void ClearAttributes();
  // Holds the template "DataExchange" of the folder (the templates folder when it is blank), read
  // through the pattern layer. A template that is missing or does not parse raises the parser's
  // code with "DOM : " and its reason, and the document held before stays.
  void Create(const std::string& pPatternPath = "");
  // `Definition/Attributes`, live; none when it is missing.
  xml::Node GetAttributes() const;
  // The text of every `Definition/Attributes/AtrId`, trimmed, in document order; empty when the
  // list is missing.
  std::vector<std::string> GetAttributesAsCollection() const;
  // The held root itself; none before a document is held. Its markup is what crosses.
  xml::Node GetDataExchangeXML() const;
  // The root's `FreeDefinition`, live; none when it is missing.
  xml::Node GetFreeDefinition() const;
  // Puts a copy of `pFreeDef`, whatever its name, as the root's last child in place of its
  // `FreeDefinition`. No element raises 91 and removes nothing.
  void SetFreeDefinition(const xml::Node& pFreeDef);
  std::string GetFunctionsExeName() const;
  std::string GetFunctionsPath() const;
  std::string GetLanguage() const;
  std::string GetLogErrorPath() const;
  // The number fields raise 13 for a text that is not a number (an empty one included).
  int32_t GetOperation() const;
  std::string GetPatternPath() const;
  std::string GetPwd() const;
  // 1 when the plug-in's user confirmed, 0 when they cancelled.
  int32_t GetResult() const;
  std::string GetUrl() const;
  std::string GetUsrId() const;
  // Puts a copy of `pAttributes`, whatever its name, as the last child of `Definition` in place
  // of `Attributes`. No element raises 91 and removes nothing.
  void SetAttributes(const xml::Node& pAttributes);
  // Holds `pData` itself as the root (changes through either side show on the other); none
  // leaves the parser without a document.
  void SetDataExchangeXML(const xml::Node& pData);
  // Holds a document of its own parsed from the text. Text that does not parse raises the
  // parser's code with "DOM : ", its reason and its place, and the document held before stays;
  // the reason keeps no word taken from the text but the document's own element names.
  void SetDataExchangeXMLByString(const std::string& pData);
  // The text setters write the value into the element's first text or CDATA child, removing its
  // other ones, or append one CDATA section to an element that has none; read back, the value is
  // exactly what was written.
  void SetFunctionsExeName(const std::string& pData);
  void SetFunctionsPath(const std::string& pData);
  void SetLanguage(const std::string& pData);
  void SetLogErrorPath(const std::string& pData);
  // The number setters make the decimal text of the value the element's whole content.
  void SetOperation(int32_t pOperation);
  void SetPatternPath(const std::string& pData);
  void SetPwd(const std::string& pPwd);
  void SetResult(int32_t pResult);
  void SetUrl(const std::string& pUrl);
  void SetUsrId(const std::string& pUsrId);
  std::string GetDescription() const;
  int32_t GetFunctionsAppId() const;
  void SetDescription(const std::string& pData);
  void SetFunctionsAppId(int32_t pData);
  // Appends a `PrfId` item, one CDATA section holding the id, to `Definition/Profiles`.
  void AddProfile(const std::string& pPrfId);
  // Removes every child of `Definition/Profiles`; the element itself stays.
  void ClearProfiles();
  // Removes every child of `Definition/ExtraProperties`; the element itself stays.
  void ClearExtraProperties();
  // `Definition/Profiles`, live; none when it is missing.
  xml::Node GetProfiles() const;
  // `Definition/ExtraProperties`, live; none when it is missing.
  xml::Node GetExtraProperties() const;
  // The text of every `Definition/Profiles/PrfId`, trimmed, in document order; empty when the
  // list is missing.
  std::vector<std::string> GetProfilesAsCollection() const;
  // As SetAttributes, in place of `Definition/Profiles`.
  void SetProfiles(const xml::Node& pProfiles);
  // As SetAttributes, in place of `Definition/ExtraProperties`.
  void SetExtraProperties(const xml::Node& pExtraProperties);

 private:
  // The held root; 91 when there is none.
  xml::Node held() const;
  // The element at `path` below the root; 91 when there is none.
  xml::Node need(const char* path) const;
  // The element at `path` below the root, or none.
  xml::Node find(const char* location, const char* path) const;

  std::string readText(const char* location, const char* path) const;
  void writeText(const char* location, const char* path, const std::string& value);
  int32_t readNumber(const char* location, const char* path) const;
  void writeNumber(const char* location, const char* path, int32_t value);

  void addItem(const char* location, const char* list, const char* item, const std::string& id);
  void clearList(const char* location, const char* list);
  std::vector<std::string> itemTexts(const char* location, const char* items) const;
  // Puts a copy of `element` last under the element at `parent` ("" for the root) in place of
  // its child `name`.
  void replaceElement(const char* location, const char* parent, const char* name, const xml::Node& element);

  xml::Node root_;
};
