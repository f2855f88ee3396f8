#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "xml/xml.h"

class cBusinessProcess;
class cSimulation;

namespace VireoStudio {

// One node of the simulation page's resource tree: a resource structure of the process, or a
// resource placed in a structure.
struct ResourceNode {
  bool isResource = false;
  // The structure's description, or the resource's id.
  std::string text;
  // The structure's key, or the resource's key (ResourceKey of its structure).
  std::string key;
  // The structure's id; for a resource, the id of the structure it sits in.
  int32_t structureId = 0;
  // The resource's id; empty for a structure.
  std::string resourceId;
  // A structure's resources in their order, then its child structures in theirs.
  std::vector<ResourceNode> children;
};

// The key of a resource in the tree and of its assignment: the structure's key, "|" and the
// resource's id. The same resource in two structures has two keys, hence two assignments.
std::string ResourceKey(const std::string& pStructureKey, const std::string& pResourceId);
// The process's resource structures, in their order and to any depth.
std::vector<ResourceNode> ResourceTree(cBusinessProcess& pProcess);

// Assigns the resource of `pNode` to the simulation with quantity 1 and participation 100.
void AssignResource(cSimulation& pSimulation, const ResourceNode& pNode);
// Removes the assignment of that key; nothing happens when there is none.
void UnassignResource(cSimulation& pSimulation, const std::string& pKey);

// The quantity and participation (per cent) of an assignment.
struct AssignmentFigures {
  double quantity = 0;
  double participation = 0;
};
// The figures of the assignment of that key; none when it has no assignment.
std::optional<AssignmentFigures> FiguresOf(cSimulation& pSimulation, const std::string& pKey);
// Stores the figures into the assignment of that key; 91 when there is none, and then nothing is
// stored.
void SetFigures(cSimulation& pSimulation, const std::string& pKey, const AssignmentFigures& pFigures);

// The values of the simulation that the page keeps in its fields. A unit is the position in its
// list; a unit without a value is shown nowhere and left as stored.
struct SimulationValues {
  int32_t priority = 0;
  int32_t errorLevel = 0;
  // 1 FIFO, 2 LIFO, 3 RANDOM; 0 writes nothing.
  int32_t tokensMethod = 0;
  std::optional<int32_t> generationUnit;
  double startUpDuration = 0;
  std::optional<int32_t> startUpUnit;
  double startUpCost = 0;
  std::optional<int32_t> processingUnit;
  double processingCost = 0;
  double othersDuration = 0;
  std::optional<int32_t> othersUnit;
  double othersCost = 0;
  double materialsCost = 0;

  bool operator==(const SimulationValues&) const = default;
};

// The highest unit code of the generation list and of the duration lists.
inline constexpr int32_t kLastGenerationUnit = 2;
inline constexpr int32_t kLastDurationUnit = 6;

// Reads the values; the generation unit only for an initial activity. A token method never set
// (0) reads as FIFO, the simulation keeping its 0; one outside 0-3 raises 9. A stored unit
// outside its list reads as none.
SimulationValues ReadSimulation(cSimulation& pSimulation, bool pInitial);
// Writes the values; the generation unit only for an initial activity. With `pLoaded`, the values
// read when the editor opened, only those that differ from it are written, so that the others
// stay as stored. The distributions and the execution schedule are not touched: their dialogs
// store them.
void WriteSimulation(cSimulation& pSimulation, const SimulationValues& pValues, bool pInitial,
                     const SimulationValues* pLoaded = nullptr);

// The type code of a distributions or a schedule definition, read from a copy of it.
int32_t DistributionsType(const xml::Node& pDistributions);
int32_t ScheduleType(const xml::Node& pSchedule);

}  // namespace VireoStudio
