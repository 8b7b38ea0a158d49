// SPDX-License-Identifier: GPL-3.0-or-later
// The advisor: the dealer's odds against the published single-deck table,
// exact values in decks small enough to work out by hand, what it reads of
// the table, and the Advice window on its thread.

#include "game/advisor/advice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include "game/advisor/advice_window.h"
#include "game/advisor/advisor_thread.h"
#include "game/advisor/exact_split_odds.h"
#include "game/advisor/table_situation.h"
#include "game/house_rules.h"
#include "support/row_name.h"
#include "table_fixture.h"

namespace game::testing {
namespace {

using advisor::Action;
using advisor::Advice;
using advisor::Advisor;
using advisor::CardsLeft;
using advisor::DealerOddsTable;
using advisor::PlayerHand;
using advisor::Shoe;
using advisor::Situation;

struct DealerCase {
  std::string name;
  AceRule dealerAces;
  int up;
  std::size_t outcome;  // index into kDealerHands
  double published;
};

class DealerOddsTest : public ::testing::TestWithParam<DealerCase> {};

// One deck with only the up card out, the dealer not peeking, a natural
// counted apart: the published single-deck table of a dealer standing on
// soft 17 (the textbook ace rule), and this table's single-ace rule.
TEST_P(DealerOddsTest, MatchesThePublishedTable) {
  const DealerCase& c = GetParam();
  DealerOddsTable dealer(c.dealerAces);
  const Shoe shoe{CardsLeft::fullDeck().without(c.up), 1};
  EXPECT_NEAR(dealer.finalHand(shoe, c.up)[c.outcome], c.published, 1e-6);
}

constexpr std::size_t k17 = 0;
constexpr std::size_t k20 = 3;

INSTANTIATE_TEST_SUITE_P(
    SingleDeck, DealerOddsTest,
    ::testing::Values(DealerCase{"TextbookAceUpBusts", AceRule::AnyAce, 1, advisor::kDealerBust, 0.1165397},
                      DealerCase{"TextbookAceUp17", AceRule::AnyAce, 1, k17, 0.1261276},
                      DealerCase{"TextbookTenUpBusts", AceRule::AnyAce, 10, advisor::kDealerBust, 0.2142638},
                      DealerCase{"TextbookTenUp20", AceRule::AnyAce, 10, k20, 0.3288791},
                      DealerCase{"TableAceUpBusts", AceRule::SingleAce, 1, advisor::kDealerBust, 0.1270925},
                      // Ten up, the two rules differ only through a drawn
                      // pair of aces: the natural is the same.
                      DealerCase{"TableTenUpNatural", AceRule::SingleAce, 10, advisor::kDealerNatural,
                                 4.0 / 51}),
    testing_support::RowName());

TEST(DealerOdds, EveryEndAddsUpToOne) {
  DealerOddsTable dealer;
  for (int up = 1; up <= 10; ++up) {
    // A deck near its end, so the dealer may run it out and draw from a new one.
    const Shoe nearEnd{CardsLeft::of({1, 0, 1, 0, 1, 0, 1, 0, 0, 2}), 2};
    for (const Shoe& shoe : {Shoe{CardsLeft::fullDeck().without(up), 1}, nearEnd}) {
      double sum = 0;
      for (double p : dealer.finalHand(shoe, up))
        sum += p;
      EXPECT_NEAR(sum, 1, 1e-12) << "up " << up;
    }
  }
}

// A hand in a deck left with nothing but tens: the dealer's 16 must draw a
// ten and bust, every hit busts the player.
Situation twelveAgainstSixInTens() {
  Situation s;
  s.moment = Situation::Moment::FirstHand;
  s.shoe = {CardsLeft::of({0, 0, 0, 0, 0, 0, 0, 0, 0, 8}), 1};
  s.up = 6;
  s.first = PlayerHand{10, 0, 1}.plus(2);
  s.firstStake = 10;
  s.doubleStake = 20;
  s.canHit = s.canStand = s.canDoubleDown = s.canSurrender = true;
  return s;
}

double valueOf(const Advice& advice, Action action) {
  for (const auto& a : advice.actions)
    if (a.action == action) return a.perUnit;
  ADD_FAILURE() << "no " << advisor::actionName(action);
  return std::nan("");
}

TEST(Advisor, WorksOutADeckOfTensExactly) {
  Advisor advisor;
  const Advice advice = advisor.advise(twelveAgainstSixInTens());
  EXPECT_DOUBLE_EQ(valueOf(advice, Action::Stand), 1);
  EXPECT_DOUBLE_EQ(valueOf(advice, Action::Hit), -1);
  EXPECT_DOUBLE_EQ(valueOf(advice, Action::DoubleDown), -2);
  EXPECT_DOUBLE_EQ(valueOf(advice, Action::Surrender), -0.5);
  ASSERT_EQ(advice.actions.front().action, Action::Stand) << "best first";
  EXPECT_EQ(advice.actions.back().action, Action::DoubleDown);
}

// The second hand of a split, the first standing on 18, in a deck of tens
// against a 6: each action meets one of the table's own settlements.
TEST(Advisor, SettlesTheSecondSplitHandAsTheTableDoes) {
  Situation s = twelveAgainstSixInTens();
  s.moment = Situation::Moment::SecondHand;
  s.split = true;
  s.handInPlay = 2;
  s.first = PlayerHand{10, 0, 1}.plus(8);
  s.second = PlayerHand{10, 0, 1}.plus(2);
  s.secondStake = 10;
  Advisor advisor;
  const Advice advice = advisor.advise(s);
  // The dealer's 16 draws a ten: both hands win.
  EXPECT_DOUBLE_EQ(valueOf(advice, Action::Stand), 2);
  // The second hand busts, the dealer still draws and busts: a push, the
  // first hand wins.
  EXPECT_DOUBLE_EQ(valueOf(advice, Action::Hit), 1);
  // Doubled and bust, the deal settles at once: the first hand's 18 beats the
  // dealer's two cards (16), the doubled stake is lost.
  EXPECT_DOUBLE_EQ(valueOf(advice, Action::DoubleDown), (10 - 20) / 10.0);
  // Surrendered, the same at once: 18 beats 16, half the stake is lost.
  EXPECT_DOUBLE_EQ(valueOf(advice, Action::Surrender), (10 - 5) / 10.0);
}

TEST(Advisor, RoundsTheSurrenderChargeAsTheTableDoes) {
  Situation s = twelveAgainstSixInTens();
  s.firstStake = 15;  // charged floor(7.5) = 7
  Advisor advisor;
  EXPECT_DOUBLE_EQ(valueOf(advisor.advise(s), Action::Surrender), -7.0 / 15);
}

TEST(Advisor, PricesInsuranceFromTheHoleCardsChance) {
  Situation s;
  s.moment = Situation::Moment::FirstHand;
  // Three tens among twelve cards: the hole card is a ten one time in four.
  s.shoe = {CardsLeft::of({0, 0, 3, 3, 3, 0, 0, 0, 0, 3}), 1};
  s.up = 1;
  s.first = PlayerHand{9, 0, 1}.plus(9);
  s.firstStake = 10;
  s.canInsure = true;
  Advisor advisor;
  // Pays 2 a quarter of the time, loses 1 otherwise.
  EXPECT_DOUBLE_EQ(valueOf(advisor.advise(s), Action::Insurance), 0.25 * 2 - 0.75);
}

TEST(Advisor, NaturalUnderAnAceIsBestSettledAtOnce) {
  // Double Down on a natural settles against the dealer's two cards; Stand
  // lets the dealer draw to a 21 of three cards, which only pushes.
  Situation s;
  s.moment = Situation::Moment::FirstHand;
  s.shoe = {CardsLeft::of({2, 0, 0, 0, 0, 0, 0, 0, 0, 0}), 1};  // the hole is an ace
  s.up = 1;
  s.first = PlayerHand{1, 1, 1}.plus(10);
  s.firstStake = 10;
  s.canStand = s.canDoubleDown = true;
  Advisor advisor;
  const Advice advice = advisor.advise(s);
  // Ace, ace is 2 for this dealer: the natural wins floor(15) at once.
  EXPECT_DOUBLE_EQ(valueOf(advice, Action::DoubleDown), 1.5);
  EXPECT_LT(valueOf(advice, Action::Stand), 1.5);
}

TEST(Advisor, BetweenDealsReckonsTheNextDeal) {
  Situation s;
  s.moment = Situation::Moment::BetweenDeals;
  // Only tens: every deal is 20 against 20, a push.
  s.shoe = {CardsLeft::of({0, 0, 0, 0, 0, 0, 0, 0, 0, 12}), 1};
  s.nextStake = 10;
  Advisor advisor;
  const Advice advice = advisor.advise(s);
  EXPECT_TRUE(advice.betweenDeals);
  EXPECT_DOUBLE_EQ(advice.nextDealPerUnit, 0);
}

TEST(DealerOdds, OddsLessEachCardMatchTheirOwnReckoning) {
  for (int up : {1, 6, 10}) {
    const Shoe shoe{CardsLeft::fullDeck().without(up).without(8).without(8), 2};
    DealerOddsTable batch, alone;
    batch.prepareAfterEachCard(shoe, up);
    for (int p = 1; p <= 10; ++p) {
      const advisor::DealerOdds a = batch.finalHand(shoe.after(p), up);
      const advisor::DealerOdds b = alone.finalHand(shoe.after(p), up);
      for (std::size_t k = 0; k < a.size(); ++k)
        EXPECT_NEAR(a[k], b[k], 1e-13) << "up " << up << ", less a " << p << ", end " << k;
    }
  }
}

// ---- a split ----

// A split worked out by brute force over a small pool of cards: every order
// of the cards, the table's rules written out as its handlers apply them
// (game/split.cpp, hit_stand.cpp, double_down.cpp, surrender.cpp,
// settlement.cpp), no memo and no dealer paths. The pool must be large
// enough that no draw takes the deck's bottom card or the hole card.
class BruteSplit {
 public:
  using Pool = std::array<int, 10>;
  BruteSplit(int up, double stake, double insurance, bool surrenderOpen)
      : up_(up), stake_(stake), insurance_(insurance), surrenderOpen_(surrenderOpen) {}

  double split(const Pool& pool, int pair) {
    return draw(pool, [&](int a, const Pool& p) {
      return draw(p, [&](int b, const Pool& q) { return first(q, start(pair, a), start(pair, b), true); });
    });
  }

 private:
  struct Hand {
    int hard = 0, aces = 0, cards = 0;
    double stake = 0;
    bool surrendered = false;
    double total() const { return countedTotal(hard, aces, AceRule::AnyAce); }
    Hand plus(int p) const {
      Hand h = *this;
      h.hard += p;
      h.aces += p == 1;
      ++h.cards;
      return h;
    }
  };
  Hand start(int pair, int card) const { return Hand{pair, pair == 1, 1, stake_}.plus(card); }

  template <typename F>
  double draw(const Pool& pool, F&& f) {
    int n = 0;
    for (int c : pool)
      n += c;
    // The bottom card and the hole card stay.
    if (n < 3) ADD_FAILURE() << "the pool ran out";
    double value = 0;
    for (int p = 1; p <= 10; ++p) {
      const int c = pool[static_cast<std::size_t>(p - 1)];
      if (c == 0) continue;
      Pool after = pool;
      --after[static_cast<std::size_t>(p - 1)];
      value += c / static_cast<double>(n) * f(p, after);
    }
    return value;
  }
  double pays(const Hand& h, double dealer, int dealerCards) const {
    if (h.surrendered) return -surrenderCharge(h.stake);
    return handPayment(handResult(h.total(), dealer), h.total(), h.cards, h.stake, dealer, dealerCards) +
           insurancePayment(insurance_, isNatural(dealer, dealerCards));
  }
  // The hole card from the unseen cards, then the dealer's draws if he plays.
  double dealer(const Pool& pool, const Hand& h1, const Hand& h2, bool plays) {
    return draw(pool, [&](int hole, const Pool& after) {
      return dealerOn(after, up_ + hole, (up_ == 1) + (hole == 1), 2, h1, h2, plays);
    });
  }
  double dealerOn(const Pool& pool, int hard, int aces, int cards, const Hand& h1, const Hand& h2,
                  bool plays) {
    const double total = countedTotal(hard, aces, AceRule::SingleAce);
    if (plays && dealerDraws(total)) {
      return draw(pool, [&](int p, const Pool& after) {
        return dealerOn(after, hard + p, aces + (p == 1), cards + 1, h1, h2, plays);
      });
    }
    return pays(h1, total, cards) + pays(h2, total, cards);
  }
  double showdown(const Pool& pool, const Hand& h1, const Hand& h2) {
    return dealer(pool, h1, h2, !(h1.total() > 21 && h2.total() > 21));
  }
  double second(const Pool& pool, const Hand& h1, const Hand& h2, bool twoCards, bool maySurrender) {
    if (h2.total() >= 21) return showdown(pool, h1, h2);
    double best = std::max(showdown(pool, h1, h2), draw(pool, [&](int p, const Pool& after) {
                             return second(after, h1, h2.plus(p), false, false);
                           }));
    if (!twoCards) return best;
    best = std::max(best, draw(pool, [&](int p, const Pool& after) {
                      Hand d = h2.plus(p);
                      d.stake = 2 * stake_;
                      return d.total() > 21 ? dealer(after, h1, d, false) : showdown(after, h1, d);
                    }));
    if (maySurrender) {
      Hand s = h2;
      s.surrendered = true;
      best = std::max(best, dealer(pool, h1, s, false));
    }
    return best;
  }
  double first(const Pool& pool, const Hand& h1, const Hand& h2, bool twoCards) {
    if (h1.total() >= 21) return second(pool, h1, h2, true, twoCards && surrenderOpen_);
    double best =
        std::max(second(pool, h1, h2, true, false),
                 draw(pool, [&](int p, const Pool& after) { return first(after, h1.plus(p), h2, false); }));
    if (!twoCards) return best;
    best = std::max(best, draw(pool, [&](int p, const Pool& after) {
                      Hand d = h1.plus(p);
                      d.stake = 2 * stake_;
                      return second(after, d, h2, true, true);
                    }));
    if (surrenderOpen_) {
      Hand s = h1;
      s.surrendered = true;
      best = std::max(best, second(pool, s, h2, true, true));
    }
    return best;
  }

  int up_;
  double stake_, insurance_;
  bool surrenderOpen_;
};

struct SplitCase {
  std::string name;
  int pair, up;
  BruteSplit::Pool pool;  // the cards unseen at the split, the hole card among them
  double insurance;
  bool surrenderOpen;
};

class SplitOddsTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitOddsTest, TheExactFormMatchesBruteForce) {
  const SplitCase& c = GetParam();
  const double stake = 10;
  BruteSplit brute(c.up, stake, c.insurance, c.surrenderOpen);
  DealerOddsTable dealer;
  advisor::ExactSplitOdds exact(dealer);
  exact.reset({c.up, stake, 2 * stake, stake, 2 * stake, c.insurance, c.surrenderOpen});
  const Shoe shoe{CardsLeft::of(c.pool), 2};  // the bottom card and the hole card
  EXPECT_NEAR(exact.split(shoe, c.pair), brute.split(c.pool, c.pair), 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    SmallPools, SplitOddsTest,
    ::testing::Values(
        SplitCase{"EightsAgainstATen", 8, 10, {1, 1, 1, 0, 0, 0, 0, 1, 0, 9}, 0, true},
        SplitCase{"AcesAgainstASixSurrenderClosed", 1, 6, {1, 1, 0, 0, 1, 0, 0, 0, 1, 8}, 0, false},
        SplitCase{"NinesAgainstAnAceInsured", 9, 1, {1, 0, 1, 0, 0, 1, 0, 0, 1, 8}, 5, false},
        SplitCase{"TwosAgainstAFiveSurrenderOpen", 2, 5, {0, 0, 1, 0, 0, 1, 1, 1, 0, 9}, 0, true}),
    testing_support::RowName());

// The advisor's quicker form (the second hand and the dealer drawing as if
// the first hand's cards were still there) against the exact one, from a
// new deck, for the state of the long simulation the earlier form missed
// most (tests/RELIABILITY.md has more).
TEST(SplitOdds, TheAdvisorsFormIsWithinAHalfPercentOfTheExactOneFromANewDeck) {
  for (const auto& [pair, up] : {std::pair{9, 1}}) {
    const double stake = 10;
    DealerOddsTable dealer;
    advisor::ExactSplitOdds exact(dealer);
    advisor::SplitOdds quick(dealer);
    const advisor::SplitTerms terms{up, stake, 2 * stake, stake, 2 * stake, 0, true};
    exact.reset(terms);
    quick.reset(terms);
    const Shoe shoe{CardsLeft::fullDeck().without(pair).without(pair).without(up), 2};
    EXPECT_NEAR(quick.split(shoe, pair) / stake, exact.split(shoe, pair) / stake, 0.005)
        << pair << "," << pair << " against " << up;
  }
}

// ---- what the advisor reads of the table ----

using AdvisorTableTest = TableTest;

TEST_F(AdvisorTableTest, CountsTheCardsSeenAndNotTheHoleCard) {
  t.money.bankBalance = 1000;
  deal(10, {"5C", "8D", "10H", "8S"});
  const Situation s = advisor::situationOf(t);
  EXPECT_EQ(s.moment, Situation::Moment::FirstHand);
  EXPECT_EQ(s.up, 10);
  EXPECT_EQ(s.first, (PlayerHand{16, 0, 2}));
  // Three cards seen; the hole card is among the 49 left, and cannot be dealt.
  EXPECT_EQ(s.shoe.pool.size(), 49);
  EXPECT_EQ(s.shoe.pool.count(8), 2);
  EXPECT_EQ(s.shoe.pool.count(5), 4);
  EXPECT_EQ(s.shoe.drawsLeft(), 47);
  EXPECT_TRUE(s.canSplit && s.canHit && s.canStand && s.canDoubleDown && s.canSurrender);
  EXPECT_FALSE(s.canInsure);
  EXPECT_EQ(s.doubleStake, 20);

  t.Command4.click();  // the dealer turns the hole card up
  const Situation after = advisor::situationOf(t);
  EXPECT_EQ(after.moment, Situation::Moment::BetweenDeals);
  EXPECT_EQ(after.shoe.pool.count(5), 3);
  EXPECT_EQ(after.nextStake, 10) << "the last deal's bet";
}

TEST_F(AdvisorTableTest, AHoleCardNeverTurnedUpStaysUnseen) {
  t.money.bankBalance = 1000;
  deal(10, {"5C", "9D", "10H", "7S"});
  t.Command13.click();  // a surrendered single hand leaves the hole card down
  const Situation s = advisor::situationOf(t);
  EXPECT_EQ(s.shoe.pool.count(5), 4);
  EXPECT_EQ(s.shoe.drawsLeft(), 47);
}

TEST_F(AdvisorTableTest, ADoubleDownTheBankCannotCoverInFullIsReckonedAtWhatItCovers) {
  t.money.bankBalance = 15;
  deal(10, {"5C", "6D", "10H", "5S"});
  EXPECT_EQ(advisor::situationOf(t).doubleStake, 15);
}

// ---- the window ----

class AdviceWindowTest : public TableTest {
 protected:
  // Deals late in the deck, 36 cards out, so the next deal is quick to
  // reckon in a test build.
  void dealLate(double amount, const std::vector<std::string>& cards) {
    std::vector<std::string> order;
    for (int i = 1; i <= kDeckSize && order.size() < 36; ++i) {
      const std::string& code = t.deck.cardNames[static_cast<std::size_t>(i)];
      if (std::find(cards.begin(), cards.end(), code) == cards.end()) order.push_back(code);
    }
    order.insert(order.end(), cards.begin(), cards.end());
    stack(order);
    t.deck.deckPosition = 36;
    typeBet(platform::plainForm(amount));
    t.Command1.click();
  }
  // Waits for the advisor's thread, then runs what it posted.
  void settle() {
    advisor::advisorThreadOf(t).waitUntilIdle();
    host.doEvents();
  }
  advisor::AdviceWindow& window() { return *t.adviceWindow; }
};

TEST_F(AdviceWindowTest, KeyAShowsTheAdviceBesideTheTableAndFollowsThePlay) {
  t.money.bankBalance = 1000;
  deal(10, {"5C", "8D", "10H", "8S", "2C"});
  t.onKey("A");
  ASSERT_EQ(host.besideForms.size(), 1U);
  EXPECT_EQ(host.besideForms[0], t.adviceWindow.get());
  settle();
  const std::string pair = window().shownText();
  EXPECT_NE(pair.find("Split"), std::string::npos) << pair;
  EXPECT_NE(pair.find("Surrender"), std::string::npos) << pair;
  EXPECT_NE(pair.find("approximate"), std::string::npos) << pair;

  t.Command3.click();  // a hit: only Hit and Stand are left
  window().onRefresh();
  EXPECT_EQ(window().Label1.caption, "Working it out ...");
  settle();
  const std::string hit = window().shownText();
  EXPECT_EQ(hit.find("Split"), std::string::npos) << hit;
  EXPECT_NE(hit.find("Stand"), std::string::npos) << hit;
}

TEST_F(AdviceWindowTest, BetweenDealsShowsTheNextDeal) {
  t.money.bankBalance = 1000;
  dealLate(10, {"5C", "10D", "10H", "9S"});
  t.Command4.click();
  t.mnuItemAdvice.click();
  settle();
  const std::string text = window().shownText();
  EXPECT_NE(text.find("Next deal"), std::string::npos) << text;
  EXPECT_NE(text.find("10 cards to deal"), std::string::npos) << text;
}

TEST_F(AdviceWindowTest, AnAnswerToAnOlderQuestionIsNotShown) {
  t.money.bankBalance = 1000;
  dealLate(10, {"5C", "8D", "10H", "9S"});
  t.mnuItemAdvice.click();
  advisor::advisorThreadOf(t).waitUntilIdle();
  t.Command4.click();  // the deal ends before the first answer is read
  window().onRefresh();
  // Only the first answer, posted before the second question was asked.
  std::function<void()> firstAnswer;
  {
    std::lock_guard lock(host.postedMutex);
    ASSERT_FALSE(host.posted.empty());
    firstAnswer = std::move(host.posted.front());
    host.posted.pop_front();
  }
  firstAnswer();
  EXPECT_EQ(window().Label1.caption, "Working it out ...");
  settle();
  EXPECT_NE(window().shownText().find("Next deal"), std::string::npos);
}

TEST(HouseEdgeSentence, SaysWhoGainsAndWhileItIsWorkedOut) {
  EXPECT_EQ(houseEdgeSentence(std::nullopt), "The house edge under best play is being worked out.");
  EXPECT_NE(houseEdgeSentence(0.0123).find("the house keeps 1.23 in every 100 staked"), std::string::npos);
  EXPECT_NE(houseEdgeSentence(-0.0099).find("the player gains 0.99 in every 100 staked"), std::string::npos);
}

}  // namespace
}  // namespace game::testing
