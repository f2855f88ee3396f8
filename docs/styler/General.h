#pragma once

class QTreeWidget;

// The style wizard's shared list helper. Its windows take their caption strip, border and
// dragging from the dialog frame.
namespace styler::General {

// Sizes every column of `pList`, first to last, to its content and its heading when
// `pWithHeader` is true, to its content alone when false. A list without columns is left as
// it is; errors are raised again with " General.AjustarColumnas() " appended to the source.
void AjustarColumnas(QTreeWidget* pList, bool pWithHeader);

}  // namespace styler::General
