/*
 * Finds, copies and fills the parts that the market rows have in common. BindShared looks them up
 * once in the built template, RemapShared points a copied row at its own parts, and the first
 * PrepareFace on that copy wires its press and makes its face.
 */
#include "screens/career/MarketListRow.h"

#include "services/Avatar.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/hub/ClubBadge.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "model/Club.h"

std::string MarketListRow::RowPart(const std::string& list, const char* part) { return list + " Row " + part; }

ui::Part MarketListRow::Line(const std::string& name, host::Vector2 min, host::Vector2 max)
{
    return ui::MakePart(ui::PartKind::Text, name, ui::Between(min, max)).Style("Line");
}

void MarketListRow::BindShared(const ui::BuiltLayout& built, const std::string& list)
{
    auto text = [&](const char* name) { return built.Get<host::Text>(RowPart(list, name)); };
    _rect = host::RectTransform::Of(gameObject());
    _avatarHolder = built.Find(RowPart(list, "Face"));
    _targetName = text("Name");
    _targetAge = text("Age");
    _targetRole = text("Role");
    _targetClub = text("Club");
    _contractExp = text("Contract");
    _badge = built.Find(RowPart(list, "Badge"))->AddComponent<ClubBadge>();
}

void MarketListRow::RemapShared(const host::ReferenceMap& map)
{
    _avatarHolder = map.Map(_avatarHolder);
    _targetName = map.Map(_targetName);
    _targetAge = map.Map(_targetAge);
    _targetRole = map.Map(_targetRole);
    _targetClub = map.Map(_targetClub);
    _contractExp = map.Map(_contractExp);
    _badge = map.Map(_badge);
    _rect = map.Map(_rect);
    // The face and the press belong to the row they were made on, so a copy drops both and its
    // next PrepareFace makes its own.
    _avatar = nullptr;
    m_bound = false;
}

Avatar* MarketListRow::PrepareFace()
{
    if (!m_bound) {
        // Subscribing once per row matters: a second subscription on a reused row would run
        // Pressed twice for one press.
        if (auto* button = GetComponent<host::Button>()) button->onClick.Subscribe([this] { Pressed(); });
        m_bound = true;
    }
    if (_avatarHolder && !_avatar) _avatar = Avatar::Create(_avatarHolder, 60.0f);
    return _avatar;
}

void MarketListRow::ShowClub(const Club* club)
{
    if (_badge) {
        // Without a club the badge is hidden and the text falls back to the FreeAgent term.
        _badge->gameObject()->SetActive(club != nullptr);
        if (club) _badge->SetBadge(club);
    }
    ClubScreenParts::SetText(_targetClub, club ? club->_clubName : host::Localisation::Get("FreeAgent"));
}

void MarketListRow::Destroy() { host::Object::Destroy(gameObject()); }
