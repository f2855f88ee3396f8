#pragma once

#include <string>

class QTextCursor;
class QTextDocument;

// The rich-text editors' road between the Qt text document and RTF text: what a document or a
// selection holds is written as RTF, and RTF (or any text that is no RTF, read as plain text,
// one paragraph per line) is read into a document or at a cursor. The writer's output is the
// same bytes for the same content.
namespace rtf {

// The whole content of `pDocument` as RTF.
std::string DocumentToRtf(const QTextDocument& pDocument);
// The selected part of the text under `pSelection` as RTF (an empty document when nothing is
// selected).
std::string SelectionToRtf(const QTextCursor& pSelection);
// Replaces the content of `pDocument` by what `pText` holds.
void SetDocumentRtf(QTextDocument& pDocument, const std::string& pText);
// Puts what `pText` holds in place of the selection of `pCursor` (at its position when nothing
// is selected); the cursor ends after the inserted text.
void InsertRtf(QTextCursor& pCursor, const std::string& pText);

}  // namespace rtf
