// Stands in for the model side of a paste until it joins this branch: nothing is added.
#include "cDocument.h"

void cDocument::AddSelectionToBusinessProcess() {}
