#pragma once

#include <httplib.h>

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTreeWidget>
#include <QWidget>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "importing_wsdl.h"
#include "testkit.h"
#include "wsdl_peer.h"

// Addresses that give a wizard no service, each with the reason the reader gives, and one
// service address typed without "?wsdl" that gives the wizard's own description.
namespace webcalltest {

// A description whose only port has an HTTP binding, no SOAP one.
inline constexpr const char* kHttpOnlyWsdl = R"(<?xml version="1.0"?>
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:http="http://schemas.xmlsoap.org/wsdl/http/"
    xmlns:tns="urn:plain" targetNamespace="urn:plain">
  <message name="In"/><message name="Out"/>
  <portType name="PlainPort"><operation name="Get"><input message="tns:In"/><output message="tns:Out"/></operation></portType>
  <binding name="PlainHttp" type="tns:PlainPort"><http:binding verb="GET"/>
    <operation name="Get"><http:operation location="/get"/></operation></binding>
  <service name="Plain"><port name="PlainHttpPort" binding="tns:PlainHttp"><http:address location="http://127.0.0.1:1/"/></port></service>
</definitions>)";

// A description whose schema import answers 404.
inline constexpr const char* kMissingImportWsdl = R"(<?xml version="1.0"?>
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:xs="http://www.w3.org/2001/XMLSchema"
    targetNamespace="urn:imports">
  <types><xs:schema targetNamespace="urn:imports"><xs:import namespace="urn:gone" schemaLocation="missing.xsd"/></xs:schema></types>
</definitions>)";

struct NoServiceCase {
  const char* name;
  std::string address;  // as typed
  std::string reason;   // what the reader's reason holds
  std::string spanish;  // the whole reason a wizard in Spanish tells
};

// Serves the cases' documents on `peer`: "/imports" and "/plain" by their description, "/svc"
// with `wsdl` when asked for its description, "/page" a web page, "/broken" a document cut
// short, every other path 404.
inline void ServeNoServiceCases(WsdlPeer& peer, const std::string& wsdl) {
  peer.Answer([wsdl](const httplib::Request& request, httplib::Response& response) {
    const bool asks = request.has_param("WSDL") || request.has_param("wsdl");
    if (request.path == "/imports" && asks) return response.set_content(kMissingImportWsdl, "text/xml");
    if (request.path == "/plain" && asks) return response.set_content(kHttpOnlyWsdl, "text/xml");
    if (request.path == "/svc" && asks) return response.set_content(wsdl, "text/xml");
    if (request.path == "/page") return response.set_content("<html><body/></html>", "text/html");
    if (request.path == "/broken") return response.set_content("<definitions>", "text/xml");
    response.status = 404;
  });
}

inline std::vector<NoServiceCase> NoServiceCases(const WsdlPeer& peer, int refusedPort) {
  const std::string refused = "http://127.0.0.1:" + std::to_string(refusedPort) + "/svc";
  return {
      {"ImportAnswering404", peer.Url("/imports"),
       "The server at " + peer.Url("/missing.xsd") + " answered with HTTP status 404",
       "El servidor en " + peer.Url("/missing.xsd") + " respondió con el estado HTTP 404"},
      {"NoSoapBinding", peer.Url("/plain?wsdl"), "The service \"Plain\" has no SOAP port",
       "El servicio \"Plain\" no tiene ningún puerto SOAP"},
      {"Answering404", peer.Url("/gone"),
       "The server at " + peer.Url("/gone?WSDL") + " answered with HTTP status 404",
       "El servidor en " + peer.Url("/gone?WSDL") + " respondió con el estado HTTP 404"},
      {"ConnectionRefused", refused, "The exchange with " + refused + "?WSDL failed",
       "El intercambio con " + refused + "?WSDL falló: ningún servidor aceptó la conexión"},
      {"PasswordInTheAddress", "ftp://bob:Pw55secret@127.0.0.1/svc",
       "Not an http or https address: ftp://bob:***@127.0.0.1/svc?WSDL",
       "No es una dirección http ni https: ftp://bob:***@127.0.0.1/svc?WSDL"},
      {"UnknownHost", "http://no-such-host.invalid/svc",
       "The exchange with http://no-such-host.invalid/svc?WSDL failed",
       "El intercambio con http://no-such-host.invalid/svc?WSDL falló: no se conoce el nombre del servidor"},
      {"NotWsdl", peer.Url("/page"), "The document is not a WSDL document",
       "El documento no es un documento WSDL"},
      {"NotXml", peer.Url("/broken"), "not well-formed XML",
       "La respuesta de " + peer.Url("/broken?WSDL") + " no es XML bien formado (línea 1)"}};
}

// Serves on `peer` a description ("/costly" asked for its description) of ten schema imports of
// 200 kB each, small declarations that take sixteen times their bytes parsed: under an answer
// limit of 1 MB, which lets the documents of a read take as much parsed, the bytes of the first
// import pass and what it takes parsed does not.
inline void ServeCostlyImports(WsdlPeer& peer) {
  peer.Answer([](const httplib::Request& request, httplib::Response& response) {
    if (request.path == "/costly")
      return response.set_content(soaptest::ImportingWsdl("part", 10), "text/xml");
    response.set_content(soaptest::LargeSchema("urn:big:" + request.path.substr(5, 1), 200 << 10, true),
                         "text/xml");
  });
}

// What every file under `folder` holds (the logs and error blocks a run wrote), one after another.
inline std::string FilesUnder(const std::string& folder) {
  std::string texts;
  std::error_code ignored;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored))
    if (entry.is_regular_file()) texts += testkit::ReadAll(entry.path().string()) + "\n";
  return texts;
}

// Every text of the window and its children: captions, labels, boxes, tree items and tool tips,
// but the box the analyst types the address in.
inline std::string WindowTexts(QWidget& window) {
  std::string texts = window.windowTitle().toStdString();
  for (const QWidget* widget : window.findChildren<QWidget*>()) {
    texts += "\n" + widget->toolTip().toStdString();
    if (const auto* label = qobject_cast<const QLabel*>(widget)) texts += "\n" + label->text().toStdString();
    if (const auto* box = qobject_cast<const QLineEdit*>(widget); box && box->objectName() != "txtWsdlUrl")
      texts += "\n" + box->text().toStdString();
    if (const auto* tree = qobject_cast<const QTreeWidget*>(widget))
      for (const QTreeWidgetItem* item : tree->findItems("*", Qt::MatchWildcard | Qt::MatchRecursive))
        texts += "\n" + item->text(0).toStdString() + "\n" + item->toolTip(0).toStdString();
  }
  return texts;
}

// The texts of section `pSection` of the language file `pFile`.
inline std::map<std::string, std::string> SectionTexts(const std::string& pFile,
                                                       const std::string& pSection) {
  std::map<std::string, std::string> texts;
  bool inSection = false;
  for (const QString& line : QString::fromStdString(testkit::ReadAll(pFile)).split('\n')) {
    const QString trimmed = line.trimmed();
    if (trimmed.startsWith('[')) inSection = trimmed.toStdString() == "[" + pSection + "]";
    const qsizetype equals = trimmed.indexOf('=');
    if (inSection && equals > 0)
      texts[trimmed.left(equals).toStdString()] = trimmed.mid(equals + 1).toStdString();
  }
  return texts;
}

// The password the case "PasswordInTheAddress" types, which no text may show.
inline constexpr const char* kTypedPassword = "Pw55secret";

}  // namespace webcalltest
