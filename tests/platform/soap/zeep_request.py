"""Reads a SOAP request as python3-zeep's service side reads one: the operation's input message
of the WSDL's binding takes the request's Body and gives the argument values, one line each.

Usage: zeep_request.py WSDL REQUEST OPERATION

lxml, parsing without entity substitution as zeep does, keeps each "&" of a namespace URI as
"&#38;", so a URI with an "&" would never match the same URI in an attribute; the reading here
substitutes them (the documents read hold no entity declarations).
"""

import sys
import warnings

import zeep.loader

warnings.simplefilter("ignore")
_parser = zeep.loader.XMLParser
zeep.loader.XMLParser = lambda **options: _parser(**dict(options, resolve_entities=True))

from zeep import Client  # noqa: E402

wsdl, request, operation = sys.argv[1:4]
binding = Client(wsdl).service._binding
with open(request, "rb") as text:
    envelope = zeep.loader.parse_xml(text.read(), None)
values = binding.get(operation).input.deserialize(envelope)
for value in values if isinstance(values, (list, tuple)) else [values]:
    print(value)
