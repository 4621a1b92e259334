#include "screens/matchday/LeagueTable_Display.h"

#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "host/core/GameObject.h"
#include "host/core/ObjectCloner.h"
#include "host/ui/RectTransform.h"
#include "model/Club.h"
#include "screens/matchday/LeagueEntry.h"

#include <algorithm>

void LeagueTable_Display::SetCountry(Country country)
{
    _country = country;
    ClampTier();
}

void LeagueTable_Display::SetTier(int tier)
{
    _tier = tier;
    ClampTier();
}

void LeagueTable_Display::ClampTier()
{
    if (_tier > CompetitionManager::GetLeagueCountForCountry(_country)) _tier = 1;
    _updateDue = true;
}

void LeagueTable_Display::OnEnable()
{
    UpdateTableDisplay();
    if (!m_infoToken) m_infoToken = Club::LeagueInfoUpdated.Subscribe([this] { _updateDue = true; });
    StartCoroutine(RebuildAtEndOfFrame());
}

void LeagueTable_Display::OnDisable()
{
    if (m_infoToken) Club::LeagueInfoUpdated.Unsubscribe(m_infoToken);
    m_infoToken = 0;
}

void LeagueTable_Display::OnDestroy() { OnDisable(); }

host::Task LeagueTable_Display::RebuildAtEndOfFrame()
{
    for (;;) {
        co_await host::WaitForEndOfFrame();
        if (_updateDue) UpdateTableDisplay();
    }
}

host::Color LeagueTable_Display::RowColor(const League& league, int r, int n) const
{
    using Type = League::PlayoffType;
    const bool oneUpOneDown = league._playoffs == Type::OneDownOneUp || league._playoffs == Type::OneUpAndOneDown;
    const int R = league._automaticRelegation;
    int promoted = league._automaticPromotion;
    int playoffEnd = promoted + 4;
    if (league._tier <= 1) {
        promoted = CompetitionManager::GetGuaranteedCLQualifiers(league._country);
        playoffEnd = promoted + CompetitionManager::GetGuaranteedEuropaQualifiers(league._country);
    } else if (oneUpOneDown) {
        playoffEnd = promoted + 1;
    }
    if (r < promoted) return _promotionColor;
    if (r < playoffEnd) return _playoffColor;
    if (oneUpOneDown && r == n - R - 1) return _relegationPlayoffColor;
    if (r < n - R) return host::Color::White();
    return _relegationColor;
}

void LeagueTable_Display::UpdateTableDisplay()
{
    _updateDue = false;
    if (CompetitionManager::GetLeagueCountForCountry(_country) <= 0) return;
    const League* league = CompetitionManager::GetLeague(_country, _tier);
    if (!league) return;
    _leagueTable.clear();
    for (Club* club : league->GetLeagueTable()) {
        const bool present = std::any_of(_leagueTable.begin(), _leagueTable.end(),
                                         [club](const auto& entry) { return entry.first == club; });
        if (club && !present) _leagueTable.emplace_back(club, club->GetLeagueInfo());
    }
    if (_leagueTable.empty() || !_rowTemplate) return;
    while (_leagueDisplay.size() < _leagueTable.size()) {
        host::GameObject* copy = host::ObjectCloner::Instantiate(*_rowTemplate->gameObject(), gameObject());
        copy->SetActive(true);
        if (auto* rect = host::RectTransform::Of(copy)) {
            rect->SetLocalScale({1, 1});
            rect->SetAnchoredPosition({0, 0});
        }
        _leagueDisplay.push_back(copy->GetComponent<LeagueEntry>());
    }
    while (_leagueDisplay.size() > _leagueTable.size()) {
        host::Object::Destroy(_leagueDisplay.back()->gameObject());
        _leagueDisplay.pop_back();
    }
    const int n = static_cast<int>(_leagueDisplay.size());
    for (int r = 0; r < n; ++r) {
        LeagueEntry* row = _leagueDisplay[static_cast<size_t>(r)];
        row->SetEntryInfo(_leagueTable[static_cast<size_t>(r)].first, _leagueTable[static_cast<size_t>(r)].second, r + 1);
        row->SetTint(RowColor(*league, r, n));
    }
}
