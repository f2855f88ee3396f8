#pragma once

#include <string>

#include "answer_view.h"

class cProcess;

// A read-only view of the processes of one process answer: the root element of the server's
// answer, held live. The root may have any name; its `Process` children are the processes.
class cProcesses : public repo::AnswerView {
 public:
  // One new process view for each `Process` child, in document order; 91 when the answer did
  // not parse.
  model::Collection<cProcess> GetProcessesAsCollection() const;
  // Loads the answer text into a new document and holds its root element; text that does not
  // parse raises nothing and leaves the view without an element.
  void SetProcessesXML(const std::string& pText);

 private:
  // The numbers of every process of the answer.
  void checkNumbers() const override;
};
