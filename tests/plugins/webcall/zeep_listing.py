"""Lists the SOAP operations of WSDL documents as python3-zeep reads them, the reference the WSDL
readers are compared with.

Usage: zeep_listing.py ADDRESS...   (file paths or http://127.0.0.1 addresses)
For each document, one line per operation of each SOAP port:
    OP <address>|<service>|<port>|<SOAP version>|<operation>|<parameter>,<parameter>...
or, when zeep cannot read the document:
    FAILED <address>|<reason>
The parameters are the names of the input's elements, in order, without zeep's names for
wildcards (_value_N), then the names of its attributes; an operation whose input is one element
of a simple type has that element.
Only documents on this machine or on 127.0.0.1 are read; the SOAP encoding schema, which WSDLs
import by its address, is given as the empty schema of its namespace.
"""

import logging
import sys
import warnings

from zeep import Client, Settings
from zeep.transports import Transport

ENCODING = "http://schemas.xmlsoap.org/soap/encoding/"


class LocalTransport(Transport):
    def load(self, url):
        if url.rstrip("/") == ENCODING.rstrip("/"):
            return ('<schema xmlns="http://www.w3.org/2001/XMLSchema" targetNamespace="%s">'
                    '<attribute name="arrayType" type="string"/>'
                    '<complexType name="Array"><sequence><any minOccurs="0" maxOccurs="unbounded"/>'
                    '</sequence><attribute ref="tns:arrayType" xmlns:tns="%s"/></complexType>'
                    '</schema>' % (ENCODING, ENCODING)).encode()
        if "://" in url and not url.startswith("http://127.0.0.1") and not url.startswith("file://"):
            raise IOError("not on this machine: " + url)
        return super().load(url)


def parameters(operation):
    body = operation.input.body if operation.input is not None else None
    if body is None:
        return []
    kind = getattr(body, "type", None)
    elements = getattr(kind, "elements", None)
    if elements is None:
        return [body.name] if getattr(body, "name", None) else []
    names = [name for name, _ in elements if not (name.startswith("_value_") and name[7:].isdigit())]
    # The attributes follow, by their own names; wildcards have none.
    return names + [attribute.name for _, attribute in getattr(kind, "attributes", [])
                    if getattr(attribute, "name", None)]


def listing(address):
    client = Client(address, transport=LocalTransport(), settings=Settings(strict=False))
    lines = []
    for service_name, service in client.wsdl.services.items():
        for port_name, port in service.ports.items():
            version = type(port.binding).__name__
            if version not in ("Soap11Binding", "Soap12Binding"):
                continue
            for name, operation in port.binding._operations.items():
                lines.append("OP %s|%s|%s|%s|%s|%s" % (address, service_name, port_name, version[:6], name,
                                                      ",".join(parameters(operation))))
    return lines


def main():
    logging.disable(logging.CRITICAL)
    warnings.simplefilter("ignore")
    for address in sys.argv[1:]:
        try:
            for line in listing(address):
                print(line)
        except Exception as error:  # zeep's own failures are the answer for that document
            print("FAILED %s|%s: %s" % (address, type(error).__name__, str(error).replace("\n", " ")[:200]))
    sys.stdout.flush()


if __name__ == "__main__":
    main()
