"""Web services built on spyne, an outside SOAP implementation, in the styles found in the world.

The order service "OrderService" is served three times on 127.0.0.1, each application checking
every request against its schema (spyne's lxml validator):
  /Soap11   SOAP 1.1, document/literal wrapped
  /Soap12   SOAP 1.2, document/literal wrapped
  /Bare     SOAP 1.1, document/literal bare (each operation takes one element of its own)
  /Extras   SOAP 1.1, document/literal: a repeated result and a wrapper with an attribute
  /Rpc      SOAP 1.1, rpc/literal (spyne writes no rpc style, so this one is a small WSGI handler
            with a fixed WSDL that refuses what is no date, as a validating server does)
Each WSDL is at <path>?wsdl. The operations:
  Echo(text) -> text
  Add(a, b) -> the sum
  Describe(code, quantity, urgent, due, price) -> "code|quantity|urgent|due|price", "-" for each
      value left out
  GetItem(code) -> Item(code, quantity 3), a complex result
  Refuse(reason) -> a SOAP Fault with the code Client.Refused and the reason
  Strict(count) -> count + 1; count is required and cannot be nil
  Shout(text) -> the text in capitals (in /Bare: a bare operation)
  Pair(Code, code) -> "Code|code", two parameters whose names differ only in case
  /Extras Names() -> "uno", "dos", "tres", a result of maxOccurs="unbounded"
  /Extras echo(sampleElement, @sampleAttr) -> "sampleElement|sampleAttr", its wrapper element
      carrying an attribute
  /Rpc NextDay(day) -> the day after `day` (xsd:date); a Fault when `day` is no date

Usage: spyne_services.py PORT   (0 picks a free port)
The port in use is the first line written to stdout.
"""

import datetime
import logging
import sys
from wsgiref.simple_server import WSGIRequestHandler, make_server

from lxml import etree
from spyne import (Application, Boolean, ComplexModel, Date, Double, Fault, Integer, ServiceBase, Unicode,
                   XmlAttribute, rpc)
from spyne.protocol.soap import Soap11, Soap12
from spyne.server.wsgi import WsgiApplication

NAMESPACE = "http://tempuri.org/OrderService/"
SERVICE = "OrderService"


class Item(ComplexModel):
    __namespace__ = NAMESPACE
    code = Unicode
    quantity = Integer


def shown(value):
    return "-" if value is None else str(value)


class OrderService(ServiceBase):
    @rpc(Unicode, _returns=Unicode)
    def Echo(ctx, text):
        return text

    @rpc(Integer, Integer, _returns=Integer)
    def Add(ctx, a, b):
        return (a or 0) + (b or 0)

    @rpc(Unicode, Integer, Boolean, Date, Double, _returns=Unicode)
    def Describe(ctx, code, quantity, urgent, due, price):
        return "|".join(shown(value) for value in (code, quantity, urgent, due, price))

    @rpc(Unicode, _returns=Item)
    def GetItem(ctx, code):
        return Item(code=code, quantity=3)

    @rpc(Unicode, _returns=Unicode)
    def Refuse(ctx, reason):
        raise Fault(faultcode="Client.Refused", faultstring=reason or "refused")

    @rpc(Integer(min_occurs=1, nillable=False), _returns=Integer)
    def Strict(ctx, count):
        return count + 1

    @rpc(Unicode, _returns=Unicode)
    def Shout(ctx, text):
        return (text or "").upper()

    # Two parameters whose names differ only in case, which a script takes for one name.
    @rpc(Unicode, Unicode, _returns=Unicode)
    def Pair(ctx, Code, code):
        return "%s|%s" % (shown(Code), shown(code))


class BareService(ServiceBase):
    @rpc(Unicode, _returns=Unicode, _body_style="bare")
    def Shout(ctx, text):
        return (text or "").upper()

    @rpc(Integer, _returns=Integer, _body_style="bare")
    def Twice(ctx, number):
        return 2 * (number or 0)


class EchoRequest(ComplexModel):
    __namespace__ = NAMESPACE
    __type_name__ = "echo"
    sampleElement = Unicode
    sampleAttr = XmlAttribute(Unicode)


class ExtrasService(ServiceBase):
    @rpc(_returns=Unicode(max_occurs="unbounded"))
    def Names(ctx):
        return ["uno", "dos", "tres"]

    # The one element in the Body is the wrapper itself, whose type holds an attribute.
    @rpc(EchoRequest, _returns=Unicode, _body_style="bare")
    def echo(ctx, request):
        return "%s|%s" % (shown(request.sampleElement), shown(request.sampleAttr))


RPC_NAMESPACE = "urn:days"
RPC_WSDL = """<?xml version="1.0" encoding="UTF-8"?>
<definitions name="DayService" targetNamespace="urn:days" xmlns="http://schemas.xmlsoap.org/wsdl/"
    xmlns:soap="http://schemas.xmlsoap.org/wsdl/soap/" xmlns:tns="urn:days"
    xmlns:xsd="http://www.w3.org/2001/XMLSchema">
  <message name="NextDayRequest"><part name="day" type="xsd:date"/></message>
  <message name="NextDayResponse"><part name="next" type="xsd:date"/></message>
  <portType name="DayPortType">
    <operation name="NextDay"><input message="tns:NextDayRequest"/><output message="tns:NextDayResponse"/></operation>
  </portType>
  <binding name="DayBinding" type="tns:DayPortType">
    <soap:binding style="rpc" transport="http://schemas.xmlsoap.org/soap/http"/>
    <operation name="NextDay">
      <soap:operation soapAction="urn:days#NextDay"/>
      <input><soap:body use="literal" namespace="urn:days"/></input>
      <output><soap:body use="literal" namespace="urn:days"/></output>
    </operation>
  </binding>
  <service name="DayService">
    <port name="DayPort" binding="tns:DayBinding"><soap:address location="%s"/></port>
  </service>
</definitions>
"""
ENVELOPE = ('<soap:Envelope xmlns:soap="http://schemas.xmlsoap.org/soap/envelope/"><soap:Body>%s'
            '</soap:Body></soap:Envelope>')


def rpc_application(address):
    """The rpc/literal day service: its WSDL on GET, NextDay on POST."""

    def answer(start_response, status, body):
        start_response(status, [("Content-Type", "text/xml; charset=utf-8")])
        return [body.encode()]

    def application(environ, start_response):
        if environ["REQUEST_METHOD"] == "GET":
            return answer(start_response, "200 OK", RPC_WSDL % address)
        request = etree.fromstring(environ["wsgi.input"].read(int(environ.get("CONTENT_LENGTH") or 0)))
        day = request.find(".//{%s}NextDay/day" % RPC_NAMESPACE)
        try:
            following = datetime.date.fromisoformat(day.text or "") + datetime.timedelta(days=1)
        except (AttributeError, ValueError):
            fault = ("<soap:Fault><faultcode>soap:Client</faultcode><faultstring>day is no date: %r"
                     "</faultstring></soap:Fault>" % (None if day is None else day.text))
            return answer(start_response, "500 Internal Server Error", ENVELOPE % fault)
        result = '<m:NextDayResponse xmlns:m="%s"><next>%s</next></m:NextDayResponse>' % (
            RPC_NAMESPACE, following.isoformat())
        return answer(start_response, "200 OK", ENVELOPE % result)

    return application


class QuietHandler(WSGIRequestHandler):
    """Keeps the request log out of the test output."""

    def log_message(self, format, *args):
        pass


def application(service, protocol):
    return WsgiApplication(Application([service], tns=NAMESPACE, name=SERVICE,
                                       in_protocol=protocol(validator="lxml"), out_protocol=protocol()))


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    # The Faults the tests ask for are answers, not server failures: keep their tracebacks out.
    logging.getLogger("spyne").setLevel(logging.CRITICAL)
    services = {"/Soap11": application(OrderService, Soap11), "/Soap12": application(OrderService, Soap12),
                "/Bare": application(BareService, Soap11), "/Extras": application(ExtrasService, Soap11)}

    def route(environ, start_response):
        path = environ.get("PATH_INFO", "")
        if path not in services:
            start_response("404 Not Found", [("Content-Type", "text/plain")])
            return [b"no such service"]
        return services[path](environ, start_response)

    server = make_server("127.0.0.1", port, route, handler_class=QuietHandler)
    # The addresses the WSDLs name are fixed before the first request.
    for path, wsgi in services.items():
        wsgi.doc.wsdl11.build_interface_document("http://127.0.0.1:%d%s" % (server.server_port, path))
    services["/Rpc"] = rpc_application("http://127.0.0.1:%d/Rpc" % server.server_port)
    print(server.server_port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
