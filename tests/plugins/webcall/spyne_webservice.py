"""A small stock web service built on spyne, an outside SOAP implementation.

It serves the document/literal service "StockService" on 127.0.0.1 so the WSDL reader is checked
against a document it did not write. Its WSDL is at /Stock?wsdl (spyne answers any path with the
query "wsdl"). GetItem returns the named complex type Item, Reserve takes an Item as a parameter,
and Count returns an integer; each operation's messages carry elements whose types are named
complex types, the way spyne writes every document/literal operation.

Usage: spyne_webservice.py PORT   (0 picks a free port)
The port in use is the first line written to stdout.
"""

import logging
import sys
from wsgiref.simple_server import WSGIRequestHandler, make_server

from spyne import Application, ComplexModel, Integer, ServiceBase, Unicode, rpc
from spyne.protocol.soap import Soap11
from spyne.server.wsgi import WsgiApplication

NAMESPACE = "http://tempuri.org/StockService/"
SERVICE = "StockService"
SERVICE_PATH = "/Stock"


class Item(ComplexModel):
    __namespace__ = NAMESPACE
    code = Unicode
    quantity = Integer


class StockService(ServiceBase):
    @rpc(Unicode, _returns=Item)
    def GetItem(ctx, code):
        return Item(code=code, quantity=3)

    @rpc(Item, Unicode, _returns=Unicode)
    def Reserve(ctx, item, customer):
        return "%s:%s" % (item.code if item else "", customer or "")

    @rpc(Unicode, Integer, _returns=Integer)
    def Count(ctx, warehouse, minimum):
        return 7


class QuietHandler(WSGIRequestHandler):
    """Keeps the request log out of the test output."""

    def log_message(self, format, *args):
        pass


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    logging.getLogger("spyne").setLevel(logging.CRITICAL)
    application = WsgiApplication(Application([StockService], tns=NAMESPACE, name=SERVICE,
                                              in_protocol=Soap11(validator="lxml"), out_protocol=Soap11()))
    server = make_server("127.0.0.1", port, application, handler_class=QuietHandler)
    # The address the WSDL names is fixed before the first request, whatever its path.
    application.doc.wsdl11.build_interface_document("http://127.0.0.1:%d%s" % (server.server_port, SERVICE_PATH))
    print(server.server_port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
