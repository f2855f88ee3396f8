// The model side of a paste whose copy carried it: what the copy carried comes back, and what it
// could not give back is made as a paste of bare shapes makes it.
#include <string>
#include <vector>

#include "cDocument.h"
#include "carried_model.h"
#include "carried_restore.h"
#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "net/General.h"
#include "net/net_lookup.h"
#include "node_wrapper.h"
#include "xml/keyed.h"

void cDocument::AddCarriedToBusinessProcess(const VireoStudio::CarriedModel& pCarried,
                                            const std::vector<xml::Node>& pFrom) {
  com::WithLocation(" cDocument.AddCarriedToBusinessProcess() ", [&] {
    using Restore = VireoStudio::CarriedRestore;
    const std::vector<diagram::FlowNode*> shapes = Window().Diagram().SelNodes();
    const std::vector<diagram::FlowLink*> links = Window().Diagram().SelLinks();
    const auto from = [&](size_t pPlace) { return pPlace < pFrom.size() ? pFrom[pPlace] : xml::Node(); };
    std::vector<Restore::Shape> pastedShapes;
    for (size_t i = 0; i < shapes.size(); ++i)
      pastedShapes.push_back({VireoCanvas::EntityOfKey(net_, shapes[i]->Key()), from(i)});
    std::vector<Restore::Link> pastedLinks;
    for (size_t i = 0; i < links.size(); ++i) {
      const xml::Node origin = VireoCanvas::EntityOfKey(net_, links[i]->Org().Key());
      const std::string id = com::ToText(VireoCanvas::General::gIdFromKey(links[i]->Key()));
      pastedLinks.push_back(
          {origin, xml::FindKeyed(model::Need(origin.selectSingleNode("OutLinks")), "Link", "LinkId", id),
           from(shapes.size() + i)});
    }
    Restore restore(dom_, model::Need(process_), pCarried, net_,
                    !copyMark_.empty() && pCarried.Source() == copyMark_);
    restore.Restore(pastedShapes, pastedLinks);
    AddMissingModelSide(&restore);
  });
}
