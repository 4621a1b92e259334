#pragma once

#include "ui/HubWorld.h"

#include "markets/transfers/TransferMarket.h"
#include "model/FinanceController.h"
#include "model/World.h"

// The small world of the negotiation screens' tests: the user's club and a rival, each with a squad
// and money to spend, and the rival's manager, who speaks for his club.
class NegotiationWorld : public HubWorld {
protected:
    void MakeTalkWorld(const host::Date& date)
    {
        MakeLeagueOfThree(date);
        World::SetMyClub(mine);
        TransferMarket::HardReset();
        for (Club* club : {mine, rivalA}) {
            FinanceController& finance = club->GetFinanceController();
            finance.Initialise(club);
            finance._wageBudget = 5000000;
            finance._transferBudget = 4000000;
            AddSquad(store.world, *club, 60);
        }
        rivalManager = &AddStaff(*rivalA, StaffType::Manager, 60);
        rivalManager->SetClub(rivalA);
    }

    Staff* rivalManager = nullptr;
};
