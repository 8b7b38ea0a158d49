// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/advisor/advice.h"

#include <algorithm>
#include <cmath>

#include "game/table_rules.h"
#include "platform/translation.h"

namespace game::advisor {
namespace {

constexpr double kEvenStake = 10;

void add(Advice& advice, Action action, double money, double stake, bool approximate = false) {
  advice.actions.push_back({action, money / stake, approximate});
}

void sortBestFirst(Advice& advice) {
  std::stable_sort(advice.actions.begin(), advice.actions.end(),
                   [](const ActionValue& a, const ActionValue& b) {
                     const bool aSide = a.action == Action::Insurance;
                     const bool bSide = b.action == Action::Insurance;
                     if (aSide != bSide) return bSide;
                     return a.perUnit > b.perUnit;
                   });
}

}  // namespace

std::string_view actionName(Action action) {
  switch (action) {
    case Action::Hit:
      return QT_TRANSLATE_NOOP("text", "Hit");
    case Action::Stand:
      return QT_TRANSLATE_NOOP("text", "Stand");
    case Action::DoubleDown:
      return QT_TRANSLATE_NOOP("text", "Double Down");
    case Action::Split:
      return QT_TRANSLATE_NOOP("text", "Split");
    case Action::Surrender:
      return QT_TRANSLATE_NOOP("text", "Surrender");
    case Action::Insurance:
      return QT_TRANSLATE_NOOP("text", "Insurance");
  }
  return {};
}

Advisor::Advisor(AceRule dealerAces) : dealer_(dealerAces), single_(dealer_) {}

void Advisor::prepare() {
  dealer_.prepare();
}

double Advisor::insurancePerUnit(const Shoe& shoe, int up) {
  const double natural = dealer_.naturalChance(shoe, up);
  return natural * insurancePayment(1, true) + (1 - natural) * insurancePayment(1, false);
}

double Advisor::secondHandAfter(const Shoe& shoe, int up, const SplitHandOdds::Ends& firstEnds,
                                double firstStake, double firstDoubled, const PlayerHand& second,
                                bool secondDealt, double secondStake) {
  // The second hand is played exactly after each way the first can end: it
  // settles with it, and a surrender or a doubled bust settles the first
  // against the dealer's two cards at once.
  SecondHandAfter after(dealer_, up, firstEnds, firstStake, firstDoubled, secondStake);
  SecondHandAfter::Values values{};
  if (secondDealt) {
    values = after.best(shoe, second);
  } else {
    forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& next) {
      const SecondHandAfter::Values v = after.best(next, second.plus(points));
      for (std::size_t k = 0; k < values.size(); ++k)
        values[k] += chance * v[k];
    });
  }
  double money = 0;
  for (std::size_t k = 0; k < values.size(); ++k)
    money += firstEnds[k] * values[k];
  return money;
}

double Advisor::splitPairQuickly(const Shoe& shoe, int up, int pairCard, double firstStake,
                                 double secondStake, double doubleFactor) {
  // Both hands played alike, each as if alone, each lending the other its
  // bust chance: what the next deal's reckoning uses, to stay within a second.
  const PlayerHand one{pairCard, pairCard == 1 ? 1 : 0, 1};
  const auto play = [&](double stake) {
    SplitHandOdds::Value value;
    forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& after) {
      SplitHandOdds odds(dealer_, after, up, stake, stake * doubleFactor);
      const SplitHandOdds::Value next = odds.best(after, one.plus(points));
      value.money += chance * next.money;
      value.bust += chance * next.bust;
      value.shift += chance * next.shift;
    });
    return value;
  };
  const SplitHandOdds::Value first = play(firstStake);
  if (firstStake == secondStake) return 2 * first.with(first.bust);
  const SplitHandOdds::Value second = play(secondStake);
  return first.with(second.bust) + second.with(first.bust);
}

double Advisor::splitPair(const Shoe& shoe, int up, int pairCard, double firstStake, double secondStake,
                          double doubleFactor) {
  // The first hand takes one card to the pair card and is played as if
  // alone; the second is then played exactly after each way the first ends.
  const PlayerHand one{pairCard, pairCard == 1 ? 1 : 0, 1};
  SplitHandOdds::Ends ends{};
  forEachCard(shoe.forDraw(), [&](int points, double chance, const Shoe& after) {
    // The dealer's odds as they stand once the hand has its second card.
    SplitHandOdds odds(dealer_, after, up, firstStake, firstStake * doubleFactor);
    const SplitHandOdds::Value next = odds.best(after, one.plus(points));
    for (std::size_t k = 0; k < ends.size(); ++k)
      ends[k] += chance * next.ends[k];
  });
  return secondHandAfter(shoe, up, ends, firstStake, firstStake * doubleFactor, one, false, secondStake);
}

void Advisor::adviseFirstHand(const Situation& s, Advice& advice) {
  const double stake = s.firstStake;
  const double insured = s.insurance > 0 ? s.insurance * insurancePerUnit(s.shoe, s.up) : 0;
  const bool entering =
      s.moment == Situation::Moment::DoubleDownEntry || s.moment == Situation::Moment::InsuranceEntry;
  if (!entering && s.canHit)
    add(advice, Action::Hit, single_.hit(s.shoe, s.up, s.first, stake) + insured, stake);
  if (!entering && s.canStand) {
    add(advice, Action::Stand, single_.stand(s.shoe, s.up, s.first, stake) + insured, stake);
  }
  if (s.moment == Situation::Moment::DoubleDownEntry || (!entering && s.canDoubleDown)) {
    const double money = s.first.total() >= 21 ? single_.settleNow(s.shoe, s.up, s.first, stake)
                                               : single_.doubleDown(s.shoe, s.up, s.first, s.doubleStake);
    add(advice, Action::DoubleDown, money + insured, stake);
  }
  // A surrendered single hand is not settled: any insurance is dropped.
  if (!entering && s.canSurrender) add(advice, Action::Surrender, -surrenderCharge(stake), stake);
  if (!entering && s.canSplit) {
    const double second = std::nearbyint(stake);
    const double money = splitPair(s.shoe, s.up, s.first.hard / 2, stake, second, rules::kDoubleDownTimes);
    add(advice, Action::Split, money + 2 * insured, stake, true);
  }
  if (s.moment == Situation::Moment::InsuranceEntry || (!entering && s.canInsure)) {
    // On 21 the button settles the deal at once, as Double Down does.
    if (s.first.total() >= 21) {
      add(advice, Action::Insurance, single_.settleNow(s.shoe, s.up, s.first, stake), stake);
    } else {
      advice.actions.push_back({Action::Insurance, insurancePerUnit(s.shoe, s.up), false});
    }
  }
}

void Advisor::adviseSplitFirstHand(const Situation& s, Advice& advice) {
  // Approximated: the first hand played as if alone (SplitHandOdds), the
  // second exactly after each way it ends.
  const double insured = s.insurance > 0 ? s.insurance * insurancePerUnit(s.shoe, s.up) : 0;
  SplitHandOdds first(dealer_, s.shoe, s.up, s.firstStake, s.doubleStake);
  const auto both = [&](const SplitHandOdds::Value& firstHand) {
    return secondHandAfter(s.shoe, s.up, firstHand.ends, s.firstStake, s.doubleStake, s.second, true,
                           s.secondStake) +
           2 * insured;
  };
  const double stake = s.firstStake;
  const bool entering = s.moment == Situation::Moment::DoubleDownEntry;
  if (!entering && s.canHit) add(advice, Action::Hit, both(first.hit(s.shoe, s.first)), stake, true);
  if (!entering && s.canStand)
    add(advice, Action::Stand, both(first.stand(s.shoe, s.first, stake)), stake, true);
  if (entering || s.canDoubleDown) {
    add(advice, Action::DoubleDown, both(first.doubleDown(s.shoe, s.first)), stake, true);
  }
  if (!entering && s.canSurrender) {
    // The second hand is then played exactly, Surrender still open to it.
    SecondHandOdds second(dealer_, s.up, {s.first, s.firstStake, true}, s.secondStake);
    double value = std::max({second.stand(s.shoe, s.second), second.hit(s.shoe, s.second),
                             second.doubleDown(s.shoe, s.second, s.secondStake * rules::kDoubleDownTimes),
                             second.surrender(s.shoe)});
    if (s.second.total() >= 21) value = second.stand(s.shoe, s.second);
    add(advice, Action::Surrender, value + insured, stake, true);
  }
}

void Advisor::adviseSecondHand(const Situation& s, Advice& advice) {
  const double stake = s.secondStake;
  const double insured = s.insurance > 0 ? s.insurance * insurancePerUnit(s.shoe, s.up) : 0;
  const double firstInsured = s.firstSurrendered ? 0 : insured;
  SecondHandOdds odds(dealer_, s.up, {s.first, s.firstStake, s.firstSurrendered}, stake);
  const bool entering = s.moment == Situation::Moment::DoubleDownEntry;
  if (!entering && s.canHit)
    add(advice, Action::Hit, odds.hit(s.shoe, s.second) + firstInsured + insured, stake);
  if (!entering && s.canStand) {
    add(advice, Action::Stand, odds.stand(s.shoe, s.second) + firstInsured + insured, stake);
  }
  if (entering || s.canDoubleDown) {
    add(advice, Action::DoubleDown, odds.doubleDown(s.shoe, s.second, s.doubleStake) + firstInsured + insured,
        stake);
  }
  if (!entering && s.canSurrender)
    add(advice, Action::Surrender, odds.surrender(s.shoe) + firstInsured, stake);
}

Advice Advisor::advise(const Situation& s) {
  Advice advice;
  using Moment = Situation::Moment;
  switch (s.moment) {
    case Moment::BetweenDeals:
      advice.betweenDeals = true;
      if (s.nextStake > 0) advice.nextDealPerUnit = nextDeal(s.shoe, s.nextStake) / s.nextStake;
      return advice;
    case Moment::DealerTurn:
      return advice;
    case Moment::FirstHand:
    case Moment::SecondHand:
    case Moment::DoubleDownEntry:
    case Moment::InsuranceEntry:
      if (!s.split) {
        adviseFirstHand(s, advice);
      } else if (s.handInPlay == 2) {
        adviseSecondHand(s, advice);
      } else if (s.moment != Moment::InsuranceEntry) {
        adviseSplitFirstHand(s, advice);
      }
      break;
  }
  sortBestFirst(advice);
  return advice;
}

double Advisor::nextDeal(const Shoe& shoe, double stake) {
  const double secondStake = std::nearbyint(stake);
  const double doubled = stake * rules::kDoubleDownTimes;
  const double insurance = std::floor(stake * rules::kInsuranceShare);
  // The hole card is dealt first, face down: it takes a draw but stays among
  // the cards the player has not seen.
  Shoe holeDealt = shoe.forDraw();
  holeDealt.undealable += 1;
  double money = 0;
  bool cancelled = false;
  forEachCard(holeDealt.forDraw(), [&](int p1, double c1, const Shoe& s1) {
    forEachCard(s1.forDraw(), [&](int up, double cu, const Shoe& su) {
      forEachCard(su.forDraw(), [&](int p2, double c2, const Shoe& x) {
        if (cancel_ && cancel_->load()) cancelled = true;
        if (cancelled) return;
        const PlayerHand hand = PlayerHand{p1, p1 == 1 ? 1 : 0, 1}.plus(p2);
        double value;
        if (hand.total() == 21 && up != 1) {
          // The dealer plays out at once.
          value = single_.stand(x, up, hand, stake);
        } else {
          const double stand = single_.stand(x, up, hand, stake);
          const double hit = single_.hit(x, up, hand, stake);
          const double dd = hand.total() >= 21 ? single_.settleNow(x, up, hand, stake)
                                               : single_.doubleDown(x, up, hand, doubled);
          double played = std::max({stand, hit, dd});
          // Ten-point pairs are left unsplit: the points do not tell whether
          // the two are the same rank, and twenty is never worth splitting.
          double split = -1e300;
          if (p1 == p2 && p1 != 10) {
            split = splitPairQuickly(x, up, p1, stake, secondStake, rules::kDoubleDownTimes);
          }
          value = std::max({played, split, -surrenderCharge(stake)});
          if (up == 1 && hand.total() < 21 && insurance > 0) {
            // Insured, the hand may no longer surrender; a split settles the
            // insurance once per hand.
            const double insured = insurance * insurancePerUnit(x, up);
            value = std::max(value, insured + std::max(played, split + insured));
          }
        }
        money += c1 * cu * c2 * value;
      });
    });
  });
  return cancelled ? std::nan("") : money;
}

double Advisor::houseEdge() {
  return -nextDeal(Shoe{CardsLeft::fullDeck(), 1}, kEvenStake) / kEvenStake;
}

}  // namespace game::advisor
