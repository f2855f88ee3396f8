#pragma once

#include <string>

namespace soaptest {

// The description of a document/literal service of `operations` operations ("Operation0",
// "Operation1", ...), each with its own request element (code, a string, and count, an optional
// int), answer element (a string result), messages and binding operation, as a generated service
// has them; its one port is "BenchSoap" of the service "BenchService". `extraMessages` goes
// among the messages.
inline std::string GeneratedWsdl(int operations, const std::string& extraMessages = {}) {
  std::string types, messages, portType, binding;
  for (int i = 0; i < operations; ++i) {
    const std::string name = "Operation" + std::to_string(i);
    types += "<xs:element name=\"" + name +
             "\"><xs:complexType><xs:sequence>"
             "<xs:element name=\"code\" type=\"xs:string\"/><xs:element name=\"count\" type=\"xs:int\" "
             "minOccurs=\"0\"/></xs:sequence></xs:complexType></xs:element>"
             "<xs:element name=\"" +
             name +
             "Response\"><xs:complexType><xs:sequence>"
             "<xs:element name=\"" +
             name +
             "Result\" type=\"xs:string\"/></xs:sequence></xs:complexType>"
             "</xs:element>";
    messages += "<message name=\"" + name + "In\"><part name=\"parameters\" element=\"tns:" + name +
                "\"/></message><message name=\"" + name +
                "Out\"><part name=\"parameters\" element=\"tns:" + name + "Response\"/></message>";
    portType += "<operation name=\"" + name + "\"><input message=\"tns:" + name +
                "In\"/><output message=\"tns:" + name + "Out\"/></operation>";
    binding += "<operation name=\"" + name + "\"><soap:operation soapAction=\"urn:bench/" + name +
               "\"/><input><soap:body use=\"literal\"/></input><output><soap:body use=\"literal\"/></output>"
               "</operation>";
  }
  return "<?xml version=\"1.0\"?><definitions xmlns=\"http://schemas.xmlsoap.org/wsdl/\" "
         "xmlns:soap=\"http://schemas.xmlsoap.org/wsdl/soap/\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
         "xmlns:tns=\"urn:bench\" targetNamespace=\"urn:bench\"><types><xs:schema "
         "targetNamespace=\"urn:bench\" "
         "elementFormDefault=\"qualified\">" +
         types + "</xs:schema></types>" + messages + extraMessages + "<portType name=\"Bench\">" + portType +
         "</portType><binding name=\"BenchSoap\" type=\"tns:Bench\"><soap:binding style=\"document\" "
         "transport=\"http://schemas.xmlsoap.org/soap/http\"/>" +
         binding +
         "</binding><service name=\"BenchService\"><port name=\"BenchSoap\" binding=\"tns:BenchSoap\">"
         "<soap:address location=\"http://127.0.0.1/bench\"/></port></service></definitions>";
}

}  // namespace soaptest
