#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

// The store in which a control's container keeps the control's saved properties between runs,
// one text value per property name. The container hands its store to the control when it loads
// the control's properties and when it saves them.
namespace com {

class PropertyBag {
 public:
  virtual ~PropertyBag() = default;

  // The value saved under `name`; none when nothing is.
  virtual std::optional<std::string> Read(std::string_view name) const = 0;
  virtual void Write(std::string_view name, std::string_view value) = 0;
  virtual void Remove(std::string_view name) = 0;

  // The value saved under `name`, or `pDefault` when nothing is.
  std::string ReadProperty(std::string_view name, std::string_view pDefault) const;
  // Saves `value` under `name`; a value equal to `pDefault` is not kept, so a control at its
  // defaults leaves the store empty.
  void WriteProperty(std::string_view name, std::string_view value, std::string_view pDefault);
};

// A property store held in memory, for containers that keep the values themselves.
class MemoryPropertyBag : public PropertyBag {
 public:
  std::optional<std::string> Read(std::string_view name) const override;
  void Write(std::string_view name, std::string_view value) override;
  void Remove(std::string_view name) override;

  const std::map<std::string, std::string, std::less<>>& values() const { return values_; }

 private:
  std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace com
