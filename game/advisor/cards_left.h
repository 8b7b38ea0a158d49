// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The cards the player has not seen, as the advisor counts them: one count
// per point value (aces 1 to tens 10), packed five bits each into one
// 64-bit key, so a pool of cards is a number to hash and compare.

#include <array>
#include <cstdint>

namespace game::advisor {

inline constexpr int kPointValues = 10;

class CardsLeft {
 public:
  // The 52 cards of a new deck.
  static CardsLeft fullDeck() {
    std::array<int, kPointValues> counts{};
    counts.fill(4);
    counts[kPointValues - 1] = 16;
    return of(counts);
  }
  // counts[0] aces ... counts[9] tens; each 0..31.
  static CardsLeft of(const std::array<int, kPointValues>& counts) {
    CardsLeft c;
    for (int p = 1; p <= kPointValues; ++p) {
      c.key_ |= static_cast<std::uint64_t>(counts[static_cast<std::size_t>(p - 1)]) << shift(p);
      c.size_ += counts[static_cast<std::size_t>(p - 1)];
    }
    return c;
  }

  int count(int points) const { return static_cast<int>((key_ >> shift(points)) & 31U); }
  int size() const { return size_; }
  std::uint64_t key() const { return key_; }  // 50 bits
  bool operator==(const CardsLeft&) const = default;
  CardsLeft without(int points) const {
    CardsLeft c = *this;
    c.key_ -= std::uint64_t{1} << shift(points);
    --c.size_;
    return c;
  }

 private:
  static int shift(int points) { return 5 * (points - 1); }
  std::uint64_t key_ = 0;
  int size_ = 0;
};

// The pool the next cards come from, and how many of its cards cannot be
// dealt: the deck's bottom card, which is never dealt, and cards dealt face
// down. When every card that can be dealt is out, the next draw comes from a
// new full deck, as the table reshuffles.
struct Shoe {
  CardsLeft pool;
  int undealable = 1;

  int drawsLeft() const { return pool.size() - undealable; }
  // The shoe a draw takes its card from: a new deck once none is left.
  Shoe forDraw() const { return drawsLeft() > 0 ? *this : Shoe{CardsLeft::fullDeck(), 1}; }
  Shoe after(int points) const { return {pool.without(points), undealable}; }
  // The dealer's hole card, already dealt: it leaves the pool, not the deck.
  Shoe afterHoleCard(int points) const { return {pool.without(points), undealable > 1 ? undealable - 1 : 1}; }
  bool operator==(const Shoe&) const = default;
  std::uint64_t key() const {
    return pool.key() | static_cast<std::uint64_t>(undealable < 7 ? undealable : 7) << 50;
  }
};

// Calls f(points, probability, shoe after) for every point value the shoe
// can deal next.
template <typename F>
void forEachCard(const Shoe& shoe, F&& f) {
  const double n = shoe.pool.size();
  for (int p = 1; p <= kPointValues; ++p) {
    const int c = shoe.pool.count(p);
    if (c > 0) f(p, c / n, shoe.after(p));
  }
}

}  // namespace game::advisor
