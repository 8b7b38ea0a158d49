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

Advisor::Advisor(AceRule dealerAces)
    : dealer_(dealerAces), single_(dealer_), split_(dealer_), exactSplit_(dealer_) {}

void Advisor::prepare() {
  dealer_.prepare();
}

double Advisor::insurancePerUnit(const Shoe& shoe, int up) {
  const double natural = dealer_.naturalChance(shoe, up);
  return natural * insurancePayment(1, true) + (1 - natural) * insurancePayment(1, false);
}

double Advisor::splitPair(const Shoe& shoe, int pairCard, const SplitTerms& terms) {
  if (exactSplits_) {
    exactSplit_.reset(terms);
    return exactSplit_.split(shoe, pairCard);
  }
  split_.reset(terms);
  return split_.split(shoe, pairCard);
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
    // The second hand takes the first's stake rounded whole; any insurance
    // is settled once by each hand not surrendered, inside the reckoning.
    const double second = std::nearbyint(stake);
    const double money = splitPair(s.shoe, s.first.hard / 2,
                                   {s.up, stake, stake * rules::kDoubleDownTimes, second,
                                    second * rules::kDoubleDownTimes, s.insurance, s.canSurrender});
    add(advice, Action::Split, money, stake, true);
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
  // The first hand's play looks ahead to the second's, whose reckoning
  // draws from the cards left now (SplitOdds); the insurance is settled
  // inside, once by each hand not surrendered. Stand and Surrender take no
  // more cards for the first hand, so they are exact; Hit and Double Down
  // are approximate.
  split_.reset({s.up, s.firstStake, s.doubleStake, s.secondStake, s.secondStake * rules::kDoubleDownTimes,
                s.insurance, s.canSurrender});
  const double stake = s.firstStake;
  const bool entering = s.moment == Situation::Moment::DoubleDownEntry;
  if (!entering && s.canHit)
    add(advice, Action::Hit, split_.firstHit(s.shoe, s.first, s.second), stake, true);
  if (!entering && s.canStand)
    add(advice, Action::Stand, split_.firstStand(s.shoe, s.first, s.second), stake);
  if (entering || s.canDoubleDown)
    add(advice, Action::DoubleDown, split_.firstDoubleDown(s.shoe, s.first, s.second), stake, true);
  if (!entering && s.canSurrender)
    add(advice, Action::Surrender, split_.firstSurrender(s.shoe, s.second), stake);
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
  // A pair of ten-point cards splits only when the two are the same rank;
  // the points do not tell, so the ten-point cards left are taken as evenly
  // spread over the four ranks (exact for a new deck: one pair in five).
  const double tens = holeDealt.forDraw().pool.count(kPointValues);
  const double sameRank = tens > 1 ? std::max(0.0, (tens / 4 - 1) / (tens - 1)) : 0;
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
          const double played = std::max({stand, hit, dd});
          const double surrendered = -surrenderCharge(stake);
          const bool insurable = up == 1 && hand.total() < 21 && insurance > 0;
          // Insured, the hand may no longer surrender; the insurance is
          // settled once by each hand not surrendered.
          const double insured = insurable ? insurance * insurancePerUnit(x, up) : 0;
          const auto best = [&](bool splits) {
            SplitTerms terms{up, stake, doubled, secondStake, secondStake * rules::kDoubleDownTimes, 0, true};
            const double split = splits ? splitPair(x, p1, terms) : -1e300;
            double v = std::max({played, split, surrendered});
            if (insurable) {
              double withInsurance = insured + played;
              if (splits) {
                terms.insurance = insurance;
                terms.surrenderOpen = false;
                withInsurance = std::max(withInsurance, splitPair(x, p1, terms));
              }
              v = std::max(v, withInsurance);
            }
            return v;
          };
          if (p1 != p2) {
            value = best(false);
          } else if (p1 != kPointValues) {
            value = best(true);
          } else {
            value = sameRank * best(true) + (1 - sameRank) * best(false);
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
