/*
 * Shows one cup tie as a box with two clubs and either one score column or two. MakeBox declares
 * the parts under names that begin with the box's own, and Bind looks the same names up, adds the
 * badge components and clears the box. SetData picks the one-leg or two-leg holder by whether a
 * second leg is given, then writes played scores or a dash. The upper row is the first leg's home
 * club, the lower its away club.
 */
#include "screens/matchday/KnockoutEntry.h"

#include "competitions/Fixture.h"
#include "host/core/Color.h"
#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/hub/ClubBadge.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

const char* const kNoScore = "-";

void Write(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

void ShowClub(const Club* club, ClubBadge* badge, host::Text* name)
{
    if (badge) {
        if (club) badge->SetBadge(club);
        else badge->SetBadge(0, host::Color::White(), host::Color::White());
    }
    Write(name, club ? club->_clubName : "???");
}

// A score with the shoot-out goals taken out and shown after it: "1(4)".
std::string Score(int score, int penalties, bool shootOut)
{
    if (!shootOut) return std::to_string(score);
    // The score passed in includes the shoot-out goals: 5 with 4 penalties gives "1(4)".
    return std::to_string(score - penalties) + "(" + std::to_string(penalties) + ")";
}

Part Box(const std::string& name, host::Vector2 min, host::Vector2 max, const char* style)
{
    return MakePart(PartKind::Text, name, Between(min, max)).Style(style);
}

} // namespace

Part KnockoutEntry::MakeBox(const std::string& name, ui::Placement place)
{
    // The two holders overlap at the box's right edge, from 0.78 and from 0.66 of its width, so
    // ShowLegs must leave just one of them active.
    Part legs1 = MakePart(PartKind::Rect, name + " One Leg", Between({0.78f, 0}, {1, 1})).Children({
        Box(name + " OL Home", {0, 0.5f}, {1, 1}, "Body"),
        Box(name + " OL Away", {0, 0}, {1, 0.5f}, "Body"),
    });
    Part legs2 = MakePart(PartKind::Rect, name + " Two Legs", Between({0.66f, 0}, {1, 1})).Children({
        Box(name + " TL1 Home", {0, 0.5f}, {0.5f, 1}, "Body"),
        Box(name + " TL1 Away", {0, 0}, {0.5f, 0.5f}, "Body"),
        Box(name + " TL2 Home", {0.5f, 0.5f}, {1, 1}, "Body"),
        Box(name + " TL2 Away", {0.5f, 0}, {1, 0.5f}, "Body"),
    });
    Part box = MakePart(PartKind::Image, name, place).Sprite("RoundedPanel").Style("Card");
    box.children = {
        MakePart(PartKind::Image, name + " Home Badge", Between({0.02f, 0.54f}, {0.14f, 0.96f})),
        Box(name + " Home Name", {0.16f, 0.5f}, {0.64f, 1}, "Body"),
        MakePart(PartKind::Image, name + " Away Badge", Between({0.02f, 0.04f}, {0.14f, 0.46f})),
        Box(name + " Away Name", {0.16f, 0}, {0.64f, 0.5f}, "Body"),
        legs1,
        legs2,
    };
    return box;
}

KnockoutEntry* KnockoutEntry::Bind(const ui::BuiltLayout& built, const std::string& name)
{
    host::GameObject* object = built.Find(name);
    if (!object) return nullptr;
    auto* entry = object->AddComponent<KnockoutEntry>();
    entry->_homeBadge = built.Find(name + " Home Badge")->AddComponent<ClubBadge>();
    entry->_awayBadge = built.Find(name + " Away Badge")->AddComponent<ClubBadge>();
    entry->_homeTeamName = built.Get<host::Text>(name + " Home Name");
    entry->_awayTeamName = built.Get<host::Text>(name + " Away Name");
    entry->_oneLegHolder = built.Find(name + " One Leg");
    entry->_twoLegHolder = built.Find(name + " Two Legs");
    entry->_olHomeScore = built.Get<host::Text>(name + " OL Home");
    entry->_olAwayScore = built.Get<host::Text>(name + " OL Away");
    entry->_tl1HomeScore = built.Get<host::Text>(name + " TL1 Home");
    entry->_tl1AwayScore = built.Get<host::Text>(name + " TL1 Away");
    entry->_tl2HomeScore = built.Get<host::Text>(name + " TL2 Home");
    entry->_tl2AwayScore = built.Get<host::Text>(name + " TL2 Away");
    // Starts the box empty with the one-leg holder shown; otherwise both holders could be visible
    // until the first SetData.
    entry->Clear();
    return entry;
}

void KnockoutEntry::ShowLegs(bool twoLegs)
{
    if (_oneLegHolder) _oneLegHolder->SetActive(!twoLegs);
    if (_twoLegHolder) _twoLegHolder->SetActive(twoLegs);
}

void KnockoutEntry::SetData(const Fixture& firstLeg, const Fixture* secondLeg)
{
    ShowClub(firstLeg._homeTeam, _homeBadge, _homeTeamName);
    ShowClub(firstLeg._awayTeam, _awayBadge, _awayTeamName);
    ShowLegs(secondLeg != nullptr);
    if (secondLeg) {
        // The first leg's score is written plain: a shoot-out is looked for just on the second
        // leg, where the tie ends.
        Write(_tl1HomeScore, firstLeg._played ? std::to_string(firstLeg._homeScore) : kNoScore);
        Write(_tl1AwayScore, firstLeg._played ? std::to_string(firstLeg._awayScore) : kNoScore);
        // The clubs swap grounds for the second leg: the left club is its away side.
        const bool shootOut = secondLeg->WentToPenalties();
        // If the second leg ended 2-1 at the other ground, the upper row gets its away score 1 and
        // the lower row 2.
        Write(_tl2HomeScore, secondLeg->_played ? Score(secondLeg->_awayScore, secondLeg->_awayPenalties, shootOut) : kNoScore);
        Write(_tl2AwayScore, secondLeg->_played ? Score(secondLeg->_homeScore, secondLeg->_homePenalties, shootOut) : kNoScore);
        return;
    }
    // A single match can itself go to penalties, so its own result decides the form.
    const bool shootOut = firstLeg.WentToPenalties();
    Write(_olHomeScore, firstLeg._played ? Score(firstLeg._homeScore, firstLeg._homePenalties, shootOut) : kNoScore);
    Write(_olAwayScore, firstLeg._played ? Score(firstLeg._awayScore, firstLeg._awayPenalties, shootOut) : kNoScore);
}

void KnockoutEntry::Clear()
{
    for (ClubBadge* badge : {_homeBadge, _awayBadge})
        if (badge) badge->SetBadge(0, host::Color::White(), host::Color::White());
    Write(_homeTeamName, "");
    Write(_awayTeamName, "");
    // The two-leg texts are not reset, as their holder is hidden here and SetData rewrites all
    // four whenever it shows them.
    ShowLegs(false);
    Write(_olHomeScore, kNoScore);
    Write(_olAwayScore, kNoScore);
}
