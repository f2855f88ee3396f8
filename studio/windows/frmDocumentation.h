#pragma once

#include <QWidget>
#include <cstdint>
#include <string>

#include "com/event.h"
#include "xml/xml.h"

// The documentation panel of a document window, as the window uses it: its caption and colours
// follow the language and the skin, and it keeps the element it is given to document (the
// editing pages come with their own window later). Its events reach the document through the
// document window.
class frmDocumentation : public QWidget {
 public:
  explicit frmDocumentation(QWidget* parent = nullptr);

  void ChangeLanguage();
  void ChangeSettings();
  // The document's languages changed.
  void ChangeLanguagesForDocumentation(const xml::Node& pLanguages);
  // Shows a new element: its documentation, the document's languages, the net and sub-net ids
  // it belongs to (-1 for none) and its extended documentation (may be empty).
  void LoadLanguages(xml::Node& pDocumentation, const xml::Node& pLanguages, int32_t& pNetId,
                     int32_t& pSubNetId, xml::Node& pExtendedDocumentation);

  // The title of the element shown.
  std::string ElementTitle;
  xml::Node oDocumentation;
  xml::Node oLanguages;
  xml::Node oExtendedDocumentation;
  int32_t NetId = -1;
  int32_t SubNetId = -1;

  com::Event<> ActivateEvent;
  com::Event<bool> InformarCambioEvent;
  com::Event<> ActualizarDocumentacionEvent;
  com::Event<int32_t, xml::Node> ChangeDocToSubNetEvent;
  com::Event<int32_t, xml::Node> ChangeDocToEntityEvent;
};
