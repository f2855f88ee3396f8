// The model following a deletion from the nets: the whole delete cascade, or the cascade over
// what the deletion took out (and the leftovers found at open) when the model was in step with
// the nets before it; and the comparison at open that finds the leftovers.
#include <memory>
#include <optional>

#include "cBusinessProcess.h"
#include "cDocument.h"
#include "com/location.h"
#include "delete_cascade.h"
#include "node_wrapper.h"
#include "report_filters.h"
#include "undo_history.h"

namespace {

bool Named(const xml::Node& node, const char* name) {
  return node && node.nodeType() == xml::NodeType::Element && node.nodeName() == name;
}

// The parent of a node in its tree now.
xml::Node ParentOf(const xml::Node& node) { return node ? node.parentNode() : xml::Node(); }

// What the changes since the last step took out of the nets, when they did nothing else: entities
// and links taken out, nets taken out (with every entity they held) and the Index of the
// entities drawn after them written again. Anything else, a model object changed above all, and
// there is no telling what the whole cascade would find: none.
std::optional<VireoStudio::DeleteCascade::Removal> RemovalSinceStep(const VireoStudio::UndoHistory* undo) {
  if (!undo) return std::nullopt;
  VireoStudio::DeleteCascade::Removal removal;
  bool plain = true;
  const bool followed =
      undo->ForEachChangeSinceStep([&](const xml::Node& node, const xml::Node& before, bool placed) {
        if (!plain) return;
        const bool gone = placed && !ParentOf(node);
        if (gone && Named(node, "Entity") && Named(before, "Entities")) {
          removal.entities.emplace_back(node, before);
        } else if (gone && Named(node, "Link") && Named(before, "OutLinks")) {
          removal.links.emplace_back(node, ParentOf(before));
        } else if (gone && Named(node, "Net") && Named(before, "Nets")) {
          for (const xml::Node& entities : node.selectNodes("Entities"))
            for (const xml::Node& entity : entities.selectNodes("Entity"))
              removal.entities.emplace_back(entity, entities);
        } else if (placed && node.nodeType() == xml::NodeType::Text &&
                   (Named(before, "Index") || Named(ParentOf(node), "Index"))) {
          // The entities after one taken out move down a place.
        } else {
          plain = false;
        }
      });
  if (!followed || !plain) return std::nullopt;
  return removal;
}

}  // namespace

void cDocument::RefreshBPByDelete2() {
  com::WithLocation(" cDocument.RefreshBPByDelete2() ", [&] {
    const std::optional<VireoStudio::DeleteCascade::Removal> removal =
        modelInStep_ ? RemovalSinceStep(undo_.get()) : std::nullopt;
    if (removal)
      VireoStudio::DeleteCascade(model::Need(nets_), model::Need(process_), *removal,
                                 leftovers_ ? *leftovers_ : VireoStudio::CascadeLeftovers())
          .RunFor();
    else
      VireoStudio::DeleteCascade(model::Need(nets_), model::Need(process_)).Run();
    // Either way nothing is left that a cascade would remove.
    modelInStep_ = true;
    // Report rows of the objects that went would otherwise stay until the next save.
    VireoStudio::VerifyReportsData(dom_, *process_);
  });
}

void cDocument::FindModelInStep() {
  leftovers_.reset();
  if (!undo_ || !process_ || !nets_) return;
  try {
    leftovers_ = std::make_unique<VireoStudio::CascadeLeftovers>(
        VireoStudio::DeleteCascade(nets_, *process_).LeftOver());
    VireoStudio::DeleteCascade(nets_, *process_, {}).IndexLookups(net_);
  } catch (const com::ComError&) {
    // Nets the comparison cannot read: the next delete's whole cascade meets them and reports.
    return;
  }
  undo_->NoteModelInStep();
}
