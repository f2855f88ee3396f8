#pragma once

#include <string>

#include "VireoNodeXMLTypes.h"
#include "xml/xml.h"

// The settings object over BPSettings.xml in the config folder. It keeps no state: every member
// loads the file afresh, every changing member rewrites the whole file before it returns, so two
// objects (or two programs) always see each other's changes. No member creates the file or any
// element: a member whose element is missing raises 91 and leaves the file as it was.
class cCustomize {
 public:
  // True when the language file `<pPath>/<pLang>.lng` exists; no other name is tried.
  bool ExistLanguageInDisk(const std::string& pLang, const std::string& pPath) const;
  // `Default/Language`, unchanged.
  std::string GetCurrentLanguage() const;
  // `Default/DefinitionTemplateName`: the template a new process document is made from.
  std::string GetDefinitionTemplateName() const;
  // The text of `Paths/Templates`.
  std::string GetEntitiesTemplateName() const;
  // A new node of the given kind, in a document of its own and attached to no tree. The name,
  // trimmed of spaces, is used by the named kinds only; a kind that cannot be made raises.
  xml::Node GetNewNode(VireoNodeXMLTypes pTypeNode, const std::string& pNodeName = "") const;
  // `Paths/Languages`: the folder of the language files.
  std::string GetPathLanguages() const;
  // `Paths/Templates`: the folder of the template files, untrimmed.
  std::string GetPathTemplates() const;
  // Makes the separators of a path uniform. Text starting with a drive letter and a colon or
  // with "\\" keeps the drive and network form: every "/" becomes "\". Any other text has every
  // "\" turned into "/". Nothing else changes.
  std::string GetValidPath(const std::string& pPath) const;
  void SetTemplatesPath(const std::string& pPath) const;
  // "Verticals", the template of the process types; reads nothing.
  std::string GetVerticalsTemplateName() const;

 private:
  bool CheckLangInDisk(const std::string& pLang, const std::string& pPath) const;
};
