// The I/O port bus of the stand-in PC: the IN and OUT instructions of the programs.
//
// Model: a device maps a range of ports with `MapPorts` and keeps the returned handle for its
// lifetime; the handle unmaps the range when it goes. A read of a port that no device maps gives
// 0xFF, as an open ISA bus does, and a write there is lost. Where ranges overlap, the range mapped
// last answers. Port accesses cost no machine time: the loops a program runs around them are
// charged by the program.
//
// A device answers through two plain functions on its own state. The bus keeps a table by port
// of the device that answers, rebuilt whenever a range is mapped or unmapped, so that an access
// is one look-up and one call: a timer routine makes several for every output sample.
#pragma once

#include <cstdint>
#include <vector>

namespace lector {
struct Machine;
}

namespace lector::sound {

// What a device does with a read or a write of one of its ports; `offset` counts from the first
// port of its range. Build one with `DevicePorts`.
struct PortDevice {
  void* state = nullptr;
  std::uint8_t (*in)(void* state, std::uint16_t offset) = nullptr;  // null: reads give 0xFF
  void (*out)(void* state, std::uint16_t offset, std::uint8_t value) = nullptr;  // null: lost
};

// The ports of a device whose reads and writes are `In` and `Out` on its state.
template <typename T, std::uint8_t (*In)(T&, std::uint16_t),
          void (*Out)(T&, std::uint16_t, std::uint8_t)>
PortDevice DevicePorts(T& state) {
  return {&state, [](void* s, std::uint16_t offset) { return In(*static_cast<T*>(s), offset); },
          [](void* s, std::uint16_t offset, std::uint8_t value) {
            Out(*static_cast<T*>(s), offset, value);
          }};
}

struct PortRange {
  std::uint16_t first = 0;
  std::uint16_t count = 0;
  PortDevice device;
  int id = 0;
};

// Where the accesses of one port go: the device of the range that answers and its first port.
struct PortRoute {
  PortDevice device;
  std::uint16_t first = 0;
};

struct PortBus {
  std::vector<PortRange> ranges;  // in mapping order
  // Derived from `ranges`: by port, the index in `routes` of its route; route 0 is the open bus.
  std::vector<std::uint16_t> routeOfPort = std::vector<std::uint16_t>(0x10000);
  std::vector<PortRoute> routes = std::vector<PortRoute>(1, OpenBus());
  std::uint64_t map = 1;  // counts the changes of the routes
  int nextId = 1;

  static PortRoute OpenBus();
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
inline std::uint8_t BusIn(const PortBus& bus, std::uint16_t port) {
  const PortRoute& r = bus.routes[bus.routeOfPort[port]];
  return r.device.in(r.device.state, static_cast<std::uint16_t>(port - r.first));
}
inline void BusOut(const PortBus& bus, std::uint16_t port, std::uint8_t value) {
  const PortRoute& r = bus.routes[bus.routeOfPort[port]];
  r.device.out(r.device.state, static_cast<std::uint16_t>(port - r.first), value);
}

// One port as a routine writes and reads it again and again: the route that answers it, looked
// up once and again only after the map of the bus changed.
struct PortLine {
  std::uint16_t port = 0;
  const PortBus* bus = nullptr;  // the bus and its map the route was looked up in
  std::uint64_t map = 0;
  PortDevice device;
  std::uint16_t offset = 0;  // of the port in the device's range
};

inline const PortLine& Resolved(const PortBus& bus, PortLine& line) {
  if (line.map != bus.map || line.bus != &bus) [[unlikely]] {
    const PortRoute& r = bus.routes[bus.routeOfPort[line.port]];
    line = {line.port, &bus, bus.map, r.device, static_cast<std::uint16_t>(line.port - r.first)};
  }
  return line;
}
inline std::uint8_t BusIn(const PortBus& bus, PortLine& line) {
  const PortLine& l = Resolved(bus, line);
  return l.device.in(l.device.state, l.offset);
}
inline void BusOut(const PortBus& bus, PortLine& line, std::uint8_t value) {
  const PortLine& l = Resolved(bus, line);
  l.device.out(l.device.state, l.offset, value);
}

// The machine whose timer routine this thread runs now and its bus, or none. Only the interrupt
// side sets it, while it holds the machine's lock.
struct InterruptSide {
  const Machine* machine = nullptr;
  const PortBus* bus = nullptr;
};
extern thread_local constinit InterruptSide interruptSide;

// A port access from outside the timer routine: takes the lock and runs what fell due first.
std::uint8_t LockedPortIn(Machine& m, std::uint16_t port);
void LockedPortOut(Machine& m, std::uint16_t port, std::uint8_t value);

// The programs' IN and OUT. Both take the sound hardware's lock, so that a port access and the
// timer interrupt never run at the same time; on the machine clock the interrupts that fell due
// before the access run first, so that every access lands at its moment in the output. A timer
// routine's accesses go straight to the bus: the interrupt side already holds the lock, and its
// clock stands at the interrupt.
inline std::uint8_t PortIn(Machine& m, std::uint16_t port) {
  if (interruptSide.machine == &m) return BusIn(*interruptSide.bus, port);
  return LockedPortIn(m, port);
}
inline void PortOut(Machine& m, std::uint16_t port, std::uint8_t value) {
  if (interruptSide.machine == &m) return BusOut(*interruptSide.bus, port, value);
  LockedPortOut(m, port, value);
}

}  // namespace lector::sound
