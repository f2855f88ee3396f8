#pragma once

class QApplication;

namespace dialogs {

// Makes every label of the application show its text as plain text. A label left to guess would
// take a text that looks like markup (a file named "Alta <b>& cliente.wfz", a process described
// "R&D <i>") for rich text and show it bold or without its tags; the program never means a label's
// text as markup, so each label is switched to plain text as it is first polished, whichever window
// or plug-in made it.
void ShowLabelsAsPlainText(QApplication& pApplication);

}  // namespace dialogs
