// The negotiation pop-ups on the seed world: every frame of a new career's talks opened from the
// players' screens in each layout (each arrival, typing and button press), and one submission's
// verdict and figures in the contract and fee talks, with the heap allocations they make.
#include "AllocationCount.h"
#include "ScriptFrames.h"
#include "SeedWorldStore.h"

#include "markets/negotiation/ContractTalk.h"
#include "markets/negotiation/FeeTalk.h"
#include "markets/transfers/TransferMarket.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "model/World.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

// Each pop-up brought in from the players' screens, a button pressed and closed (an agreed fee by
// a touch on its speech): from the market the cheapest listed player approached, a loanable one
// borrowed and a free agent offered terms; the agent from the transfer home; a squad player
// listed. The contract's intro and the loan's typed out until their buttons show.
constexpr const char* kTalks = R"(new-career
advance-days 25
click Nav Transfers
click Open Market
wait-for Market Row 0
click Market Filter
choose Filter Contract = Transfer Listed
choose Filter Sort = Low to high
click Filter Apply
wait-for Market Row 0
click Market Row 0
wait-for Info Approach
click Info Approach
click increaseOfferBtn
click acceptBtn
click-if avatarText
click-if backBtn
settle
click Info Back
click Market Filter
choose Filter Contract = Loanable
click Filter Apply
wait-for Market Row 0
click Market Row 0
wait-for Info Loan
click Info Loan
wait-for rejectBtn
click rejectBtn
settle
click Info Back
click Market Filter
choose Filter Contract = Free agents
click Filter Apply
wait-for Market Row 0
click Market Row 0
wait-for Info Approach
click Info Approach
wait-for increaseWageBtn
click increaseWageBtn
click backBtn
settle
click Info Back
click Market Back
click Hire agent
click backBtn
settle
click Transfers Back
wait-for Nav Squad
click Nav Squad
wait-for Player Row 0
click Player Row 0
wait-for Info Transfer List
click Info Transfer List
click increaseFeeBtn
click backBtn
settle
)";

void BM_NegotiationFramesLandscape(benchmark::State& state)
{
    scriptframes::Run(state, kTalks, "trv-negotiation-bench", "click Nav Transfers", true);
}
void BM_NegotiationFramesPortrait(benchmark::State& state)
{
    scriptframes::Run(state, kTalks, "trv-negotiation-bench", "click Nav Transfers", false);
}

enum class Talk { Contract, Fee };

// The first player of the world with (or without) a club other than the user's.
Player* FindPlayer(bool withClub)
{
    for (const auto& player : World::Players()) {
        Club* club = player->GetClub();
        if (player->IsOnLoan() || player->IsTransferLocked() || club == World::MyClub()) continue;
        if ((club != nullptr) == withClub) return player.get();
    }
    return nullptr;
}

// A free agent's contract offer that falls short: the agent asks for more wage.
void ContractVerdicts(benchmark::State& state)
{
    Player* player = FindPlayer(false);
    ContractTalk talk;
    if (!player || !talk.SetPlayer(player, 0)) return state.SkipWithError("no free agent to talk to");
    talk.Open();
    talk.term = std::clamp(talk.term, talk.minDesiredTerm, talk.maxDesiredTerm);
    const int32_t shortWage = talk.GetPackage().demandedWage * 85 / 100;
    size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Utils::ResetAllAgentsConfidenceInYou();
        talk.currentState = ContractTalk::WageOfferState::improveWageOffer;
        talk.wage = shortWage;
        talk.signingOnFeeAmount = talk.GetPackage().demandedFee;
        const size_t before = allocationcount::Count();
        state.ResumeTiming();
        talk.OnAccept();
        const ContractTalk::Costs costs = talk.GetCosts();
        benchmark::DoNotOptimize(costs);
        benchmark::DoNotOptimize(talk.GetMoraleIndex());
        allocations += allocationcount::Count() - before;
    }
    state.counters["verdict"] = static_cast<double>(talk.lastVerdict);
    state.counters["allocations_per_submission"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

// A listed player's fee raised but still short of the club's least: its final figure.
void FeeVerdicts(benchmark::State& state)
{
    Player* player = FindPlayer(true);
    FeeTalk talk;
    if (!player || !talk.SetPlayer(player, -1)) return state.SkipWithError("no player to bid for");
    World::MyClub()->GetFinanceController()._transferBudget = 100000000;
    talk.Open();
    talk.minimumFee = std::max(talk.minimumFee, 100000);
    const int32_t shortFee = talk.minimumFee * 8 / 10;
    size_t allocations = 0;
    for (auto _ : state) {
        state.PauseTiming();
        talk.currentState = FeeTalk::TransferOfferState::improveOffer;
        talk.offer = shortFee;
        const size_t before = allocationcount::Count();
        state.ResumeTiming();
        talk.OnAccept();
        benchmark::DoNotOptimize(talk.GetActualOffer());
        allocations += allocationcount::Count() - before;
    }
    state.counters["state"] = static_cast<double>(talk.currentState);
    state.counters["allocations_per_submission"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
}

void BM_NegotiationVerdict(benchmark::State& state)
{
    std::string folder;
    if (!seedworldstore::StartAtFirstClub(folder, host::Date(2020, 7, 20))) return state.SkipWithError("the seed world did not load");
    if (static_cast<Talk>(state.range(0)) == Talk::Contract) ContractVerdicts(state);
    else FeeVerdicts(state);
    seedworldstore::Finish(folder);
}

} // namespace

BENCHMARK(BM_NegotiationFramesLandscape)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NegotiationFramesPortrait)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NegotiationVerdict)->Arg(static_cast<int>(Talk::Contract))->Arg(static_cast<int>(Talk::Fee))->Unit(benchmark::kMicrosecond);
