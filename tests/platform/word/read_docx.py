"""Prints what an outside reader finds in a .docx: each paragraph's text, each bold run and
the number of pictures, one line each."""
import sys

import docx

document = docx.Document(sys.argv[1])
for paragraph in document.paragraphs:
    print("P:" + paragraph.text)
for paragraph in document.paragraphs:
    for run in paragraph.runs:
        if run.bold:
            print("B:" + run.text)
print("I:%d" % len(document.inline_shapes))
