// The per-port description trees an instance hands to hosts: builders that create group and
// parameter records, and the store that owns them. Hosts keep pointers to the records, so every
// record stays at its address until its port is cleared or the store is destroyed.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "framework/ParameterInfoRecord.h"
#include "interfaces/ParameterInfoNode.h"

namespace velq {

class ParameterInfoStore {
public:
  static constexpr std::int32_t portCount = 4;

  ParameterInfoStore() = default;
  ParameterInfoStore(const ParameterInfoStore&) = delete;
  ParameterInfoStore& operator=(const ParameterInfoStore&) = delete;

  // Every builder copies the texts it is given and answers the new record, or null when it creates
  // nothing: the port is outside 0-3 or finished, or the parent is not a group of the same port.
  // A leaf needs a parent; a group without one becomes the port's newest top-level group.
  ParameterInfoNode* addGroup(std::int32_t port, ParameterInfoNode* parent, const char* name);
  ParameterInfoNode* addInteger(ParameterInfoNode* parent, const char* displayName, const char* name,
                                std::uint32_t minimum, std::uint32_t maximum, std::uint32_t increment,
                                std::int32_t access, std::int32_t level, std::int32_t exported, const char* unit,
                                std::int32_t id, std::int32_t port);
  ParameterInfoNode* addSignedInteger(ParameterInfoNode* parent, const char* displayName, const char* name,
                                      std::int32_t minimum, std::int32_t maximum, std::int32_t increment,
                                      std::int32_t access, std::int32_t level, std::int32_t exported,
                                      const char* unit, std::int32_t id, std::int32_t port);
  ParameterInfoNode* addInteger64(ParameterInfoNode* parent, const char* displayName, const char* name,
                                  std::uint64_t minimum, std::uint64_t maximum, std::uint64_t increment,
                                  std::int32_t access, std::int32_t level, std::int32_t exported, const char* unit,
                                  std::int32_t id, std::int32_t port);
  ParameterInfoNode* addSignedInteger64(ParameterInfoNode* parent, const char* displayName, const char* name,
                                        std::int64_t minimum, std::int64_t maximum, std::int64_t increment,
                                        std::int32_t access, std::int32_t level, std::int32_t exported,
                                        const char* unit, std::int32_t id, std::int32_t port);
  ParameterInfoNode* addDouble(ParameterInfoNode* parent, const char* displayName, const char* name,
                               double minimum, double maximum, double increment, std::int32_t access,
                               std::int32_t level, std::int32_t exported, const char* unit, std::int32_t id,
                               std::int32_t port);
  // The array builders keep no increment; the current-value slot starts at the minimum.
  ParameterInfoNode* addIntegerArray(ParameterInfoNode* parent, const char* displayName, const char* name,
                                     std::int32_t count, std::int32_t minimum, std::int32_t maximum,
                                     std::int32_t increment, std::int32_t access, std::int32_t level,
                                     std::int32_t exported, const char* unit, std::int32_t id, std::int32_t port);
  ParameterInfoNode* addDoubleArray(ParameterInfoNode* parent, const char* displayName, const char* name,
                                    std::int32_t count, std::int32_t minimum, std::int32_t maximum,
                                    std::int32_t increment, std::int32_t access, std::int32_t level,
                                    std::int32_t exported, const char* unit, std::int32_t id, std::int32_t port);
  ParameterInfoNode* addIntegerArrayAlt(ParameterInfoNode* parent, const char* displayName, const char* name,
                                        std::int32_t count, std::int32_t minimum, std::int32_t maximum,
                                        std::int32_t increment, std::int32_t access, std::int32_t level,
                                        std::int32_t exported, const char* unit, std::int32_t id,
                                        std::int32_t port);
  // The entries start empty: null names and symbols, values 0; setEnumEntry fills them.
  ParameterInfoNode* addEnumeration(ParameterInfoNode* parent, const char* displayName, const char* name,
                                    std::int32_t entryCount, std::int32_t access, std::int32_t level,
                                    std::int32_t exported, const char* unit, std::int32_t id, std::int32_t port);
  ParameterInfoNode* addString(ParameterInfoNode* parent, const char* displayName, const char* name,
                               const char* filter, std::int32_t access, std::int32_t level, std::int32_t exported,
                               const char* unit, std::int32_t id, std::int32_t port);

  // Replaces entry `index` of an enumeration record with copies of its texts (a null symbol leaves
  // none). 0; -2070 for a null record, a record that is not an enumeration or an index outside its
  // entries; -500 when the display name cannot be copied.
  static std::int32_t setEnumEntry(ParameterInfoNode* node, std::int32_t index, const char* displayName,
                                   std::int32_t value, const char* symbol);
  // Gives a record a parameter name of its own (groups are built without one).
  static void setName(ParameterInfoNode& node, const char* name);

  // The port's newest top-level group; null while it has none and for a port outside 0-3.
  ParameterInfoNode* getRoot(std::int32_t port) const;
  // The top-level group built before `node`, or the port's root for a null node.
  ParameterInfoNode* previousTopLevelGroup(const ParameterInfoNode* node, std::int32_t port) const;
  std::size_t recordCount(std::int32_t port) const;

  // Frees every record of the port; the port keeps its finished flag.
  void clearPort(std::int32_t port);
  // Frees every record of the port and opens it for building again.
  void resetPort(std::int32_t port);
  // Builders create nothing more for the port until it is reset.
  void markPortFinished(std::int32_t port);

private:
  struct LeafHeader {
    ParameterInfoNode* parent;
    const char* displayName;
    const char* name;
    std::int32_t access;
    std::int32_t level;
    std::int32_t exported;
    const char* unit;
    std::int32_t id;
    std::int32_t port;
  };

  struct Port {
    ParameterInfoNode* root = nullptr;
    std::vector<ParameterInfoRecord> records;  // creation order
    bool finished = false;
  };

  Port* openPort(std::int32_t port);
  template <typename FillTypePart>
  ParameterInfoNode* addLeaf(ParameterInfoType type, const LeafHeader& header, const FillTypePart& fillTypePart);
  ParameterInfoNode* adopt(Port& port, ParameterInfoRecord record, ParameterInfoNode* parent);

  std::array<Port, portCount> ports_;
};

// The store's one operation without arguments; it supports nothing and answers -2130.
std::int32_t unsupportedParameterInfoOperation();

}  // namespace velq
