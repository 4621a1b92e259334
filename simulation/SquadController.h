#pragma once

#include <vector>

class Club;
class Player;

// A club's players and their season work. The day loop calls these steps; their work is filled
// in as the squad rules are built, so that the loop itself never changes.
class SquadController {
public:
    void Initialise(Club& club) { m_club = &club; }
    Club* GetClub() const { return m_club; }

    // Every player of the club, in squad order.
    std::vector<Player*> allPlayers;

    // Contracts.
    void FinalPlayerContractsExpiringReminder() {}
    void ResolveRemainingContracts() {}
    void SeeIfAnyPlayersWantToSignForLife() {}
    void ExtendTopPlayerDeals() {}
    void CheckOnYouthContracts(int /*month*/) {}
    void CheckForAndWarnAboutEndingContracts() {}

    // Loans.
    void RetrieveLoans(bool /*forced*/) {}
    int GetNumLoanedPlayers() const { return 0; }
    void CheckSquadSizeAndRecallLoanPlayersIfLess18() {}
    bool CanLoanOutPlayer(const Player* /*player*/) const { return false; }

    // Fitness and the dressing room. A squad with no players counts as fully fit.
    float GetSquadFitness() const { return 100.0f; }
    void SendPlayersToFitnessCamp() {}
    void UpdateDressingRoom() {}

    // Transfer planning.
    void ResetTransferStates() {}
    void TransferWindowUpdate(int /*day*/) {}
    void ClearActiveSearch() {}
    std::vector<Player*> GetProspectPlayers() const { return {}; }

private:
    Club* m_club = nullptr;
};
