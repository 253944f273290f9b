// The port bus: mapping ranges, routing reads and writes, the programs' IN and OUT.
#include "platform/sound/port_bus.h"

#include <algorithm>
#include <utility>

#include "platform/machine.h"

namespace lector::sound {
namespace {

// The range that answers for a port: the one mapped last among those that hold it.
const PortRange* Find(const PortBus& bus, std::uint16_t port) {
  for (auto r = bus.ranges.rbegin(); r != bus.ranges.rend(); ++r)
    if (port >= r->first && port - r->first < r->count) return &*r;
  return nullptr;
}

}  // namespace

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
  bus_ = nullptr;
}

PortHandle MapPorts(PortBus& bus, std::uint16_t first, std::uint16_t count, PortDevice device) {
  const int id = bus.nextId++;
  bus.ranges.push_back({first, count, std::move(device), id});
  return PortHandle(bus, id);
}

std::uint8_t BusIn(const PortBus& bus, std::uint16_t port) {
  const PortRange* r = Find(bus, port);
  if (!r || !r->device.in) return 0xFF;
  return r->device.in(static_cast<std::uint16_t>(port - r->first));
}

void BusOut(PortBus& bus, std::uint16_t port, std::uint8_t value) {
  const PortRange* r = Find(bus, port);
  if (r && r->device.out) r->device.out(static_cast<std::uint16_t>(port - r->first), value);
}

std::uint8_t PortIn(Machine& m, std::uint16_t port) {
  const std::lock_guard guard(m.sound.lock);
  RunDueInterrupts(m);
  return BusIn(m.sound.bus, port);
}

void PortOut(Machine& m, std::uint16_t port, std::uint8_t value) {
  const std::lock_guard guard(m.sound.lock);
  RunDueInterrupts(m);
  BusOut(m.sound.bus, port, value);
}

}  // namespace lector::sound
