#include "parse_budget.h"

#include <cstring>

#include "parse_cost.h"

namespace xml {

bool ParseBudget::Spend(uint64_t bytes) {
  if (bytes > limit_ - spent_) {
    refused_ = true;
    return false;
  }
  spent_ += bytes;
  return true;
}

namespace detail {

namespace {

// A block of `bytes` as the allocator hands it out: with its header of one word, in granules of
// sixteen bytes, never under its least block of 32.
uint64_t Block(uint64_t bytes) {
  const uint64_t rounded = (bytes + 8 + 15) & ~uint64_t{15};
  return rounded < 32 ? 32 : rounded;
}

uint64_t StringBlock(const xmlChar* text) {
  return text ? Block(std::strlen(reinterpret_cast<const char*>(text)) + 1) : 0;
}

}  // namespace

uint64_t ElementCost(const xmlChar* localName, int namespaceCount, const xmlChar** namespaces,
                     int attributeCount, const xmlChar** attributes, bool ownNames) {
  uint64_t cost = Block(sizeof(xmlNode)) + (ownNames ? StringBlock(localName) : 0);
  for (int i = 0; i < namespaceCount; ++i)
    cost += Block(sizeof(xmlNs)) + StringBlock(namespaces[2 * i]) + StringBlock(namespaces[2 * i + 1]);
  for (int i = 0; i < attributeCount; ++i) {
    const xmlChar* const* attribute = attributes + 5 * i;
    // The attribute, its name and its value, which is a text node of its own.
    cost += Block(sizeof(xmlAttr)) + (ownNames ? StringBlock(attribute[0]) : 0) + Block(sizeof(xmlNode)) +
            Block(uint64_t(attribute[4] - attribute[3]) + 1);
  }
  return cost;
}

uint64_t TextCost(uint64_t length, bool newNode) {
  return newNode ? Block(sizeof(xmlNode)) + Block(length + 1) : length;
}

uint64_t LeafCost(uint64_t length) { return Block(sizeof(xmlNode)) + Block(length + 1); }

uint64_t InstructionCost(uint64_t targetLength, uint64_t dataLength) {
  return LeafCost(dataLength) + Block(targetLength + 1);
}

std::string OverBudgetReason(uint64_t limit) {
  constexpr uint64_t kMegabyte = uint64_t{1} << 20;
  const std::string size =
      limit % kMegabyte == 0 ? std::to_string(limit / kMegabyte) + " MB" : std::to_string(limit) + " bytes";
  return "Parsed, the document would take more memory than is left of the " + size +
         " that the documents read together may take";
}

}  // namespace detail

}  // namespace xml
