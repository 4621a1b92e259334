/*
 * Decides which investors can be approached and shows it on their buttons and lock marks.
 * SetButtons reads the game date and the user's club and passes each button, with its mark, to
 * Set. Nothing is remembered between calls, so it has to run again after the date or the club's
 * finances change.
 */
#include "ui/club/RaiseFinanceScreenUtil.h"

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "simulation/GameController.h"
#include "ui/club/FinanceFigures.h"

#include <array>
#include <utility>

// Either pointer may be null, so a screen can leave out a button or its mark.
void RaiseFinanceScreenUtil::Set(host::Button* button, host::GameObject* lock, bool open, bool lockShown)
{
    if (button) button->SetInteractable(open);
    if (lock) lock->SetActive(lockShown);
}

void RaiseFinanceScreenUtil::SetButtons()
{
    const bool closed = FinanceFigures::InvestmentsClosed(DateManager::gameDate);
    if (lockedObject) lockedObject->SetActive(closed);
    // The big investors come only while the club's wages may still grow.
    const Club* club = GameController::Instance ? GameController::Instance->GetMyClub() : nullptr;
    // Without a game controller or a club this is false, so the big investors stay shut.
    const bool bigOpen = club && club->GetFinanceController().GetWageCapMultiplier() < 2.0f;
    // The local, supporters and celebrity investors first.
    const std::array<std::pair<host::Button*, host::GameObject*>, 6> investors = {{{localInvestmentBtn, localInvestmentLock},
                                                                                  {supportersInvestmentBtn, supportersInvestmentLock},
                                                                                  {celebrityInvestmentBtn, celebrityInvestmentLock},
                                                                                  {globalInvestmentBtn, globalInvestmentLock},
                                                                                  {millionaireInvestmentBtn, millionaireInvestmentLock},
                                                                                  {billionaireInvestmentBtn, billionaireInvestmentLock}}};
    // The order of the array matters: indices 0 to 2 skip the bigOpen test. With investments open
    // and a multiplier of 2.0, the first three can be pressed and the last three show their locks;
    // at 1.5 all six are open.
    for (size_t i = 0; i < investors.size(); ++i) {
        // While closed the screen's own notice says so; the marks stay hidden.
        const bool open = !closed && (i < 3 || bigOpen);
        Set(investors[i].first, investors[i].second, open, !closed && !open);
    }
}
