// The port bus: mapping ranges, the table of routes by port, the programs' IN and OUT from
// outside the timer routine.
#include "platform/sound/port_bus.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "platform/machine.h"

namespace lector::sound {

thread_local constinit InterruptSide interruptSide;

namespace {

std::uint8_t OpenBusIn(void*, std::uint16_t) {
  return 0xFF;
}
void LostOut(void*, std::uint16_t, std::uint8_t) {}

// Rebuilds the routes: each range in mapping order takes its ports, so the one mapped last
// answers; a device without reads or writes gets the open bus's.
void Reroute(PortBus& bus) {
  ++bus.map;
  std::fill(bus.routeOfPort.begin(), bus.routeOfPort.end(), std::uint16_t{0});
  bus.routes.assign(1, PortBus::OpenBus());
  for (const PortRange& r : bus.ranges) {
    PortRoute route{r.device, r.first};
    if (!route.device.in) route.device.in = OpenBusIn;
    if (!route.device.out) route.device.out = LostOut;
    const auto index = static_cast<std::uint16_t>(bus.routes.size());
    bus.routes.push_back(route);
    const std::size_t end = std::min<std::size_t>(std::size_t{r.first} + r.count, 0x10000);
    std::fill(bus.routeOfPort.begin() + r.first,
              bus.routeOfPort.begin() + static_cast<std::ptrdiff_t>(end), index);
  }
}

}  // namespace

PortRoute PortBus::OpenBus() {
  return {{nullptr, OpenBusIn, LostOut}, 0};
}

PortHandle::PortHandle(PortHandle&& other) noexcept
    : bus_(std::exchange(other.bus_, nullptr)), id_(other.id_) {}

PortHandle& PortHandle::operator=(PortHandle&& other) noexcept {
  if (this != &other) {
    Release();
    bus_ = std::exchange(other.bus_, nullptr);
    id_ = other.id_;
  }
  return *this;
}

PortHandle::~PortHandle() {
  Release();
}

void PortHandle::Release() {
  if (!bus_) return;
  std::erase_if(bus_->ranges, [this](const PortRange& r) { return r.id == id_; });
  Reroute(*bus_);
  bus_ = nullptr;
}

PortHandle MapPorts(PortBus& bus, std::uint16_t first, std::uint16_t count, PortDevice device) {
  // Route indices are 16 bits, and route 0 is the open bus.
  if (bus.ranges.size() >= std::numeric_limits<std::uint16_t>::max())
    throw std::length_error("too many port ranges mapped");
  const int id = bus.nextId++;
  bus.ranges.push_back({first, count, device, id});
  Reroute(bus);
  return PortHandle(bus, id);
}

std::uint8_t LockedPortIn(Machine& m, std::uint16_t port) {
  const std::lock_guard guard(m.sound.lock);
  RunDueInterrupts(m);
  return BusIn(m.sound.bus, port);
}

void LockedPortOut(Machine& m, std::uint16_t port, std::uint8_t value) {
  const std::lock_guard guard(m.sound.lock);
  RunDueInterrupts(m);
  BusOut(m.sound.bus, port, value);
}

}  // namespace lector::sound
