/*
 * Turns a ConstructionJob's day counts into the time left, bar value and percentage of a building
 * window, and passes a press of the speed-up on to the stadium panel. The static functions only
 * read the job, so other windows can call Show with a display of their own. UpdateStatus must run
 * before Expedite_Pressed, which acts on the job stored there.
 */
#include "ui/stadium/StadiumConstructionView.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "model/ConstructionType.h"
#include "model/NumberFormat.h"
#include "model/Utils.h"
#include "ui/stadium/Stadium_Panel.h"

#include <algorithm>

std::string StadiumConstructionView::RemainingText(const ConstructionJob& job)
{
    const int left = std::max(job.GetRemainingJobDuration(), 0);
    // 28 days left still read as 28 days, while 29 give 29 / 7 + 1 = 5 weeks.
    if (left > 28) return Utils::StringFormat(host::Localisation::Get("RemainingDurationAmountWeeks"), left / 7 + 1);
    return Utils::StringFormat(host::Localisation::Get("RemainingDurationAmountDays"), left);
}

float StadiumConstructionView::Progress(const ConstructionJob& job)
{
    // Returning here also keeps the division below from a zero length.
    if (job._jobLength <= 0) return 1.0f;
    const int passed = std::clamp<int>(job._daysPassed, 0, job._jobLength);
    return static_cast<float>(passed) / static_cast<float>(job._jobLength);
}

std::string StadiumConstructionView::PercentText(const ConstructionJob& job)
{
    return NumberFormat::Format(static_cast<double>(Progress(job)) * 100.0, "00") + "%";
}

void StadiumConstructionView::Show(const ConstructionDisplay& display, const ConstructionJob& job)
{
    if (display.viewRoot && !display.viewRoot->activeSelf()) display.viewRoot->SetActive(true);
    if (display.remainingDuration) display.remainingDuration->SetText(RemainingText(job));
    if (display.progressBar) display.progressBar->SetValue(Progress(job));
    if (display.percentComplete) display.percentComplete->SetText(PercentText(job));
    if (display.expediteButton) display.expediteButton->SetInteractable(!job._expedited);
}

void StadiumConstructionView::UpdateStatus(const ConstructionJob& activeJob)
{
    // Stored as a copy, so days that pass later show only after another UpdateStatus.
    _activeJob = activeJob;
    Show(_constructionDisplay, activeJob);
    if (_upgradeButton) _upgradeButton->SetInteractable(!activeJob._expedited);
}

void StadiumConstructionView::Expedite_Pressed()
{
    // A job already expedited is not sent to the pop-up again.
    if (!_activeJob || _activeJob->_expedited || !_stadiumPanel) return;
    // The pop-up prices the speed-up by the days left, as every other speed-up is priced.
    _stadiumPanel->OnExpedite(ConstructionType::stadium);
}
