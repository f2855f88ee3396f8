"""A stand-in repository server built on spyne, an outside SOAP implementation.

It serves the repository service "Korvan2001BP" (port "EngineSoapPort") on 127.0.0.1 so the
tests can check the SOAP client against a server that was not written alongside it. The WSDL is
at /QuillSync/Korvan2001BP.WSDL; the same service speaks SOAP 1.2 with its WSDL at
/QuillSync12/Korvan2001BP.WSDL. Its process listing is in the layout the repository answers
with: Process elements, each with its PngId and its Versions. Beside it runs the user service "Korvan2001Prf" (its WSDL at
/UsrSync/Korvan2001Prf.WSDL), whose GetAllNode lists the profiles P1, P2 and P3 to the user
"ana" with the password "s3cret". Every other request goes to the service its path names. The
listing answers no value to the password "empty-value", a version numbered "v1" to
"wrong-type" and a SOAP Fault to "fault".

Usage: spyne_repository.py PORT   (0 picks a free port)
The port in use is the first line written to stdout.
"""

import logging
import sys
from wsgiref.simple_server import WSGIRequestHandler, make_server
import xml.etree.ElementTree as ElementTree
from xml.sax.saxutils import escape

from spyne import Application, Boolean, Fault, Integer32, ServiceBase, Unicode, rpc
from spyne.protocol.soap import Soap11, Soap12
from spyne.server.wsgi import WsgiApplication

NAMESPACE = "http://tempuri.org/Korvan2001BP/message/"
SERVICE = "Korvan2001BP"
PORT_NAME = "EngineSoapPort"
WSDL_PATH = "/QuillSync/Korvan2001BP.WSDL"
SERVICE_PATH = "/QuillSync/Korvan2001BP"
WSDL12_PATH = "/QuillSync12/Korvan2001BP.WSDL"
SERVICE12_PATH = "/QuillSync12/Korvan2001BP"
USER_NAMESPACE = "http://tempuri.org/Korvan2001Prf/message/"
USER_SERVICE = "Korvan2001Prf"
USER_PORT_NAME = "ProfilesSoapPort"
USER_WSDL_PATH = "/UsrSync/Korvan2001Prf.WSDL"
USER_SERVICE_PATH = "/UsrSync/Korvan2001Prf"

# The one user the user service knows, and the profiles it lists to that user.
USER = ("ana", "s3cret")
PROFILES = (("P1", "Buyers"), ("P2", "Clerks & Co"), ("P3", "Admins"))

# The business processes added so far, in the order they came.
processes = []


def cdata(text):
    """A CDATA section holding `text`; each "]]>" splits it so the text comes back whole."""
    return "<![CDATA[" + text.replace("]]>", "]]]]><![CDATA[>") + "]]>"


def fnc_return(value):
    """The answer every operation gives: the value as CDATA and no errors."""
    return "<FncReturn><ReturnValue>" + cdata(value) + "</ReturnValue><Errors/></FncReturn>"


def text_element(parent, name, text):
    element = ElementTree.SubElement(parent, name)
    element.text = text
    return element


def processes_xml():
    """The processes added so far in the repository's layout: one Process per PngId, in the
    order the ids first came, each with its versions in the order they came."""
    root = ElementTree.Element("Processes")
    by_id = {}
    for process in processes:
        if process["PngId"] not in by_id:
            entry = ElementTree.SubElement(root, "Process")
            text_element(entry, "PngId", str(process["PngId"]))
            by_id[process["PngId"]] = ElementTree.SubElement(entry, "Versions")
        version = ElementTree.SubElement(by_id[process["PngId"]], "Version")
        text_element(version, "VersionId", str(process["VersionId"]))
        text_element(version, "Active", str(process["VersionActive"]))
        language = ElementTree.SubElement(ElementTree.SubElement(ElementTree.SubElement(
            version, "Description"), "Languages"), "Language")
        text_element(language, "LanguageId", "es")
        text_element(language, "Default", "1")
        text_element(language, "Description", process["PngDescription"])
        definition = ElementTree.SubElement(version, "Definition")
        try:
            definition.append(ElementTree.fromstring(process["PngDefinition"]))
        except ElementTree.ParseError:
            pass  # a definition that is no document leaves the element empty
        user = ElementTree.SubElement(version, "UsrProperties")
        for name, value in (("UsrId", process["UsrId"]), ("FirstName", ""), ("LastName", ""), ("Gender", ""),
                            ("EMail", "")):
            text_element(user, name, value)
        ElementTree.SubElement(version, "Organizations")
        update = ElementTree.SubElement(version, "LastUpdate")
        text_element(update, "DateValue", "45000")
        text_element(update, "TimeValue", "5")
    return ElementTree.tostring(root, encoding="unicode")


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
        # Three passwords make the listing one a client must refuse.
        if pUsrPwd == "empty-value":
            return "<FncReturn><ReturnValue></ReturnValue><Errors/></FncReturn>"
        if pUsrPwd == "wrong-type":
            return fnc_return("<Processes><Process><PngId>7</PngId><Versions><Version><VersionId>v1</VersionId>"
                              "<Active>1</Active></Version></Versions></Process></Processes>")
        if pUsrPwd == "fault":
            raise Fault(faultcode="Server.Busy", faultstring="The store is locked")
        return fnc_return(processes_xml())

    @rpc(Unicode, Unicode, Integer32, Integer32, Unicode, Unicode, Unicode, Integer32, _returns=Unicode,
         _port_type=PORT_NAME)
    def BusinessProcessAdd(ctx, pUsrId, pUsrPwd, pPngId, pVersionId, pPngDescription, pPngDefinition,
                           pWsdlUrl, pVersionActive):
        processes.append({"PngId": pPngId, "VersionId": pVersionId, "PngDescription": pPngDescription or "",
                          "PngDefinition": pPngDefinition or "", "WsdlUrl": pWsdlUrl or "",
                          "VersionActive": pVersionActive, "UsrId": pUsrId or ""})
        return fnc_return("")


def profiles_xml():
    definitions = "".join(
        "<ProfDefinition><Properties><ProfId>%s</ProfId><ProfDescription>%s</ProfDescription>"
        "</Properties></ProfDefinition>" % (escape(prof_id), escape(description))
        for prof_id, description in PROFILES)
    return "<Profiles>" + definitions + "</Profiles>"


class Korvan2001Prf(ServiceBase):
    __service_name__ = USER_SERVICE
    __port_types__ = (USER_PORT_NAME,)

    @rpc(Unicode, Unicode, Boolean, Boolean, Unicode, Unicode, Unicode, _returns=Unicode,
         _port_type=USER_PORT_NAME)
    def GetAllNode(ctx, pUsrId, pUsrPwd, pFirst, pSecond, pThird, pFourth, pFifth):
        if (pUsrId, pUsrPwd) != USER:
            raise Fault(faultcode="Client.Refused", faultstring="Invalid user or password.")
        return profiles_xml()


class QuietHandler(WSGIRequestHandler):
    """Keeps the request log out of the test output."""

    def log_message(self, format, *args):
        pass


def route(services):
    """Hands each request to the service whose path it names; a GET of a WSDL path answers that
    service's WSDL. `services` pairs each WSDL path with its service path and application."""

    def application(environ, start_response):
        path = environ.get("PATH_INFO", "")
        for wsdl_path, service_path, soap_app in services:
            if environ.get("REQUEST_METHOD") == "GET" and path == wsdl_path:
                environ["PATH_INFO"] = service_path
                environ["QUERY_STRING"] = "wsdl"
                return soap_app(environ, start_response)
            if path == service_path:
                return soap_app(environ, start_response)
        return services[0][2](environ, start_response)

    return application


def wsgi_service(service, namespace, name, protocol=Soap11):
    return WsgiApplication(Application([service], tns=namespace, name=name,
                                       in_protocol=protocol(validator="lxml"), out_protocol=protocol()))


def main():
    port = int(sys.argv[1]) if len(sys.argv) > 1 else 0
    # The Faults the tests ask for are answers, not server failures: keep their tracebacks out.
    logging.getLogger("spyne").setLevel(logging.CRITICAL)
    repository = wsgi_service(Korvan2001BP, NAMESPACE, SERVICE)
    repository12 = wsgi_service(Korvan2001BP, NAMESPACE, SERVICE, Soap12)
    users = wsgi_service(Korvan2001Prf, USER_NAMESPACE, USER_SERVICE)
    services = ((WSDL_PATH, SERVICE_PATH, repository), (WSDL12_PATH, SERVICE12_PATH, repository12),
                (USER_WSDL_PATH, USER_SERVICE_PATH, users))
    server = make_server("127.0.0.1", port, route(services), handler_class=QuietHandler)
    # The addresses the WSDLs name are fixed before the first request, whatever its path.
    for _, service_path, wsgi in services:
        wsgi.doc.wsdl11.build_interface_document("http://127.0.0.1:%d%s" % (server.server_port, service_path))
    print(server.server_port, flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
