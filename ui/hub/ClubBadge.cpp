#include "ui/hub/ClubBadge.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/ProceduralArt.h"
#include "model/Club.h"
#include "model/Utils.h"

void ClubBadge::SetBadge(const Club* club)
{
    if (!_image) _image = gameObject()->GetComponent<host::Image>();
    m_club = club;
    if (!_image) return;
    const host::Color primary = club ? Utils::HexToColor(club->_color1) : host::Color::White();
    const host::Color secondary = club ? Utils::HexToColor(club->_color2) : Utils::HexToColor("A0A0A0");
    _image->SetSprite(host::ProceduralArt::Badge(primary, secondary));
    _image->SetColor(host::Color::White());
}
