#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <cstdint>
#include <string>
#include <vector>

class ClubBadge;
class KitColorer;
namespace host {
class GameObject;
class Image;
class Text;
} // namespace host

// The club's five main sponsors (kit, shirt, three partners) with their logos, yearly revenue and
// end dates, the totals of sponsorship and advertising, and the kit in the club's colours.
class CommercialSponsorshipPanel : public BasePanel {
public:
    host::Text* kitSponsorRevenue = nullptr;
    host::Text* kitSponsorExpiry = nullptr;
    host::Image* kitSponsorImage = nullptr;
    host::Text* shirtSponsorRevenue = nullptr;
    host::Text* shirtSponsorExpiry = nullptr;
    host::Image* shirtSponsorImage = nullptr;
    host::Image* shirtSponsorImageLarge = nullptr;
    host::Text* partner1Revenue = nullptr;
    host::Text* partner1Expiry = nullptr;
    host::Image* partner1Image = nullptr;
    host::Text* partner2Revenue = nullptr;
    host::Text* partner2Expiry = nullptr;
    host::Image* partner2Image = nullptr;
    host::Text* partner3Revenue = nullptr;
    host::Text* partner3Expiry = nullptr;
    host::Image* partner3Image = nullptr;
    // Each may be absent.
    host::Text* SponsorshipRevenue = nullptr;
    host::Text* adRevenue = nullptr;
    host::Text* mainSponsorsRevenue = nullptr;
    std::vector<KitColorer*> Kits;
    ClubBadge* _badge = nullptr;


    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    // One row of types 0 to 4; any other type is left alone.
    void SetSponsorInfo(int type, int32_t sponsor, const std::string& expiry, int32_t annualRevenue);

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static CommercialSponsorshipPanel* Create(host::GameObject* parent, bool landscape);

private:
    void Fill();
};
