// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A memo of values by 64-bit key: open addressing with linear probing in one
// flat array. The advisor looks up hundreds of thousands of positions per
// advice; a node-based map spent most of its time allocating. Written here
// because the standard library has no flat hash map and the stack has none.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace game::advisor {

template <typename Value>
class FlatMemo {
 public:
  // Holds at most about mostEntries; past that it forgets everything and
  // starts again, rather than copy a large table into a larger one.
  explicit FlatMemo(std::size_t mostEntries = std::size_t{1} << 18) : most_(mostEntries) {}

  // The value stored for key, or nullptr.
  const Value* find(std::uint64_t key) const {
    if (slots_.empty()) return nullptr;
    for (std::size_t i = slotOf(key);; i = (i + 1) & mask_) {
      const Slot& s = slots_[i];
      if (s.generation != generation_) return nullptr;
      if (s.key == key) return &s.value;
    }
  }
  void insert(std::uint64_t key, const Value& value) {
    if ((used_ + 1) * 2 > slots_.size()) {
      if (used_ >= most_) {
        forget();
      } else {
        grow();
      }
    }
    for (std::size_t i = slotOf(key);; i = (i + 1) & mask_) {
      Slot& s = slots_[i];
      if (s.generation != generation_) {
        s = {key, value, generation_};
        ++used_;
        return;
      }
      if (s.key == key) {
        s.value = value;
        return;
      }
    }
  }
  std::size_t size() const { return used_; }
  // Every slot of an older generation reads as empty, so forgetting costs
  // nothing however large the table.
  void forget() {
    ++generation_;
    used_ = 0;
  }

 private:
  struct Slot {
    std::uint64_t key = 0;
    Value value{};
    std::uint32_t generation = 0;
  };
  std::size_t slotOf(std::uint64_t key) const {
    key ^= key >> 33;
    key *= 0xff51afd7ed558ccdULL;
    key ^= key >> 33;
    return static_cast<std::size_t>(key) & mask_;
  }
  void grow() {
    std::vector<Slot> old = std::move(slots_);
    const std::uint32_t live = generation_;
    slots_.assign(old.empty() ? 1024 : old.size() * 2, Slot{});
    mask_ = slots_.size() - 1;
    used_ = 0;
    generation_ = 1;
    for (const Slot& s : old)
      if (s.generation == live) insert(s.key, s.value);
  }

  std::vector<Slot> slots_;
  std::size_t used_ = 0;
  std::size_t mask_ = 0;
  std::size_t most_;
  std::uint32_t generation_ = 1;
};

}  // namespace game::advisor
