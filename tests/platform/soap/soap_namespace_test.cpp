// Requests for services whose namespace URI holds characters that must be escaped in XML: the
// envelope reads back in libxml2 and in python3-zeep's reading of the service's own WSDL.
#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "soap/envelope.h"
#include "soap/wsdl.h"
#include "testkit.h"
#include "xml/namespaces.h"
#include "xml/xml.h"

namespace {

using namespace std::string_literals;

// One namespace in two forms: uri is the name after parsing, written is the same name escaped for
// a double-quoted attribute.
struct NamespaceCase {
  const char* name;
  const char* uri;
  const char* written;
  // lxml, under zeep, takes only namespace names that are URIs ("<", ">", '"' and non-ASCII
  // characters are not).
  bool zeepReads;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// NamespaceCase.
void PrintTo(const NamespaceCase& c, std::ostream* out) { *out << c.name; }

// The second case mixes &apos; with bare apostrophes; both are legal between double quotes and
// must read back alike. A double quote has no such choice, as it would end the attribute.
const NamespaceCase kNamespaces[] = {
    {"ampersands", "urn:q?a=1&b=2&c=3", "urn:q?a=1&amp;b=2&amp;c=3", true},
    {"apostrophes and an ampersand", "http://h/s?a='1'&b='2'", "http://h/s?a=&apos;1&apos;&amp;b='2'", true},
    {"less and greater than", "urn:q<a>", "urn:q&lt;a&gt;", false},
    {"double quotes", "urn:\"q\"", "urn:&quot;q&quot;", false},
    {"non ASCII", "urn:ñandú", "urn:ñandú", false},
};

// A document-wrapped service of one operation, "Get", taking one text "code", in `written`.
std::string Wsdl(const std::string& written) {
  // The text is pasted in unescaped, so the caller passes the escaped form. It fills xmlns:t and
  // both targetNamespace attributes, which must agree for t:Get and the other references to
  // resolve.
  return "<w:definitions xmlns:w=\"http://schemas.xmlsoap.org/wsdl/\" "
         "xmlns:s11=\"http://schemas.xmlsoap.org/wsdl/soap/\" xmlns:x=\"http://www.w3.org/2001/XMLSchema\" "
         "xmlns:t=\"" +
         written + "\" targetNamespace=\"" + written + "\"><w:types><x:schema targetNamespace=\"" + written +
         "\" elementFormDefault=\"qualified\"><x:element name=\"Get\"><x:complexType><x:sequence>"
         "<x:element name=\"code\" type=\"x:string\"/></x:sequence></x:complexType></x:element>"
         "<x:element name=\"GetResponse\"><x:complexType><x:sequence><x:element name=\"r\" "
         "type=\"x:string\"/>"
         "</x:sequence></x:complexType></x:element></x:schema></w:types>"
         "<w:message name=\"In\"><w:part name=\"parameters\" element=\"t:Get\"/></w:message>"
         "<w:message name=\"Out\"><w:part name=\"parameters\" element=\"t:GetResponse\"/></w:message>"
         "<w:portType name=\"P\"><w:operation name=\"Get\"><w:input message=\"t:In\"/>"
         "<w:output message=\"t:Out\"/></w:operation></w:portType>"
         "<w:binding name=\"B\" type=\"t:P\"><s11:binding style=\"document\" "
         "transport=\"http://schemas.xmlsoap.org/soap/http\"/><w:operation name=\"Get\">"
         "<s11:operation soapAction=\"urn:get\"/><w:input><s11:body use=\"literal\"/></w:input>"
         "<w:output><s11:body use=\"literal\"/></w:output></w:operation></w:binding>"
         "<w:service name=\"S\"><w:port name=\"P\" binding=\"t:B\"><s11:address "
         "location=\"http://127.0.0.1:9/s\"/>"
         "</w:port></w:service></w:definitions>";
}

class SoapNamespaces : public testing::TestWithParam<NamespaceCase> {};

TEST_P(SoapNamespaces, RequestsReadBackInLibxml2AndZeep) {
  const NamespaceCase& c = GetParam();
  xml::Document wsdl;
  ASSERT_TRUE(wsdl.loadXML(Wsdl(c.written))) << wsdl.parseError().reason;
  // Copied by value, because the description that ReadWsdl returns is gone after this line. The
  // empty names pick the only service and port, and at() throws if Get was not read.
  const soap::WsdlOperation get = soap::ReadWsdl(wsdl, "", "").operations.at("Get");
  // The operation must hold the parsed name. Had it kept "a=1&amp;b=2", the envelope would escape
  // the ampersand twice and the service would see another namespace.
  EXPECT_EQ(get.ns, c.uri);
  const std::string request = soap::BuildEnvelope(get, {"A1"s});

  xml::Document sent;
  ASSERT_TRUE(sent.loadXML(request)) << sent.parseError().reason << "\n" << request;
  // The prefixes are left open; what counts is the first element in the Body, its namespace and
  // its local name.
  const xml::Node call = sent.selectSingleNode("/*/*[local-name()='Body']/*");
  ASSERT_TRUE(call) << request;
  EXPECT_EQ(xml::NamespaceOf(call), c.uri);
  EXPECT_EQ(xml::LocalNameOf(call), "Get");
  EXPECT_EQ(call.text(), "A1");
  // Cases that lxml cannot take end here, passing on the libxml2 checks alone.
  if (!c.zeepReads) return;

  testkit::TempDir dir;
  testkit::WriteAll(dir.file("service.wsdl"), Wsdl(c.written));
  testkit::WriteAll(dir.file("request.xml"), request);
  // The script gets the WSDL and the request as files, so dir must live until the command returns.
  // The macro has to be a string literal to join its neighbours.
  const auto [status, output] =
      testkit::RunCommand("/usr/bin/python3 " FLOWQUILL_ZEEP_REQUEST " " + dir.file("service.wsdl") + " " +
                          dir.file("request.xml") + " Get");
  ASSERT_EQ(status, 0) << output << "\n" << request;
  EXPECT_EQ(output, "A1\n") << request;
}

// The case names contain spaces, which GoogleTest does not allow in test names, so CaseName
// converts them.
INSTANTIATE_TEST_SUITE_P(Cases, SoapNamespaces, testing::ValuesIn(kNamespaces),
                         [](const auto& info) { return testkit::CaseName(info.param.name); });

}  // namespace
