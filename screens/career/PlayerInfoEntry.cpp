/*
 * Builds and fills one row of a player list. MakeLayout describes the parts for landscape and
 * portrait, Create builds them and ties them by name to the row's fields, and SetPlayer writes a
 * player's figures, morale, fitness and marks into them. A press goes to the list's own callback
 * if it gave one, otherwise to the player panel. The row keeps a pointer to the player, not a
 * copy, so RefreshPlayer can show his changed figures, and name edits go directly into him.
 */
#include "screens/career/PlayerInfoEntry.h"
#include "screens/career/PlayerInfo_Panel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/InputField.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/matchday/PlayerMatchMarks.h"
#include "services/Avatar.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/RatingColour.h"
#include "ui/framework/ScreenInterfaces.h"

#include <string>

namespace {

using ui::At;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

const host::Color kOnLoan(1, 0.85f, 0, 1);
const host::Color kRow(1, 1, 1, 0.95f);
const host::Color kHighlight(1, 245.0f / 255.0f, 0, 1);

// The row is split into two lines of text: the top one spans 0.5 to 0.96 of the height, the other
// 0.04 to 0.5, so two texts can share a column without overlapping.
Part Line(const std::string& name, float left, float right, bool top)
{
    return MakePart(PartKind::Text, name, Between({left, top ? 0.5f : 0.04f}, {right, top ? 0.96f : 0.5f})).Style("Line");
}

// A small marked box at the right of the row: an icon until the art exists.
Part Mark(const std::string& name, float left, const char* letter, const char* style)
{
    return MakePart(PartKind::Image, name, Between({left, 0.55f}, {left + 0.03f, 0.95f})).Style(style).Children({
        MakePart(PartKind::Text, name + " Letter", ui::Fill()).Fixed(letter).Style("Caption"),
    });
}

// Part names are the link to Create, which looks them up by the same strings, so a renamed part
// must be renamed there too. The three morale signs share one place because ShowMorale turns on
// just one of them.
ui::ScreenLayout MakeLayout(bool landscape)
{
    const ui::Placement place = ui::ListRow(landscape ? 84.0f : 110.0f);
    std::vector<Part> children{
        MakePart(PartKind::Image, "Player Row Position Back", Between({0.005f, 0.1f}, {0.065f, 0.9f})).Style("Card").Children({
            MakePart(PartKind::Text, "Player Row Position", ui::Fill()).Style("Caption"),
        }),
        MakePart(PartKind::Rect, "Player Row Face", At({0.07f, 0.5f}, {0, 0}, {64, 64})),
        MakePart(PartKind::Image, "Player Row Rating", Between({0.125f, 0.15f}, {0.175f, 0.85f})).Style("Card").Children({
            MakePart(PartKind::Text, "Player Row Rating Text", ui::Fill()).Style("Body"),
        }),
        Line("Player Row Name", 0.185f, 0.42f, true),
        Line("Player Row Nation", 0.185f, 0.3f, false),
        Line("Player Row Age", 0.42f, 0.47f, true),
        Line("Player Row Role", 0.3f, 0.47f, false),
        Line("Player Row Wage", 0.47f, 0.6f, true),
        Line("Player Row Contract", 0.47f, 0.6f, false),
        Line("Player Row Apps", 0.6f, 0.68f, true),
        Line("Player Row Goals", 0.6f, 0.68f, false),
        Line("Player Row Morale", 0.68f, 0.8f, true),
        MakePart(PartKind::Slider, "Player Row Fitness", Between({0.68f, 0.12f}, {0.8f, 0.38f})).Style("Progress"),
        Mark("Player Row Injured", 0.81f, "+", "ButtonBlue"),
        Mark("Player Row Loan", 0.845f, "L", "Progress"),
        Mark("Player Row Suspended", 0.88f, "S", "ButtonBlue"),
        Mark("Player Row Listed", 0.915f, "T", "ButtonBlue"),
        Mark("Player Row Captain", 0.95f, "C", "Progress"),
        Mark("Player Row Scholar", 0.95f, "Y", "Progress"),
        Line("Player Row Morale Up", 0.805f, 0.83f, false),
        Line("Player Row Morale Down", 0.805f, 0.83f, false),
        Line("Player Row Morale Level", 0.805f, 0.83f, false),
    };
    // The five boxes sit side by side below the marks, 0.03 apart and 0.025 wide: band 0 starts at
    // 0.84 and band 4 runs from 0.96 to 0.985. The number in the name is the index Create looks
    // up.
    for (int band = 0; band < 5; ++band) {
        const float left = 0.84f + 0.03f * static_cast<float>(band);
        children.push_back(MakePart(PartKind::Image, "Player Row Morale Band " + std::to_string(band),
                                    Between({left, 0.12f}, {left + 0.025f, 0.4f})));
    }
    ui::ScreenLayout layout;
    // The two layouts need different names because both are registered.
    layout.name = landscape ? "PlayerInfoEntry" : "PlayerInfoEntryPort";
    layout.root = MakePart(PartKind::Button, "Player Row", place).Sprite("RoundedPanel").Style("Card").Children(std::move(children));
    // The name declared here is the one Create binds the press to.
    layout.handlers = {"Player Row"};
    return layout;
}

// Tolerates a missing text, since SetPlayer also writes fields that Create leaves unset, such as
// the playing style and the card counts.
void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

void SetShown(host::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

} // namespace

const ui::ScreenLayout& PlayerInfoEntry::Layout(bool landscape)
{
    // Both layouts are built on the first call, whichever is asked for, and then live as long as
    // the program, so the returned reference stays valid.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void PlayerInfoEntry::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

// The component is added to the row's own root object, and the parts are then looked up by name.
// Several results are used without a test, so those parts must exist in both orientations.
PlayerInfoEntry* PlayerInfoEntry::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    auto* row = built.root()->AddComponent<PlayerInfoEntry>();
    row->backgroundColour = built.Get<host::Image>("Player Row");
    row->positionBackground = built.Get<host::Image>("Player Row Position Back");
    row->_positionText = built.Get<host::Text>("Player Row Position");
    // The rating component sits on the coloured box and is handed both the number and the image,
    // so one SetRating call in SetPlayer serves the two.
    row->_ratingText = built.Find("Player Row Rating")->AddComponent<RatingColour>();
    row->_ratingText->rating = built.Get<host::Text>("Player Row Rating Text");
    row->_ratingText->imageToColour = built.Get<host::Image>("Player Row Rating");
    row->_avatar = Avatar::Create(built.Find("Player Row Face"), 64.0f);
    row->_nameText = built.Get<host::Text>("Player Row Name");
    row->_nationText = built.Get<host::Text>("Player Row Nation");
    row->_ageText = built.Get<host::Text>("Player Row Age");
    row->_roleText = built.Get<host::Text>("Player Row Role");
    row->_wageText = built.Get<host::Text>("Player Row Wage");
    row->_contractExp = built.Get<host::Text>("Player Row Contract");
    row->_appearancesText = built.Get<host::Text>("Player Row Apps");
    row->_goalsText = built.Get<host::Text>("Player Row Goals");
    row->morale = built.Get<host::Text>("Player Row Morale");
    row->_fitnessSlider = built.Get<host::Slider>("Player Row Fitness");
    row->_injuryIcon = built.Get<host::Image>("Player Row Injured");
    row->_loanIcon = built.Get<host::Image>("Player Row Loan");
    row->suspended = built.Find("Player Row Suspended");
    row->transferListed = built.Find("Player Row Listed");
    row->captain = built.Find("Player Row Captain");
    row->viewProfileIcon = built.Find("Player Row Scholar");
    row->_moraleUp = built.Find("Player Row Morale Up");
    row->_moraleDown = built.Find("Player Row Morale Down");
    row->_moraleLevel = built.Find("Player Row Morale Level");
    // Line makes texts without fixed content, so the three signs are written once here. After that
    // they are only shown or hidden.
    row->_moraleUp->GetComponent<host::Text>()->SetText("+");
    row->_moraleDown->GetComponent<host::Text>()->SetText("-");
    row->_moraleLevel->GetComponent<host::Text>()->SetText("=");
    for (int band = 0; band < 5; ++band) {
        host::GameObject* object = built.Find("Player Row Morale Band " + std::to_string(band));
        object->GetComponent<host::Image>()->SetColor(MoraleBandColour(band));
        // Bands are pushed in order 0 to 4, because ShowMorale uses the morale state as an index
        // into this list.
        row->playerMoraleStates.push_back(object);
    }
    built.Bind("Player Row", [row] { row->Pressed(); });
    return row;
}

host::Color PlayerInfoEntry::MoraleBandColour(int band)
{
    // Happiest first.
    static const host::Color kBands[] = {host::Color::FromBytes(0x2E, 0x7D, 0x32), host::Color::FromBytes(0x7C, 0xB3, 0x42),
                                         host::Color::FromBytes(0xF9, 0xA8, 0x25), host::Color::FromBytes(0xEF, 0x6C, 0x00),
                                         host::Color::FromBytes(0xC6, 0x28, 0x28)};
    // A band outside 0 to 4 gets the middle colour, so 7 gives the same as 2.
    return band >= 0 && band < 5 ? kBands[band] : kBands[2];
}

host::Color PlayerInfoEntry::ScaleColour(float value)
{
    // The value is multiplied by ten before the lookup, so 7.5 is looked up as 75. Blue is then
    // dropped, negative red or green is raised to 0, and the result is fully opaque.
    const host::Color ramp = Player::GetAverageMatchRatingColor(value * 10.0f);
    return host::Color(std::max(ramp.r, 0.0f), std::max(ramp.g, 0.0f), 0.0f, 1.0f);
}

// Decided by the object's name, with a capital E: a row whose name contains "Editor" ignores
// presses. Renaming the object therefore changes its behaviour.
bool PlayerInfoEntry::RunAsEditor() const { return gameObject()->name().find("Editor") != std::string::npos; }

host::Color PlayerInfoEntry::GetDfeaultBackgroundColour() const
{
    return _player && _player->IsOnLoan() ? kOnLoan : kRow;
}

void PlayerInfoEntry::UpdatePlayerColour()
{
    if (backgroundColour) backgroundColour->SetColor(GetDfeaultBackgroundColour());
}

void PlayerInfoEntry::RefreshPlayer()
{
    // Passes the stored settings back in, so a refresh keeps the row's highlighting and callback.
    // It also brings back the normal background after a highlight.
    if (_player) SetPlayer(_player, highlightOnSelect, onSelectPlayer);
}

// Can be called again to reuse the row for another player. The age, position, role and contract
// texts are written without a test, so they must be set before a player is given.
void PlayerInfoEntry::SetPlayer(Player* player, bool doHighlightOnSelect, SelectPlayer onSelectPlayerCallback)
{
    runAsEditor = RunAsEditor();
    _player = player;
    highlightOnSelect = doHighlightOnSelect;
    onSelectPlayer = std::move(onSelectPlayerCallback);
    // With no player the texts and marks keep their last content, but the stored pointer is now
    // null, so presses, edits and refreshes do nothing.
    if (!player) return;
    Player& p = *player;
    if (_avatar) {
        _avatar->SetFromSeed(p._avatarID);
        _avatar->SetPlayerClothes(1, p.GetKitColor(1), p.GetKitColor(2));
    }
    SetText(_nameText, p._playerName);
    if (nameInput) nameInput->SetTextWithoutNotify(p._playerName);
    if (_ratingText) _ratingText->SetRating(static_cast<int32_t>(p._overall));
    SetText(_nationText, p._nationality);
    _ageText->SetText(std::to_string(p.GetAge()));
    // A player loaned out keeps his contract wage in the listed value.
    const bool atMyClub = p.GetClub() && p.GetClub() == World::MyClub();
    // The listed value is used only for a loaned player whose club is not the user's; a loan at
    // the user's club shows the plain wage. The club is tested for null first, so a player without
    // a club does not match a missing user club.
    const int32_t wage = p.IsOnLoan() && !atMyClub ? p.GetListedValue() : p._wage();
    SetText(_wageText, Utils::GetFormattedCurrency(wage));
    _positionText->SetText(PlayerMatchMarks::PositionName(p));
    _roleText->SetText(host::Localisation::Get(p.GetRoleString()));
    SetText(_playingstyleText, Utils::GetPlayingStyleString(p._preferredPlaystyle));
    SetText(_status, p.GetContractStatusString());
    SetText(_averageForm, p.GetAverageMatchRatingString());
    if (_averageFormBG) _averageFormBG->SetColor(p.GetAverageMatchRatingColor());
    const PlayerSeasonStats& season = p.GetSeasonStats();
    // Matches come first, with substitute appearances in brackets: 12 played, 3 of them from the
    // bench, reads "12(3)".
    SetText(_appearancesText, std::to_string(season._matchesPlayed) + "(" + std::to_string(season._subbedOn) + ")");
    // The total comes first and the league goals in brackets: 10 league goals and 2 in _nlGoals
    // read "12(10)".
    SetText(_goalsText, std::to_string(season._leagueGoals + season._nlGoals) + "(" + std::to_string(season._leagueGoals) + ")");
    SetText(_yellowsText, std::to_string(season._yellowCards));
    SetText(_redsText, std::to_string(season._redCards));
    _contractExp->SetText(p.GetContractExpiryYearString());
    ShowMorale(p);
    PlayerMatchMarks::ShowFitness(_fitnessSlider, p);
    ShowIcons(p);
}

void PlayerInfoEntry::ShowMorale(const Player& player)
{
    SetText(morale, Utils::GetMoraleString(player._morale));
    // The signs are handled as a set: if one is missing, none is touched. Otherwise exactly one
    // shows, for a rise, a fall or no change.
    if (_moraleUp && _moraleDown && _moraleLevel) {
        _moraleUp->SetActive(player._moraleChange > 0);
        _moraleDown->SetActive(player._moraleChange < 0);
        _moraleLevel->SetActive(player._moraleChange == 0);
    }
    const auto band = static_cast<size_t>(Utils::GetMoraleState(player._morale));
    // Also covers a row without band boxes, where the list is empty. A negative state would turn
    // into a huge index and stop here as well; the boxes then stay as they were.
    if (band >= playerMoraleStates.size()) return;
    for (size_t i = 0; i < playerMoraleStates.size(); ++i) playerMoraleStates[i]->SetActive(i == band);
}

void PlayerInfoEntry::ShowIcons(Player& player)
{
    // The icons' marks go with them.
    if (_injuryIcon) _injuryIcon->gameObject()->SetActive(player.IsInjured());
    if (_loanIcon) _loanIcon->gameObject()->SetActive(player.IsOnLoan());
    // Sets the background from the loan state, which also clears a highlight left by an earlier
    // press.
    UpdatePlayerColour();
    SetText(_debugMoraleValue, "");
    if (positionBackground) positionBackground->SetColor(Utils::GetRoleColour(player._position));
    SetShown(suspended, player.IsSuspended());
    SetText(_starPlayerAwards, std::to_string(player.GetSeasonStats()._starPlayer));
    SetShown(transferListed, player.IsTransferListed());
    // This field holds the "Y" mark from the layout, shown for players whose club id is -10.
    SetShown(viewProfileIcon, player._clubID == -10);
    SetShown(captain, player.IsCaptain());
}

// The name is checked again rather than reading the stored flag, so a row renamed after SetPlayer
// behaves by its current name.
void PlayerInfoEntry::Pressed()
{
    if (RunAsEditor() || !_player) return;
    if (highlightOnSelect && backgroundColour) backgroundColour->SetColor(kHighlight);
    // The list's callback replaces the player panel, it does not add to it. The highlight set
    // above stays until the row's colour is next updated.
    if (onSelectPlayer) {
        onSelectPlayer(_player);
        return;
    }
    PlayerInfo_Panel::Open(_player);
}

// Only opens the text entry for this player; the row shows a new name once it is refreshed.
void PlayerInfoEntry::OnEditName()
{
    if (_player && PanelManager::Instance) PanelManager::Instance->ShowTextEntryPopUp(_player);
}

void PlayerInfoEntry::OnEditAvatar()
{
    if (_player && PanelManager::Instance) PanelManager::Instance->ShowAvatarEditorPopUp(_player);
}

void PlayerInfoEntry::OnEndEdit()
{
    // The typed text goes into the player as it stands. The row's own name text is not touched
    // here and follows at the next RefreshPlayer.
    if (_player && nameInput) _player->_playerName = nameInput->text();
}
