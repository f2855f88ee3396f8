"""Web services built on spyne, an outside SOAP implementation, in the styles found in the world.

The order service "OrderService" is served three times on 127.0.0.1, each application checking
every request against its schema (spyne's lxml validator):
  /Soap11   SOAP 1.1, document/literal wrapped
  /Soap12   SOAP 1.2, document/literal wrapped
  /Bare     SOAP 1.1, document/literal bare (each operation takes one element of its own)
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

Usage: spyne_services.py PORT   (0 picks a free port)
The port in use is the first line written to stdout.
"""

import logging
import sys
from wsgiref.simple_server import WSGIRequestHandler, make_server

from spyne import Application, Boolean, ComplexModel, Date, Double, Fault, Integer, ServiceBase, Unicode, rpc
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
                "/Bare": application(BareService, Soap11)}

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
    print(server.server_port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
