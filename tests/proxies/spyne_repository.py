"""A stand-in repository server built on spyne, an outside SOAP implementation.

It serves the repository service "Korvan2001BP" (port "EngineSoapPort") on 127.0.0.1 so the
tests can check the SOAP client against a server that was not written alongside it. The WSDL is
at /QuillSync/Korvan2001BP.WSDL; every other request goes to the service.

Usage: spyne_repository.py PORT   (0 picks a free port)
The port in use is the first line written to stdout.
"""

import logging
import sys
from wsgiref.simple_server import WSGIRequestHandler, make_server
from xml.sax.saxutils import escape

from spyne import Application, Fault, Integer32, ServiceBase, Unicode, rpc
from spyne.protocol.soap import Soap11
from spyne.server.wsgi import WsgiApplication

NAMESPACE = "http://tempuri.org/Korvan2001BP/message/"
SERVICE = "Korvan2001BP"
PORT_NAME = "EngineSoapPort"
WSDL_PATH = "/QuillSync/Korvan2001BP.WSDL"
SERVICE_PATH = "/QuillSync/Korvan2001BP"

# The business processes added so far, in the order they came.
processes = []


def cdata(text):
    """A CDATA section holding `text`; each "]]>" splits it so the text comes back whole."""
    return "<![CDATA[" + text.replace("]]>", "]]]]><![CDATA[>") + "]]>"


def fnc_return(value):
    """The answer every operation gives: the value as CDATA and no errors."""
    return "<FncReturn><ReturnValue>" + cdata(value) + "</ReturnValue><Errors/></FncReturn>"


def process_xml(process):
    fields = "".join(
        "<%s>%s</%s>" % (name, escape(str(process[name])), name)
        for name in ("PngId", "VersionId", "PngDescription", "WsdlUrl", "VersionActive"))
    return ("<BusinessProcess>" + fields + "<PngDefinition>" + cdata(process["PngDefinition"]) +
            "</PngDefinition></BusinessProcess>")


class Korvan2001BP(ServiceBase):
    __service_name__ = SERVICE
    __port_types__ = (PORT_NAME,)

    @rpc(Unicode, Unicode, _returns=Unicode, _port_type=PORT_NAME)
    def Connect(ctx, pUsrId, pUsrPwd):
        if pUsrId == "fault":
            raise Fault(faultcode="Client.Refused", faultstring="The user fault may not connect")
        return fnc_return(pUsrId or "")

    @rpc(Unicode, Unicode, Unicode, _returns=Unicode, _port_type=PORT_NAME)
    def BusinessProcessGetAll(ctx, pUsrId, pUsrPwd, pWsdlUrl):
        listing = "".join(process_xml(process) for process in processes)
        return fnc_return("<BusinessProcesses>" + listing + "</BusinessProcesses>")

    @rpc(Unicode, Unicode, Integer32, Integer32, Unicode, Unicode, Unicode, Integer32, _returns=Unicode,
         _port_type=PORT_NAME)
    def BusinessProcessAdd(ctx, pUsrId, pUsrPwd, pPngId, pVersionId, pPngDescription, pPngDefinition,
                           pWsdlUrl, pVersionActive):
        processes.append({"PngId": pPngId, "VersionId": pVersionId, "PngDescription": pPngDescription or "",
                          "PngDefinition": pPngDefinition or "", "WsdlUrl": pWsdlUrl or "",
                          "VersionActive": pVersionActive})
        return fnc_return("")


class QuietHandler(WSGIRequestHandler):
    """Keeps the request log out of the test output."""

    def log_message(self, format, *args):
        pass


def serve_wsdl_path(soap_app):
    """Answers a GET of the WSDL path with spyne's WSDL; hands everything else to spyne."""

    def application(environ, start_response):
        if environ.get("REQUEST_METHOD") == "GET" and environ.get("PATH_INFO") == WSDL_PATH:
            environ["PATH_INFO"] = SERVICE_PATH
            environ["QUERY_STRING"] = "wsdl"
        return soap_app(environ, start_response)

    return application


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    # The Faults the tests ask for are answers, not server failures: keep their tracebacks out.
    logging.getLogger("spyne").setLevel(logging.CRITICAL)
    soap = Application([Korvan2001BP], tns=NAMESPACE, name=SERVICE, in_protocol=Soap11(validator="lxml"),
                       out_protocol=Soap11())
    wsgi = WsgiApplication(soap)
    server = make_server("127.0.0.1", port, serve_wsdl_path(wsgi), handler_class=QuietHandler)
    # The address the WSDL names is fixed before the first request, whatever that request's path.
    wsgi.doc.wsdl11.build_interface_document("http://127.0.0.1:%d%s" % (server.server_port, SERVICE_PATH))
    print(server.server_port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
