#pragma once

#include "host/core/Color.h"
#include "host/core/Component.h"

#include <array>
#include <cstdint>

class Club;
namespace host {
class Image;
class RandomGenerator;
class RectTransform;
} // namespace host

// A face drawn from its packed appearance seed. Records keep only the seed; the seed's rules (its
// fields, the random looks, the board and finance faces) are here for the records, while the
// drawing members belong to the screens and are defined with them (ui/avatars/Avatar.cpp).
class Avatar : public host::Component {
public:
    // The nine fields of a seed. Packing masks every id to its field's width, so an id out of
    // range cannot spill into its neighbour.
    struct Ids {
        int32_t gender = 0;
        int32_t age = 0;
        int32_t face = 0;
        int32_t skinColor = 0;
        int32_t hairStyle = 0;
        int32_t facialHair = 0;
        int32_t hairColor = 0;
        int32_t accessory = 0;
        int32_t clothes = 0;

        static Ids Unpack(int32_t seed);
        int32_t Pack() const;
        bool operator==(const Ids&) const = default;
    };

    // The board members' faces, one per club row; the finance directors' differ only in row 0.
    static constexpr std::array<int32_t, 15> BoardSeeds = {
        377519338, 529456314, 262608113, 403616902, 328088606, 453957854, 373055798, 529402978,
        465976662, 331771158, 461954246, 331461790, 503963730, 473406710, 70741165};
    static constexpr std::array<int32_t, 15> FinanceSeeds = {
        361679994, 529456314, 262608113, 403616902, 328088606, 453957854, 373055798, 529402978,
        465976662, 331771158, 461954246, 331461790, 503963730, 473406710, 70741165};

    // The random looks of a new face; a gender or age other than 0 or 1 is itself drawn. Drawn
    // from the host's side stream, so new faces leave every other draw of the game where it was.
    static int32_t GetRandomSeed(int gender = 3, int age = 3);
    // The same draw from a given source (the seed-world generator's own).
    static int32_t GetRandomSeed(int gender, int age, host::RandomGenerator& source);
    static Ids RandomIds(int gender, int age, host::RandomGenerator& source);
    // Without a club row 0; the user's club after a board takeover shows the next row.
    static int32_t GetSeedForBoard(const Club* club);
    // The row of clubID mod 15; -1 for a negative club id.
    static int32_t GetSeedForBoard(int32_t clubID);
    static int32_t GetSeedForFinance(const Club* club);

    // ---- The widget (defined with the screens) ----

    host::Image* _head = nullptr;
    host::Image* _face = nullptr;
    host::Image* _hair = nullptr;
    host::Image* _facialHair = nullptr;
    host::Image* _accessory = nullptr;
    host::Image* _clothes = nullptr;
    host::Image* _clothesPattern = nullptr;
    // Optional: every use checks.
    host::Image* _eyelidLeft = nullptr;
    host::Image* _eyelidRight = nullptr;
    host::Image* mouth = nullptr;
    // The rectangle that carries the face parts.
    host::RectTransform* _offsetter = nullptr;

    // Makes an avatar with all its images under `parent`, `width` wide.
    static Avatar* Create(host::GameObject* parent, float width = 110.0f);

    void SetFromSeed(int32_t seed);
    int32_t GetSeed() const;
    int32_t Seed() const { return _seed; }
    const Ids& GetIds() const { return m_ids; }
    bool MaleSizing() const { return _maleSizing; }

    int32_t GenderID() const { return m_ids.gender; }
    int32_t AgeID() const { return m_ids.age; }
    int32_t FaceID() const { return m_ids.face; }
    int32_t SkinColorID() const { return m_ids.skinColor; }
    int32_t HairStyleID() const { return m_ids.hairStyle; }
    int32_t FacialHairID() const { return m_ids.facialHair; }
    int32_t HairColorID() const { return m_ids.hairColor; }
    int32_t AccessoryID() const { return m_ids.accessory; }
    int32_t ClothesID() const { return m_ids.clothes; }

    void SetGender(int32_t id);
    void SetAge(int32_t id);
    void SetFace(int32_t id);
    void SetSkinColor(int32_t id);
    void SetHair(int32_t id);
    void SetFacialHair(int32_t id);
    void SetHairColor(int32_t id);
    void SetAccessory(int32_t id);
    void SetClothes(int32_t id);

    void UpdateAvatar();
    // A kit shirt (0 plain white, 1-2 patterned in the two colours); one-argument form in grey and white.
    void SetPlayerClothes(int32_t id, host::Color colour1, host::Color colour2);
    void SetPlayerClothes(int32_t id);
    // A dark silhouette.
    void SetNullAvatar();
    void Speak(bool open);
    // Whether a face of `seed` has its eyes shut at `seconds`: for a moment every few seconds,
    // each seed at its own moment, so a screen of faces never blinks as one.
    static bool EyesShutAt(double seconds, int32_t seed);
    void Randomize(int gender, int age);
    int32_t GenerateRandomSeed();

protected:
    // The blink: the eyelids shown while the eyes are shut.
    void Update() override;

private:
    void UpdateHead();
    void UpdateFace();
    void UpdateHair();
    void UpdateFacialHair();
    void UpdateAccessory();
    void UpdateClothes();
    void UpdateSkinColor();
    void UpdateHairColor();
    void ApplyHeadLayout(bool male);

    int32_t _seed = 0;
    Ids m_ids;
    bool _maleSizing = true;
    // A silhouette has no eyes to shut.
    bool m_null = false;
    bool m_eyesShut = false;
};
