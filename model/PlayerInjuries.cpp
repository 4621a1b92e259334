// A player's injuries and recovery, his bans, and his retirement.
#include "model/Player.h"

#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Mathf.h"
#include "host/core/Random.h"
#include "markets/transfers/TransferMarket.h"
#include "messages/MailManager.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/ClubMessages.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/InjuryData.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

#include <algorithm>
#include <array>

namespace {

// An injured player is fit again at this fitness.
constexpr float FitAgain = 60.0f;
constexpr int16_t RetiredClubID = -4;

// The mails about a player that lose their meaning when he retires, in the order they are cleared.
constexpr std::array<MailType, 13> RetiredPlayersMail = {
    MailType::LoanPlayerAgreed,       MailType::LoanEnquiryPlayer,          MailType::TransferOfferReceived1,
    MailType::TransferOfferReceived2, MailType::TransferOfferReceived3,     MailType::OfferWithNoFee,
    MailType::PlayerSuspended,        MailType::PlayerSuspendedManyYellows, MailType::ScoutPlayerRecommend,
    MailType::AgentPlayerOffer,       MailType::TransferOfferWithdrawn,     MailType::LoanToBuy,
    MailType::LoanToBuyOutOfContract,
};

// The physiotherapist of the user's club when the player is one of its own.
Staff* UsersPhysio(const Player& player)
{
    Club* club = player._currentClub;
    return club && club->IsUsersClub() ? club->GetStaffMember(StaffType::Physiotherapist) : nullptr;
}

void EndInjury(Player& player)
{
    player._fitness = FitAgain;
    player._injuryIndex = -1;
    const Staff* physio = UsersPhysio(player);
    if (!physio) return;
    const ClubMessages::Params about{player._pID};
    // A caretaker cannot show the injury list.
    if (physio->_staffID == -1)
        ClubMessages::FromStaff(*physio, TickerTapePanelType::PhysioPlayerReturn, "ButtonOkay", 0, about);
    else
        ClubMessages::FromStaff(*physio, TickerTapePanelType::PhysioPlayerReturn, "ViewInjuredPlayers", 0, about,
                                "ButtonOkay");
}

} // namespace

float Player::GetDailyFitnessIncrease() const
{
    const float healRate = InjuryData::GetInjuryHealRate(_injuryIndex);
    return _currentClub ? healRate * _currentClub->GetHealingModifier() : healRate;
}

void Player::InjurePlayer(int injury)
{
    _fitness = 10.0f;
    _injuryIndex = static_cast<int8_t>(injury);
    Injured.Invoke(*this);
    if (!_currentClub || _currentClub->_medicalLevel < 5 || GetEstimatedDaysLeftUntilRecovery() < 61) return;
    HalfDaysToRecovery();
    if (const Staff* physio = UsersPhysio(*this))
        ClubMessages::FromStaff(*physio, TickerTapePanelType::PhysioSendPlayerRehab, "ButtonOkay", 1, {_pID});
}

void Player::UpdateRecovery()
{
    if (!IsInjured()) return;
    const float increase = GetDailyFitnessIncrease();
    if (increase <= 0.0f) {
        // Such an injury would never heal: it ends today.
        host::Log::Error("Player " + _playerName + " cannot recover from injury " + std::to_string(_injuryIndex));
        EndInjury(*this);
        return;
    }
    // A day's recovery is half the daily increase that the estimates count.
    _fitness += increase / 2.0f;
    if (_fitness >= FitAgain) EndInjury(*this);
}

int Player::GetEstimatedDaysLeftUntilRecovery() const
{
    if (!IsInjured() || _fitness >= FitAgain) return 0;
    const float increase = GetDailyFitnessIncrease();
    if (increase <= 0.0f) return 0;
    return host::Mathf::RoundToInt((FitAgain - _fitness) / increase);
}

std::string Player::GetEstimatedDaysLeftUntilRecoveryString() const
{
    const int days = GetEstimatedDaysLeftUntilRecovery();
    if (days <= 7) return host::Localisation::Get("Up to 1 week");
    if (days > 90) return Utils::StringFormat(host::Localisation::Get("Approx {0} months"), days / 30);
    return Utils::StringFormat(host::Localisation::Get("Approx {0} weeks"), (days + 6) / 7);
}

std::string Player::GetReturnDate() const
{
    return DateManager::GetDate().AddDays(GetEstimatedDaysLeftUntilRecovery()).ToString();
}

void Player::HalfDaysToRecovery()
{
    TickerTapeList::RemoveEntriesOfType(TickerTapePanelType::ManagerRequestPlayerRehab, _pID, -1, -1);
    if (IsInjured() && _fitness < FitAgain) _fitness = std::min(_fitness + (FitAgain - _fitness) / 2.0f, 100.0f);
}

bool Player::WillReturnToTrainingThisWeek() const
{
    return IsInjured() && _fitness <= FitAgain && _fitness + 7.0f * GetDailyFitnessIncrease() > FitAgain;
}

void Player::SuspendPlayer(int matchCount, bool includesCurrentMatch, bool dueToNumYellowCards)
{
    // A one-match ban that is this match needs no word from the board.
    const bool worthAMail = matchCount >= 2 || (matchCount == 1 && !includesCurrentMatch);
    if (worthAMail && _currentClub && _currentClub->IsUsersClub()) {
        NewMail mail = ClubMessages::FromTheBoard(
            includesCurrentMatch ? MailType::PlayerSuspended : MailType::PlayerSuspendedManyYellows, 3, 0);
        mail.playerID = _pID;
        if (includesCurrentMatch) {
            mail.value1 = matchCount - 1;
        } else {
            mail.value1 = matchCount;
            mail.value2 = dueToNumYellowCards ? 1 : 0;
        }
        MailManager::AddMail(mail);
    }
    _banDuration = static_cast<int8_t>(_banDuration + matchCount);
}

void Player::DecrementSuspension()
{
    if (_banDuration <= 0) {
        host::Log::Warning("Decrementing suspension of unsuspended player");
        _banDuration = 0;
        return;
    }
    --_banDuration;
}

void Player::Retire()
{
    for (MailType type : RetiredPlayersMail) MailManager::ClearMailForPlayer(type, this);
    TransferMarket::RemoveScoutReportForRetiredPlayer(_pID);
    // His record is reused by a new player, who must not inherit his place on the shortlist.
    TransferMarket::RemoveShortlistedPlayer(*this);
    if (TRVUser* user = World::CurrentUser()) user->ClearLoanOffersForPlayer(*this);
    _currentClub = nullptr;
    _retiring = false;
    _clubID = RetiredClubID;
    if (DataManager::Instance) DataManager::Instance->PlayerRetired(this);
    Retired.Invoke(*this);
}

void Player::FreeAgentRetirementCheck(bool beAggressive)
{
    // Ids from 27,001 (and the negative ones, read unsigned) are beyond what the world keeps.
    if (static_cast<uint16_t>(_pID) >= 27001) {
        Retire();
        return;
    }
    const int yearsOver = GetAge() - (beAggressive ? 28 : 32);
    if (yearsOver <= 0) return;
    const int chancePerYear = _position == PlayingPosition::GK ? 8 : 15;
    if (host::Random::Range(0, 100) < yearsOver * chancePerYear) Retire();
}

bool Player::CheckForInjuryRetirement()
{
    // Only a broken leg or a torn cruciate ligament ends a career.
    if (_injuryIndex != 1 && _injuryIndex != 3) return false;
    if (IsOnLoan()) return false;
    const int age = GetAge();
    if (age < 27) return false;
    const float increase = GetDailyFitnessIncrease();
    if (increase <= 0.0f || GetEstimatedDaysLeftUntilRecovery() < 150) return false;
    // Decided once: on the day the remaining recovery passes 150 days.
    if ((FitAgain - (_fitness + increase)) / increase >= 150.0f) return false;
    return host::Random::Range(0, 100) < age * 10 - 260;
}
