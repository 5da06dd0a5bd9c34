// bitrun's calls into the world: loading designs and describing their registers and events.
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "interfaces/Export.h"
#include "sim/boardsim/Guarded.h"
#include "sim/boardsim/World.h"
#include "sim/boardsim/boardsim_backend.h"

using velq::sim::answerCode;
using velq::sim::answerValue;
using velq::sim::Call;
using velq::sim::CallFailure;
using velq::sim::guarded;
using velq::sim::HandleKind;
using velq::sim::World;

namespace {

// A design handle for the image, logged under the design's name.
void* loadImage(World& world, Call& call, const std::uint8_t* image, std::size_t length) {
  // Decoding comes before the world is touched, so a malformed image adds no design and hands out
  // no handle.
  std::optional<velq::sim::Design> design = velq::sim::decodeDesignImage(image, length);
  if (!design) {
    throw CallFailure{BOARDSIM_ERR_BAD_IMAGE, "malformed design image"};
  }
  // The decoded design is moved into the world, so from here on its name has to be read through
  // the handle and not from the local optional. The log name is only a view and must point at text
  // that outlives this function.
  void* handle = world.addDesign(std::move(*design));
  // A file load keeps its file name in the log; a memory load names the design it found.
  if (call.name.empty()) call.name = world.findDesign(handle)->design().name;
  return handle;
}

// The design's register for an address argument, which the log keeps as given.
const velq::sim::DesignRegister& registerAt(World& world, Call& call, std::int32_t address) {
  // The address is stored before the look-up, so a refused call still shows in the log what was
  // asked for. A negative argument is kept as its unsigned pattern: -1 is logged as 0xffffffff.
  call.address = static_cast<std::uint32_t>(address);
  const velq::sim::DesignRegister* found = world.design(call).registerAt(address);
  if (found == nullptr) {
    throw CallFailure{BOARDSIM_ERR_BAD_ADDRESS, "no register at the address"};
  }
  return *found;
}

}  // namespace

extern "C" {

// The length goes into the log as the call's eight value bytes and the flag as its id; neither the
// flag nor the id affects the loading. The null check sits inside serve, so that a null image is
// answered and recorded like other failed checks.
VELQ_EXPORT void* boardsim_call_hapLoadFromMemory(const void* image, std::uint64_t length, std::int32_t flag) {
  return guarded<void*>(nullptr, [&] {
    Call call{.function = "hapLoadFromMemory", .handleKind = HandleKind::Design, .id = flag};
    call.setValueOf(length);
    World& world = World::instance();
    return world.serve<void*>(call, answerValue<nullptr>, [&] {
      if (image == nullptr) {
        throw CallFailure{BOARDSIM_ERR_NULL_POINTER, "null image"};
      }
      return loadImage(world, call, static_cast<const std::uint8_t*>(image), length);
    });
  });
}

// Reads the whole file into memory and then takes the same path as a memory load. The two numbers
// only reach the log, p1 as the id and p2 as four value bytes.
VELQ_EXPORT void* boardsim_call_hapLoadFromFile(const char* fileName, std::int32_t p1, std::int32_t p2) {
  return guarded<void*>(nullptr, [&] {
    Call call{.function = "hapLoadFromFile", .handleKind = HandleKind::Design, .id = p1};
    call.setValueOf(p2);
    // The name is a view of the caller's text, which stays valid for the length of the call.
    // Setting it before serve means that a file that can't be opened is still logged by name, and
    // that loadImage finds a name and leaves it alone.
    if (fileName != nullptr) {
      call.name = fileName;
    }
    World& world = World::instance();
    return world.serve<void*>(call, answerValue<nullptr>, [&] {
      if (fileName == nullptr) {
        throw CallFailure{BOARDSIM_ERR_NULL_POINTER, "null file name"};
      }
      std::ifstream file(fileName, std::ios::binary);
      if (!file) {
        throw CallFailure{BOARDSIM_ERR_BAD_IMAGE, "design file not readable"};
      }
      // The stream is binary, so no line-end translation changes the image bytes. An empty file
      // gives a vector of length 0, which goes to the decoder like any other image.
      const std::vector<std::uint8_t> image{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
      return loadImage(world, call, image.data(), image.size());
    });
  });
}

// Answers a status code: BOARDSIM_OK, or the code of the check that failed. removeDesign gets the
// whole call and not the bare pointer, so it sees the handle together with the kind it must be.
VELQ_EXPORT std::int32_t boardsim_call_hapRelease(void* design) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] {
    Call call{.function = "hapRelease", .handleKind = HandleKind::Design, .handle = design};
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerCode, [&] {
      world.removeDesign(call);
      return BOARDSIM_OK;
    });
  });
}

VELQ_EXPORT std::int32_t boardsim_call_hapGetRegisterCount(void* design) {
  return guarded<std::int32_t>(BOARDSIM_ERR_FAILED, [&] {
    Call call{.function = "hapGetRegisterCount", .handleKind = HandleKind::Design, .handle = design};
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerCode, [&] {
      // A design without registers answers 0. Otherwise the count is also the highest number that
      // hapGetRegisterName accepts.
      return static_cast<std::int32_t>(world.design(call).design().registers.size());
    });
  });
}

// Registers are numbered from 1: with three registers, 1 to 3 give names, while 0 and 4 give null.
// The returned pointer is the design's own string, so the caller must not free it or use it after
// the design is released.
VELQ_EXPORT const char* boardsim_call_hapGetRegisterName(void* design, std::int32_t index) {
  return guarded<const char*>(nullptr, [&] {
    Call call{.function = "hapGetRegisterName", .handleKind = HandleKind::Design, .handle = design};
    call.index = static_cast<std::uint32_t>(index);
    World& world = World::instance();
    return world.serve<const char*>(call, answerValue<nullptr>, [&] {
      const velq::sim::DesignRegister* found = world.design(call).registerByNumber(index);
      if (found == nullptr) {
        throw CallFailure{BOARDSIM_ERR_OUT_OF_RANGE, "register number outside 1 to the count"};
      }
      // Name and address are filled in only once the register is found, so the log of a good call
      // shows what the number stood for.
      call.name = found->name;
      call.address = found->address;
      return found->name.c_str();
    });
  });
}

// Turns a name into the address that the width and writable queries take. A null or unknown name
// ends in a failure whose note tells the two apart in the log.
VELQ_EXPORT std::int32_t boardsim_call_hapGetRegisterAddress(void* design, const char* name) {
  return guarded<std::int32_t>(-1, [&] {
    Call call{.function = "hapGetRegisterAddress", .handleKind = HandleKind::Design, .handle = design};
    if (name != nullptr) {
      call.name = name;
    }
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerValue<-1>, [&] {
      // The design is looked up before the name is checked, so a call with both a bad handle and a
      // null name is reported for its handle.
      const velq::sim::LoadedDesign& loaded = world.design(call);
      if (name == nullptr) {
        throw CallFailure{BOARDSIM_ERR_NULL_POINTER, "null register name"};
      }
      const velq::sim::DesignRegister* found = loaded.registerByName(name);
      if (found == nullptr) {
        throw CallFailure{BOARDSIM_ERR_FAILED, "unknown register name"};
      }
      call.address = found->address;
      return static_cast<std::int32_t>(found->address);
    });
  });
}

VELQ_EXPORT std::int32_t boardsim_call_hapGetRegisterWidth(void* design, std::int32_t address) {
  return guarded<std::int32_t>(-1, [&] {
    Call call{.function = "hapGetRegisterWidth", .handleKind = HandleKind::Design, .handle = design};
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerValue<-1>, [&] {
      return static_cast<std::int32_t>(registerAt(world, call, address).width);
    });
  });
}

// Answers 1 or 0, and 0 is also the fallback on failure. A caller that must tell a read-only
// register from a wrong address can ask for the width, where the fallback is -1.
VELQ_EXPORT std::int32_t boardsim_call_hapIsRegisterWritable(void* design, std::int32_t address) {
  return guarded<std::int32_t>(0, [&] {
    Call call{.function = "hapIsRegisterWritable", .handleKind = HandleKind::Design, .handle = design};
    World& world = World::instance();
    return world.serve<std::int32_t>(call, answerValue<0>, [&] {
      return registerAt(world, call, address).writable ? 1 : 0;
    });
  });
}

// Callers count the records by asking for 0, 1, 2 and so on until the answer is null. With two
// records, index 2 gives null as a successful call, while index -1 is logged as an error.
VELQ_EXPORT const void* boardsim_call_hapGetEventRecord(void* design, std::int32_t index) {
  return guarded<const void*>(nullptr, [&] {
    Call call{.function = "hapGetEventRecord", .handleKind = HandleKind::Design, .handle = design};
    call.index = static_cast<std::uint32_t>(index);
    World& world = World::instance();
    return world.serve<const void*>(call, answerValue<nullptr>, [&]() -> const void* {
      const velq::sim::LoadedDesign& loaded = world.design(call);
      if (index < 0) {
        throw CallFailure{BOARDSIM_ERR_OUT_OF_RANGE, "negative event number"};
      }
      // Past the last record is how callers count them, not an error.
      const HapEventRecord* record = loaded.eventRecord(index);
      if (record != nullptr) {
        call.name = record->name;
      }
      return record;
    });
  });
}

}  // extern "C"
