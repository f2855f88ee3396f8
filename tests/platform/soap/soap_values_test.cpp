// What the client makes of a description's values besides plain elements: a result that repeats
// comes back whole, a wrapper's attributes are parameters written on the wrapper element, and
// the parameters that an empty text can neither fill nor leave out are known as such. Every
// text about an address hides the password it carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "soap/envelope.h"
#include "soap/http_transport.h"
#include "soap/wsdl.h"
#include "xml/namespaces.h"
#include "xml/xml.h"

namespace {

using namespace std::string_literals;

// A document/literal service whose wrapper "Find" holds two elements and three attributes (one
// of them from an attribute group, one qualified), and whose answer repeats its first element.
constexpr const char* kWsdl = R"(<?xml version="1.0"?>
<definitions xmlns="http://schemas.xmlsoap.org/wsdl/" xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/"
    xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns:tns="urn:find" targetNamespace="urn:find">
  <types>
    <xs:schema targetNamespace="urn:find" elementFormDefault="qualified">
      <xs:attributeGroup name="paging">
        <xs:attribute name="page" type="xs:int" use="required"/>
      </xs:attributeGroup>
      <xs:attribute name="lang" type="xs:language"/>
      <xs:element name="Find">
        <xs:complexType>
          <xs:sequence>
            <xs:element name="text" type="xs:string"/>
            <xs:element name="since" type="xs:date"/>
          </xs:sequence>
          <xs:attribute name="exact" type="xs:boolean"/>
          <xs:attributeGroup ref="tns:paging"/>
          <xs:attribute ref="tns:lang"/>
        </xs:complexType>
      </xs:element>
      <xs:element name="FindResponse">
        <xs:complexType>
          <xs:sequence>
            <xs:element name="hit" type="xs:string" minOccurs="0" maxOccurs="unbounded"/>
            <xs:element name="total" type="xs:int"/>
          </xs:sequence>
          <xs:attribute name="server" type="xs:string"/>
        </xs:complexType>
      </xs:element>
    </xs:schema>
  </types>
  <message name="FindIn"><part name="parameters" element="tns:Find"/></message>
  <message name="FindOut"><part name="parameters" element="tns:FindResponse"/></message>
  <portType name="FindPort"><operation name="Find"><input message="tns:FindIn"/><output message="tns:FindOut"/></operation></portType>
  <binding name="FindBinding" type="tns:FindPort">
    <soap:binding style="document" transport="http://schemas.xmlsoap.org/soap/http"/>
    <operation name="Find"><soap:operation soapAction="urn:find#Find"/>
      <input><soap:body use="literal"/></input><output><soap:body use="literal"/></output></operation>
  </binding>
  <service name="FindService"><port name="FindPort" binding="tns:FindBinding">
    <soap:address location="http://127.0.0.1:1/find"/></port></service>
</definitions>)";

soap::WsdlOperation FindOperation() {
  xml::Document wsdl;
  EXPECT_TRUE(wsdl.loadXML(kWsdl));
  return soap::ReadWsdl(wsdl, "", "").operations.at("Find");
}

TEST(WrapperAttributes, AreParametersAfterTheElementsAndGoOnTheWrapper) {
  const soap::WsdlOperation find = FindOperation();
  EXPECT_EQ(find.parameters, (std::vector<std::string>{"text", "since", "exact", "page", "lang"}));
  ASSERT_EQ(find.inputs.size(), 5u);
  EXPECT_FALSE(find.inputs[1].attribute);
  EXPECT_TRUE(find.inputs[2].attribute);
  EXPECT_TRUE(find.inputs[2].optional) << "an attribute is optional unless required";
  EXPECT_FALSE(find.inputs[3].optional);
  EXPECT_EQ(find.inputs[3].typeName, "int");
  EXPECT_EQ(find.inputs[4].ns, "urn:find") << "a reference to a global attribute is qualified";
  // The answer's first element is the result, never its attribute, and it repeats.
  ASSERT_TRUE(find.result);
  EXPECT_EQ(find.result->name, "hit");
  EXPECT_TRUE(find.result->repeated);

  xml::Document sent;
  ASSERT_TRUE(sent.loadXML(soap::BuildEnvelope(find, {"a & b"s, "2026-01-02"s, ""s, int64_t(3), "es"s})));
  const xml::Node wrapper = sent.selectSingleNode("//*[local-name()='Find']");
  ASSERT_TRUE(wrapper);
  EXPECT_EQ(wrapper.selectNodes("*").size(), 2u) << "attributes are no elements: " << sent.xml();
  EXPECT_EQ(wrapper.selectSingleNode("@page").text(), "3");
  EXPECT_FALSE(wrapper.selectSingleNode("@exact")) << "an empty optional switch is left out";
  EXPECT_EQ(wrapper.selectSingleNode("@*[local-name()='lang' and namespace-uri()='urn:find']").text(), "es");
}

TEST(RepeatedResults, ComeBackWholeInOrderAsTheObjectOfTheirValues) {
  const std::string answer =
      R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body>)"
      R"(<r:FindResponse xmlns:r="urn:find" server="x"><r:hit>uno</r:hit><r:hit>dos</r:hit><r:hit>tres</r:hit>)"
      R"(<r:total>3</r:total></r:FindResponse></s:Body></s:Envelope>)";
  const soap::Answer read = soap::ReadAnswer(answer, false, false, true);
  ASSERT_TRUE(read.hasResult);
  xml::Document values;
  ASSERT_TRUE(values.loadXML(read.result)) << read.result;
  std::vector<std::string> texts;
  for (const xml::Node& value : values.documentElement().selectNodes("*")) texts.push_back(value.text());
  EXPECT_EQ(texts, (std::vector<std::string>{"uno", "dos", "tres"})) << read.result;
  EXPECT_EQ(std::string(xml::NamespaceOf(values.documentElement().selectSingleNode("*[local-name()='hit']"))), "urn:find");
  // A simple result stays the first value's text.
  EXPECT_EQ(soap::ReadAnswer(answer).result, "uno");
  // No value is an answer too: an empty holder.
  const soap::Answer none = soap::ReadAnswer(
      R"(<s:Envelope xmlns:s="http://schemas.xmlsoap.org/soap/envelope/"><s:Body><FindResponse/></s:Body></s:Envelope>)",
      false, false, true);
  EXPECT_TRUE(none.hasResult);
  xml::Document empty;
  ASSERT_TRUE(empty.loadXML(none.result)) << none.result;
  EXPECT_EQ(empty.documentElement().selectNodes("*").size(), 0u);
}

TEST(NeedsValue, IsWhatAnEmptyTextCanNeitherFillNorLeaveOut) {
  struct Case {
    const char* type;
    bool simple, optional, nillable, needs;
  };
  const Case cases[] = {{"date", true, false, false, true},    {"int", true, false, false, true},
                        {"date", true, true, false, false},    {"date", true, false, true, false},
                        {"string", true, false, false, false}, {"Item", false, false, false, false}};
  for (const Case& c : cases) {
    soap::WsdlParameter parameter;
    parameter.typeName = c.type;
    parameter.simple = c.simple;
    parameter.optional = c.optional;
    parameter.nillable = c.nillable;
    EXPECT_EQ(soap::NeedsValue(parameter), c.needs) << c.type << c.optional << c.nillable;
  }
}

TEST(UrlForMessages, HidesThePasswordOfAnyAddressAndKeepsTheRest) {
  const std::pair<const char*, const char*> cases[] = {
      {"ftp://bob:Pw55secret@127.0.0.1/x.wsdl", "ftp://bob:***@127.0.0.1/x.wsdl"},
      {"http://bob:a:b@h:81/p?wsdl", "http://bob:***@h:81/p?wsdl"},
      {"https://bob@h/p", "https://bob@h/p"},
      {"http://h/p?mail=a@b", "http://h/p?mail=a@b"},
      {"bob:secret@h/p", "bob:***@h/p"},
      {"gopher+x://u:p%40w@h", "gopher+x://u:***@h"},
      {"not an address", "not an address"}};
  for (const auto& [url, shown] : cases) EXPECT_EQ(soap::UrlForMessages(url), shown) << url;
}

}  // namespace
