// The I/O port bus of the stand-in PC: the IN and OUT instructions of the programs.
//
// Model: a device maps a range of ports with `MapPorts` and keeps the returned handle for its
// lifetime; the handle unmaps the range when it goes. A read of a port that no device maps gives
// 0xFF, as an open ISA bus does, and a write there is lost. Where ranges overlap, the range mapped
// last answers. Port accesses cost no machine time: the loops a program runs around them are
// charged by the program.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace lector {
struct Machine;
}

namespace lector::sound {

// What a device does with a read or a write of one of its ports; `offset` counts from the first
// port of its range.
struct PortDevice {
  std::function<std::uint8_t(std::uint16_t offset)> in;               // empty: reads give 0xFF
  std::function<void(std::uint16_t offset, std::uint8_t value)> out;  // empty: writes are lost
};

struct PortRange {
  std::uint16_t first = 0;
  std::uint16_t count = 0;
  PortDevice device;
  int id = 0;
};

struct PortBus {
  std::vector<PortRange> ranges;
  int nextId = 1;
};

// A mapped range of ports; unmaps it when destroyed or moved over.
class PortHandle {
 public:
  PortHandle() = default;
  PortHandle(PortBus& bus, int id) : bus_(&bus), id_(id) {}
  PortHandle(PortHandle&& other) noexcept;
  PortHandle& operator=(PortHandle&& other) noexcept;
  PortHandle(const PortHandle&) = delete;
  PortHandle& operator=(const PortHandle&) = delete;
  ~PortHandle();

 private:
  void Release();
  PortBus* bus_ = nullptr;
  int id_ = 0;
};

[[nodiscard]] PortHandle MapPorts(PortBus& bus, std::uint16_t first, std::uint16_t count,
                                  PortDevice device);

// The bus alone, without the machine's lock and clock (for devices wired to each other).
std::uint8_t BusIn(const PortBus& bus, std::uint16_t port);
void BusOut(PortBus& bus, std::uint16_t port, std::uint8_t value);

// The programs' IN and OUT. Both take the sound hardware's lock, so that a port access and the
// timer interrupt never run at the same time; on the machine clock the interrupts that fell due
// before the access run first, so that every access lands at its moment in the output.
std::uint8_t PortIn(Machine& m, std::uint16_t port);
void PortOut(Machine& m, std::uint16_t port, std::uint8_t value);

}  // namespace lector::sound
