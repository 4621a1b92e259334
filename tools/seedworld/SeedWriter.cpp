#include "tools/seedworld/SeedWriter.h"

#include "model/Club.h"
#include "model/Player.h"
#include "model/Staff.h"

#include <fstream>
#include <stdexcept>

namespace {

void Append(std::vector<uint8_t>& file, const std::vector<uint8_t>& record)
{
    file.insert(file.end(), record.begin(), record.end());
}

void FillFinance(FinanceController& f, const SeedClub::Finance& seed)
{
    f._financialHealth = static_cast<int8_t>(seed.financialHealth);
    f._balance = seed.balance;
    f._wageBudget = seed.wageBudget;
    f._initialTransferBudget = seed.initialTransferBudget;
    f._transferBudget = seed.transferBudget;
    f._tvMoney = seed.tvMoney;
    f._additionalBudgetFromFunds = seed.additionalBudgetFromFunds;
    f._netCommercialIncome = seed.netCommercialIncome;
    f._netMerchIncome = seed.netMerchIncome;
    f._netSponsorshipIncome = seed.netSponsorshipIncome;
    f._netTVIncome = seed.netTVIncome;
    f._netGateIncome = seed.netGateIncome;
    f._netWageCosts = seed.netWageCosts;
    f._netOperatingCosts = seed.netOperatingCosts;
    f._netStadCosts = seed.netStadCosts;
    f._netTrainingCosts = seed.netTrainingCosts;
    f._netAcademyCosts = seed.netAcademyCosts;
}

} // namespace

std::vector<uint8_t> SeedWriter::ClubsFile(const std::vector<SeedClub>& clubs)
{
    std::vector<uint8_t> file;
    for (const SeedClub& seed : clubs) {
        Club club;
        club._clubID = seed.clubID;
        club._clubName = seed.clubName;
        club._countryID = static_cast<Country>(seed.countryID);
        club._tier = static_cast<int8_t>(seed.tier);
        club._lastTier = static_cast<int8_t>(seed.tier);
        club._ground = seed.ground;
        club._boardStyle = static_cast<int8_t>(seed.boardStyle);
        club._boardType = static_cast<int8_t>(seed.boardType);
        club._playingStyle = static_cast<int8_t>(seed.playingStyle);
        club._stadiumLevel = static_cast<int8_t>(seed.stadiumLevel);
        club._facilitiesLevel = static_cast<int8_t>(seed.facilitiesLevel);
        club._trainingLevel = static_cast<int8_t>(seed.trainingLevel);
        club._youthLevel = static_cast<int8_t>(seed.youthLevel);
        club._fitnessLevel = static_cast<int8_t>(seed.fitnessLevel);
        club._medicalLevel = static_cast<int8_t>(seed.medicalLevel);
        club._kitStyle = static_cast<int8_t>(seed.kitStyle);
        club._color1 = seed.color1;
        club._color2 = seed.color2;
        club._fanbase = seed.fanbase;
        club._expectedRank = static_cast<int8_t>(seed.expectedRank);
        club._oldRank = 0;
        club._lastSeasonRank = static_cast<int8_t>(seed.lastSeasonRank);
        FillFinance(club.GetFinanceController(), seed.finance);
        Append(file, club.Serialize());
    }
    return file;
}

std::vector<uint8_t> SeedWriter::PlayersFile(const std::vector<SeedPlayer>& players)
{
    std::vector<uint8_t> file;
    for (const SeedPlayer& p : players) Append(file, p.Serialize());
    return file;
}

std::vector<uint8_t> SeedWriter::StaffFile(const std::vector<Staff>& staff)
{
    std::vector<uint8_t> file;
    for (const Staff& s : staff) Append(file, s.Serialize());
    return file;
}

void SeedWriter::WriteFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

void SeedWriter::WriteFile(const std::string& path, const std::string& text)
{
    WriteFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}
